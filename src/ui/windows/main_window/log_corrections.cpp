// Correcting the log from its list: the keys that lead into the list and back
// to the call field, a contact corrected through its own window, and a
// contact deleted after a question. Serial numbers stay as they were given.
#include <QKeyEvent>
#include <functional>

#include "log/qso_line.h"
#include "ui/platform/ansi_codec.h"
#include "ui/windows/edit_window.h"
#include "ui/platform/guard.h"
#include "ui/widgets/log_model.h"
#include "ui/windows/main_window/main_window.h"
#include "ui/platform/platform.h"
#include "ui_main_window.h"

namespace kestavola {

namespace {

// Hands the list's key-downs to its handler; a key the handler set to 0 goes
// no further.
class ListKeys : public QObject {
 public:
  ListKeys(QObject* parent, std::function<void(int&, Qt::KeyboardModifiers)> handler)
      : QObject(parent), handler_(std::move(handler)) {}

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::KeyPress) return QObject::eventFilter(watched, event);
    const auto& keyEvent = *static_cast<QKeyEvent*>(event);
    int key = keyEvent.key();
    try {
      handler_(key, keyEvent.modifiers() & ~Qt::KeypadModifier);
    } catch (...) {
      DeferFailure(std::current_exception());
      return true;
    }
    return key == 0;
  }

 private:
  std::function<void(int&, Qt::KeyboardModifiers)> handler_;
};

}  // namespace

void TForm1::HookLogList() {
  ui->ListBox1->installEventFilter(
      new ListKeys(ui->ListBox1, [this](int& key, Qt::KeyboardModifiers shift) { ListBox1KeyDown(key, shift); }));
  connect(ui->ListBox1, &QAbstractItemView::doubleClicked, this, Guarded([this] { ListBox1DblClick(); }));
}

void TForm1::FocusLastLine() {
  if (model_->rowCount() == 0) return;
  const QModelIndex last = model_->index(model_->rowCount() - 1);
  ui->ListBox1->setCurrentIndex(last);
  ui->ListBox1->scrollTo(last);
  ui->ListBox1->setFocus();
}

// Up and Down move the selection as the list does by itself.
void TForm1::ListBox1KeyDown(int& key, Qt::KeyboardModifiers shift) {
  if (shift & (Qt::ControlModifier | Qt::AltModifier)) return;
  switch (key) {
    case Qt::Key_Escape:
      key = 0;
      FocusCallField();
      break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      key = 0;
      EditContact();
      break;
    case Qt::Key_Delete:
      key = 0;
      DeleteContact();
      break;
    default:
      break;
  }
}

void TForm1::ListBox1DblClick() { EditContact(); }

void TForm1::EditContact() {
  const QModelIndex current = ui->ListBox1->currentIndex();
  if (!current.isValid()) return;
  const auto row = static_cast<std::size_t>(current.row());
  const std::string line(log_.Line(row));
  const std::optional<QsoFields> contact = ReadQsoLine(line);
  if (!contact) {
    platform_.ShowBox(this, MsgKind::Error,
                      QStringLiteral("Tej łączności nie można poprawić:\n") + FromAnsi(line));
    return;
  }
  TEditForm form(platform_, *contact, line, ui->CheckBox1->isChecked(), this);
  const bool accepted = platform_.RunModal(form) == QDialog::Accepted;
  FocusCallField();
  if (!accepted) return;
  const std::string corrected = BuildQsoLine(form.Contact());
  if (corrected == line) return;
  // The list, the repeat marker, the summary and the journal follow the log.
  log_.Replace(row, corrected);
  state_.LogUnsaved = true;
}

void TForm1::DeleteContact() {
  const QModelIndex current = ui->ListBox1->currentIndex();
  if (!current.isValid()) return;
  const auto row = static_cast<std::size_t>(current.row());
  const std::string line(log_.Line(row));
  const MsgResult answer =
      platform_.ShowBox(this, MsgKind::CautiousQuestion, QStringLiteral("Usunąć łączność?\n") + FromAnsi(line));
  FocusCallField();
  if (answer != MsgResult::Yes) return;
  log_.Remove(row);
  state_.LogUnsaved = true;
}

}  // namespace kestavola

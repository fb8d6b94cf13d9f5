/*
 * Runs the ADIF export window, whose two buttons are wired through Guarded. Exporting asks for a
 * file name proposed from the header's call sign and builds the settings from the header, the
 * check box and both fields. It then writes the contacts to that file in pieces and confirms with
 * a message box. Closing by the button or the close box emits Closing; the button only hides the
 * window, so the object and its check box outlive each opening.
 */
#include "ui/windows/adif_window.h"

#include <QCloseEvent>

#include "log/adif.h"
#include "log/contest_log.h"
#include "log/file_name.h"
#include "ui/widgets/ansi_text.h"
#include "ui/platform/application.h"
#include "ui/services/file_io.h"
#include "ui/windows/save_dialog.h"
#include "ui/platform/guard.h"
#include "ui/platform/platform.h"
#include "ui_adif_window.h"

namespace kestavola {

TForm3::TForm3(const ContestLog& log, Platform& platform)
    : ui(std::make_unique<Ui::TForm3>()), log_(log), platform_(platform) {
  ui->setupUi(this);
  for (QLineEdit* edit : {ui->Edit1, ui->Edit2}) GuardField(edit, platform_);
  connect(ui->Button1, &QPushButton::clicked, this, Guarded([this] { Button1Click(); }));
  connect(ui->Button2, &QPushButton::clicked, this, Guarded([this] { Button2Click(); }));
  FormCreate();
}

TForm3::~TForm3() = default;

void TForm3::FormCreate() {}

void TForm3::OpenForExport(const QString& comment, const QString& operatorCall, const QRect& mainWindow) {
  ui->Edit1->setText(comment);
  ui->Edit2->setText(operatorCall);
  ShowOverMainWindow(mainWindow);
}

void TForm3::ShowOverMainWindow(const QRect& mainWindow) {
  // Only the first show centres the window; placed_ then leaves the operator's own position for
  // later shows.
  if (!placed_) {
    // The frame is not known before the first show; centring the inner areas
    // centres the frames too, as both windows have the same decoration.
    QRect inner = geometry();
    // moveCenter keeps the size and shifts only the position, so the window's centre lands on the
    // main window's centre.
    inner.moveCenter(mainWindow.center());
    setGeometry(inner);
    placed_ = true;
  }
  ShowWindow(this);
}

void TForm3::Button1Click() {
  const ContestLog& log = log_;
  const std::optional<QString> name =
      AskSaveName(platform_, this, FromAnsi(ProposeFileName(log.Header()[HeaderField::CallSign], ".adi")),
                  QStringLiteral("Pliki ADIF|*.adi|Wszystkie pliki|*.*"));
  // A cancelled name dialog writes nothing and shows no message.
  if (!name) return;
  const AdifExportSettings settings = AdifSettingsFor(log.Header(), ui->CheckBox1->isChecked(),
                                                      ToAnsi(ui->Edit1->text()), ToAnsi(ui->Edit2->text()));
  // Written a piece at a time: a long log's file is never held whole.
  AdifFileWriter file(log.Contacts(), settings);
  WriteFileAtomically(*name, [&file] { return file.Next(); });
  platform_.ShowBox(this, MsgKind::Information, QStringLiteral("Plik ADIF został zapisany!"));
}

void TForm3::Button2Click() {
  emit Closing();
  hide();
}

bool TForm3::FormCloseQuery() {
  emit Closing();
  return true;
}

void TForm3::closeEvent(QCloseEvent* event) {
  // Ignored first, so the window stays open unless the guarded query runs through and returns
  // true.
  event->ignore();
  Guarded([this, event] {
    if (FormCloseQuery()) event->accept();
  })();
}

}  // namespace kestavola

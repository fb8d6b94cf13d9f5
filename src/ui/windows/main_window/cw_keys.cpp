// The main window's "Klucz CW": while it is ticked and the mode is CW, F1-F8
// send their messages through cwdaemon, Ctrl+Up and Ctrl+Down set the speed,
// and Escape stops what is being sent before it does anything else. The keys
// are taken before the control with the focus sees them, and only while the
// main window is the active one. Unticked, no key changes its meaning and
// nothing is sent.
#include <QApplication>
#include <QKeyEvent>

#include "log/contest_log.h"
#include "log/cw_keying.h"
#include "log/cw_messages.h"
#include "log/log_header.h"
#include "log/qso_line.h"
#include "ui/platform/ansi_codec.h"
#include "ui/platform/guard.h"
#include "ui/services/cw_keyer.h"
#include "ui/services/cw_settings.h"
#include "ui/windows/cw_messages_window.h"
#include "ui/windows/main_window/main_window.h"
#include "ui_main_window.h"

namespace kestavola {

namespace {

// Sees every key of the application before its control does.
class CwKeys : public QObject {
 public:
  explicit CwKeys(TForm1& form) : QObject(&form), form_(form) { qApp->installEventFilter(this); }

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::KeyPress) return false;
    const auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget || widget->window() != &form_ || !form_.isActiveWindow()) return false;
    const auto& key = static_cast<const QKeyEvent&>(*event);
    try {
      return form_.CwKeyDown(key.key(), key.modifiers() & ~Qt::KeypadModifier, key.isAutoRepeat());
    } catch (...) {
      DeferFailure(std::current_exception());
      return true;
    }
  }

 private:
  TForm1& form_;
};

}  // namespace

void TForm1::ConnectCwKeyer() {
  cw_ = new CwKeyer(this);
  cwWpm_ = CwWpmSetting();
  new CwKeys(*this);
  connect(cw_, &CwKeyer::Changed, this, [this] { ShowCwStatus(); });
  connect(ui->CheckBoxCw, &QCheckBox::clicked, this, Guarded([this] { CheckBoxCwClick(); }));
  connect(ui->ButtonCwMessages, &QPushButton::clicked, this, Guarded([this] { ButtonCwMessagesClick(); }));
  // Into CW, the keyer makes sure the daemon is there before the first key.
  connect(ui->ComboBox2, &QComboBox::currentIndexChanged, this, [this] {
    if (CwKeysOn()) cw_->Begin(cwWpm_);
  });
  ui->CheckBoxCw->setChecked(CwOnSetting());
  UseCwKeyer(ui->CheckBoxCw->isChecked());
}

// The keyer is used even when the choice cannot be remembered; the error box says that.
void TForm1::CheckBoxCwClick() {
  UseCwKeyer(ui->CheckBoxCw->isChecked());
  SaveCwOnSetting(ui->CheckBoxCw->isChecked());
}

void TForm1::UseCwKeyer(bool on) {
  cwAddressError_.clear();
  if (!on) {
    cw_->Stop();  // a message being keyed does not go on after the box is unticked
    cw_->Close();
    ShowCwStatus();
    return;
  }
  const QString address = CwAddressSetting();
  ui->CheckBoxCw->setToolTip(
      QStringLiteral("F1-F8 nadają komunikaty CW przez cwdaemon (%1); Ctrl+↑ i Ctrl+↓ zmieniają tempo, "
                     "Esc przerywa nadawanie")
          .arg(address));
  if (const std::optional<RigAddress> parsed = ParseRigAddress(address.toStdString())) {
    cw_->Open(*parsed);
    if (CwKeysOn()) cw_->Begin(cwWpm_);
  } else {
    cw_->Close();
    cwAddressError_ = QStringLiteral("Błędny adres klucza CW „%1”").arg(address);
  }
  ShowCwStatus();
}

bool TForm1::CwKeysOn() const { return ui->CheckBoxCw->isChecked() && ui->ComboBox2->currentIndex() == 1; }

bool TForm1::CwKeyDown(int key, Qt::KeyboardModifiers shift, bool repeat) {
  if (!ui->CheckBoxCw->isChecked()) return false;
  if (key == Qt::Key_Escape && shift == Qt::NoModifier && cw_->Busy()) {
    cw_->Stop();
    return true;
  }
  if (!CwKeysOn()) return false;
  if (key >= Qt::Key_F1 && key < Qt::Key_F1 + kCwMessageCount && shift == Qt::NoModifier) {
    if (!repeat) SendCwMessage(key - Qt::Key_F1);  // a held key sends its message once
    return true;
  }
  if ((key == Qt::Key_Up || key == Qt::Key_Down) && shift == Qt::ControlModifier) {
    StepCwSpeed(key == Qt::Key_Up ? 1 : -1);
    return true;
  }
  return false;
}

// The fields as they stand now: the sent number is the one the next contact carries.
void TForm1::SendCwMessage(int index) {
  const CwMessageSettings messages = CwMessagesSetting();
  const ContestLog& log = log_;
  std::string lastCall;
  if (log.Count() > 0)
    if (const std::optional<QsoFields> last = ReadQsoLine(log.Line(log.Count() - 1))) lastCall = last->call;
  const CwFields fields{
      .ownCall = ToAnsi(ui->Edit1->text()),
      .call = ToAnsi(ui->Edit4->text()),
      .report = ToAnsi(ui->Edit5->text()),
      .exchange = IsVhfCategory(state_.Category) ? ToAnsi(ui->Edit8->text()) : log.Header()[HeaderField::Province],
      .lastCall = lastCall,
  };
  const std::string message = ToAnsi(messages.messages[static_cast<std::size_t>(index)]);
  // A message with a hole in it (a report with no call to it) would mislead
  // on the air: nothing is sent, and the status line says which field is empty.
  if (const std::vector<std::string_view> empty = EmptyCwFields(message, fields); !empty.empty()) {
    QStringList names;
    for (std::string_view name : empty) names << QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()));
    cw_->Refuse(QStringLiteral("F%1 nie nadany: %2 %3")
                    .arg(index + 1)
                    .arg(names.size() == 1 ? QStringLiteral("puste pole") : QStringLiteral("puste pola"),
                         names.join(QStringLiteral(", "))));
    return;
  }
  cw_->Send(ExpandCwMessage(message, fields, messages.shortForms), cwWpm_);
}

// The speed applies at once; remembering it comes last, so a settings file
// that cannot be written costs the next start only.
void TForm1::StepCwSpeed(int steps) {
  cwWpm_ = SteppedCwWpm(cwWpm_, steps);
  cw_->SetSpeed(cwWpm_);
  ShowCwStatus();
  SaveCwWpmSetting(cwWpm_);
}

void TForm1::ButtonCwMessagesClick() {
  if (!cwMessages_) cwMessages_ = new CwMessagesWindow(platform_, this);
  cwMessages_->Open();
}

// The speed, then what is being sent or that the daemon does not answer. The
// place is the journal warning's too, which goes first when it is shown.
void TForm1::ShowCwStatus() {
  if (!cw_) return;  // before the keyer is made
  QString text;
  bool alarm = false;
  if (!ui->CheckBoxCw->isChecked()) {
  } else if (!cwAddressError_.isEmpty()) {
    text = cwAddressError_;
    alarm = true;
  } else {
    text = QStringLiteral("CW %1 WPM").arg(cwWpm_);
    QStringList sending;
    for (std::string_view message : cw_->Sending()) sending << FromAnsi(std::string(message));
    if (!sending.isEmpty()) {
      text += QStringLiteral(", nadaję: ") + sending.join(QStringLiteral(" | "));
    } else if (!cw_->Refusal().isEmpty()) {
      text += QStringLiteral(" – ") + cw_->Refusal();
      alarm = true;
    } else if (cw_->Silent()) {
      text += QStringLiteral(" – Brak odpowiedzi klucza CW");
      alarm = true;
    }
  }
  ui->LabelCw->setStyleSheet(alarm ? QStringLiteral("QLabel { color: red; font-weight: bold; }") : QString());
  ui->LabelCw->ensurePolished();
  ui->LabelCw->setToolTip(text);
  ui->LabelCw->setText(ui->LabelCw->fontMetrics().elidedText(text, Qt::ElideRight, ui->LabelCw->width()));
  ui->LabelCw->setVisible(!text.isEmpty() && !ui->LabelJournal->isVisibleTo(this));
  ui->CheckBoxCw->setAccessibleDescription(text);
}

}  // namespace kestavola

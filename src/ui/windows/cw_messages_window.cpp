#include "ui/windows/cw_messages_window.h"

#include "log/cw_messages.h"
#include "ui/platform/ansi_codec.h"
#include "ui/platform/guard.h"
#include "ui/platform/platform.h"
#include "ui/services/cw_settings.h"
#include "ui/widgets/ansi_text.h"
#include "ui_cw_messages_window.h"

namespace kestavola {

namespace {

QString FieldLegend() {
  QStringList lines{QStringLiteral("Pola wypełniane przy nadawaniu:")};
  for (const CwFieldName& field : kCwFieldNames)
    lines << QStringLiteral("%1 – %2").arg(QString::fromLatin1(field.token), QString::fromUtf8(field.meaning));
  lines << QStringLiteral("Znaki + i - zmieniają tempo o 2 WPM, ~ wydłuża przerwę.");
  return lines.join(QLatin1Char('\n'));
}

QString KnownFields() {
  QStringList names;
  for (const CwFieldName& field : kCwFieldNames) names << QString::fromLatin1(field.token);
  return names.join(QStringLiteral(", "));
}

}  // namespace

CwMessagesWindow::CwMessagesWindow(Platform& platform, QWidget* parent)
    : QDialog(parent), ui(std::make_unique<Ui::CwMessagesWindow>()), platform_(platform) {
  ui->setupUi(this);
  // Keyed in capitals, so typed so: the field reads as the keyer sends it.
  for (QLineEdit* edit : findChildren<QLineEdit*>()) GuardField(edit, platform, true);
  ui->LabelFields->setText(FieldLegend());
  connect(ui->ButtonOk, &QPushButton::clicked, this, Guarded([this] { ButtonOkClick(); }));
  connect(ui->ButtonCancel, &QPushButton::clicked, this, &QDialog::reject);
  connect(ui->ButtonDefaults, &QPushButton::clicked, this, Guarded([this] { ButtonDefaultsClick(); }));
}

CwMessagesWindow::~CwMessagesWindow() = default;

void CwMessagesWindow::Open() {
  Show(CwMessagesSetting());
  show();
  raise();
  activateWindow();
  ui->EditF1->setFocus();
}

QList<QLineEdit*> CwMessagesWindow::Edits() const {
  return {ui->EditF1, ui->EditF2, ui->EditF3, ui->EditF4, ui->EditF5, ui->EditF6, ui->EditF7, ui->EditF8};
}

void CwMessagesWindow::Show(const CwMessageSettings& messages) {
  const QList<QLineEdit*> edits = Edits();
  for (std::size_t i = 0; i < messages.messages.size(); ++i) edits[static_cast<qsizetype>(i)]->setText(messages.messages[i]);
  ui->CheckBoxShortReport->setChecked(messages.shortForms.report);
  ui->CheckBoxShortNumber->setChecked(messages.shortForms.exchange);
}

CwMessageSettings CwMessagesWindow::Held() const {
  const QList<QLineEdit*> edits = Edits();
  CwMessageSettings messages;
  for (std::size_t i = 0; i < messages.messages.size(); ++i) messages.messages[i] = edits[static_cast<qsizetype>(i)]->text();
  messages.shortForms = {.report = ui->CheckBoxShortReport->isChecked(), .exchange = ui->CheckBoxShortNumber->isChecked()};
  return messages;
}

// A name the keyer does not know is a typo the operator would hear only on
// the air: it is named and the window stays open with the cursor on it. What
// is kept is used from now on even when it cannot be remembered: the window
// closes, and the failure is told after.
void CwMessagesWindow::ButtonOkClick() {
  const CwMessageSettings held = Held();
  const QList<QLineEdit*> edits = Edits();
  for (std::size_t i = 0; i < held.messages.size(); ++i) {
    const std::optional<std::string> unknown = UnknownCwField(ToAnsi(held.messages[i]));
    if (!unknown) continue;
    QLineEdit* edit = edits[static_cast<qsizetype>(i)];
    const QString name = FromAnsi(*unknown);
    platform_.ShowBox(this, MsgKind::Error,
                      QStringLiteral("F%1: nieznane pole %2.\nZnane pola: %3.").arg(i + 1).arg(name, KnownFields()));
    edit->setFocus();
    edit->setSelection(static_cast<int>(edit->text().indexOf(name)), static_cast<int>(name.size()));
    return;
  }
  try {
    SaveCwMessagesSetting(held);
  } catch (...) {
    accept();
    throw;
  }
  accept();
}

void CwMessagesWindow::ButtonDefaultsClick() { Show(DefaultCwMessages()); }

}  // namespace kestavola

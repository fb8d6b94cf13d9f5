#include "ui/windows/edit_window.h"

#include <algorithm>

#include "ui/widgets/ansi_text.h"
#include "ui/widgets/entry_rules.h"
#include "ui/widgets/field_events.h"
#include "ui/platform/guard.h"
#include "ui/platform/platform.h"
#include "ui_edit_window.h"

namespace kestavola {

namespace {

// The main window's lists for each kind of log.
const QStringList kHfBands = {QStringLiteral("80M"), QStringLiteral("40M")};
const QStringList kVhfBands = {QStringLiteral("2M")};
const QStringList kModes = {QStringLiteral("SSB"), QStringLiteral("CW"), QStringLiteral("FM")};

bool Within(int index, qsizetype count) { return index >= 0 && index < count; }

}  // namespace

TEditForm::TEditForm(Platform& platform, const QsoFields& contact, const std::string& line, bool countedSerial,
                     QWidget* parent)
    : QDialog(parent),
      ui(std::make_unique<Ui::TEditForm>()),
      platform_(platform),
      contact_(contact),
      countedSerial_(countedSerial) {
  ui->setupUi(this);
  // Upper case where the main window has it: the call, the sent report, the
  // received exchange, and the sent exchange of HF (the header's region code).
  for (QLineEdit* edit : {ui->Edit2, ui->Edit3, ui->Edit7}) GuardField(edit, platform_);
  for (QLineEdit* edit : {ui->Edit4, ui->Edit5, ui->Edit6}) GuardField(edit, platform_, true);
  GuardField(ui->Edit8, platform_, !contact_.vhf);
  ConnectHandlers();
  FormCreate(line);
}

TEditForm::~TEditForm() = default;

void TEditForm::ConnectHandlers() {
  connect(ui->Button1, &QPushButton::clicked, this, Guarded([this] { Button1Click(); }));
  connect(ui->Button2, &QPushButton::clicked, this, Guarded([this] { Button2Click(); }));
  connect(ui->ComboBox2, &QComboBox::activated, this, Guarded([this] { ComboBox2Change(); }));
  HookField(ui->Edit2, {.exit = [this] { Edit2Exit(); }});
  HookField(ui->Edit3, {.exit = [this] { Edit3Exit(); }});
  HookField(ui->Edit5, {.keyPress = [this](QChar& c) { Edit5KeyPress(c); }});
  HookField(ui->Edit7, {.keyPress = [this](QChar& c) { Edit7KeyPress(c); }});
}

void TEditForm::FormCreate(const std::string& line) {
  ui->LabelLine->setText(FromAnsi(line));
  const QStringList& bands = contact_.vhf ? kVhfBands : kHfBands;
  ui->ComboBox1->addItems(bands);
  ui->ComboBox1->setEnabled(!contact_.vhf);
  ui->ComboBox1->setCurrentIndex(contact_.vhf ? 0 : Within(contact_.bandIndex, bands.size()) ? contact_.bandIndex : -1);
  // FM on an HF line (a loaded log) keeps its entry, so that OK changes
  // nothing the operator did not change.
  const qsizetype modes = std::max<qsizetype>(contact_.vhf ? 3 : 2, Within(contact_.modeIndex, 3) ? contact_.modeIndex + 1 : 0);
  ui->ComboBox2->addItems(kModes.first(modes));
  ui->ComboBox2->setCurrentIndex(Within(contact_.modeIndex, modes) ? contact_.modeIndex : -1);

  const std::optional<ModeReports> reports = ReportsForMode(contact_.modeIndex);
  const std::pair<QLineEdit*, const std::string*> texts[] = {
      {ui->Edit2, &contact_.date},           {ui->Edit3, &contact_.time},
      {ui->Edit4, &contact_.call},           {ui->Edit5, &contact_.sentReport},
      {ui->Edit8, &contact_.sentExchange},   {ui->Edit7, &contact_.receivedReport},
      {ui->Edit6, &contact_.receivedExchange}};
  for (const auto& [edit, text] : texts) {
    const QString value = FromAnsi(*text);
    // A report longer than its mode allows (a loaded log) is kept whole.
    if (edit == ui->Edit5 || edit == ui->Edit7)
      edit->setMaxLength(std::max<int>(reports ? reports->maxLength : 3, static_cast<int>(value.size())));
    edit->setText(value);
  }
  ui->Edit4->setFocus();
  ui->Edit4->selectAll();
}

QsoFields TEditForm::Contact() const {
  QsoFields f = contact_;
  f.bandIndex = ui->ComboBox1->currentIndex();
  f.modeIndex = ui->ComboBox2->currentIndex();
  f.date = ToAnsi(ui->Edit2->text());
  f.time = ToAnsi(ui->Edit3->text());
  f.call = ToAnsi(ui->Edit4->text());
  f.sentReport = ToAnsi(ui->Edit5->text());
  f.sentExchange = ToAnsi(ui->Edit8->text());
  f.receivedReport = ToAnsi(ui->Edit7->text());
  f.receivedExchange = ToAnsi(ui->Edit6->text());
  return f;
}

// As in the main window: both reports become the mode's.
void TEditForm::ComboBox2Change() { SetReportsForMode(ui->ComboBox2->currentIndex(), *ui->Edit7, *ui->Edit5); }

void TEditForm::Refuse(const QString& error, QWidget* field) {
  platform_.ShowBox(this, MsgKind::Error, error);
  field->setFocus();
}

void TEditForm::Edit2Exit() {
  if (const QString error = CheckDateField(*ui->Edit2); !error.isEmpty()) Refuse(error, ui->Edit2);
}

void TEditForm::Edit3Exit() {
  if (const QString error = CheckTimeField(*ui->Edit3); !error.isEmpty()) Refuse(error, ui->Edit3);
}

void TEditForm::Edit5KeyPress(QChar& key) {
  if (!IsRefusedInReport(key)) return;
  key = QChar();
  platform_.Beep();
}

void TEditForm::Edit7KeyPress(QChar& key) { Edit5KeyPress(key); }

// Enter in a field comes here too, without leaving the field, so its check runs here.
void TEditForm::Button1Click() {
  if (const QString error = CheckDateField(*ui->Edit2); !error.isEmpty()) return Refuse(error, ui->Edit2);
  if (const QString error = CheckTimeField(*ui->Edit3); !error.isEmpty()) return Refuse(error, ui->Edit3);
  if (ui->Edit4->text().isEmpty()) return Refuse(QStringLiteral("Brak znaku stacji!"), ui->Edit4);
  // The Add takes no serial that cannot be counted on; a serial the line
  // already held (logged while counting was off) may stay as it is.
  if (contact_.vhf && countedSerial_ && ToAnsi(ui->Edit8->text()) != contact_.sentExchange)
    if (const QString error = CheckCountedSerial(ui->Edit8->text(), true); !error.isEmpty())
      return Refuse(error, ui->Edit8);
  accept();
}

void TEditForm::Button2Click() { reject(); }

}  // namespace kestavola

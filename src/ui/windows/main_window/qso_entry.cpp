// The main window's contact fields and the Add button.
#include <QComboBox>
#include <algorithm>

#include "log/call_sign.h"
#include "log/qso_line.h"
#include "log/text.h"
#include "ui/platform/ansi_codec.h"
#include "ui/widgets/entry_rules.h"
#include "ui/widgets/log_model.h"
#include "ui/windows/main_window/main_window.h"
#include "ui/platform/platform.h"
#include "ui_main_window.h"

namespace kestavola {

namespace {

constexpr QChar kEnter(13);

bool IsAsciiLetter(QChar c) {
  const char16_t u = c.unicode();
  return (u >= u'A' && u <= u'Z') || (u >= u'a' && u <= u'z');
}

// Alt held, Shift and Ctrl not.
bool IsAltOnly(Qt::KeyboardModifiers shift) {
  return (shift & (Qt::AltModifier | Qt::ShiftModifier | Qt::ControlModifier)) == Qt::AltModifier;
}

}  // namespace

bool IsRefusedInReport(QChar c) { return IsAsciiLetter(c); }

QString CheckCountedSerial(const QString& serial, bool whole) {
  const bool digits = std::all_of(serial.begin(), serial.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
  if (!digits || (whole && serial.isEmpty()))
    return QStringLiteral("W to pole można wprowadzać tylko cyfry!\nNadany lokator będzie "
                          "automatycznie dodany\ndo raportu na podstawie danych \nwprowadzonych w "
                          "nagłówku pliku Cabrillo.");
  return {};
}

std::optional<ModeReports> ReportsForMode(int modeIndex) {
  switch (modeIndex) {
    case 0:
    case 2:
      return ModeReports{QStringLiteral("59"), 2};
    case 1:
      return ModeReports{QStringLiteral("599"), 3};
    default:
      return std::nullopt;
  }
}

void SetReportsForMode(int modeIndex, QLineEdit& received, QLineEdit& sent) {
  const std::optional<ModeReports> reports = ReportsForMode(modeIndex);
  if (!reports) return;
  for (QLineEdit* edit : {&received, &sent}) {
    edit->setMaxLength(reports->maxLength);
    edit->setText(reports->report);
  }
}

void TForm1::ComboBox2Change() { SetReportsForMode(ui->ComboBox2->currentIndex(), *ui->Edit7, *ui->Edit5); }

// Both fields: Escape, band and mode shortcuts, then the Page keys.
void TForm1::EntryKeyDown(int key, Qt::KeyboardModifiers shift) {
  // Escape starts the contact over, as in other contest loggers: the call and
  // the exchange are emptied (which takes the repeat marker away too).
  if (key == Qt::Key_Escape) {
    ui->Edit4->clear();
    ui->Edit6->clear();
    ui->Edit4->setFocus();
  }
  if (key == Qt::Key_B && IsAltOnly(shift) && !IsVhfCategory(state_.Category))
    ui->ComboBox1->setCurrentIndex(ui->ComboBox1->currentIndex() == 0 ? 1 : 0);
  if (key == Qt::Key_M && IsAltOnly(shift)) {
    const int next = ui->ComboBox2->currentIndex() + 1;
    ui->ComboBox2->setCurrentIndex(next < ui->ComboBox2->count() ? next : 0);
    ComboBox2Change();
  }
  state_.PageUpPressed = key == Qt::Key_PageUp;
  state_.PageDownPressed = key == Qt::Key_PageDown;
  StepTimeByPageKey();
}

// Up goes from the call field into the log, as in console contest loggers.
void TForm1::Edit4KeyDown(int key, Qt::KeyboardModifiers shift) {
  EntryKeyDown(key, shift);
  if (key == Qt::Key_Up && !(shift & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier)))
    FocusLastLine();
}

void TForm1::Edit6KeyDown(int key, Qt::KeyboardModifiers shift) { EntryKeyDown(key, shift); }

void TForm1::Edit4KeyPress(QChar& key) {
  if (key != kEnter) return;
  key = QChar();
  ui->Edit6->setFocus();
}

void TForm1::Edit6KeyPress(QChar& key) {
  if (key != kEnter) return;
  key = QChar();
  Button4Click();
}

// Reports are digits and signs; a letter is refused with a beep.
void TForm1::Edit5KeyPress(QChar& key) {
  if (!IsRefusedInReport(key)) return;
  key = QChar();
  platform_.Beep();
}

void TForm1::Edit7KeyPress(QChar& key) { Edit5KeyPress(key); }

void TForm1::Edit6Exit() {
  std::string text = ToAnsi(ui->Edit6->text());
  bool changed = false;
  for (char& c : text)
    if (const char upper = AsciiUpper(c); upper != c) {
      c = upper;
      changed = true;
    }
  if (changed) ui->Edit6->setText(FromAnsi(text));
}

void TForm1::Edit8Change() {
  if (!ui->CheckBox1->isChecked()) return;
  if (const QString error = CheckCountedSerial(ui->Edit8->text(), false); !error.isEmpty()) {
    platform_.ShowBox(this, MsgKind::Error, error);
    ui->Edit8->setFocus();
  }
}

void TForm1::Button4Click() {
  if (RefuseWithoutHeader()) return;
  if (ui->Edit4->text().isEmpty()) {
    platform_.ShowBox(this, MsgKind::Error, QStringLiteral("Brak znaku stacji!"));
    return;
  }
  // The serial number is read before the line goes in, so a number that cannot
  // be counted stops the contact whole instead of leaving it logged but unmarked.
  const bool counting = ui->CheckBox1->isChecked();
  const long long nextSerial = counting ? StrToInt(ToAnsi(ui->Edit8->text())) + 1LL : 0;

  ShowClock();  // the contact takes the clock's time of this moment
  const bool vhf = IsVhfCategory(state_.Category);
  // On HF the sent region code of the header window, which the log's header holds.
  log_.Append(BuildQsoLine({.bandIndex = ui->ComboBox1->currentIndex(),
                            .modeIndex = ui->ComboBox2->currentIndex(),
                            .date = ToAnsi(ui->Edit2->text()),
                            .time = ToAnsi(ui->Edit3->text()),
                            .ownCall = ToAnsi(ui->Edit1->text()),
                            .sentReport = ToAnsi(ui->Edit5->text()),
                            .sentExchange = vhf ? ToAnsi(ui->Edit8->text()) : log_.Header()[HeaderField::Province],
                            .call = ToAnsi(ui->Edit4->text()),
                            .receivedReport = ToAnsi(ui->Edit7->text()),
                            .receivedExchange = ToAnsi(ui->Edit6->text()),
                            .vhf = vhf}));
  if (counting) ui->Edit8->setText(QString::number(nextSerial));
  state_.LogUnsaved = true;
  ui->Edit4->clear();
  ui->Edit6->clear();
  ui->Edit4->setFocus();
  const QModelIndex last = model_->index(model_->rowCount() - 1);
  ui->ListBox1->setCurrentIndex(last);
  ui->ListBox1->scrollTo(last);
}

}  // namespace kestavola

// The date and UTC time fields, their checks, their minute steps and the UTC clock.
#include <QTimer>

#include "log/call_sign.h"
#include "log/step_time.h"
#include "log/text.h"
#include "ui/platform/ansi_codec.h"
#include "ui/widgets/entry_rules.h"
#include "ui/windows/main_window/main_window.h"
#include "ui/platform/platform.h"
#include "ui/services/settings.h"
#include "ui_main_window.h"

namespace kestavola {

namespace {

const QString kClockSetting = QStringLiteral("clock/utc");
constexpr int kMinuteMs = 60 * 1000;

// Spaces typed into the field are dropped before the check, in the field too.
std::string WithoutSpaces(QLineEdit& edit) {
  const std::string text = ToAnsi(edit.text());
  const std::string cleaned = RemoveBlanks(text);
  if (cleaned != text) edit.setText(FromAnsi(cleaned));
  return cleaned;
}

// True when the characters at these 1-based places are all digits.
bool DigitsAt(const std::string& text, std::initializer_list<std::size_t> places) {
  for (std::size_t place : places)
    if (!IsAsciiDigit(text[place - 1])) return false;
  return true;
}

// One move with the position already moved; what StepTime changed before a
// failure is written back before the failure goes on.
void Move(Ui::TForm1& ui, int movedPosition, StepDirection direction) {
  std::string date = ToAnsi(ui.Edit2->text());
  std::string time = ToAnsi(ui.Edit3->text());
  int position = movedPosition;
  try {
    StepTime(date, time, position, direction);
  } catch (...) {
    ui.UpDown1->SetPosition(position);
    throw;
  }
  ui.UpDown1->SetPosition(position);
  if (const QString text = FromAnsi(date); text != ui.Edit2->text()) ui.Edit2->setText(text);
  ui.Edit3->setText(FromAnsi(time));
}

}  // namespace

QString CheckDateField(QLineEdit& edit) {
  const std::string date = WithoutSpaces(edit);
  if (date.size() != 10) return QStringLiteral("Błędny format daty!");
  if (!DigitsAt(date, {1, 2, 3, 4, 6, 7, 9, 10})) return QStringLiteral("Niewłaściwe dane w polu daty!");
  return {};
}

QString CheckTimeField(QLineEdit& edit) {
  const std::string time = WithoutSpaces(edit);
  if (time.size() != 5) return QStringLiteral("Błędny format czasu!");
  if (!DigitsAt(time, {1, 2, 4, 5})) return QStringLiteral("Niewłaściwe dane w polu czasu!");
  return {};
}

void TForm1::Edit2Exit() {
  const QString error = CheckDateField(*ui->Edit2);
  if (error.isEmpty()) return;
  platform_.ShowBox(this, MsgKind::Error, error);
  ui->Edit2->setFocus();
}

void TForm1::Edit3Exit() {
  const QString error = CheckTimeField(*ui->Edit3);
  if (error.isEmpty()) {
    ui->UpDown1->SetPosition(StrToInt(Copy(ToAnsi(ui->Edit3->text()), 4, 2)));
    return;
  }
  platform_.ShowBox(this, MsgKind::Error, error);
  ui->Edit3->setFocus();
}

void TForm1::UpDown1Click(UpDown::Button button) {
  // While the operator is typing a time only the position moves; leaving the
  // field takes the minutes from the text again.
  if (focusWidget() == ui->Edit3) return;
  Move(*ui, ui->UpDown1->Position(),
       button == UpDown::Button::Up ? StepDirection::Up : StepDirection::Down);
}

void TForm1::StepTimeByPageKey() {
  if (ClockOn()) return;  // the clock keeps the time
  const auto byKey = [this](int step, StepDirection direction) {
    // The hour is read before anything moves, so an unreadable time changes nothing.
    StrToInt(Copy(ToAnsi(ui->Edit3->text()), 1, 2));
    ui->UpDown1->SetPosition(ui->UpDown1->Position() + step);
    Move(*ui, ui->UpDown1->Position(), direction);
  };
  if (state_.PageUpPressed) byKey(1, StepDirection::Up);
  if (state_.PageDownPressed) byKey(-1, StepDirection::Down);
}

bool TForm1::ClockOn() const { return ui->CheckBoxClock->isChecked(); }

// The clock is followed even when the choice cannot be kept; the error box says that.
void TForm1::CheckBoxClockClick() {
  FollowClock();
  Settings().Save(kClockSetting, ClockOn());
}

void TForm1::RestoreClock() {
  ui->CheckBoxClock->setChecked(Settings().Value(kClockSetting, false).toBool());
  FollowClock();
}

// Unticked, the fields keep what the clock showed last, and the minute
// position its minute, so the arrows and Page keys go on from there.
void TForm1::FollowClock() {
  const bool on = ClockOn();
  ui->Edit2->setReadOnly(on);
  ui->Edit3->setReadOnly(on);
  ui->UpDown1->setEnabled(!on);
  if (on)
    ClockTick();
  else
    clockTimer_->stop();
}

void TForm1::ShowClock() {
  if (ClockOn()) ClockTick();
}

void TForm1::PresetTime(const QString& time) {
  if (!ClockOn()) ui->Edit3->setText(time);
}

void TForm1::ClockTick() {
  const QDateTime now = platform_.UtcNow().toUTC();
  const QString date = now.date().toString(QStringLiteral("yyyy-MM-dd"));
  const QString time = now.time().toString(QStringLiteral("hh:mm"));
  if (ui->Edit2->text() != date) ui->Edit2->setText(date);
  if (ui->Edit3->text() != time) ui->Edit3->setText(time);
  ui->UpDown1->SetPosition(now.time().minute());
  // Woken at the next minute of the clock itself rather than every 60
  // seconds, so the shown minute changes on time and never drifts.
  const int intoMinute = now.time().second() * 1000 + now.time().msec();
  clockTimer_->start(kMinuteMs - intoMinute);
}

}  // namespace kestavola

#include "log/step_time.h"

#include <optional>

#include "log/calendar.h"
#include "log/text.h"

namespace kestavola {

namespace {

// The decimal form, with a "0" in front when below 10 (also for negatives,
// which only a hand-edited text can bring).
std::string TwoDigits(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }

// The real neighbouring day, or nothing when it would leave years 1-9999.
std::optional<Date> NeighbourDay(Date d, StepDirection direction) {
  if (direction == StepDirection::Up) {
    if (++d.day > DaysInMonth(d.year, d.month)) {
      d.day = 1;
      if (++d.month > 12) {
        d.month = 1;
        ++d.year;
      }
    }
  } else if (--d.day < 1) {
    if (--d.month < 1) {
      d.month = 12;
      --d.year;
    }
    if (d.year >= 1) d.day = DaysInMonth(d.year, d.month);
  }
  if (d.year < 1 || d.year > 9999) return std::nullopt;
  return d;
}

std::string MovedDay(const std::string& date, StepDirection direction) {
  if (const auto real = RealDate(date)) {
    if (const auto d = NeighbourDay(*real, direction)) {
      std::string year = std::to_string(d->year);
      year.insert(0, 4 - year.size(), '0');
      return year + date[4] + TwoDigits(d->month) + date[7] + TwoDigits(d->day);
    }
  }
  // Not a date the calendar knows: only the day moves, within 1 to 30.
  int day = StrToInt(Copy(date, 9, 2));
  if (direction == StepDirection::Up) {
    if (++day > 30) day = 30;
  } else if (--day < 1) {
    day = 1;
  }
  return Copy(date, 1, 8) + TwoDigits(day);
}

}  // namespace

void StepTime(std::string& date, std::string& time, int& position, StepDirection direction) {
  int hour = StrToInt(Copy(time, 1, 2));
  if (direction == StepDirection::Up && position == 60) {
    position = 0;
    if (++hour > 23) {
      hour = 0;
      date = MovedDay(date, direction);
    }
  } else if (direction == StepDirection::Down && position == -1) {
    position = 59;
    if (--hour < 0) {
      hour = 23;
      date = MovedDay(date, direction);
    }
  }
  time = TwoDigits(hour) + (position < 10 ? ":0" : ":") + std::to_string(position);
}

}  // namespace kestavola

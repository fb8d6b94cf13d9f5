// Days of the Gregorian calendar, for the texts the date field holds.
#pragma once

#include <optional>
#include <string_view>

namespace kestavola {

struct Date {
  int year, month, day;
};

int DaysInMonth(int year, int month);

// A ten-character date "yyyy?mm?dd" with digits in its eight number places and
// any separators, when it names a day of years 1 to 9999; nothing otherwise.
std::optional<Date> RealDate(std::string_view text);

}  // namespace kestavola

// The one-minute move of the date text, the UTC time text and the minute
// position beside them, with hour and day carry.
#pragma once

#include <string>

namespace kestavola {

enum class StepDirection { Up, Down };

// position is the minute position already moved one step in the direction
// (-1 to 60); -1 and 60 are the carry signals. Reads the hour from characters
// 1-2 of the time and, at a carry past midnight, the day from characters 9-10
// of the date; a number that cannot be read throws ConversionError.
//
// The three values change in this order: the position (at a carry), the date
// (when the day moves), the time last. So a failure leaves both texts as they
// were and the position as far as the move got; the caller writes back all
// three either way.
//
// A date that is a real calendar date (yyyy?mm?dd with digits) moves to the
// real next or previous day, across months and years, keeping its separators.
// Any other date keeps characters 1-8 and gets the day plus one (at most 30)
// or minus one (at least 1).
void StepTime(std::string& date, std::string& time, int& position, StepDirection direction);

}  // namespace kestavola

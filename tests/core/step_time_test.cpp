/*
 * Tests StepTime, which moves a date text and an hh:mm time text one minute up or down. The new
 * minute comes from a position the caller has already stepped. The Moves table applies that step
 * the way the Page keys do, then checks both texts and the position left behind. The Failures
 * table checks that a ConversionError propagates and leaves both texts unchanged, though the
 * position may already have been reset. The PrintTo overloads name each row in gtest output.
 */
#include "log/step_time.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "log/text.h"

namespace kestavola {
namespace {

// positionBefore is the minute position before the key press, and positionAfter is what StepTime
// leaves in it.
struct Move {
  const char* date;
  const char* time;
  int positionBefore;
  StepDirection direction;
  const char* dateAfter;
  const char* timeAfter;
  int positionAfter;
};

void PrintTo(const Move& m, std::ostream* os) {
  *os << m.date << ' ' << m.time << " @" << m.positionBefore
      << (m.direction == StepDirection::Up ? " up" : " down");
}

class StepTimeMoves : public testing::TestWithParam<Move> {};

// The position handed over is the one already moved a step, held within
// -1..60, as the Page keys move it (the arrows give the same inside the range).
TEST_P(StepTimeMoves, GivesTheDateTimeAndPosition) {
  const Move& m = GetParam();
  std::string date = m.date, time = m.time;
  // Worked example: at 59 going up the position becomes 60, and StepTime carries into the next
  // hour and sets it to 0. At 0 going down it becomes -1, which borrows from the hour and gives
  // 59.
  int position = std::clamp(m.positionBefore + (m.direction == StepDirection::Up ? 1 : -1), -1, 60);
  // The date, the time and the position are all changed through their references.
  StepTime(date, time, position, m.direction);
  EXPECT_EQ(date, m.dateAfter);
  EXPECT_EQ(time, m.timeAfter);
  EXPECT_EQ(position, m.positionAfter);
}

constexpr auto kUp = StepDirection::Up;
constexpr auto kDown = StepDirection::Down;

INSTANTIATE_TEST_SUITE_P(
    Table, StepTimeMoves,
    testing::Values(
        // Minutes, hours and the four ways of writing the time.
        Move{"2024-06-15", "12:30", 30, kUp, "2024-06-15", "12:31", 31},
        Move{"2024-06-15", "12:08", 8, kUp, "2024-06-15", "12:09", 9},
        Move{"2024-06-15", "12:09", 9, kUp, "2024-06-15", "12:10", 10},
        Move{"2024-06-15", "09:59", 59, kUp, "2024-06-15", "10:00", 0},
        Move{"2024-06-15", "05:07", 7, kDown, "2024-06-15", "05:06", 6},
        Move{"2024-06-15", "05:10", 10, kUp, "2024-06-15", "05:11", 11},
        Move{"2024-06-15", "12:10", 10, kDown, "2024-06-15", "12:09", 9},
        Move{"2024-06-15", "10:00", 0, kDown, "2024-06-15", "09:59", 59},
        Move{"2024-06-15", "17:00", 0, kDown, "2024-06-15", "16:59", 59},
        // Past midnight within a month.
        Move{"2024-06-15", "23:59", 59, kUp, "2024-06-16", "00:00", 0},
        Move{"2024-06-09", "23:59", 59, kUp, "2024-06-10", "00:00", 0},
        Move{"2024-06-15", "00:00", 0, kDown, "2024-06-14", "23:59", 59},
        Move{"2024-06-10", "00:00", 0, kDown, "2024-06-09", "23:59", 59},
        // Past midnight across months and years, by the calendar.
        Move{"2024-06-30", "23:59", 59, kUp, "2024-07-01", "00:00", 0},
        Move{"2024-07-31", "23:59", 59, kUp, "2024-08-01", "00:00", 0},
        Move{"2024-06-01", "00:00", 0, kDown, "2024-05-31", "23:59", 59},
        Move{"2024-12-31", "23:59", 59, kUp, "2025-01-01", "00:00", 0},
        Move{"2025-01-01", "00:00", 0, kDown, "2024-12-31", "23:59", 59},
        Move{"2024-03-01", "00:00", 0, kDown, "2024-02-29", "23:59", 59},
        Move{"2023-03-01", "00:00", 0, kDown, "2023-02-28", "23:59", 59},
        Move{"2024-02-28", "23:59", 59, kUp, "2024-02-29", "00:00", 0},
        Move{"2100-02-28", "23:59", 59, kUp, "2100-03-01", "00:00", 0},
        Move{"2000-02-28", "23:59", 59, kUp, "2000-02-29", "00:00", 0},
        Move{"2024/06/30", "23:59", 59, kUp, "2024/07/01", "00:00", 0},
        // Dates the calendar does not know: only the day moves, within 1..30.
        Move{"2024-13-45", "23:59", 59, kUp, "2024-13-30", "00:00", 0},
        Move{"2024-13-45", "00:00", 0, kDown, "2024-13-44", "23:59", 59},
        Move{"2024-02-30", "23:59", 59, kUp, "2024-02-30", "00:00", 0},
        Move{"2024-13-01", "00:00", 0, kDown, "2024-13-01", "23:59", 59},
        Move{"2024-13-31", "23:59", 59, kUp, "2024-13-30", "00:00", 0},
        Move{"9999-12-31", "23:59", 59, kUp, "9999-12-30", "00:00", 0},
        // The position, not the minutes of the text, gives the new minutes.
        Move{"2024-06-15", "04:00", 37, kUp, "2024-06-15", "04:38", 38},
        // Hours past 23 are taken as they stand until the next carry.
        Move{"2024-06-15", "25:30", 30, kUp, "2024-06-15", "25:31", 31},
        Move{"2024-06-15", "25:59", 59, kUp, "2024-06-16", "00:00", 0},
        // A position held at 60 (minutes 60-99 passed the check).
        Move{"2024-06-15", "12:75", 60, kUp, "2024-06-15", "13:00", 0},
        Move{"2024-06-15", "12:75", 60, kDown, "2024-06-15", "12:59", 59},
        Move{"2024-06-15", "12:00", -1, kDown, "2024-06-15", "11:59", 59}));

// Unlike Move, movedPosition is handed to StepTime as it stands, with no further step.
struct Failure {
  const char* name;
  const char* date;
  const char* time;
  int movedPosition;
  StepDirection direction;
  const char* message;
  int positionAfter;
};

void PrintTo(const Failure& f, std::ostream* os) { *os << f.name; }

class StepTimeFailures : public testing::TestWithParam<Failure> {};

TEST_P(StepTimeFailures, StopWithTheConversionErrorLeavingBothTexts) {
  const Failure& f = GetParam();
  std::string date = f.date, time = f.time;
  int position = f.movedPosition;
  try {
    StepTime(date, time, position, f.direction);
    ADD_FAILURE() << "no conversion error";
  } catch (const ConversionError& e) {
    EXPECT_STREQ(e.what(), f.message);
  }
  // The texts compare equal to the originals, so nothing is written to either one when a
  // conversion fails.
  EXPECT_EQ(date, f.date);
  EXPECT_EQ(time, f.time);
  // The position can still change: EmptyDateAtCarryUp goes from 60 to 0 before the empty date
  // fails to parse.
  EXPECT_EQ(position, f.positionAfter);
}

INSTANTIATE_TEST_SUITE_P(
    Table, StepTimeFailures,
    testing::Values(
        Failure{"EmptyTime", "2024-06-15", "", 31, kUp, "'' is not a valid integer value", 31},
        Failure{"LetterInHour", "2024-06-15", "1a:59", 60, kUp, "'1a' is not a valid integer value",
                60},
        Failure{"EmptyDateAtCarryUp", "", "23:59", 60, kUp, "'' is not a valid integer value", 0},
        Failure{"BadDayAtCarryDown", "2024-06-1x", "00:00", -1, kDown,
                "'1x' is not a valid integer value", 59}),
    [](const auto& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace kestavola

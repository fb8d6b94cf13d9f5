/*
 * Checks that BuildQsoLine lays contest fields into fixed columns byte for byte, for a worked HF
 * line, a worked VHF line and a table of edge cases. It also checks the category test and the text
 * helpers the log code uses. Hf() and Vhf() give base fields, and With() copies one and applies a
 * change, so each edge case states only what differs from its base. Each EdgeCase row is run
 * through BuildQsoLine and compared as a whole string, and PrintTo makes gtest name the row
 * instead of dumping its bytes.
 */
#include "log/qso_line.h"

#include <gtest/gtest.h>

#include "log/text.h"

namespace kestavola {
namespace {

// Designated initializers must follow the declaration order of QsoFields, so vhf comes last here.
// Band 0 and mode 0 on HF come out as "  3500" and "PH" in the worked line.
QsoFields Hf() {
  return {.bandIndex = 0, .modeIndex = 0, .date = "2024-05-12", .time = "04:12", .ownCall = "Q1AAA",
          .sentReport = "59", .sentExchange = "ABC", .call = "Q2BBB", .receivedReport = "57",
          .receivedExchange = "DE", .vhf = false};
}

// Mode 1 comes out as "CW". The blank in the received exchange is dropped by the builder, giving
// "007AB12CD".
QsoFields Vhf() {
  return {.bandIndex = 0, .modeIndex = 1, .date = "2024-05-12", .time = "17:05", .ownCall = "Q1AAA",
          .sentReport = "599", .sentExchange = "12", .call = "Q2BBB", .receivedReport = "579",
          .receivedExchange = "007 AB12CD", .vhf = true};
}

TEST(BuildQsoLine, WorkedHfLine) {
  const std::string line = BuildQsoLine(Hf());
  EXPECT_EQ(line, "QSO:  3500 PH 2024-05-12 0412 Q1AAA         59    ABC Q2BBB         57     DE ");
  // The VHF line below is 82 bytes, four more than this one. The edge cases show why: HF keeps the
  // last five exchange characters and VHF keeps the last nine.
  EXPECT_EQ(line.size(), 78u);
}

TEST(BuildQsoLine, WorkedVhfLine) {
  const std::string line = BuildQsoLine(Vhf());
  EXPECT_EQ(line,
            "QSO:144000 CW 2024-05-12 1705 Q1AAA         599    12 Q2BBB         579 007AB12CD ");
  EXPECT_EQ(line.size(), 82u);
}

// The name is used only for printing. The expected value is the entire built line, padding and
// final blank included.
struct EdgeCase {
  const char* name;
  QsoFields fields;
  const char* expected;
};

// f is taken by value, so the shared base stays untouched. Only capture-less lambdas convert to
// this function pointer, which is why no lambda in the table captures anything.
QsoFields With(QsoFields f, void (*change)(QsoFields&)) {
  change(f);
  return f;
}

// Found by argument-dependent lookup in this namespace, so a failing row is reported by its name.
void PrintTo(const EdgeCase& c, std::ostream* os) { *os << c.name; }

class BuildQsoLineEdges : public testing::TestWithParam<EdgeCase> {};

TEST_P(BuildQsoLineEdges, GivesTheExactLine) {
  EXPECT_EQ(BuildQsoLine(GetParam().fields), GetParam().expected) << GetParam().name;
}

// The ruler:   1         2         3         4         5         6         7         8
//     1234567890123456789012345678901234567890123456789012345678901234567890123456789012
INSTANTIATE_TEST_SUITE_P(
    Table, BuildQsoLineEdges,
    testing::Values(
        EdgeCase{"one-character sent report",
                 With(Hf(), [](QsoFields& f) { f.sentReport = "5"; }),
                 "QSO:  3500 PH 2024-05-12 0412 Q1AAA         5   ABC Q2BBB           57     DE "},
        EdgeCase{"one-character received report",
                 With(Hf(), [](QsoFields& f) { f.receivedReport = "5"; }),
                 "QSO:  3500 PH 2024-05-12 0412 Q1AAA         59    ABC Q2BBB         5    DE "},
        EdgeCase{"long call signs are cut at 14 and touch the report",
                 With(Hf(), [](QsoFields& f) { f.ownCall = "Q1AAAAAAAAAAAAXYZ"; f.call = "Q2BBBBBBBBBBBBXYZ"; }),
                 "QSO:  3500 PH 2024-05-12 0412 Q1AAAAAAAAAAAA59    ABC Q2BBBBBBBBBBBB57     DE "},
        EdgeCase{"empty own call and exchanges",
                 With(Hf(), [](QsoFields& f) { f.ownCall = ""; f.sentExchange = ""; f.receivedExchange = ""; }),
                 "QSO:  3500 PH 2024-05-12 0412               59        Q2BBB         57        "},
        EdgeCase{"long exchanges keep their last characters, blanks dropped from the received one",
                 With(Hf(), [](QsoFields& f) { f.sentExchange = "ABCDEFG"; f.receivedExchange = "A B CDEFG"; }),
                 "QSO:  3500 PH 2024-05-12 0412 Q1AAA         59  CDEFG Q2BBB         57  CDEFG "},
        EdgeCase{"no band on HF shifts the start, columns from 45 stay",
                 With(Hf(), [](QsoFields& f) { f.bandIndex = -1; }),
                 "QSO: PH 2024-05-12 0412 Q1AAA               59    ABC Q2BBB         57     DE "},
        EdgeCase{"no mode",
                 With(Hf(), [](QsoFields& f) { f.modeIndex = -1; }),
                 "QSO:  35002024-05-12 0412 Q1AAA             59    ABC Q2BBB         57     DE "},
        EdgeCase{"VHF ignores the band index",
                 With(Vhf(), [](QsoFields& f) { f.bandIndex = 1; }),
                 "QSO:144000 CW 2024-05-12 1705 Q1AAA         599    12 Q2BBB         579 007AB12CD "},
        EdgeCase{"VHF exchange longer than nine keeps the last nine",
                 With(Vhf(), [](QsoFields& f) { f.receivedExchange = "1234AB12CD"; }),
                 "QSO:144000 CW 2024-05-12 1705 Q1AAA         599    12 Q2BBB         579 234AB12CD "},
        EdgeCase{"VHF blank-filled exchange",
                 With(Vhf(), [](QsoFields& f) { f.receivedExchange = "   "; }),
                 "QSO:144000 CW 2024-05-12 1705 Q1AAA         599    12 Q2BBB         579           "},
        EdgeCase{"a short time text still gives its characters",
                 With(Hf(), [](QsoFields& f) { f.time = "4:05"; }),
                 "QSO:  3500 PH 2024-05-12 4:5 Q1AAA          59    ABC Q2BBB         57     DE "}));

// The calls require an exact match for "Grupa IV", because a trailing blank already fails, and
// "UKF" anywhere in the text, because "xUKFx" passes. "KF" alone is not enough.
TEST(IsVhfCategory, GoesByTheCategoryText) {
  EXPECT_TRUE(IsVhfCategory("Grupa IV"));
  EXPECT_TRUE(IsVhfCategory("UKF - CHECKLOG"));
  EXPECT_TRUE(IsVhfCategory("xUKFx"));
  EXPECT_FALSE(IsVhfCategory("Grupa IV "));
  EXPECT_FALSE(IsVhfCategory("KF - CHECKLOG"));
  EXPECT_FALSE(IsVhfCategory(""));
}

// Copy counts from 1 and clamps: a start of 0 acts like 1, a count past the end stops at the end,
// and a start past the end gives an empty string. Trim strips blanks and control bytes such as
// tab, CR, LF and 0x01, but not bytes above 127.
TEST(TextHelpers, CopyTrimAndBlanks) {
  EXPECT_EQ(Copy("QSO:", 1, 4), "QSO:");
  EXPECT_EQ(Copy("ABC", 2, 5), "BC");
  EXPECT_EQ(Copy("ABC", 4, 1), "");
  EXPECT_EQ(Copy("ABC", 0, 2), "AB");
  EXPECT_EQ(Trim("\t  x y \r\n\x01"), "x y");
  EXPECT_EQ(Trim("\xA5\xB9 "), "\xA5\xB9");  // Ą and ą stay
  EXPECT_EQ(Trim("   "), "");
  EXPECT_EQ(RemoveBlanks(" a b "), "ab");
  // Only the first blank goes: "59 " becomes "59", while " 5 9" keeps its inner blank.
  EXPECT_EQ(RemoveFirstBlank("59 "), "59");
  EXPECT_EQ(RemoveFirstBlank(" 5 9"), "5 9");
}

// Leading blanks are accepted and trailing ones are not. The range is exactly 32-bit signed, so
// 2147483648 overflows and is refused. A hex prefix is refused too.
TEST(TextHelpers, StrToIntAcceptsWholeNumbersOnly) {
  EXPECT_EQ(StrToInt("007"), 7);
  EXPECT_EQ(StrToInt("  42"), 42);
  // 2147483648 does not fit in int, so this literal has a wider signed type, and EXPECT_EQ
  // compares across the two types.
  EXPECT_EQ(StrToInt("-2147483648"), -2147483648);
  EXPECT_EQ(StrToInt("2147483647"), 2147483647);
  for (const char* bad : {"", " ", "1a", "2147483648", "-", "12 ", "0x10"}) {
    try {
      StrToInt(bad);
      ADD_FAILURE() << "accepted '" << bad << "'";
    } catch (const ConversionError& e) {
      // StepTime's failures check this same quoted message.
      EXPECT_EQ(std::string(e.what()), std::string("'") + bad + "' is not a valid integer value");
    }
  }
}

}  // namespace
}  // namespace kestavola

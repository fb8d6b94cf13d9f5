#include <gtest/gtest.h>

#include <random>
#include <string>

#include "log/qso_line.h"

namespace kestavola {
namespace {

// Fields as the entry windows can give them: any band and mode position, a
// ten-character date, an hh:mm time, reports of up to three characters (a
// blank among them), call signs and exchanges of any length, Polish letters
// included.
class FieldMaker {
 public:
  explicit FieldMaker(unsigned seed) : random_(seed) {}

  QsoFields Next() {
    QsoFields f;
    f.vhf = Pick(2) == 1;
    f.bandIndex = static_cast<int>(Pick(4)) - 1;
    f.modeIndex = static_cast<int>(Pick(5)) - 1;
    f.date = Digits(4) + "-" + Digits(2) + "-" + Digits(2);
    f.time = Digits(2) + ":" + Digits(2);
    f.ownCall = Text(Pick(18), kCall);
    f.sentReport = Text(Pick(4), kReport);
    f.sentExchange = Text(Pick(8), kCall);
    f.call = Text(Pick(18), kCall);
    f.receivedReport = Text(Pick(4), kReport);
    f.receivedExchange = Text(Pick(13), kExchange);
    return f;
  }

 private:
  static constexpr const char* kCall = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789/\xA5\xB9\xA3\xB3";
  static constexpr const char* kExchange = "ABCKO0123456789 /";
  // Digits mostly; the main window takes a typed blank too.
  static constexpr const char* kReport = "0123456789 ";

  std::size_t Pick(std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(random_); }
  std::string Text(std::size_t length, const char* alphabet) {
    const std::string chars(alphabet);
    std::string s;
    for (std::size_t i = 0; i < length; ++i) s += chars[Pick(chars.size())];
    return s;
  }
  std::string Digits(std::size_t length) { return Text(length, "0123456789"); }

  std::mt19937 random_;
};

TEST(ReadQsoLine, EveryBuiltLineRebuildsToTheSameBytes) {
  FieldMaker maker(20261217);
  for (int i = 0; i < 50000; ++i) {
    const QsoFields fields = maker.Next();
    const std::string line = BuildQsoLine(fields);
    const std::optional<QsoFields> read = ReadQsoLine(line);
    ASSERT_TRUE(read) << "refused the built line [" << line << "]";
    ASSERT_EQ(BuildQsoLine(*read), line);
    // What the edit window shows for the frequency follows the category's lists.
    EXPECT_EQ(read->vhf, fields.vhf) << line;
    if (!fields.vhf && (fields.bandIndex == 0 || fields.bandIndex == 1)) {
      EXPECT_EQ(read->bandIndex, fields.bandIndex) << line;
    }
    if (fields.modeIndex >= 0 && fields.modeIndex <= 2) {
      EXPECT_EQ(read->modeIndex, fields.modeIndex) << line;
    }
  }
}

// The reading is checked against the builder's layout in place, piece by
// piece: a line changed by one character (a blank or a letter put in, taken
// out or written over) is either refused or read into fields that give it back.
TEST(ReadQsoLine, ALineItTakesRebuildsToTheSameBytes) {
  FieldMaker maker(20261218);
  std::mt19937 random(7);
  const auto pick = [&random](std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(random); };
  int taken = 0;
  for (int i = 0; i < 20000; ++i) {
    std::string line = BuildQsoLine(maker.Next());
    const std::size_t at = pick(line.size());
    const char c = " A5"[pick(3)];
    switch (pick(3)) {
      case 0: line.insert(at, 1, c); break;
      case 1: line.erase(at, 1); break;
      default: line[at] = c; break;
    }
    QsoFieldViews views;
    const bool viewed = ReadQsoLineViews(line, views);
    const std::optional<QsoFields> read = ReadQsoLine(line);
    ASSERT_EQ(viewed, read.has_value()) << line;
    if (!read) continue;
    ++taken;
    ASSERT_EQ(BuildQsoLine(*read), line);
  }
  EXPECT_GT(taken, 4000) << "a third of the changed lines are ones the builder makes: the test has lines to read";
}

TEST(ReadQsoLine, GivesTheFieldsOfTheWorkedLines) {
  const auto hf = ReadQsoLine("QSO:  7000 CW 2024-05-12 0412 Q1AAA         599  PO/3 Q2BBB         57  GDA/3 ");
  ASSERT_TRUE(hf);
  EXPECT_FALSE(hf->vhf);
  EXPECT_EQ(hf->bandIndex, 1);
  EXPECT_EQ(hf->modeIndex, 1);
  EXPECT_EQ(hf->date, "2024-05-12");
  EXPECT_EQ(hf->time, "04:12");
  EXPECT_EQ(hf->ownCall, "Q1AAA");
  EXPECT_EQ(hf->sentReport, "599");
  EXPECT_EQ(hf->sentExchange, "PO/3");
  EXPECT_EQ(hf->call, "Q2BBB");
  EXPECT_EQ(hf->receivedReport, "57");
  EXPECT_EQ(hf->receivedExchange, "GDA/3");

  const auto vhf = ReadQsoLine("QSO:144000 FM 2024-05-12 1705 Q1AAA         59     12 Q2BBBBBBBBBBBB579 007AB12CD ");
  ASSERT_TRUE(vhf);
  EXPECT_TRUE(vhf->vhf);
  EXPECT_EQ(vhf->modeIndex, 2);
  EXPECT_EQ(vhf->time, "17:05");
  EXPECT_EQ(vhf->sentExchange, "12");
  EXPECT_EQ(vhf->call, "Q2BBBBBBBBBBBB");
  EXPECT_EQ(vhf->receivedReport, "579");
  EXPECT_EQ(vhf->receivedExchange, "007AB12CD");
}

TEST(ReadQsoLine, ReadsAReportTypedWithABlank) {
  // The sent report " 59" moves nothing: it fills its three columns.
  const auto read = ReadQsoLine("QSO:  3500 PH 2024-05-12 0412 Q1AAA          59   ABC Q2BBB         5    DE ");
  ASSERT_TRUE(read);
  EXPECT_EQ(read->sentReport, " 59");
  EXPECT_EQ(read->sentExchange, "ABC");
  EXPECT_EQ(read->receivedReport, "5");
  EXPECT_EQ(read->receivedExchange, "DE");
}

TEST(ReadQsoLine, RefusesLinesTheBuilderDoesNotMake) {
  const char* const lines[] = {
      "",
      "QSO:",
      "qso:  3500 PH 2024-05-12 0412 Q1AAA         59    ABC Q2BBB         57     DE ",
      "X-QSO: 3500 PH 2024-05-12 0412 Q1AAA        59    ABC Q2BBB         57     DE ",
      // the final blank missing, or one too many
      "QSO:  3500 PH 2024-05-12 0412 Q1AAA         59    ABC Q2BBB         57     DE",
      "QSO:  3500 PH 2024-05-12 0412 Q1AAA         59    ABC Q2BBB         57     DE  ",
      // a tab where a blank belongs, an HF exchange in VHF width, no blank
      // between the sent exchange and the call
      "QSO:  3500 PH 2024-05-12\t0412 Q1AAA         59    ABC Q2BBB         57     DE ",
      "QSO:  3500 PH 2024-05-12 0412 Q1AAA         59    ABC Q2BBB         57     DEFGH ",
      "QSO:  3500 PH 2024-05-12 0412 Q1AAA         59  ABCDEFQ2BBB         57     DE ",
      "QSO:  3500 PH 2024-5-12 0412 Q1AAA          59    ABC Q2BBB         57     DE ",
      // blanks inside the received exchange, which the builder removes
      "QSO:144000 CW 2024-05-12 1705 Q1AAA         599    12 Q2BBB         579 007 B12CD ",
      // a report of four characters
      "QSO:  3500 PH 2024-05-12 0412 Q1AAA         5999  ABC Q2BBB         57     DE ",
      // cut short
      "QSO:  3500 PH 2024-05-12 0412 Q1AAA         59    ABC Q2BBB",
  };
  for (const char* line : lines) EXPECT_FALSE(ReadQsoLine(line)) << "[" << line << "]";
}

}  // namespace
}  // namespace kestavola

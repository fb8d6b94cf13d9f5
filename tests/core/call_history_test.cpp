// Reading earlier logs and call-history files, and what the history then
// knows of a station.
#include "log/call_history.h"

#include <gtest/gtest.h>

#include "log/qso_line.h"

namespace kestavola {
namespace {

TEST(BaseCall, IsTheCallItselfWhateverStandsAroundIt) {
  const struct {
    const char* call;
    const char* base;
  } cases[] = {
      {"Q2ABC", "Q2ABC"},       {"Q2ABC/P", "Q2ABC"},      {"q2abc/p", "Q2ABC"},
      {"SP/Q2ABC", "Q2ABC"},    {"Q2ABC/3", "Q2ABC"},      {"3/Q2ABC", "Q2ABC"},
      {"SP9/Q2A", "Q2A"},       {"Q2A/QRP", "Q2A"},        {"DL/Q2ABC/P", "Q2ABC"},
      {"Q2ABC/MM", "Q2ABC"},    {" Q2 ABC ", "Q2ABC"},    {"VP2E/K1ABC", "K1ABC"},
      {"", ""},                 {"   ", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(BaseCall(c.call), c.base) << c.call;
}

std::string Hf(const char* date, const char* call, const char* exchange, int band = 0) {
  return BuildQsoLine({.bandIndex = band, .modeIndex = 0, .date = date, .time = "04:10", .ownCall = "Q1AAA",
                       .sentReport = "59", .sentExchange = "GD", .call = call, .receivedReport = "59",
                       .receivedExchange = exchange, .vhf = false});
}

std::string Vhf(const char* date, const char* call, const char* exchange) {
  return BuildQsoLine({.bandIndex = 0, .modeIndex = 1, .date = date, .time = "17:10", .ownCall = "Q1AAA",
                       .sentReport = "599", .sentExchange = "12", .call = call, .receivedReport = "599",
                       .receivedExchange = exchange, .vhf = true});
}

struct Record {
  std::string call, region, locator, date;
  bool operator==(const Record&) const = default;
};

void PrintTo(const Record& r, std::ostream* os) {
  *os << '{' << r.call << ',' << r.region << ',' << r.locator << ',' << r.date << '}';
}

struct ReadCase {
  const char* name;
  std::string bytes;
  HistoryReading::Kind kind;
  std::vector<Record> records;
  std::vector<std::size_t> badLines;
};

void PrintTo(const ReadCase& c, std::ostream* os) { *os << c.name; }

class HistoryReadCases : public testing::TestWithParam<ReadCase> {};

TEST_P(HistoryReadCases, TakesTheStationsAndNamesTheLinesThatDoNotFit) {
  const ReadCase& c = GetParam();
  const HistoryReading reading = ReadHistory(c.bytes);
  EXPECT_EQ(reading.kind, c.kind);
  std::vector<Record> records;
  for (const HistoryRecord& r : reading.records) records.push_back({r.call, r.region, r.locator, r.date});
  EXPECT_EQ(records, c.records);
  EXPECT_EQ(reading.badLines, c.badLines);
}

using Kind = HistoryReading::Kind;

INSTANTIATE_TEST_SUITE_P(
    Table, HistoryReadCases,
    testing::Values(
        ReadCase{"HfLog",
                 "START-OF-LOG: 3.0\r\nCALLSIGN: Q1AAA\r\nCATEGORY: Grupa I\r\n" +
                     Hf("2024-05-12", "Q2ABC/P", "GD") + "\r\n" + Hf("2024-05-12", "Q3XYZ", "kp/12", 1) +
                     "\r\nEND-OF-LOG:\r\n",
                 Kind::CabrilloLog,
                 {{"Q2ABC/P", "GD", "", "2024-05-12"}, {"Q3XYZ", "KP/12", "", "2024-05-12"}},
                 {}},
        // On VHF the locator is what stays; the serial number before it is left out.
        ReadCase{"VhfLogWithLfLineEnds",
                 "CATEGORY: Grupa IV\n" + Vhf("2023-06-03", "Q2ABC", "007 KO02MD") + "\n" +
                     Vhf("2023-06-03", "Q4DEF", "12") + "\n",
                 Kind::CabrilloLog,
                 {{"Q2ABC", "", "KO02MD", "2023-06-03"}, {"Q4DEF", "", "", "2023-06-03"}},
                 {}},
        // A line cut short, another program's columns, a blank call: named; the rest is used.
        ReadCase{"LogWithLinesThatDoNotFit",
                 "CATEGORY: Grupa I\r\n" + Hf("2024-05-12", "Q2ABC", "GD").substr(0, 60) + "\r\n" +
                     "QSO: 3500 PH 2024-05-12 0410 Q1AAA 59 GD Q5AAA 59 DE\r\n" + Hf("2024-05-12", "", "GD") +
                     "\r\n" + Hf("2024-05-12", "Q6BBB", "") + "\r\nX-QSO: whatever\r\n",
                 Kind::CabrilloLog,
                 {{"Q6BBB", "", "", "2024-05-12"}},
                 {2, 3, 4}},
        ReadCase{"CallHistoryWithComments",
                 "# Zawody 2024\r\n\r\n!!Order!!,Call,Name,Exch1\r\n# a comment line\r\nQ2ABC,Jan,GD\r\n"
                 "  # indented comment\r\nq3xyz/p,,kp/12\r\nQ4DEF\r\n",
                 Kind::CallHistory,
                 {{"Q2ABC", "GD", "", ""}, {"Q3XYZ/P", "KP/12", "", ""}, {"Q4DEF", "", "", ""}},
                 {}},
        ReadCase{"SemicolonsAndALocatorColumn",
                 "!!Order!!;Call;Loc1;Exch1\nQ2ABC;ko02md;GD\nQ3XYZ ; JO94 ;\n",
                 Kind::CallHistory,
                 {{"Q2ABC", "GD", "KO02MD", ""}, {"Q3XYZ", "", "JO94", ""}},
                 {}},
        // Without a locator column, a locator in Exch1 is the locator.
        ReadCase{"LocatorInExch1",
                 "!!Order!!,Call,Exch1\rQ2ABC,KO02MD\rQ3XYZ,GD\r",
                 Kind::CallHistory,
                 {{"Q2ABC", "", "KO02MD", ""}, {"Q3XYZ", "GD", "", ""}},
                 {}},
        // Empty values beyond the columns fit; a value there, a missing call or a call of two words does not.
        ReadCase{"HistoryWithBrokenLines",
                 "!!Order!!,Call,Exch1\nQ2ABC,GD,,\nQ3XYZ,GD,extra\n,GD\nQ4 DEF,GD\nQ5GHI,KP\n",
                 Kind::CallHistory,
                 {{"Q2ABC", "GD", "", ""}, {"Q5GHI", "KP", "", ""}},
                 {3, 4, 5}},
        ReadCase{"ColumnsNamedAgainHalfWay",
                 "!!Order!!,Call,Exch1\nQ2ABC,GD\n!!ORDER!!,Name,Call,Exch1\nJan,Q3XYZ,KP\n",
                 Kind::CallHistory,
                 {{"Q2ABC", "GD", "", ""}, {"Q3XYZ", "KP", "", ""}},
                 {}},
        ReadCase{"ByteOrderMark", "\xEF\xBB\xBF!!Order!!,Call\nQ2ABC\n", Kind::CallHistory, {{"Q2ABC", "", "", ""}}, {}},
        ReadCase{"EmptyFile", "", Kind::NotHistory, {}, {}},
        ReadCase{"CommentsOnly", "# nothing yet\r\n", Kind::NotHistory, {}, {}},
        // A list of calls and values that never names its columns, and text of another kind.
        ReadCase{"NoColumnsNamed", "#\n# DOK list\nDA0A,N11\nDA0AA,B06\n", Kind::NotHistory, {}, {}},
        ReadCase{"OrderWithoutCall", "!!Order!!,Name,Exch1\nJan,GD\n", Kind::NotHistory, {}, {}},
        ReadCase{"Binary", std::string("\x89PNG\r\n\x1a\n\0\0\0", 11), Kind::NotHistory, {}, {}}),
    [](const auto& p) { return std::string(p.param.name); });

HistoryRecord At(const char* call, const char* region, const char* locator, const char* date) {
  return {call, region, locator, date};
}

TEST(CallHistory, TheLastHeardFirstByDateThenByTheOrderRead) {
  CallHistory history;
  // An older log read after a newer one, then a call-history file.
  history.Add({At("Q2ABC", "GD", "", "2025-05-11"), At("Q2ABC/P", "GD/3", "KO02MD", "2025-05-11")});
  history.Add({At("Q2ABC", "GD/3", "", "2024-05-12"), At("Q2ABC", "GDA", "", "2023-05-14")});
  history.Add({At("SP/Q2ABC", "GX", "", "")});
  history.Add({At("Q3XYZ", "KP", "", ""), At("Q3XYZ", "KL", "", "")});

  EXPECT_EQ(history.Last("Q2ABC", false), "GD/3") << "of one date, the one read last";
  EXPECT_EQ(history.Last("Q2ABC", true), "KO02MD");
  EXPECT_EQ(history.Describe("Q2ABC", false), "GD/3 (2025, 2024), GD (2025), GDA (2023), GX");
  EXPECT_EQ(history.Describe("Q2ABC", true), "KO02MD (2025)");
  EXPECT_EQ(history.Last("Q3XYZ", false), "KL") << "undated, the one read last";
  EXPECT_EQ(history.Describe("Q3XYZ", false), "KL, KP");
  EXPECT_EQ(history.Last("Q3XYZ", true), std::nullopt);
  EXPECT_EQ(history.Describe("Q3XYZ", true), "");
  EXPECT_EQ(history.Last("Q9NONE", false), std::nullopt);
  EXPECT_EQ(history.Stations(), 2u);

  // Four values at most, three years of each.
  history.Add({At("Q2ABC", "GDB", "", "2022-05-01"), At("Q2ABC", "GD/3", "", "2021-05-01"),
               At("Q2ABC", "GD/3", "", "2026-05-01")});
  EXPECT_EQ(history.Describe("Q2ABC", false), "GD/3 (2026, 2025, 2024), GD (2025), GDA (2023), GDB (2022)");
}

}  // namespace
}  // namespace kestavola

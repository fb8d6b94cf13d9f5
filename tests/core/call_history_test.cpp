// Reading earlier logs and call-history files, and what the history then
// knows of a station.
#include "log/call_history.h"
#include "log/call_sign.h"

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
  std::vector<std::size_t> unreadableLines = {};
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
  EXPECT_EQ(reading.unreadableLines, c.unreadableLines);
  EXPECT_FALSE(reading.stopped);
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
        // As spreadsheets save CSV: quotes around fields, a doubled one inside,
        // the separator inside quotes; a quote left open or text after it does not fit.
        ReadCase{"QuotedFields",
                 "\"!!Order!!\",\"Call\",\"Exch1\"\n\"Q2QQQ\",\"GD\"\n \"q3xyz\" , \"K,P\"\n\"Q4AAA\",\"G\"\"D\"\n"
                 "\"Q5BBB,GD\n\"Q6CCC\"X,GD\n\"\",GD\nQ7DDD,\"\"\n",
                 Kind::CallHistory,
                 {{"Q2QQQ", "GD", "", ""}, {"Q3XYZ", "K,P", "", ""}, {"Q4AAA", "G\"D", "", ""}, {"Q7DDD", "", "", ""}},
                 {5, 6, 7}},
        ReadCase{"QuotedSemicolons", "!!Order!!;Call;Loc1\n\"Q2QQQ\";\"ko02md\"\n", Kind::CallHistory,
                 {{"Q2QQQ", "", "KO02MD", ""}}, {}},
        // UTF-8 with letters beyond ASCII: taken into Windows-1250 (Ś, €, Ł, Ó);
        // a line with a character it has no byte for (Ω, 😀) is named, not garbled.
        ReadCase{"Utf8",
                 "!!Order!!,Call,Exch1\nQ2ABC,\xC5\x9AL\nQ3XYZ,\xE2\x82\xAC\nQ4DEF,\xC5\x81\xC3\x93\nQ5GHI,\xCE\xA9\n"
                 "Q6JKL,\xF0\x9F\x98\x80\n",
                 Kind::CallHistory,
                 {{"Q2ABC", "\x8CL", "", ""}, {"Q3XYZ", "\x80", "", ""}, {"Q4DEF", "\xA3\xD3", "", ""}},
                 {},
                 {5, 6}},
        ReadCase{"Utf8Log",
                 "START-OF-LOG: 3.0\r\n" + Hf("2024-05-12", "Q2ABC", "GD") + "\r\nSOAPBOX: \xC5\x9Bwietnie\r\n" +
                     Hf("2024-05-12", "Q3XYZ", "\xC5\x81\xC3\x93") + "\r\n",
                 Kind::CabrilloLog,
                 {{"Q2ABC", "GD", "", "2024-05-12"}, {"Q3XYZ", "\xA3\xD3", "", "2024-05-12"}},
                 {}},
        // Windows-1250's letters do not form UTF-8: the file is taken as it is.
        ReadCase{"Windows1250", "!!Order!!,Call,Exch1\nQ2ABC,\x8CL\nQ3XYZ,\xA3\xD3\n", Kind::CallHistory,
                 {{"Q2ABC", "\x8CL", "", ""}, {"Q3XYZ", "\xA3\xD3", "", ""}}, {}},
        // The mark says UTF-8: a Windows-1250 byte after it cannot be read as a character.
        ReadCase{"ByteOrderMarkThenWindows1250", "\xEF\xBB\xBF!!Order!!,Call,Exch1\nQ2ABC,\x8CL\nQ3XYZ,GD\n",
                 Kind::CallHistory, {{"Q3XYZ", "GD", "", ""}}, {}, {2}},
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

// Past a few values of one station each is found through an index; the
// order is the same as with a few.
TEST(CallHistory, ManyValuesOfOneStationKeepTheirOrder) {
  std::vector<HistoryRecord> records;
  for (int i = 0; i < 30; ++i) records.push_back(At("Q2ABC", ("V" + std::to_string(10 + i)).c_str(), "", ""));
  records.push_back(At("Q2ABC/P", "V13", "", ""));
  records.push_back(At("Q2ABC", "W1", "", "2020-05-01"));
  records.push_back(At("Q2ABC", "V20", "", "2019-05-01"));
  CallHistory history;
  history.Add(records);
  EXPECT_EQ(history.Last("Q2ABC", false), "W1");
  EXPECT_EQ(history.Describe("Q2ABC", false), "W1 (2020), V20 (2019), V13, V39");
  history.Add({At("Q2ABC", "V39", "", "2021-05-01"), At("Q2ABC", "V11", "", "")});
  EXPECT_EQ(history.Describe("Q2ABC", false), "V39 (2021), W1 (2020), V20 (2019), V11");
}

// Asked between lines: once it says stop, no further line is read, and
// what was read is marked as not the whole.
TEST(CallHistory, ReadingStopsBetweenLinesWhenAsked) {
  std::string file = "!!Order!!,Call,Exch1\n";
  for (int i = 0; i < 5000; ++i) file += "Q2A" + std::to_string(i) + ",GD\n";
  const std::string utf8 = "\xEF\xBB\xBF" + file;
  std::string log = "START-OF-LOG: 3.0\r\n";
  for (int i = 0; i < 5000; ++i) log += Hf("2024-05-12", "Q2ABC", "GD") + "\r\n";
  for (const std::string* bytes : std::initializer_list<const std::string*>{&file, &utf8, &log}) {
    std::size_t asked = 0, askedAfter = 0;
    const StopAsked stop = [&] {
      if (asked >= 100) ++askedAfter;
      return ++asked > 100;
    };
    const HistoryReading reading = ReadHistory(*bytes, stop);
    EXPECT_TRUE(reading.stopped);
    EXPECT_LE(reading.records.size(), 100u);
    EXPECT_EQ(askedAfter, 1u) << "asked once more, and then no line read";
    const HistoryReading none = ReadHistory(*bytes, [] { return true; });
    EXPECT_TRUE(none.stopped) << "stopped before its first line";
    EXPECT_TRUE(none.records.empty());
  }
  std::size_t asked = 0;
  EXPECT_TRUE(ReadCallList("Q2ABC\nQ3XYZ\nQ4DEF\n", [&] { return ++asked > 1; }).empty());

  const HistoryReading whole = ReadHistory(file);
  ASSERT_EQ(whole.records.size(), 5000u);
  CallHistory history;
  asked = 0;
  EXPECT_FALSE(history.Add(whole.records, [&] { return ++asked > 10; }));
  EXPECT_LE(history.Stations(), 10u);
}

}  // namespace
}  // namespace kestavola

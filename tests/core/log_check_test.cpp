/*
 * Tests CheckLog and the functions around it. Contacts are built into QSO lines with BuildQsoLine
 * and checked. Each LogFinding is cut down to a Found so whole vectors compare, which checks order
 * too: by contact, then by fault within a contact. Table cases cover dates, times, time order,
 * empty exchanges, repeated contacts and VHF sent serials. A second table feeds hand-written lines
 * whose fields run out of their columns. DescribeFindings is checked for its texts, and
 * IsCabrilloLog for which byte buffers it accepts as a log.
 */
#include "log/log_check.h"

#include <gtest/gtest.h>

#include "log/qso_line.h"

namespace kestavola {
namespace {

// One contact as the Add button builds it; the rest of its fields stay fixed.
struct Contact {
  const char* date = "2024-05-12";
  const char* time = "04:12";
  const char* call = "Q2BBB";
  const char* exchange = "DE";
  // Band and mode are indexes passed to BuildQsoLine; the repeat cases treat the same call on
  // another band or mode as a new contact.
  int band = 0;
  int mode = 0;
  // Only VHF lines use it, as the sent exchange; an HF line always sends "ABC".
  const char* serial = "1";  // VHF: the sent serial number
  const char* report = "59";  // the sent report
};

// Own call and received report are fixed, so the test contacts differ only in the fields a case
// sets.
std::string Line(const Contact& c, bool vhf) {
  return BuildQsoLine({.bandIndex = c.band, .modeIndex = c.mode, .date = c.date, .time = c.time,
                       .ownCall = "Q1AAA", .sentReport = c.report,
                       .sentExchange = vhf ? c.serial : "ABC", .call = c.call,
                       .receivedReport = "57", .receivedExchange = c.exchange, .vhf = vhf});
}

// The contact and the other contact are 1-based. Other is 0 when no second contact is involved,
// otherwise the earlier contact the fault points at.
struct Found {
  std::size_t contact;
  LogFault fault;
  std::size_t other;
  bool operator==(const Found&) const = default;
};

// Lets gtest print a Found in failure messages; the fault is shown as its enum number.
void PrintTo(const Found& f, std::ostream* os) {
  *os << '{' << f.contact << ", fault " << static_cast<int>(f.fault) << ", " << f.other << '}';
}

struct CheckCase {
  const char* name;
  bool vhf;
  std::vector<Contact> log;
  std::vector<Found> expected;
};

void PrintTo(const CheckCase& c, std::ostream* os) { *os << c.name; }

class LogCheckCases : public testing::TestWithParam<CheckCase> {};

// Builds every line first, because repeat and time-order faults depend on the lines before each
// one.
TEST_P(LogCheckCases, FindsExactlyTheseFaults) {
  const CheckCase& c = GetParam();
  std::vector<std::string> lines;
  for (const Contact& contact : c.log) lines.push_back(Line(contact, c.vhf));
  std::vector<Found> found;
  for (const LogFinding& f : CheckLog(lines, c.vhf)) found.push_back({f.contact, f.fault, f.other});
  EXPECT_EQ(found, c.expected);
}

using enum LogFault;

// Worked example from the time-order case: contact 6 at 10:01 is compared with contact 3 at 10:05,
// not with contacts 4 and 5. Those two have a bad time or date, take no part, and get only their
// own fault. Later repeats name the first occurrence, so contact 6 of the repeat case points at 1,
// not 4. VHF serials compare as numbers when all digits, so "02" repeats "2" and "000" repeats
// "0". Serials with letters compare as typed, so "07A" differs from "7A". Empty serials never
// repeat, and a blank-only exchange counts as missing.
INSTANTIATE_TEST_SUITE_P(
    Table, LogCheckCases,
    testing::Values(
        CheckCase{"CleanHfLog",
                  false,
                  {{.time = "04:12", .call = "Q2BBB"},
                   {.time = "04:12", .call = "Q3CCC", .exchange = "ABC"},  // the same minute is not earlier
                   {.time = "04:13", .call = "Q2BBB", .band = 1},          // another band
                   {.time = "04:14", .call = "Q2BBB", .mode = 1},          // another mode
                   {.date = "2024-05-13", .time = "00:00", .call = "Q4DDD"}},
                  {}},
        CheckCase{"CleanVhfLog",
                  true,
                  {{.time = "17:00", .exchange = "001KO02MD", .serial = "1"},
                   {.time = "17:05", .call = "Q3CCC", .exchange = "KO02MD", .serial = "2"},
                   {.time = "17:06", .call = "Q4DDD", .exchange = "001KO02MD", .serial = "10"}},
                  {}},
        CheckCase{"Dates",
                  false,
                  {{.date = "2000-02-29", .call = "A1"},  // leap days
                   {.date = "2024-02-29", .call = "A2"},
                   {.date = "2024-13-45", .call = "A3"},
                   {.date = "2024-02-30", .call = "A4"},
                   {.date = "2023-02-29", .call = "A5"},
                   {.date = "1900-02-29", .call = "A6"},
                   {.date = "2024/05/12", .call = "A7"},
                   {.date = "2024-04-31", .call = "A8"},
                   {.date = "2024-05-00", .call = "A9"}},
                  {{3, BadDate, 0}, {4, BadDate, 0}, {5, BadDate, 0}, {6, BadDate, 0},
                   {7, BadDate, 0}, {8, BadDate, 0}, {9, BadDate, 0}}},
        CheckCase{"DateNotTenCharactersShiftsTheTimeToo",
                  false,
                  {{.date = "2024-5-12", .call = "A1"}},
                  {{1, NotInColumns, 0}, {1, BadDate, 0}, {1, BadTime, 0}}},
        CheckCase{"Times",
                  false,
                  {{.time = "00:00", .call = "A1"},
                   {.time = "23:59", .call = "A2"},
                   {.date = "2024-05-13", .time = "24:00", .call = "A3"},
                   {.date = "2024-05-13", .time = "12:60", .call = "A4"},
                   {.date = "2024-05-13", .time = "25:75", .call = "A5"},
                   {.date = "2024-05-13", .time = "1a:00", .call = "A6"},
                   {.date = "2024-05-13", .time = "", .call = "A7"}},
                  {{3, BadTime, 0}, {4, BadTime, 0}, {5, BadTime, 0}, {6, BadTime, 0},
                   {7, NotInColumns, 0}, {7, BadTime, 0}}},
        CheckCase{"EarlierThanTheContactBefore",
                  false,
                  {{.time = "10:00", .call = "A1"},
                   {.time = "09:59", .call = "A2"},                       // before 1
                   {.time = "10:05", .call = "A3"},                       // after 2: fine
                   {.time = "25:00", .call = "A4"},                       // takes no part
                   {.date = "2024-13-01", .time = "09:00", .call = "A5"},  // takes no part
                   {.time = "10:01", .call = "A6"},                       // before 3
                   {.date = "2024-05-11", .time = "23:59", .call = "A7"},  // the day before 6
                   {.date = "2024-05-13", .time = "00:01", .call = "A8"}},
                  {{2, EarlierThanBefore, 1},
                   {4, BadTime, 0},
                   {5, BadDate, 0},
                   {6, EarlierThanBefore, 3},
                   {7, EarlierThanBefore, 6}}},
        CheckCase{"EmptyReceivedExchange",
                  false,
                  {{.time = "04:12", .call = "A1", .exchange = ""},
                   {.time = "04:13", .call = "A2", .exchange = "   "},
                   {.time = "04:14", .call = "A3", .exchange = "X"}},
                  {{1, NoExchange, 0}, {2, NoExchange, 0}}},
        CheckCase{"EmptyReceivedExchangeOnVhf",
                  true,
                  {{.time = "17:00", .call = "A1", .exchange = "", .serial = "1"},
                   {.time = "17:01", .call = "A2", .exchange = "KO02MD", .serial = "2"},
                   {.time = "17:02", .call = "A3", .exchange = "7", .serial = "3"}},
                  {{1, NoExchange, 0}}},
        CheckCase{"RepeatedContactNamesTheLaterOnesAndTheFirst",
                  false,
                  {{.time = "04:12", .call = "Q2BBB"},
                   {.time = "04:13", .call = "Q2BBB", .band = 1},
                   {.time = "04:14", .call = "Q2BBB", .mode = 1},
                   {.time = "04:15", .call = "Q2BBB"},
                   {.time = "04:16", .call = "Q3CCC", .band = 1},
                   {.time = "04:17", .call = "Q2BBB"},
                   {.time = "04:18", .call = "Q3CCC", .band = 1}},
                  {{4, RepeatedContact, 1}, {6, RepeatedContact, 1}, {7, RepeatedContact, 5}}},
        CheckCase{"RepeatedSentSerialOnVhf",
                  true,
                  {{.time = "17:00", .call = "A1", .exchange = "1KO02MD", .serial = "1"},
                   {.time = "17:01", .call = "A2", .exchange = "2KO02MD", .serial = "2"},
                   {.time = "17:02", .call = "A3", .exchange = "3KO02MD", .serial = "1"},
                   {.time = "17:03", .call = "A4", .exchange = "4KO02MD", .serial = "02"},
                   {.time = "17:04", .call = "A5", .exchange = "5KO02MD", .serial = ""},
                   {.time = "17:05", .call = "A6", .exchange = "6KO02MD", .serial = ""}},
                  {{3, RepeatedSerial, 1}, {4, RepeatedSerial, 2}}},
        CheckCase{"SerialsOfZerosAreOneNumberAndTextSerialsAreTakenAsTyped",
                  true,
                  {{.time = "17:00", .call = "A1", .exchange = "1KO02MD", .serial = "0"},
                   {.time = "17:01", .call = "A2", .exchange = "2KO02MD", .serial = "000"},
                   {.time = "17:02", .call = "A3", .exchange = "3KO02MD", .serial = "7A"},
                   {.time = "17:03", .call = "A4", .exchange = "4KO02MD", .serial = "07A"},
                   {.time = "17:04", .call = "A5", .exchange = "5KO02MD", .serial = "7A"},
                   {.time = "17:05", .call = "A6", .exchange = "6KO02MD", .serial = "12345"},
                   {.time = "17:06", .call = "A7", .exchange = "7KO02MD", .serial = "1234"}},
                  {{2, RepeatedSerial, 1}, {5, RepeatedSerial, 3}}},
        // A report shorter than two characters moves the serial and the call
        // to the left; they are read where the line has them.
        CheckCase{"RepeatsAfterReportsOfEveryLength",
                  true,
                  {{.time = "17:00", .exchange = "1KO02MD", .serial = "A1", .report = ""},
                   {.time = "17:01", .exchange = "2KO02MD", .serial = "A1", .report = "5"},
                   {.time = "17:02", .exchange = "3KO02MD", .serial = "A1", .report = "59"},
                   {.time = "17:03", .exchange = "4KO02MD", .serial = "A1", .report = "599"},
                   {.time = "17:04", .call = "Q2BB", .exchange = "5KO02MD", .serial = "1A", .report = "5"}},
                  {{2, RepeatedContact, 1}, {2, RepeatedSerial, 1},
                   {3, RepeatedContact, 1}, {3, RepeatedSerial, 1},
                   {4, RepeatedContact, 1}, {4, RepeatedSerial, 1}}},
        CheckCase{"AContactWithSeveralFaults",
                  true,
                  {{.time = "17:00", .exchange = "1KO02MD", .serial = "1"},
                   {.date = "2024-02-30", .time = "24:00", .exchange = "", .serial = "1"}},
                  {{2, BadDate, 0},
                   {2, BadTime, 0},
                   {2, NoExchange, 0},
                   {2, RepeatedContact, 1},
                   {2, RepeatedSerial, 1}}},
        CheckCase{"EmptyLog", false, {}, {}}),
    [](const auto& param) { return std::string(param.param.name); });

// Lines of a file that the correction window cannot read back: each is
// named, and read where the Add puts each field (the call at 55-68, the sent
// serial at 49-53, the received exchange from 73), so it still takes part in
// the other checks.
struct WrittenCase {
  // The name is also the gtest parameter name, so it must stay a valid test-name fragment.
  const char* name;
  // Raw lines checked as VHF, each with its own spacing.
  std::vector<std::string> lines;
  std::vector<Found> expected;
};

void PrintTo(const WrittenCase& c, std::ostream* os) { *os << c.name; }

class LinesPastTheirColumns : public testing::TestWithParam<WrittenCase> {};

TEST_P(LinesPastTheirColumns, AreNamedAndStillChecked) {
  std::vector<Found> found;
  // All lines here are VHF, matching the columns of kClean.
  for (const LogFinding& f : CheckLog(GetParam().lines, true)) found.push_back({f.contact, f.fault, f.other});
  EXPECT_EQ(found, GetParam().expected);
}

// A VHF line whose fields all sit in their columns, with sent serial 12 and call Q2BBB. Each case
// repeats parts of it so the later checks have something to match.
const std::string kClean = "QSO:144000 CW 2024-05-12 1705 Q1AAA         599    12 Q2BBB         579 007AB12CD ";

// Worked example: the forty-character call is read only within its call columns, so it does not
// repeat Q2BBB. Its serial 12 still repeats contact 1. The ten-character exchange leaves call,
// mode and frequency equal to kClean, so it is a repeated contact but not a repeated serial (13
// against 12). The short line has no exchange, so it also gets NoExchange.
INSTANTIATE_TEST_SUITE_P(
    Table, LinesPastTheirColumns,
    testing::Values(
        WrittenCase{"CallOfFortyCharactersGluedToTheReport",
                    {kClean,
                     "QSO:144000 CW 2024-05-12 1706 Q1AAA         599    12 "
                     "Q2BBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBB579 008AB12CD "},
                    {{2, NotInColumns, 0}, {2, RepeatedSerial, 1}}},
        WrittenCase{"SerialOfSixDigits",
                    {kClean,
                     "QSO:144000 CW 2024-05-12 1706 Q1AAA         599 123456 Q3CCC         579 008AB12CD "},
                    {{2, NotInColumns, 0}}},
        WrittenCase{"ExchangeOfTenCharacters",
                    {kClean,
                     "QSO:144000 CW 2024-05-12 1706 Q1AAA         599    13 Q2BBB         579 1234KO02MD "},
                    {{2, NotInColumns, 0}, {2, RepeatedContact, 1}}},
        WrittenCase{"NoFinalBlank",
                    {kClean,
                     "QSO:144000 CW 2024-05-12 1706 Q1AAA         599    13 Q3CCC         579 008AB12CD"},
                    {{2, NotInColumns, 0}}},
        WrittenCase{"ShortLine",
                    {kClean, "QSO:144000 CW 2024-05-12 1706 Q1AAA         599    12"},
                    {{2, NotInColumns, 0}, {2, NoExchange, 0}, {2, RepeatedSerial, 1}}}),
    [](const auto& param) { return std::string(param.param.name); });

// A description is the contact number, a reason and the whole line, one string per finding.
TEST(LogCheck, NamesALineNotInItsColumns) {
  const std::vector<std::string> lines = {
      "QSO:144000 CW 2024-05-12 1705 Q1AAA         599 123456 Q3CCC         579 008AB12CD "};
  EXPECT_EQ(DescribeFindings(lines, true),
            std::vector<std::string>{"1: pola poza swoimi kolumnami: " + lines[0]});
}

// The texts as the operator reads them, in Windows-1250 bytes.
TEST(LogCheck, DescribesEachFindingWithItsNumberReasonAndLine) {
  const std::vector<std::string> lines = {
      "QSO:144000 CW 2024-05-12 1705 Q1AAA         599    12 Q2BBB         579 007AB12CD ",
      "QSO:144000 CW 2024-13-45 2575 Q1AAA         599    12 Q2BBB         579           ",
      "QSO:144000 CW 2024-05-12 1704 Q1AAA         599    13 Q3CCC         579 007AB12CD ",
  };
  const std::vector<std::string> expected = {
      "2: b\xB3\xEA" "dna data: " + lines[1],
      "2: b\xB3\xEA" "dny czas: " + lines[1],
      "2: brak numeru odebranego: " + lines[1],
      "2: powt\xF3" "rzona \xB3\xB9" "czno\x9C\xE6 (jak nr 1): " + lines[1],
      "2: powt\xF3" "rzony numer nadany (jak nr 1): " + lines[1],
      "3: czas wcze\x9C" "niejszy ni\xBF w \xB3\xB9" "czno\x9C" "ci nr 1: " + lines[2],
  };
  EXPECT_EQ(DescribeFindings(lines, true), expected);
}

// The raw bytes of a file, and whether IsCabrilloLog should accept them.
struct FileCase {
  const char* name;
  std::string bytes;
  bool log;
};

void PrintTo(const FileCase& c, std::ostream* os) { *os << c.name; }

class IsCabrilloLogCases : public testing::TestWithParam<FileCase> {};

TEST_P(IsCabrilloLogCases, NeedsAHeaderLineOrAContact) {
  EXPECT_EQ(IsCabrilloLog(GetParam().bytes), GetParam().log);
}

// Start and end markers alone are not enough. A QSO line after a Ctrl-Z byte does not begin with
// the tag, so that file is rejected too.
INSTANTIATE_TEST_SUITE_P(
    Table, IsCabrilloLogCases,
    testing::Values(
        FileCase{"Empty", "", false},
        FileCase{"PlainText", "Lista zakupów\r\nchleb, mleko\r\n", false},
        FileCase{"NulBytes", std::string(64, '\0'), false},
        FileCase{"Utf16", std::string("C\0A\0L\0L\0S\0I\0G\0N\0:\0 \0Q\0\r\0\n\0", 26), false},
        // The loader's rule: a log has a header line it reads or a contact.
        FileCase{"MarkersOnly", "START-OF-LOG: 2.0\r\nEND-OF-LOG:\r\n", false},
        FileCase{"ContactAfterCtrlZ", "x\r\n\x1AQSO:  3500 PH\r\n", false},
        FileCase{"HeaderLine", "CALLSIGN: Q1AAA\r\n", true},
        FileCase{"ContactOnly", "QSO:  3500 PH 2024-05-12 0412\n", true},
        FileCase{"SavedLog",
                 "START-OF-LOG: 2.0\r\nCONTEST : KESTAVOLA\r\nCALLSIGN: Q1AAA\r\nEND-OF-LOG:\r\n",
                 true}),
    [](const auto& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace kestavola

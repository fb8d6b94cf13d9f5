/*
 * Tests the Cabrillo save and load in both directions. BuildCabrilloLines and BuildCabrilloFile
 * turn a CabrilloHeader and contact lines into CRLF-ended text. SplitFileLines and
 * ReadCabrilloLine break file bytes into lines and classify each one, and ReadCabrilloLog gathers
 * the results into a LoadedCabrillo. SplitRemarks and JoinRemarks move remarks between a memo and
 * lines, and ContinueFrom reads band, mode, time and serial from a contact line. Several tests
 * build a file with the save and read it back, so kHfQso1, kHfQso2 and ExampleHeader serve both
 * sides.
 */
#include "log/cabrillo.h"

#include <gtest/gtest.h>

#include "log/text.h"

namespace kestavola {
namespace {

using F = HeaderField;

// A fixed-column HF contact. ContinueFrom maps its "3500" to band index 0 and "PH" to mode index
// 0.
const std::string kHfQso1 =
    "QSO:  3500 PH 2024-05-12 0412 Q1AAA         59    XYZ Q2BBB         57     DE ";
// Its "7000" gives band index 1, "CW" gives mode index 1, and "0437" gives time "04:37" and minute
// 37.
const std::string kHfQso2 =
    "QSO:  7000 CW 2024-05-12 0437 Q1AAA         599   XYZ Q3CCC         579   FGH ";

// The example log: an HF log in "Grupa I" with one remark and two contacts.
// Polish letters as Windows-1250 bytes: \xEA is "ę", \xB3 is "ł".
CabrilloHeader ExampleHeader() {
  // Locator, Email and Address3 stay unset, so the expected file writes their tags with an empty
  // value.
  CabrilloHeader h;
  h[F::CallSign] = "Q1AAA";
  h[F::Category] = "Grupa I";
  h[F::Province] = "XYZ";
  h[F::ClaimedScore] = "0";
  h[F::Name] = "Imi\xEA Nazwisko";
  // The literal is split because "a" and "d" are hex digits and would otherwise run on into the
  // \xB3 escape.
  h[F::Address1] = "ul. Przyk\xB3" "adowa 1";
  h[F::Address2] = "00-000 Miasto";
  h.remarks = {"73"};
  return h;
}

// The whole file is compared, so any change of tag padding, line order or line end fails here.
TEST(CabrilloFile, ExampleLogByteForByte) {
  // Unset fields still get their line. The remarks come first and the fixed credit remark after
  // them, then the contacts, then END-OF-LOG. Every line ends in CRLF, the last one included.
  const std::string expected =
      "START-OF-LOG: 2.0\r\n"
      "CONTEST : KESTAVOLA\r\n"
      "CALLSIGN: Q1AAA\r\n"
      "LOCATOR : \r\n"
      "CATEGORY: Grupa I\r\n"
      "PROVINCE: XYZ\r\n"
      "CLAIMED-SCORE: 0\r\n"
      "NAME    : Imi\xEA Nazwisko\r\n"
      "E-MAIL  : \r\n"
      "ADDRESS : ul. Przyk\xB3" "adowa 1\r\n"
      "ADDRESS : 00-000 Miasto\r\n"
      "ADDRESS : \r\n"
      "SOAPBOX: 73\r\n"
      "SOAPBOX: Plik utworzony programem \"Kestavola\"\r\n"
      "QSO:  3500 PH 2024-05-12 0412 Q1AAA         59    XYZ Q2BBB         57     DE \r\n"
      "QSO:  7000 CW 2024-05-12 0437 Q1AAA         599   XYZ Q3CCC         579   FGH \r\n"
      "END-OF-LOG:\r\n";
  EXPECT_EQ(BuildCabrilloFile(ExampleHeader(), {kHfQso1, kHfQso2}), expected);
}

// Even with no header values and no contacts, every header line is written; none is dropped.
TEST(CabrilloFile, EmptyLogHasAllHeaderLinesTheCreditLineAndTheEnd) {
  const std::vector<std::string> lines = BuildCabrilloLines(CabrilloHeader{}, {});
  const std::vector<std::string> expected = {
      "START-OF-LOG: 2.0", "CONTEST : KESTAVOLA", "CALLSIGN: ",         "LOCATOR : ",
      "CATEGORY: ",        "PROVINCE: ",          "CLAIMED-SCORE: ",    "NAME    : ",
      "E-MAIL  : ",        "ADDRESS : ",          "ADDRESS : ",         "ADDRESS : ",
      "SOAPBOX: Plik utworzony programem \"Kestavola\"", "END-OF-LOG:"};
  EXPECT_EQ(lines, expected);
  // The credit line is 45 bytes: 9 for "SOAPBOX: " and 36 for its quoted text.
  EXPECT_EQ(lines[12].size(), 45u);
}

// Values are not trimmed, checked or escaped. Spaces, colons, tabs, empty remarks and non-ASCII
// bytes all go out as given, and contact text is not checked either.
TEST(CabrilloFile, ValuesAreWrittenUnchanged) {
  CabrilloHeader h;
  h[F::Name] = "  x  ";
  h[F::Email] = "a:b\tc";
  h.remarks = {"", " lead", "\xB9\xEA"};
  const std::string file = BuildCabrilloFile(h, {"QSO: odd"});
  EXPECT_NE(file.find("NAME    :   x  \r\n"), std::string::npos);
  EXPECT_NE(file.find("E-MAIL  : a:b\tc\r\n"), std::string::npos);
  // An empty remark still gives a "SOAPBOX: " line. The remarks keep their order ahead of the
  // credit line.
  EXPECT_NE(file.find("\r\nSOAPBOX: \r\nSOAPBOX:  lead\r\nSOAPBOX: \xB9\xEA\r\nSOAPBOX: Plik"),
            std::string::npos);
  EXPECT_NE(file.find("\r\nQSO: odd\r\nEND-OF-LOG:\r\n"), std::string::npos);
  // 13 is the length of "END-OF-LOG:\r\n", so nothing may follow it.
  EXPECT_EQ(file.substr(file.size() - 13), "END-OF-LOG:\r\n");
}

// A memo as typed, and the remark lines it should give.
struct RemarksCase {
  const char* memo;
  std::vector<std::string> lines;
};

// A single trailing break is dropped, but a break that closes an empty line keeps that line:
// "a\n\n" gives {"a", ""}. An empty memo gives no lines.
TEST(Remarks, SplitAtTypedBreaksWithoutATrailingEmptyLine) {
  const RemarksCase cases[] = {
      {"", {}},
      {"73", {"73"}},
      {"73\n", {"73"}},
      {"\n", {""}},
      {"\n73", {"", "73"}},
      {"a\n\nb", {"a", "", "b"}},
      {"a\n\n", {"a", ""}},
      {"a\r\nb\rc", {"a", "b", "c"}},
  };
  // Each case is also joined and split again, so the two functions must undo each other.
  for (const RemarksCase& c : cases) {
    EXPECT_EQ(SplitRemarks(c.memo), c.lines) << c.memo;
    // What a load puts into the memo gives the same lines at the next save.
    EXPECT_EQ(SplitRemarks(JoinRemarks(c.lines)), c.lines) << c.memo;
  }
  // Lines are joined with "\n" between them.
  EXPECT_EQ(JoinRemarks({"a", "", "b"}), "a\n\nb");
  // A final empty line needs one more "\n". Without it, "a\n" would split back to {"a"} and lose
  // the empty remark.
  EXPECT_EQ(JoinRemarks({"a", ""}), "a\n\n");
}

// The raw file bytes and the lines SplitFileLines must give.
struct SplitCase {
  const char* name;
  std::string bytes;
  std::vector<std::string> lines;
};

// CRLF is one break, while a lone CR or lone LF is one break each, so LF then CR makes an empty
// line between. No empty line follows a last line end. Ctrl+Z becomes a space where it stands,
// even after the last break. NUL and tab stay, and their strings are built with a length so the
// NUL is kept.
TEST(FileLines, EndAtCrLfLoneCrOrLoneLfAndCtrlZReadsAsABlank) {
  const SplitCase cases[] = {
      {"empty", "", {}},
      {"CR LF", "a\r\nb\r\n", {"a", "b"}},
      {"lone CR", "a\rb\r", {"a", "b"}},
      {"lone LF", "a\nb\n", {"a", "b"}},
      {"mixed", "a\r\n\rb\n\nc", {"a", "", "b", "", "c"}},
      {"LF CR is two breaks", "a\n\rb", {"a", "", "b"}},
      {"no last line end", "a\r\nb", {"a", "b"}},
      {"Ctrl+Z in the middle", std::string("a\r\nb\x1A\r\nQSO: x\r\n"), {"a", "b ", "QSO: x"}},
      {"Ctrl+Z first", std::string("\x1A" "a\r\n"), {" a"}},
      {"Ctrl+Z after the last line", std::string("a\r\n\x1A"), {"a", " "}},
      {"other control characters stay", std::string("a\tb\0c\r\n", 7), {std::string("a\tb\0c", 5)}},
  };
  for (const SplitCase& c : cases) EXPECT_EQ(SplitFileLines(c.bytes), c.lines) << c.name;
}

// What ReadCabrilloLine should report for one line: the header field, whether it is a remark, the
// trimmed value, and whether it is a contact.
struct LineCase {
  const char* line;
  std::optional<HeaderField> field;
  bool remark;
  const char* value;
  bool contact;
};

// gtest uses this to name a failing case by its line.
void PrintTo(const LineCase& c, std::ostream* os) { *os << '"' << c.line << '"'; }

class LineTests : public testing::TestWithParam<LineCase> {};

TEST_P(LineTests, FindTheTagInTheTagPartOnly) {
  const LineCase& c = GetParam();
  const CabrilloLineReading r = ReadCabrilloLine(c.line);
  EXPECT_EQ(r.field, c.field);
  EXPECT_EQ(r.remark, c.remark);
  EXPECT_EQ(r.value, c.value);
  EXPECT_EQ(r.contact, c.contact);
}


// The tag is looked for only before the first colon, so tag words in a remark or contact change
// nothing. When several tags match, a fixed order of tags decides, not their place in the line. A
// line with no colon is matched and valued as a whole. Near-miss spellings such as "ADDRESS:",
// "EMAIL:", lower case or "CATEGORY :" give no field.
INSTANTIATE_TEST_SUITE_P(
    Table, LineTests,
    testing::Values(
        // The lines the save writes.
        LineCase{"START-OF-LOG: 2.0", {}, false, "", false},
        LineCase{"CONTEST : KESTAVOLA", {}, false, "", false},
        LineCase{"CALLSIGN: Q1AAA/P", F::CallSign, false, "Q1AAA/P", false},
        LineCase{"LOCATOR : ", F::Locator, false, "", false},
        LineCase{"CATEGORY: Grupa IV", F::Category, false, "Grupa IV", false},
        LineCase{"PROVINCE: GD/12", F::Province, false, "GD/12", false},
        LineCase{"CLAIMED-SCORE: 120", F::ClaimedScore, false, "120", false},
        LineCase{"NAME    : Imi\xEA Nazwisko ", F::Name, false, "Imi\xEA Nazwisko", false},
        LineCase{"E-MAIL  : a@b.pl", F::Email, false, "a@b.pl", false},
        LineCase{"ADDRESS : ul. D\xB3uga 5", F::Address1, false, "ul. D\xB3uga 5", false},
        LineCase{"SOAPBOX: 73", {}, true, "73", false},
        LineCase{"QSO:  3500 PH 2024-05-12 0412 Q1AAA         59    XYZ Q2BBB         57     DE ",
                 {}, false, "", true},
        LineCase{"END-OF-LOG:", {}, false, "", false},
        // The value: after the first colon, trimmed of codes up to 32, never of Polish letters.
        LineCase{"CALLSIGN:\t Q1AAA \x01", F::CallSign, false, "Q1AAA", false},
        LineCase{"SOAPBOX: \xA5\xB9 a:b ", {}, true, "\xA5\xB9 a:b", false},
        LineCase{"SOAPBOX:   lead", {}, true, "lead", false},
        // A remark or a contact holding a tag in its text stays what it is.
        LineCase{"SOAPBOX: E-MAIL: none", {}, true, "E-MAIL: none", false},
        LineCase{"SOAPBOX: NAME x", {}, true, "NAME x", false},
        LineCase{"SOAPBOX: QSO: 3500 PH", {}, true, "QSO: 3500 PH", false},
        LineCase{"SOAPBOX: CALLSIGN: Q9ZZZ", {}, true, "CALLSIGN: Q9ZZZ", false},
        LineCase{"QSO:  3500 PH 2024-05-12 0412 NAME          59    LOCATOR", {}, false, "", true},
        LineCase{"QSO:", {}, false, "", true},
        // The tags in their order: the first found in the tag part decides.
        LineCase{"X-PROVINCE-NAME: y", F::Province, false, "y", false},
        LineCase{"NAME-E-MAIL: z", F::Name, false, "z", false},
        // Tags without their colon, blanks and case.
        LineCase{"GRID-LOCATOR: JO94", F::Locator, false, "JO94", false},
        LineCase{"NAME x", F::Name, false, "NAME x", false},
        LineCase{"  LOCATOR  ", F::Locator, false, "LOCATOR", false},
        LineCase{"ADDRESS: x", {}, false, "", false},
        LineCase{"EMAIL: x", {}, false, "", false},
        LineCase{"name: x", {}, false, "", false},
        LineCase{"CALLSIGN Q1AAA", {}, false, "", false},
        LineCase{"CATEGORY : x", {}, false, "", false},
        // A contact begins with "QSO:" exactly.
        LineCase{" QSO: x", {}, false, "", false},
        LineCase{"qso: x", {}, false, "", false},
        LineCase{"QSO x", {}, false, "", false},
        LineCase{"", {}, false, "", false}));

// Reading drops the credit remark and adds no empty first remark, so the user's remarks come back
// exactly. Remarks holding "E-MAIL:" or "QSO:" stay remarks and do not set Email or add a contact.
TEST(ReadCabrilloLog, ReadsBackWhatTheSaveWrote) {
  CabrilloHeader h = ExampleHeader();
  h[F::Locator] = "JO94AA";
  h[F::Email] = "a@b.pl";
  h[F::Address3] = "Polska";
  h.remarks = {"", "73 i \xBF\xF3\xB3w", "", "E-MAIL: none", "QSO: not a contact"};
  const LoadedCabrillo log = ReadCabrilloLog(BuildCabrilloFile(h, {kHfQso1, kHfQso2}));
  EXPECT_EQ(log[F::CallSign], "Q1AAA");
  EXPECT_EQ(log[F::Locator], "JO94AA");
  EXPECT_EQ(log[F::Category], "Grupa I");
  EXPECT_EQ(log[F::Province], "XYZ");
  EXPECT_EQ(log[F::ClaimedScore], "0");
  EXPECT_EQ(log[F::Name], "Imi\xEA Nazwisko");
  EXPECT_EQ(log[F::Email], "a@b.pl");
  EXPECT_EQ(log[F::Address1], h[F::Address1]);
  EXPECT_EQ(log[F::Address2], h[F::Address2]);
  EXPECT_EQ(log[F::Address3], h[F::Address3]);
  EXPECT_EQ(log.remarks, h.remarks) << "no empty first line, no credit line";
  EXPECT_EQ(log.contacts, (std::vector<std::string>{kHfQso1, kHfQso2}));
}

// A field with no line stays empty (nullopt). A later line overwrites an earlier one. ADDRESS
// lines fill Address1, Address2 and Address3 in turn, and the fourth overwrites Address3. The
// credit remark is still recognised with extra blanks and dropped.
TEST(ReadCabrilloLog, FieldsWithoutALineStayUnsetAndLaterLinesWin) {
  const LoadedCabrillo log = ReadCabrilloLog(
      "ADDRESS : one\nADDRESS : two\nADDRESS : three\nADDRESS : four\n"
      "CATEGORY: Grupa I\nCATEGORY: SINGLE-OP\nNAME a\nSOAPBOX:  Plik utworzony programem "
      "\"Kestavola\" \n" + kHfQso1);
  EXPECT_EQ(log[F::Address1], "one");
  EXPECT_EQ(log[F::Address2], "two");
  EXPECT_EQ(log[F::Address3], "four");
  EXPECT_EQ(log[F::Category], "SINGLE-OP");
  EXPECT_EQ(log[F::Name], "NAME a");
  EXPECT_FALSE(log[F::CallSign] || log[F::Locator] || log[F::Province] || log[F::ClaimedScore] || log[F::Email]);
  EXPECT_TRUE(log.remarks.empty());
  EXPECT_EQ(log.contacts, std::vector<std::string>{kHfQso1});
}

// A header alone is enough for IsLog.
TEST(ReadCabrilloLog, AFileWithoutContactsGivesItsHeaderOnly) {
  const LoadedCabrillo log = ReadCabrilloLog(BuildCabrilloFile(ExampleHeader(), {}));
  EXPECT_EQ(log[F::CallSign], "Q1AAA");
  EXPECT_TRUE(log.contacts.empty());
  EXPECT_TRUE(log.IsLog());
}

// The save never writes a Ctrl+Z; one in a file is read as a blank, so no
// contact after it is lost.
TEST(ReadCabrilloLog, ACtrlZInTheMiddleIsReadPastAsABlank) {
  // The literal before "2024" is split because "2" is a hex digit and would extend \x1A. Each
  // Ctrl+Z reads as a space and the values are then trimmed, so "Jan\x1AKowalski\x1A" gives "Jan
  // Kowalski". The cut contact is still kept.
  const LoadedCabrillo log = ReadCabrilloLog(
      "CALLSIGN: Q1AAA\r\nCATEGORY: Grupa I\r\n" + kHfQso1 + "\r\n\x1A\r\nNAME    : Jan\x1A" "Kowalski\x1A\r\n" +
      "QSO:  7000 CW\x1A" + "2024-05-12\r\n" + kHfQso2 + "\r\nEND-OF-LOG:\r\n\x1A");
  EXPECT_EQ(log[F::Name], "Jan Kowalski");
  EXPECT_EQ(log.contacts,
            (std::vector<std::string>{kHfQso1, "QSO:  7000 CW 2024-05-12", kHfQso2}));
}

// File bytes, and whether ReadCabrilloLog should see a log in them.
struct NotALogCase {
  const char* name;
  std::string bytes;
  bool log;
};

// A file is a log only if some line is a header field, a remark or a contact. START-OF-LOG,
// END-OF-LOG and free text do not count. UTF-16 puts NUL bytes between the letters, so no tag
// matches.
TEST(ReadCabrilloLog, AFileWithoutATagOrAContactLineIsNoLog) {
  const NotALogCase cases[] = {
      {"empty", "", false},
      {"blank lines", "\r\n\r\n  \r\n", false},
      {"NUL bytes", std::string(100, '\0'), false},
      {"UTF-16", std::string("C\0A\0L\0L\0S\0I\0G\0N\0:\0 \0Q\0\r\0\n\0Q\0S\0O\0:\0", 34), false},
      {"text", "START-OF-LOG: 2.0\r\nhello\r\nEND-OF-LOG:\r\n", false},
      {"one tag", "SOAPBOX: Plik utworzony programem \"Kestavola\"\r\n", true},
      {"one header line", "NAME x", true},
      {"one contact", "QSO:\r\n", true},
  };
  for (const NotALogCase& c : cases) {
    const LoadedCabrillo log = ReadCabrilloLog(c.bytes);
    EXPECT_EQ(log.IsLog(), c.log) << c.name;
    // The category is set exactly when the file is a log, because a fallback fills it when no
    // CATEGORY line exists.
    EXPECT_EQ(log[F::Category].has_value(), c.log) << c.name << ": a log always has its category";
  }
}

// File bytes and the category the read should end with.
struct CategoryCase {
  const char* name;
  std::string bytes;
  const char* category;
};

// Without a "CATEGORY:" line a log belongs to the group its last contact was
// made in, so that the band and mode lists it sets up are never empty.
TEST(ReadCabrilloLog, ALogWithoutACategoryLineTakesTheGroupOfItsLastContact) {
  // Its "144000" frequency makes the fallback "Grupa IV", while HF contacts give "Grupa I".
  const std::string vhf = "QSO:144000 CW 2024-05-12 1705 Q1AAA         599    12 Q2BBB         579 007AB12CD ";
  const CategoryCase cases[] = {
      {"HF contacts", kHfQso1 + "\r\n" + kHfQso2 + "\r\n", "Grupa I"},
      {"VHF contacts", kHfQso1 + "\r\n" + vhf + "\r\n", "Grupa IV"},
      {"no contacts", "CALLSIGN: Q1AAA\r\n", "Grupa I"},
      {"a category line", "CATEGORY: SINGLE-OP\r\n" + vhf, "SINGLE-OP"},
      {"an empty category line", "CATEGORY:\r\n" + vhf, ""},
  };
  // With no contacts the fallback is "Grupa I". A CATEGORY line always wins, even an empty one,
  // since an empty value still counts as present.
  for (const CategoryCase& c : cases) EXPECT_EQ(ReadCabrilloLog(c.bytes)[F::Category], c.category) << c.name;
}

// With vhf false, no serial is read.
TEST(ContinueFrom, TakesBandModeDateTimeAndTheNextSerial) {
  const ContactContinuation hf = ContinueFrom(kHfQso2, false);
  EXPECT_EQ(hf.bandIndex, 1);
  EXPECT_EQ(hf.modeIndex, 1);
  EXPECT_EQ(hf.date, "2024-05-12");
  EXPECT_EQ(hf.time, "04:37");
  EXPECT_EQ(hf.minute, 37);
  EXPECT_FALSE(hf.nextSerial);
  EXPECT_EQ(ContinueFrom(kHfQso1, false).bandIndex, 0);
  EXPECT_EQ(ContinueFrom(kHfQso1, false).modeIndex, 0);

  //              1         2         3         4         5         6         7         8
  //     1234567890123456789012345678901234567890123456789012345678901234567890123456789012
  const std::string vhf =
      "QSO:144000 FM 2024-05-12 1705 Q1AAA         59     42 Q2BBB         579 007AB12CD ";
  // "144000" gives band index -1, so the caller keeps its band. "FM" gives mode index 1. The
  // five-column serial field, columns 49 to 53 here holding "   42", gives next serial 43.
  const ContactContinuation v = ContinueFrom(vhf, true);
  EXPECT_EQ(v.bandIndex, -1) << "144000 leaves the band alone";
  EXPECT_EQ(v.modeIndex, 1);
  EXPECT_EQ(v.time, "17:05");
  EXPECT_EQ(v.minute, 5);
  EXPECT_EQ(v.nextSerial, 43);
  std::string big = vhf;
  // This fills that serial field with "12345", so the next serial is 12346.
  big.replace(48, 5, "12345");
  EXPECT_EQ(ContinueFrom(big, true).nextSerial, 12346) << "a five-digit serial goes on whole";
}

// A line that ContinueFrom can only partly read, and which of its parts should still come out.
struct UnreadCase {
  const char* name;
  std::string line;
  bool vhf;
  bool time;
  std::optional<int> nextSerial;
};

// What cannot be read is left out, and the rest is still taken.
TEST(ContinueFrom, LeavesOutWhatIsNoNumber) {
  //                   1         2         3         4         5         6         7         8
  //          1234567890123456789012345678901234567890123456789012345678901234567890123456789012
  const UnreadCase cases[] = {
      {"minutes", "QSO:  3500 PH 2024-05-12 041x Q1AAA         59    XYZ Q2BBB         57     DE ", false, false,
       std::nullopt},
      {"a bare tag", "QSO:", true, false, std::nullopt},
      {"HF exchange read on VHF", kHfQso1, true, true, std::nullopt},
      {"empty serial", "QSO:144000 CW 2024-05-12 1705 Q1AAA         599       Q2BBB         579 007AB12CD ", true,
       true, std::nullopt},
      {"lettered serial", "QSO:144000 CW 2024-05-12 1705 Q1AAA         599    A1 Q2BBB         579 007AB12CD ",
       true, true, std::nullopt},
      {"report of one", "QSO:144000 CW 2024-05-12 1705 Q1AAA         5     7 Q2BBB           579 007AB12CD ", true,
       true, std::nullopt},
      {"no report", "QSO:144000 CW 2024-05-12 1705 Q1AAA          12345 Q2BBB            579 007AB12CD ", true,
       true, std::nullopt},
      {"report of three", "QSO:144000 CW 2024-05-12 1705 Q1AAA         599     7 Q2BBB         579 007AB12CD ",
       true, true, 8},
  };
  // Time and minute are read together, so both are present or both absent. When a short or missing
  // report shifts the columns, the serial field holds other text and no serial comes out.
  for (const UnreadCase& c : cases) {
    const ContactContinuation next = ContinueFrom(c.line, c.vhf);
    EXPECT_EQ(next.time.has_value(), c.time) << c.name;
    EXPECT_EQ(next.minute.has_value(), c.time) << c.name;
    EXPECT_EQ(next.nextSerial, c.nextSerial) << c.name;
  }
  // An unreadable time does not stop the date and mode from being taken.
  const ContactContinuation odd = ContinueFrom(cases[0].line, false);
  EXPECT_EQ(odd.date, "2024-05-12") << "the date is taken as it stands";
  EXPECT_EQ(odd.modeIndex, 0);
}

}  // namespace
}  // namespace kestavola

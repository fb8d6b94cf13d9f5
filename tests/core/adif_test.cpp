/*
 * Tests BuildAdifRecord, which turns one fixed-column QSO line and the export settings into an
 * ADIF record, and BuildAdifFile, which adds the header and keeps only contact lines. Two worked
 * lines, one HF and one VHF, are checked whole, and a test ties them to BuildQsoLine so the
 * fixtures match what the log stores. A parameterised table then changes the line or the settings
 * one case at a time, including empty, cut and non-contact lines.
 */
#include "log/adif.h"

#include <gtest/gtest.h>

#include "log/qso_line.h"

namespace kestavola {
namespace {

// The two contacts of the worked examples; a ruler marks every tenth column.
//                          1         2         3         4         5         6         7         8
//                 1234567890123456789012345678901234567890123456789012345678901234567890123456789012
const std::string kHfLine =
    "QSO:  3500 PH 2024-06-01 0405 Q1AAA         59     AB Q2BBB/P       59     CD ";
// Columns 73-75 hold the received serial and 76-81 the locator; the VHF export splits them into
// SRX 12 and GRIDSQUARE KO02MD.
const std::string kVhfLine =
    "QSO:144000 CW 2024-06-01 1712 Q1AAA         599     7 Q2CCC         599  12KO02MD ";

// STX comes from sentRegion, not from the line.
const AdifExportSettings kHf{.vhf = false, .sentRegion = "AB", .frequency = true,
                             .comment = "Kestavola 2024", .operatorCall = "Q1AAA"};
// sentLocator is appended to the line's sent serial, giving STX 7KO01AB; the empty operatorCall
// leaves OPERATOR out.
const AdifExportSettings kVhf{.vhf = true, .sentLocator = "KO01AB", .frequency = true,
                              .comment = "Kestavola 2024", .operatorCall = ""};

// The line with its text from column pos on replaced by text.
std::string WithColumns(std::string line, std::size_t pos, const std::string& text) {
  // pos is a 1-based column as on the ruler; replace overwrites text.size() characters, keeping
  // the line's length when the text fits inside it.
  return line.replace(pos - 1, text.size(), text);
}

// 3500 gives BAND 80M and FREQ 3.500, PH gives MODE SSB, 0405 gains seconds as 040500, and the
// date loses its dashes.
TEST(AdifRecord, WorkedHfRecord) {
  // Asserting the length first stops the test on a column shift in the fixture before the record
  // is compared.
  ASSERT_EQ(kHfLine.size(), 78u);
  EXPECT_EQ(BuildAdifRecord(kHfLine, kHf),
            "<QSO_DATE:8>20240601 <TIME_ON:6>040500 <BAND:3>80M <FREQ:5>3.500 <MODE:3>SSB "
            "<CALL:7>Q2BBB/P <RST_RCVD:2>59 <SRX:2>CD <RST_SENT:2>59 <STX:2>AB "
            "<COMMENT:14>Kestavola 2024 <OPERATOR:5>Q1AAA <EOR>");
}

// 144000 gives BAND 2M and FREQ 144.000; the reports are three characters.
TEST(AdifRecord, WorkedVhfRecord) {
  ASSERT_EQ(kVhfLine.size(), 82u);
  EXPECT_EQ(BuildAdifRecord(kVhfLine, kVhf),
            "<QSO_DATE:8>20240601 <TIME_ON:6>171200 <BAND:2>2M <FREQ:7>144.000 <MODE:2>CW "
            "<CALL:5>Q2CCC <RST_RCVD:3>599 <SRX:2>12 <GRIDSQUARE:6>KO02MD <RST_SENT:3>599 "
            "<STX:7>7KO01AB <COMMENT:14>Kestavola 2024 <EOR>");
}

// Field values with HH:MM times must build exactly the two fixture lines.
TEST(AdifRecord, TheLinesTheLogHoldsAreTheWorkedOnes) {
  // Guards the fixtures above against drifting from what Add really builds.
  EXPECT_EQ(BuildQsoLine({.bandIndex = 0, .modeIndex = 0, .date = "2024-06-01", .time = "04:05",
                          .ownCall = "Q1AAA", .sentReport = "59", .sentExchange = "AB",
                          .call = "Q2BBB/P", .receivedReport = "59", .receivedExchange = "CD"}),
            kHfLine);
  EXPECT_EQ(BuildQsoLine({.modeIndex = 1, .date = "2024-06-01", .time = "17:12", .ownCall = "Q1AAA",
                          .sentReport = "599", .sentExchange = "7", .call = "Q2CCC",
                          .receivedReport = "599", .receivedExchange = "12KO02MD", .vhf = true}),
            kVhfLine);
}

// The name names the generated test; a nullopt record means the line is no contact.
struct RecordCase {
  const char* name;
  std::string line;
  AdifExportSettings settings;
  std::optional<std::string> record;
};

// Lets gtest print a failing row by its name instead of its bytes.
void PrintTo(const RecordCase& c, std::ostream* os) { *os << c.name; }

class AdifRecordCases : public ::testing::TestWithParam<RecordCase> {};

// The optionals are compared directly, so a row expecting nullopt fails if any record comes back.
TEST_P(AdifRecordCases, GivesTheWholeRecord) {
  const RecordCase& c = GetParam();
  EXPECT_EQ(BuildAdifRecord(c.line, c.settings), c.record);
}

// Takes the settings by value, so each row changes its own copy and kHf and kVhf stay as they are.
AdifExportSettings With(AdifExportSettings s, void (*change)(AdifExportSettings&)) {
  change(s);
  return s;
}

// Shared pieces: the heads end before FREQ, which some rows leave out, and kHfTail runs from CALL
// to STX.
const std::string kHfHead = "<QSO_DATE:8>20240601 <TIME_ON:6>040500 <BAND:3>80M ";
const std::string kHfTail = "<CALL:7>Q2BBB/P <RST_RCVD:2>59 <SRX:2>CD <RST_SENT:2>59 <STX:2>AB ";
const std::string kVhfHead = "<QSO_DATE:8>20240601 <TIME_ON:6>171200 <BAND:2>2M ";

// The rows show that only an empty comment or operator is left out, while blanks are kept and
// counted; lengths count bytes; an unmapped band or mode drops its tag but keeps FREQ; HF blanks
// vanish from SRX; the VHF flag alone decides the split, so an HF line gives SRX:0 and a
// three-character GRIDSQUARE; lines not starting with "QSO:" give nullopt; cut lines give a record
// from what is there, an empty time padded to 00.
INSTANTIATE_TEST_SUITE_P(
    Cases, AdifRecordCases,
    ::testing::Values(
        RecordCase{"EmptyCommentAndOperatorAreLeftOut", kHfLine,
                   With(kHf, [](AdifExportSettings& s) { s.comment = s.operatorCall = ""; }),
                   kHfHead + "<FREQ:5>3.500 <MODE:3>SSB " + kHfTail + "<EOR>"},
        RecordCase{"CommentOfBlanksIsWrittenAndCounted", kHfLine,
                   With(kHf, [](AdifExportSettings& s) { s.comment = "   "; }),
                   kHfHead + "<FREQ:5>3.500 <MODE:3>SSB " + kHfTail + "<COMMENT:3>    <OPERATOR:5>Q1AAA <EOR>"},
        RecordCase{"PolishLettersCountOneByteEach", kHfLine,
                   With(kHf, [](AdifExportSettings& s) { s.comment = "\xAF\xF3\xB3w"; }),  // Żółw
                   kHfHead + "<FREQ:5>3.500 <MODE:3>SSB " + kHfTail +
                       "<COMMENT:4>\xAF\xF3\xB3w <OPERATOR:5>Q1AAA <EOR>"},
        RecordCase{"FrequencyOptionOff", kHfLine,
                   With(kHf, [](AdifExportSettings& s) { s.frequency = false; }),
                   kHfHead + "<MODE:3>SSB " + kHfTail + "<COMMENT:14>Kestavola 2024 <OPERATOR:5>Q1AAA <EOR>"},
        RecordCase{"FortyMetresCw", WithColumns(kHfLine, 5, "  7000 CW"), kHf,
                   "<QSO_DATE:8>20240601 <TIME_ON:6>040500 <BAND:3>40M <FREQ:5>7.000 <MODE:2>CW " + kHfTail +
                       "<COMMENT:14>Kestavola 2024 <OPERATOR:5>Q1AAA <EOR>"},
        RecordCase{"UnknownBandAndModeAreLeftOut", WithColumns(kHfLine, 5, "  1800 RY"), kHf,
                   "<QSO_DATE:8>20240601 <TIME_ON:6>040500 <FREQ:5>1.800 " + kHfTail +
                       "<COMMENT:14>Kestavola 2024 <OPERATOR:5>Q1AAA <EOR>"},
        RecordCase{"EmptyRegionCodeGivesAnEmptyStx", kHfLine,
                   With(kHf, [](AdifExportSettings& s) { s.sentRegion = s.comment = s.operatorCall = ""; }),
                   kHfHead + "<FREQ:5>3.500 <MODE:3>SSB "
                             "<CALL:7>Q2BBB/P <RST_RCVD:2>59 <SRX:2>CD <RST_SENT:2>59 <STX:0> <EOR>"},
        RecordCase{"HfStxIsTheRegionCodeWhateverTheLineHolds", WithColumns(kHfLine, 49, "XYZ12"),
                   With(kHf, [](AdifExportSettings& s) { s.sentRegion = "\xA3OD/12"; }),  // ŁOD/12
                   kHfHead + "<FREQ:5>3.500 <MODE:3>SSB <CALL:7>Q2BBB/P <RST_RCVD:2>59 <SRX:2>CD "
                             "<RST_SENT:2>59 <STX:6>\xA3OD/12 <COMMENT:14>Kestavola 2024 <OPERATOR:5>Q1AAA <EOR>"},
        RecordCase{"HfReceivedExchangeLosesEveryBlank", WithColumns(kHfLine, 73, "AB 12"),
                   With(kHf, [](AdifExportSettings& s) { s.comment = s.operatorCall = ""; }),
                   kHfHead + "<FREQ:5>3.500 <MODE:3>SSB <CALL:7>Q2BBB/P <RST_RCVD:2>59 <SRX:4>AB12 "
                             "<RST_SENT:2>59 <STX:2>AB <EOR>"},
        RecordCase{"OneCharacterReportLosesOnlyItsFirstBlank",
                   // a one-character received report moves the exchange to columns 71-75
                   kHfLine.substr(0, 68) + "5    CD ",
                   With(kHf, [](AdifExportSettings& s) { s.comment = s.operatorCall = ""; }),
                   kHfHead + "<FREQ:5>3.500 <MODE:3>SSB <CALL:7>Q2BBB/P <RST_RCVD:2>5  <SRX:2>CD "
                             "<RST_SENT:2>59 <STX:2>AB <EOR>"},
        RecordCase{"VhfLocatorOnlyGivesAnEmptySrx", WithColumns(kVhfLine, 73, "   KO02MD"), kVhf,
                   kVhfHead + "<FREQ:7>144.000 <MODE:2>CW <CALL:5>Q2CCC <RST_RCVD:3>599 <SRX:0> "
                              "<GRIDSQUARE:6>KO02MD <RST_SENT:3>599 <STX:7>7KO01AB <COMMENT:14>Kestavola 2024 <EOR>"},
        RecordCase{"VhfFmWithoutFrequencyOrLocator", WithColumns(kVhfLine, 12, "FM"),
                   With(kVhf, [](AdifExportSettings& s) {
                     // With the frequency off and no locator, FREQ is left out and STX is the
                     // line's bare serial 7.
                     s.frequency = false;
                     s.comment = "";
                     s.sentLocator = "";
                   }),
                   kVhfHead + "<MODE:2>FM <CALL:5>Q2CCC <RST_RCVD:3>599 <SRX:2>12 "
                              "<GRIDSQUARE:6>KO02MD <RST_SENT:3>599 <STX:1>7 <EOR>"},
        RecordCase{"VhfFlagSplitsAnHfLineToo", kHfLine,
                   With(kVhf, [](AdifExportSettings& s) { s.comment = ""; }),
                   // columns 76-81 of a 78-character line hold three characters
                   kHfHead + "<FREQ:5>3.500 <MODE:3>SSB <CALL:7>Q2BBB/P <RST_RCVD:2>59 <SRX:0> "
                             "<GRIDSQUARE:3>CD  <RST_SENT:2>59 <STX:8>ABKO01AB <EOR>"},
        RecordCase{"LowerCaseTagIsNoContact", "qso:" + kHfLine.substr(4), kHf, std::nullopt},
        RecordCase{"OtherLinesAreNoContacts", "X-QSO: " + kHfLine, kHf, std::nullopt},
        RecordCase{"EmptyLineIsNoContact", "", kHf, std::nullopt},
        RecordCase{"TagAloneCountsWhatIsThere", "QSO:",
                   With(kHf, [](AdifExportSettings& s) { s.comment = s.operatorCall = ""; }),
                   "<QSO_DATE:0> <TIME_ON:2>00 <FREQ:1>. <CALL:0> <RST_RCVD:0> <SRX:0> <RST_SENT:0> "
                   "<STX:2>AB <EOR>"},
        RecordCase{"LineCutInTheDate", kHfLine.substr(0, 17),
                   With(kHf, [](AdifExportSettings& s) { s.comment = s.operatorCall = ""; }),
                   "<QSO_DATE:3>202 <TIME_ON:2>00 <BAND:3>80M <FREQ:5>3.500 <MODE:3>SSB <CALL:0> "
                   "<RST_RCVD:0> <SRX:0> <RST_SENT:0> <STX:2>AB <EOR>"},
        RecordCase{"LineCutInTheFrequency", kVhfLine.substr(0, 7),
                   With(kVhf, [](AdifExportSettings& s) { s.comment = ""; }),
                   "<QSO_DATE:0> <TIME_ON:2>00 <BAND:2>2M <FREQ:4>144. <CALL:0> <RST_RCVD:0> <SRX:0> "
                   "<GRIDSQUARE:0> <RST_SENT:0> <STX:6>KO01AB <EOR>"},
        RecordCase{"LineCutInTheLocator", kVhfLine.substr(0, 79), kVhf,
                   kVhfHead + "<FREQ:7>144.000 <MODE:2>CW <CALL:5>Q2CCC <RST_RCVD:3>599 <SRX:2>12 "
                              "<GRIDSQUARE:4>KO02 <RST_SENT:3>599 <STX:7>7KO01AB <COMMENT:14>Kestavola 2024 <EOR>"}),
    [](const auto& param) { return std::string(param.param.name); });

// The middle line is no contact and is skipped; each record ends with CR LF after the three header
// lines.
TEST(AdifFile, HeaderThenOneRecordPerContactEachEndedByCrLf) {
  const AdifExportSettings s = With(kVhf, [](AdifExportSettings& v) { v.comment = ""; });
  // Records come from BuildAdifRecord itself, so only the file's layout is checked here.
  EXPECT_EQ(BuildAdifFile({kVhfLine, "qso: not a contact", kVhfLine}, s),
            "ADIF 2.0\r\nGenerated by \"Kestavola\"\r\n<EOH>\r\n" + *BuildAdifRecord(kVhfLine, s) + "\r\n" +
                *BuildAdifRecord(kVhfLine, s) + "\r\n");
  // The second header line without its CR LF is 24 characters.
  EXPECT_EQ(AdifHeaderLines()[1].size(), 24u);
}

// No lines still give the whole header, ending in <EOH> and CR LF.
TEST(AdifFile, EmptyLogGivesTheHeaderLinesOnly) {
  EXPECT_EQ(BuildAdifFile({}, kHf), "ADIF 2.0\r\nGenerated by \"Kestavola\"\r\n<EOH>\r\n");
}

}  // namespace
}  // namespace kestavola

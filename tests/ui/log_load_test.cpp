// Loading a Cabrillo log: the confirmed state it ends in, the round trip with
// the save, and the loads that must change nothing.
#include <QElapsedTimer>
#include <algorithm>
#include <QListView>
#include <QWidget>

#include "log_files_fixture.h"

namespace kestavola::testing {
namespace {

// The open dialog must be asked with this filter: label and pattern pairs separated by |, the
// first pair chosen.
const QString kOpenFilter = "Cabrillo files|*.cbr|All files|*.*";
const QString kUnsavedQuestion = "Plik Cabrillo nie został zapisany!\nZapisać?";

// Loads go through the Load button and the platform's open dialog, as an operator would load them.
class LoadTest : public LogFilesTest {
 protected:
  // Loads a file of the given bytes through the button and the open dialog.
  void Load(const std::string& bytes) {
    // Every call writes the same file name, so a loop of loads reuses it and each load reads only
    // the bytes given to that call.
    WriteBytes(Path("in.cbr"), bytes);
    // The fake open dialog returns the queued answers in order; ClickLoad consumes this one.
    platform.dialogAnswers.push_back(Path("in.cbr"));
    ClickLoad();
  }
  // Gives -1 when the list has no current row.
  int SelectedRow() { return Find<QListView>(program->Form1, "ListBox1")->currentIndex().row(); }
  // True only when all five hold: both call fields and the Edit9 and Edit10 fields read-only, and
  // the category box disabled.
  bool Locked() {
    return Main("Edit1")->isReadOnly() && Header("Edit1")->isReadOnly() && Header("Edit9")->isReadOnly() &&
           Header("Edit10")->isReadOnly() && !Categories()->isEnabled();
  }
};

TEST_F(LoadTest, PutsTheLogIntoTheWindowsAndEndsConfirmed) {
  StartProgram();
  // The file has no E-MAIL line, so this text must survive the load.
  Header("Edit3")->setText("keep@x.pl");  // no E-MAIL line: the field keeps its text
  Main("Edit8")->setText("7");
  Load(CrLf({"START-OF-LOG: 2.0", "CONTEST : KESTAVOLA", "CALLSIGN: Q2XYZ", "CATEGORY: Grupa III",
             "PROVINCE: KO", "NAME    : Anna", "SOAPBOX: pierwsza", "SOAPBOX: ",
             "SOAPBOX: Plik utworzony programem \"Kestavola\"", kHfQso1, kHfQso2, "END-OF-LOG:"}));

  ASSERT_EQ(platform.dialogs.size(), 1u);
  EXPECT_FALSE(platform.dialogs[0].save);
  EXPECT_EQ(platform.dialogs[0].filter, kOpenFilter);
  EXPECT_EQ(platform.dialogs[0].filterIndex, 1);
  // Nothing was unsaved, so no question comes before the load, and a successful load shows no box.
  EXPECT_TRUE(Boxes().empty()) << "nothing unsaved, nothing asked";

  EXPECT_EQ(Log().Lines(), (std::vector<std::string>{kHfQso1, kHfQso2}));
  // The last contact becomes the current row: two contacts give row 1.
  EXPECT_EQ(SelectedRow(), 1);
  EXPECT_EQ(Header("Edit1")->text(), "Q2XYZ");
  EXPECT_EQ(Main("Edit1")->text(), "Q2XYZ");
  // "Grupa III" is entry 2 of the header's category list.
  EXPECT_EQ(Categories()->currentIndex(), 2);
  EXPECT_EQ(program->state.Category, "Grupa III");
  EXPECT_EQ(Header("Edit9")->text(), "KO");
  EXPECT_EQ(Header("Edit2")->text(), "Anna");
  EXPECT_EQ(Header("Edit3")->text(), "keep@x.pl");
  EXPECT_EQ(Memo()->toPlainText(), "pierwsza\n\n") << "no empty first line, no credit line";

  // The category step rebuilds the lists and presets the time; the date and
  // the minutes come from the last contact.
  EXPECT_EQ(Items("ComboBox1"), (QStringList{"80M", "40M"}));
  // The worked example: kHfQso2, the last contact, is 2024-05-13 at 0512, so the date field reads
  // 2024-05-13 and UpDown1 reads 12, while Edit3's 04:00 is the category step's preset.
  EXPECT_EQ(MainList("ComboBox1")->currentIndex(), 0);
  EXPECT_EQ(Items("ComboBox2"), (QStringList{"SSB", "CW"}));
  EXPECT_EQ(MainList("ComboBox2")->currentIndex(), 0);
  EXPECT_EQ(Main("Edit3")->text(), "04:00");
  EXPECT_EQ(Main("Edit2")->text(), "2024-05-13");
  EXPECT_EQ(Find<UpDown>(program->Form1, "UpDown1")->Position(), 12);
  EXPECT_EQ(Main("Edit8")->text(), "7") << "an HF log keeps the serial number";
  EXPECT_EQ(Main("Edit5")->text(), "59");
  // isVisibleTo asks against Form1, so the check holds whether or not Form1 itself is on screen.
  EXPECT_FALSE(Find<QWidget>(program->Form1, "Panel1")->isVisibleTo(program->Form1));

  EXPECT_TRUE(program->state.HeaderDone);
  EXPECT_FALSE(program->state.LogUnsaved);
  EXPECT_TRUE(Locked());
  // After a load the focus ends on Edit4.
  EXPECT_EQ(program->Form1->focusWidget(), Main("Edit4"));
}

// Last contact serial 42 gives 43 next; its time 1739 puts UpDown1 at 39, while Edit3's 17:00 is
// the preset for this category.
TEST_F(LoadTest, VhfLogContinuesTheSerialNumber) {
  StartProgram();
  Load(CrLf({"CALLSIGN: Q1AAA", "LOCATOR : JO94AA", "CATEGORY: Grupa IV", kVhfQso1, kVhfQso2,
             "END-OF-LOG:"}));
  EXPECT_EQ(Main("Edit8")->text(), "43");
  EXPECT_EQ(Categories()->currentIndex(), 3);
  EXPECT_EQ(Items("ComboBox1"), QStringList{"2M"});
  EXPECT_EQ(Items("ComboBox2"), (QStringList{"SSB", "CW", "FM"}));
  EXPECT_EQ(Main("Edit3")->text(), "17:00");
  EXPECT_EQ(Find<UpDown>(program->Form1, "UpDown1")->Position(), 39);
  EXPECT_TRUE(Find<QWidget>(program->Form1, "Panel1")->isVisibleTo(program->Form1));
  EXPECT_EQ(Header("Edit10")->text(), "JO94AA");
  // The VHF category shows Edit10 and hides Edit9; isHidden reads each widget's own hidden flag.
  EXPECT_FALSE(Header("Edit10")->isHidden());
  EXPECT_TRUE(Header("Edit9")->isHidden());
}

// entry is the header category index handed to ConfirmThroughHeader.
struct RoundTrip {
  const char* name;
  int entry;
  std::vector<std::string> contacts;
};

// Lets gtest print a parameter by its name in failure messages.
void PrintTo(const RoundTrip& c, std::ostream* os) { *os << c.name; }

class RoundTripTest : public LoadTest, public ::testing::WithParamInterface<RoundTrip> {
 protected:
  // Queues the save dialog's answer, saves through the button and returns the raw bytes, or "(no
  // file)" if nothing was written.
  std::string Save(const QString& name) {
    platform.dialogAnswers.push_back(Path(name));
    ClickSave();
    return ReadBytes(Path(name));
  }
};

TEST_P(RoundTripTest, SaveLoadSaveGivesTheSameFile) {
  const RoundTrip& c = GetParam();
  StartProgram();
  // The typed remarks end with two empty entries.
  ConfirmThroughHeader(c.entry, "Q1AAA", {"73 i żółw", "", "Łączności z Gdańska", "", ""});
  for (const std::string& line : c.contacts) Log().Append(line);
  const std::string first = Save("first.cbr");
  // The second of those empty entries must reach the file as an empty SOAPBOX line directly before
  // the credit line.
  ASSERT_NE(first.find("SOAPBOX: \r\nSOAPBOX: Plik"), std::string::npos) << "the empty last remark";

  // After the restart, every header field and remark can come only from the file.
  Restart();
  platform.dialogAnswers.push_back(Path("first.cbr"));
  ClickLoad();
  EXPECT_EQ(Header("Edit6")->text(), "Polska");
  EXPECT_EQ(Header("Edit2")->text(), "Józef Bąk");
  EXPECT_EQ(Memo()->toPlainText(), "73 i żółw\n\nŁączności z Gdańska\n\n");
  // The second save must match the first byte for byte.
  EXPECT_EQ(Save("second.cbr"), first);

  // Loading and saving again in the same run does not grow the remarks either.
  platform.dialogAnswers.push_back(Path("second.cbr"));
  // A second load in the same run, with no restart between.
  ClickLoad();
  EXPECT_EQ(Save("third.cbr"), first);
  // The three boxes are the three saves' confirmations; each load came right after a save, so none
  // asked a question.
  EXPECT_EQ(Boxes(), std::vector<AskedBox>(3, InformationBox("Plik Cabrillo został zapisany!")))
      << "nothing was unsaved at either load, so neither asked";
}

// Entry 1 fills Edit9 and entry 5 fills Edit10 in ConfirmThroughHeader.
INSTANTIATE_TEST_SUITE_P(Logs, RoundTripTest,
                         ::testing::Values(RoundTrip{"Hf", 1, {kHfQso1, kHfQso2}},
                                           RoundTrip{"Vhf", 5, {kVhfQso1, kVhfQso2}}),
                         [](const auto& p) { return std::string(p.param.name); });

// A tag counts only at the start of a line and in its exact form: the tags inside SOAPBOX text
// stay remark text, and "ADDRESS:" without the padding is not an address line.
TEST_F(LoadTest, HeaderLinesAreFoundOnlyByTheirTagAndAnyLineEndCounts) {
  StartProgram();
  // Lone LF line ends, one lone CR, and remarks that hold tags in their text.
  Load("CALLSIGN: Q1AAA\n"
       "E-MAIL  : real@x.pl\n"
       "SOAPBOX: E-MAIL: none\n"
       "SOAPBOX: NAME x\r"
       "SOAPBOX: QSO: 3500 PH\n"
       "NAME    : Jan\n"
       "ADDRESS : one\nADDRESS : two\nADDRESS : three\nADDRESS : four\n"
       "ADDRESS: not an address\n"
       "GRID-LOCATOR: JO90\n" +
       kHfQso1 + "\n");
  EXPECT_EQ(Header("Edit1")->text(), "Q1AAA");
  EXPECT_EQ(Header("Edit3")->text(), "real@x.pl");
  EXPECT_EQ(Header("Edit2")->text(), "Jan");
  EXPECT_EQ(Memo()->toPlainText(), "E-MAIL: none\nNAME x\nQSO: 3500 PH");
  // The four ADDRESS lines fill Edit4, Edit5 and then Edit6 twice, so the last one, "four", is
  // what Edit6 keeps.
  EXPECT_EQ(Header("Edit4")->text(), "one");
  EXPECT_EQ(Header("Edit5")->text(), "two");
  EXPECT_EQ(Header("Edit6")->text(), "four");
  EXPECT_EQ(Header("Edit10")->text(), "JO90");
  // Only the QSO line that starts a line is a contact; "SOAPBOX: QSO: ..." is not.
  EXPECT_EQ(Log().Lines(), std::vector<std::string>{kHfQso1}) << "a remark is never a contact";
}

// Known names select their own entry; an unknown one with "UKF" selects entry 3 and any other
// selects entry 0, and matching is case-sensitive, so "grupa ii" gives 0. The category text is
// stored as written in every case.
TEST_F(LoadTest, CategoryValueSelectsItsEntryOrTheVhfOrFirstHfGroup) {
  StartProgram();
  const std::pair<std::string, int> cases[] = {
      {"Grupa II", 1}, {"UKF - CHECKLOG", 5}, {"KF - CHECKLOG", 4}, {"Grupa IV", 3},
      {"SINGLE-OP UKF", 3}, {"SINGLE-OP", 0}, {"grupa ii", 0}};
  for (const auto& [category, entry] : cases) {
    Load("CATEGORY: " + category + "\r\n");
    EXPECT_EQ(Categories()->currentIndex(), entry) << category;
    EXPECT_EQ(program->state.Category, category);
    // The band list starts with 2M for entries 3 and 5 and with 80M otherwise.
    EXPECT_EQ(Items("ComboBox1").value(0), entry == 3 || entry == 5 ? "2M" : "80M") << category;
  }
}

TEST_F(LoadTest, LogWithoutContactsLoadsItsHeaderAndCompletes) {
  StartProgram();
  Main("Edit8")->setText("9");
  Log().Append(kHfQso1);
  Load(CrLf({"CALLSIGN: Q1AAA", "CATEGORY: Grupa IV", "NAME    : Jan", "END-OF-LOG:"}));
  EXPECT_EQ(Log().Count(), 0u);
  EXPECT_EQ(Header("Edit2")->text(), "Jan");
  // With no contact in the file, the date, the serial number and the minutes have nothing to take
  // their values from.
  EXPECT_EQ(Main("Edit2")->text(), "2024-03-05") << "the date stays";
  EXPECT_EQ(Main("Edit8")->text(), "9") << "the serial number stays";
  EXPECT_EQ(Main("Edit3")->text(), "17:00") << "the category step still runs";
  EXPECT_TRUE(program->state.HeaderDone);
  EXPECT_TRUE(Locked());
  EXPECT_TRUE(Boxes().empty());
}

// answer replies to the unsaved question, saveDone says whether the save dialog returns a path,
// and loads says whether the new log should replace the old one.
struct UnsavedCase {
  const char* name;
  MsgResult answer;
  bool saveDone;
  bool loads;
};

void PrintTo(const UnsavedCase& c, std::ostream* os) { *os << c.name; }

class UnsavedLoadTest : public LoadTest, public ::testing::WithParamInterface<UnsavedCase> {};

TEST_P(UnsavedLoadTest, AsksBeforeReplacingUnsavedContacts) {
  const UnsavedCase& c = GetParam();
  StartProgram();
  ConfirmThroughHeader(1, "Q1AAA", {});
  Log().Append(kHfQso1);
  platform.boxAnswers = {c.answer};
  if (c.answer == MsgResult::Yes)
    platform.dialogAnswers.push_back(c.saveDone ? std::optional(Path("saved.cbr")) : std::nullopt);
  Load(CrLf({"CATEGORY: Grupa IV", kVhfQso2}));

  ASSERT_FALSE(Boxes().empty());
  EXPECT_EQ(Boxes()[0], QuestionBox(kUnsavedQuestion));
  if (c.saveDone) {
    EXPECT_NE(ReadBytes(Path("saved.cbr")).find(kHfQso1), std::string::npos);
  }
  // A cancelled save stops the load, so the appended contact and the Grupa II category from entry
  // 1 stay.
  EXPECT_EQ(Log().Lines(), std::vector<std::string>{c.loads ? kVhfQso2 : kHfQso1});
  EXPECT_EQ(program->state.Category, c.loads ? "Grupa IV" : "Grupa II");
  // A loaded log counts as saved, while a kept log stays unsaved.
  EXPECT_EQ(program->state.LogUnsaved, !c.loads) << "a log loaded is the file's, saved";
  if (!c.loads) {
    // The open dialog's answer that Load queued is still waiting, unused.
    EXPECT_EQ(platform.dialogAnswers.size(), 1u) << "no open dialog after a save not done";
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, UnsavedLoadTest,
    ::testing::Values(UnsavedCase{"No", MsgResult::No, false, true},
                      UnsavedCase{"YesAndSaved", MsgResult::Yes, true, true},
                      UnsavedCase{"YesButSaveCancelled", MsgResult::Yes, false, false}),
    [](const auto& p) { return std::string(p.param.name); });

// Every failure, and a cancel, must leave the log, the header and the lock state as they were
// before the click.
TEST_F(LoadTest, ACancelledOrFailedLoadChangesNothing) {
  StartProgram();
  Log().Append(kHfQso1);
  Log().Append(kHfQso2);
  Header("Edit2")->setText("Jan");
  // Files that are no log: nothing in them is a tag or a contact line.
  std::string binary;
  // 1024 bytes built from a fixed arithmetic pattern, the same on every run.
  for (int i = 0; i < 1024; ++i) binary += static_cast<char>(i * 37 % 256);
  const QString utf16 = "CALLSIGN: Q9ZZZ\r\nCATEGORY: Grupa IV\r\n" + QString::fromStdString(kVhfQso1) + "\r\n";
  WriteBytes(Path("empty.cbr"), "");
  WriteBytes(Path("binary.cbr"), binary);
  // The file starts with the UTF-16 byte order mark, then two bytes for each code unit of the
  // QString, so the tags are in the file but not as single-byte text.
  WriteBytes(Path("utf16.cbr"), "\xFF\xFE" + std::string(reinterpret_cast<const char*>(utf16.utf16()),
                                                           static_cast<std::size_t>(utf16.size()) * 2));
  WriteBytes(Path("nul.cbr"), std::string(4096, '\0'));
  // Plain text with no tag and no QSO line, ending in a 0x1A byte.
  WriteBytes(Path("text.cbr"), "Lista obecności\r\nQ9ZZZ 59 GD\r\n\x1A");
  const QString notALog = "Plik nie jest logiem Cabrillo:\n";
  struct Failing {
    const char* name;
    std::optional<QString> chosen;
    QString error;
  };
  // A cancel shows no box; a missing file and a folder give a read error with its cause, and the
  // rest give the "not a Cabrillo log" error.
  const Failing cases[] = {
      {"cancelled", std::nullopt, ""},
      {"missing file", Path("missing.cbr"), "Nie udało się odczytać pliku:\n" + Path("missing.cbr") + "\nPlik nie istnieje"},
      {"a folder", dir.path(), "Nie udało się odczytać pliku:\n" + dir.path() + "\nPod tą nazwą jest folder"},
      {"empty file", Path("empty.cbr"), notALog + Path("empty.cbr")},
      {"binary file", Path("binary.cbr"), notALog + Path("binary.cbr")},
      {"UTF-16 text", Path("utf16.cbr"), notALog + Path("utf16.cbr")},
      {"NUL bytes", Path("nul.cbr"), notALog + Path("nul.cbr")},
      {"other text", Path("text.cbr"), notALog + Path("text.cbr")},
  };
  for (const Failing& c : cases) {
    // Cleared every round, so Boxes() holds only this case's boxes.
    platform.boxes.clear();
    platform.dialogAnswers = {c.chosen};
    ClickLoad();
    if (c.error.isEmpty()) {
      EXPECT_TRUE(Boxes().empty());
    } else {
      EXPECT_EQ(Boxes(), std::vector<AskedBox>{FailureBox(c.error)}) << c.name;
    }
    EXPECT_EQ(Log().Lines(), (std::vector<std::string>{kHfQso1, kHfQso2})) << c.name;
    EXPECT_EQ(Header("Edit2")->text(), "Jan") << c.name;
    // None of these files can set the call, the category or HeaderDone, and the category box stays
    // enabled.
    EXPECT_EQ(Header("Edit1")->text(), "") << c.name;
    EXPECT_EQ(program->state.Category, "") << c.name;
    EXPECT_FALSE(program->state.HeaderDone) << c.name;
    EXPECT_TRUE(Categories()->isEnabled()) << c.name;
  }
}

// The serial is capped at 99999 so that it fits a five-character field.
TEST_F(LoadTest, AHundredThousandContactsLoadWhole) {
  StartProgram();
  std::string bytes = "CATEGORY: Grupa IV\r\n";
  for (int i = 1; i <= 100000; ++i) {
    std::string serial = std::to_string(std::min(i, 99999));
    // Left-padded with spaces to five characters: i = 7 gives "    7", and i = 99999 gives
    // "99999".
    serial.insert(0, 5 - serial.size(), ' ');
    bytes += "QSO:144000 CW 2024-05-12 1705 Q1AAA         599 " + serial +
             " Q2BBB         579 007AB12CD \r\n";
  }
  QElapsedTimer timer;
  timer.start();
  Load(bytes);
  const qint64 ms = timer.elapsed();
  EXPECT_EQ(Log().Count(), 100000u);
  // 100000 contacts put the current row at index 99999.
  EXPECT_EQ(SelectedRow(), 99999);
  // The last serial, 99999, continues as the six-digit 100000.
  EXPECT_EQ(Main("Edit8")->text(), "100000") << "a five-digit serial goes on whole";
  // Speed is the benchmark's; this only catches a load that never ends well.
  EXPECT_LT(ms, 120000) << "a hang or a cost that grows with the square of the log";
}

}  // namespace
}  // namespace kestavola::testing

// Saving the Cabrillo log: the file byte for byte, the save dialog, the
// overwrite question, and failures that must keep the old file.
#include <QTextBlock>
#include <QTextLayout>

#include "log_files_fixture.h"
#include "portable_files.h"

namespace kestavola::testing {
namespace {

// The information box every successful save shows.
const QString kSavedBox = "Plik Cabrillo został zapisany!";
// The save dialog's filter, which has a different text from the open dialog's.
const QString kFilter = "Pliki Cabrillo|*.cbr|Wszystkie pliki|*.*";

// Typed into the memo: a remark with Polish letters, an empty line, and a
// paragraph wider than the memo, which wraps on screen but is one line.
const QStringList kTypedRemarks = {
    "73 i żółw", "",
    "Antena dipol zawieszona nad samym brzegiem morza na wysokości dziesięciu metrów nad ziemią"};

// The header part both kinds of log share after the CATEGORY line
// (Windows-1250: \xF3 ó, \xB9 ą, \xB3 ł, \xF1 ń, \xBF ż, \x9C ś, \xEA ę).
std::vector<std::string> HeaderTail(const std::string& province) {
  // For a VHF log the province is empty, which still writes "PROVINCE: " with its trailing space.
  return {"PROVINCE: " + province,
          "CLAIMED-SCORE: 120",
          "NAME    : J\xF3zef B\xB9k",
          "E-MAIL  : sp@x.pl",
          "ADDRESS : ul. D\xB3uga 5",
          "ADDRESS : 80-001 Gda\xF1sk",
          "ADDRESS : Polska",
          "SOAPBOX: 73 i \xBF\xF3\xB3w",
          "SOAPBOX: ",
          "SOAPBOX: Antena dipol zawieszona nad samym brzegiem morza na wysoko\x9C" "ci "
          "dziesi\xEA" "ciu metr\xF3w nad ziemi\xB9",
          "SOAPBOX: Plik utworzony programem \"Kestavola\""};
}

// entry and call go to the header window, contacts are appended, proposed is the file name the
// dialog must offer, and fileLines is the expected file without its line ends.
struct SavedLog {
  const char* name;
  int entry;
  QString call;
  std::vector<std::string> contacts;
  QString proposed;
  std::vector<std::string> fileLines;
};

void PrintTo(const SavedLog& c, std::ostream* os) { *os << c.name; }

// a is taken by value, so the caller's vector is never changed and the joined copy is returned.
std::vector<std::string> Join(std::vector<std::string> a, const std::vector<std::string>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// The call "Q1AAA/P" gives the proposed name "q1aaa_p.cbr": lower case, with the slash turned into
// an underscore. Entry 1 fills Edit9 with GD, so the LOCATOR line is empty and PROVINCE is GD.
const SavedLog kHfLog{
    "Hf", 1, "Q1AAA/P", {kHfQso1, kHfQso2}, "q1aaa_p.cbr",
    Join(Join({"START-OF-LOG: 2.0", "CONTEST : KESTAVOLA", "CALLSIGN: Q1AAA/P", "LOCATOR : ",
               "CATEGORY: Grupa II"},
              HeaderTail("GD")),
         {kHfQso1, kHfQso2, "END-OF-LOG:"})};

// Entry 3 fills Edit10 with JO94AA, so LOCATOR carries it and PROVINCE is empty.
const SavedLog kVhfLog{
    "Vhf", 3, "Q1AAA", {kVhfQso1, kVhfQso2}, "q1aaa.cbr",
    Join(Join({"START-OF-LOG: 2.0", "CONTEST : KESTAVOLA", "CALLSIGN: Q1AAA", "LOCATOR : JO94AA",
               "CATEGORY: Grupa IV"},
              HeaderTail("")),
         {kVhfQso1, kVhfQso2, "END-OF-LOG:"})};

class SaveTest : public LogFilesTest {
 protected:
  // Starts the program, confirms the HF header and appends both HF contacts, which leaves a log
  // that can be saved.
  void ConfirmHf() {
    StartProgram();
    ConfirmThroughHeader(kHfLog.entry, kHfLog.call, kTypedRemarks);
    for (const std::string& line : kHfLog.contacts) Log().Append(line);
  }
};

class SavedFileTest : public SaveTest, public ::testing::WithParamInterface<SavedLog> {};

TEST_P(SavedFileTest, WritesTheLogByteForByteAndClearsTheUnsavedMark) {
  const SavedLog& c = GetParam();
  StartProgram();
  // Unlike ConfirmHf, this shows the header window through its button before filling it.
  Click(Find<QPushButton>(program->Form1, "Button1"));  // the header window, shown
  ConfirmThroughHeader(c.entry, c.call, kTypedRemarks);
  for (const std::string& line : c.contacts) Log().Append(line);
  // Block 2 is the long remark: it wraps to several screen lines yet must be saved as one SOAPBOX
  // line.
  ASSERT_GT(Memo()->document()->findBlockByNumber(2).layout()->lineCount(), 1)
      << "the long remark should wrap on screen";

  platform.dialogAnswers = {Path("log.cbr")};
  // Called directly rather than clicked, to get the bool that says whether the file was written.
  EXPECT_TRUE(program->Form1->Button2Click());

  EXPECT_EQ(ReadBytes(Path("log.cbr")), CrLf(c.fileLines));
  ASSERT_EQ(platform.dialogs.size(), 1u);
  EXPECT_TRUE(platform.dialogs[0].save);
  EXPECT_EQ(platform.dialogs[0].presetName, c.proposed);
  EXPECT_EQ(platform.dialogs[0].filter, kFilter);
  EXPECT_EQ(platform.dialogs[0].filterIndex, 1);
  EXPECT_EQ(Boxes(), std::vector<AskedBox>{InformationBox(kSavedBox)});
  EXPECT_FALSE(program->state.LogUnsaved);
}

INSTANTIATE_TEST_SUITE_P(Logs, SavedFileTest, ::testing::Values(kHfLog, kVhfLog),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(SaveTest, BeforeTheHeaderShowsTheErrorAndOpensNoDialog) {
  StartProgram();
  Log().Append(kHfQso1);
  EXPECT_FALSE(program->Form1->Button2Click());
  EXPECT_EQ(Boxes(), std::vector<AskedBox>{ErrorBox("Należy najpierw uzupełnic nagłówek pliku Cabrillo!")});
  EXPECT_TRUE(platform.dialogs.empty());
}

struct ChoiceCase {
  const char* name;
  bool fileExists;
  // Any entry that is not nullopt is replaced by the target path in the test.
  std::vector<std::optional<QString>> dialogAnswers;  // "*" stands for the existing file
  std::vector<MsgResult> boxAnswers;
  bool written;
  std::size_t dialogs;
};

void PrintTo(const ChoiceCase& c, std::ostream* os) { *os << c.name; }

class SaveChoiceTest : public SaveTest, public ::testing::WithParamInterface<ChoiceCase> {};

TEST_P(SaveChoiceTest, OverwriteQuestionAndCancelledDialog) {
  const ChoiceCase& c = GetParam();
  ConfirmHf();
  const QString target = Path("old.cbr");
  if (c.fileExists) WriteBytes(target, "old log\r\n");
  for (const auto& answer : c.dialogAnswers)
    platform.dialogAnswers.push_back(answer ? std::optional<QString>(target) : std::nullopt);
  platform.boxAnswers.assign(c.boxAnswers.begin(), c.boxAnswers.end());

  EXPECT_EQ(program->Form1->Button2Click(), c.written);

  EXPECT_EQ(platform.dialogs.size(), c.dialogs);
  // Every dialog proposes the name from the call, and a second dialog after a "No" does too.
  for (const AskedDialog& d : platform.dialogs) EXPECT_EQ(d.presetName, "q1aaa_p.cbr");
  // One overwrite warning for each queued box answer, followed by the confirmation only when the
  // file was written.
  std::vector<AskedBox> boxes(c.boxAnswers.size(),
                              WarningBox("Plik " + target + " istnieje.\nCzy zastąpić istniejący plik?"));
  if (c.written) boxes.push_back(InformationBox(kSavedBox));
  EXPECT_EQ(Boxes(), boxes);
  const std::string bytes = ReadBytes(target);
  if (c.written)
    EXPECT_EQ(bytes.substr(0, 19), "START-OF-LOG: 2.0\r\n");
  else
    EXPECT_EQ(bytes, c.fileExists ? "old log\r\n" : "(no file)");
  EXPECT_EQ(program->state.LogUnsaved, !c.written);
}

const std::optional<QString> kChosen = QString("*");

// "No" at the overwrite question opens the dialog again, so those cases count two dialogs;
// "Cancel" ends the save after one.
INSTANTIATE_TEST_SUITE_P(
    Cases, SaveChoiceTest,
    ::testing::Values(
        ChoiceCase{"DialogCancelled", false, {std::nullopt}, {}, false, 1},
        ChoiceCase{"OverwriteYes", true, {kChosen}, {MsgResult::Yes}, true, 1},
        ChoiceCase{"OverwriteNoAsksAgainThenCancel", true, {kChosen, std::nullopt}, {MsgResult::No},
                   false, 2},
        ChoiceCase{"OverwriteNoThenYes", true, {kChosen, kChosen}, {MsgResult::No, MsgResult::Yes},
                   true, 2},
        ChoiceCase{"OverwriteCancel", true, {kChosen}, {MsgResult::Cancel}, false, 1}),
    [](const auto& p) { return std::string(p.param.name); });

// Every case is a save that starts and then fails: the old file must keep its bytes and the log
// must stay unsaved.
TEST_F(SaveTest, AFailingSaveKeepsTheOldFileAndTheUnsavedMark) {
  ConfirmHf();
  const std::string old = "old log\r\n";
  WriteBytes(Path("old.cbr"), old);
  struct Failing {
    const char* name;
    QString path;
    bool writeFails;
    QString cause;
  };
  const Failing cases[] = {
      {"a folder", dir.path(), false, "Pod tą nazwą jest folder"},
      {"a folder inside a regular file", Path("old.cbr") + "/new.cbr", false, "Część ścieżki nie jest folderem"},
      {"the disk refuses the bytes midway", Path("old.cbr"), true, "Plik jest za duży"},
  };
  for (const Failing& c : cases) {
    // The write-failure case runs only where FileSizeLimit works on this platform.
    if (c.writeFails && !FileSizeLimit::Works()) continue;
    platform.boxes.clear();
    platform.dialogAnswers = {c.path};
    // old.cbr exists, so this Yes answers the overwrite question before the failing write.
    if (c.writeFails) platform.boxAnswers = {MsgResult::Yes};
    {
      // Kept in an inner scope, so whatever the limit sets ends before the files are read back.
      std::optional<FileSizeLimit> limit;
      if (c.writeFails) limit.emplace(100);
      ClickSave();
    }
    ASSERT_FALSE(Boxes().empty()) << c.name;
    // The failure box comes last; the overwrite warning may come before it.
    const AskedBox& error = Boxes().back();
    EXPECT_EQ(error, FailureBox("Nie udało się zapisać pliku:\n" + c.path + "\n" + c.cause)) << c.name;
    for (const AskedBox& box : Boxes()) EXPECT_NE(box, InformationBox(kSavedBox)) << c.name;
    EXPECT_TRUE(program->state.LogUnsaved) << c.name;
    EXPECT_EQ(ReadBytes(Path("old.cbr")), old) << c.name;
  }
  // Hidden files count too, so a leftover temporary file from the failed writes would show here.
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"old.cbr"})
      << "no half-written file left behind";
}

TEST_F(SaveTest, ExitQuestionYesRunsARealSave) {
  ConfirmHf();
  platform.boxAnswers = {MsgResult::Yes};
  platform.dialogAnswers = {Path("exit.cbr")};
  // With an unsaved log, Button5 asks first; Yes runs the same save dialog and write, and the quit
  // follows.
  Click(Find<QPushButton>(program->Form1, "Button5"));
  EXPECT_EQ(Boxes(), (std::vector<AskedBox>{QuestionBox("Plik Cabrillo nie został zapisany!\nZapisać?"),
                                             InformationBox(kSavedBox)}));
  EXPECT_EQ(ReadBytes(Path("exit.cbr")), CrLf(kHfLog.fileLines));
  EXPECT_FALSE(program->state.LogUnsaved);
  EXPECT_EQ(platform.quits, 1);

  // A save that fails at the exit keeps the program open.
  program->state.LogUnsaved = true;
  platform.boxAnswers = {MsgResult::Yes};
  // A folder as the target makes the save fail.
  platform.dialogAnswers = {dir.path()};
  Click(Find<QPushButton>(program->Form1, "Button5"));
  // Checks only that the last box is a failure box, whatever its text.
  EXPECT_EQ(Boxes().back(), FailureBox(Boxes().back().text));
  // The quit count stays 1, so the failed save did not quit.
  EXPECT_EQ(platform.quits, 1);
  EXPECT_TRUE(program->state.LogUnsaved);
}

}  // namespace
}  // namespace kestavola::testing

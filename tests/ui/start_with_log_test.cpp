// A log named on the command line: loaded at start as "Ładuj plik Cabrillo"
// loads it, after the recovery offer; a file that cannot be loaded is
// reported in the usual error box and the program starts empty.
#include <QListView>
#include <deque>

#include "journal_fixture.h"
#include "ui/app/command_line.h"

namespace kestavola::testing {
namespace {

std::string CrLfLines(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\r\n";
  return text;
}

const std::string kLog =
    CrLfLines({"START-OF-LOG: 2.0", "CONTEST : KESTAVOLA", "CALLSIGN: Q2XYZ", "CATEGORY: Grupa IV",
          "LOCATOR : JO94AA", "NAME    : Anna \xA3\xB9\x63ka", "SOAPBOX: 73", kVhfQso1, kVhfQso2,
          "END-OF-LOG:"});

const QString kUnsavedQuestion = "Plik Cabrillo nie został zapisany!\nZapisać?";

class StartWithLogTest : public JournalTest {
 protected:
  // The program as main() starts it with these arguments after its name.
  void StartWith(const QStringList& arguments) {
    const CommandLine command = ParseCommandLine(QStringList{"kestavola"} + arguments);
    ASSERT_FALSE(command.exit);
    program->Start(command.logFile);
    QApplication::setActiveWindow(program->Form1);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(program->Form1));
    QApplication::processEvents();
  }

  // What the windows show and hold, for comparing two programs.
  struct Seen {
    std::vector<std::string> lines;
    int selected;
    QStringList fields;
    std::string category;
    bool headerDone, logUnsaved, locked;
    QString focus;
    bool operator==(const Seen&) const = default;
  };
  Seen See() {
    Seen seen{Log().Lines(), Find<QListView>(program->Form1, "ListBox1")->currentIndex().row(), {},
              program->state.Category, program->state.HeaderDone, program->state.LogUnsaved,
              Main("Edit1")->isReadOnly() && Header("Edit1")->isReadOnly() && !Categories()->isEnabled(),
              program->Form1->focusWidget() ? program->Form1->focusWidget()->objectName() : QString()};
    for (const char* name : {"Edit1", "Edit2", "Edit3", "Edit5", "Edit7", "Edit8"})
      seen.fields << Main(name)->text();
    for (const char* name : {"Edit1", "Edit2", "Edit9", "Edit10"}) seen.fields << Header(name)->text();
    seen.fields << Memo()->toPlainText() << MainList("ComboBox1")->currentText()
                << MainList("ComboBox2")->currentText();
    return seen;
  }
};

TEST_F(StartWithLogTest, LoadsTheLogAsTheLoadButtonDoes) {
  WriteBytes(Path("zawody 2024.cbr"), kLog);
  StartWith({Path("zawody 2024.cbr")});
  EXPECT_TRUE(Boxes().empty());
  EXPECT_TRUE(platform.dialogs.empty()) << "no open dialog: the file is named";
  EXPECT_EQ(Log().Lines(), (std::vector<std::string>{kVhfQso1, kVhfQso2}));
  EXPECT_EQ(Header("Edit2")->text(), "Anna Łącka");
  EXPECT_EQ(Main("Edit8")->text(), "43");
  EXPECT_TRUE(program->state.HeaderDone);
  EXPECT_FALSE(program->state.LogUnsaved);
  EXPECT_TRUE(Journal().ends_with("\r\nEND-OF-LOG:\r\n")) << "journalled clean: nothing unsaved";
  const Seen started = See();

  program.reset();
  program = std::make_unique<Program>(platform);
  StartProgram();
  platform.dialogAnswers.push_back(Path("zawody 2024.cbr"));
  ClickLoad();
  EXPECT_EQ(See(), started);
}

// Under a window manager the window is active with the cursor in the
// own-call field before the log is read; the load moves the cursor on to the
// call field, which must not ask for the header of a log that brought its own.
TEST_F(StartWithLogTest, TheHeaderWindowStaysClosedWhenTheOwnCallFieldHadTheCursor) {
  WriteBytes(Path("base.cbr"), kLog);
  program->Start(Path("base.cbr"));
  QApplication::setActiveWindow(program->Form1);
  Main("Edit1")->setFocus();
  ASSERT_TRUE(Main("Edit1")->hasFocus()) << "the focus event must reach the field, as a window manager's does";
  ASSERT_TRUE(QTest::qWaitFor([this] { return Log().Count() == 2; }, 30000));
  QApplication::processEvents();
  EXPECT_FALSE(program->Form2->isVisible());
  EXPECT_TRUE(Main("Edit4")->hasFocus());
  EXPECT_EQ(Main("Edit1")->text(), "Q2XYZ");
  EXPECT_TRUE(Boxes().empty());
}

struct FaultCase {
  const char* name;
  std::string bytes;  // empty: no file
  bool folder = false;
  const char* message;
};

void PrintTo(const FaultCase& c, std::ostream* os) { *os << c.name; }

class StartWithBrokenLogTest : public StartWithLogTest, public ::testing::WithParamInterface<FaultCase> {};

TEST_P(StartWithBrokenLogTest, ShowsTheErrorBoxAndStartsEmpty) {
  const FaultCase& c = GetParam();
  const QString path = Path("log.cbr");
  if (c.folder) {
    ASSERT_TRUE(QDir().mkpath(path));
  }
  if (!c.bytes.empty()) WriteBytes(path, c.bytes);
  StartWith({path});

  // The box names the file above its cause.
  ASSERT_EQ(Boxes(), std::vector<AskedBox>{FailureBox(QString(c.message).replace("%1", path))});
  EXPECT_TRUE(program->Form1->isVisible());
  EXPECT_EQ(Log().Count(), 0u);
  EXPECT_FALSE(program->state.HeaderDone || program->state.LogUnsaved);
  EXPECT_EQ(program->state.Category, "");
  EXPECT_FALSE(Main("Edit1")->isReadOnly());
  EXPECT_EQ(Main("Edit1")->text(), "");
  EXPECT_EQ(Header("Edit1")->text(), "");

  // The operator goes on as in any fresh program.
  ConfirmThroughHeader(0, "Q1AAA", {});
  Contact("q2bbb", "de");
  EXPECT_EQ(Log().Count(), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    Faults, StartWithBrokenLogTest,
    ::testing::Values(
        FaultCase{"Missing", "", false, "Nie udało się odczytać pliku:\n%1\nPlik nie istnieje"},
        FaultCase{"AFolder", "", true, "Nie udało się odczytać pliku:\n%1\nPod tą nazwą jest folder"},
        // A log whose last contact cannot be read loads all the same now;
        // a file that is no log is refused.
        FaultCase{"NotALog", "Lista zakupów\r\nchleb\r\n", false, "Plik nie jest logiem Cabrillo:\n%1"}),
    [](const auto& param) { return std::string(param.param.name); });

// The journal of a run that crashed after two contacts.
const std::string kDirtyJournal =
    CrLfLines({"START-OF-LOG: 2.0", "CONTEST : KESTAVOLA", "CALLSIGN: Q1AAA/P", "CATEGORY: Grupa I",
          "PROVINCE: GD", kHfQso1, kHfQso2});

TEST_F(StartWithLogTest, TheRecoveryOfferComesFirstAndARestoredLogIsOfferedASave) {
  WriteBytes(Path("log.cbr"), kLog);
  struct Case {
    const char* name;
    std::deque<MsgResult> answers;
    std::deque<std::optional<QString>> saveAnswers;
    std::vector<AskedBox> boxes;
    std::vector<std::string> lines;
    bool unsaved;  // a log loaded from the file counts as saved, a restored one not
  };
  const std::vector<std::string> restored{kHfQso1, kHfQso2}, named{kVhfQso1, kVhfQso2};
  for (const Case& c : {
           Case{"NotRestored", {MsgResult::No}, {}, {RestoreBox(2)}, named, false},
           Case{"RestoredNotSaved", {MsgResult::Yes, MsgResult::No}, {},
                {RestoreBox(2), QuestionBox(kUnsavedQuestion)}, named, false},
           Case{"RestoredSaveCancelled", {MsgResult::Yes, MsgResult::Yes}, {std::nullopt},
                {RestoreBox(2), QuestionBox(kUnsavedQuestion)}, restored, true},
           Case{"RestoredAndSaved", {MsgResult::Yes, MsgResult::Yes}, {Path("restored.cbr")},
                {RestoreBox(2), QuestionBox(kUnsavedQuestion), InformationBox("Plik Cabrillo został zapisany!")},
                named, false},
       }) {
    SCOPED_TRACE(c.name);
    Crash();
    for (const QString& name : SetAside()) QFile::remove(Folder() + "/" + name);
    WriteJournal(kDirtyJournal);
    platform.boxes.clear();
    platform.boxAnswers = c.answers;
    platform.dialogAnswers = c.saveAnswers;
    program = std::make_unique<Program>(platform);
    StartWith({Path("log.cbr")});
    EXPECT_EQ(Boxes(), c.boxes);
    EXPECT_TRUE(platform.boxAnswers.empty() && platform.dialogAnswers.empty());
    EXPECT_EQ(Log().Lines(), c.lines);
    EXPECT_EQ(program->state.LogUnsaved, c.unsaved);
  }
  EXPECT_NE(ReadBytes(Path("restored.cbr")).find(kHfQso1 + "\r\n" + kHfQso2 + "\r\nEND-OF-LOG:\r\n"),
            std::string::npos);
}

}  // namespace
}  // namespace kestavola::testing

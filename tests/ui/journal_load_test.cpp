// A log loaded over unsaved contacts, the operator having answered No to the
// save question: the unsaved contacts stay in a journal set aside under a
// dated name, restored ones too; the loaded log counts as saved, so Koniec
// asks nothing and the journal is clean. Run on the fault-injection layers,
// with a power cut after the run and, in some cases, a full journal disk.
#include <QFile>
#include <QPushButton>

#include "file_layers.h"
#include "journal_fixture.h"

namespace kestavola::testing {
namespace {

std::string Native(const QString& path) { return QFile::encodeName(path).toStdString(); }

const QString kUnsavedBeforeLoad = "Plik Cabrillo nie został zapisany!\nZapisać?";

// The unsaved log: typed in this run, or restored from the journal a killed
// run left (the same bytes either way).
const std::string kUnsaved = HfHeader("Q1AAA", "Grupa I", {}) + kTypedQ2bbb + kTypedQ3ccc;
// The file loaded over it, as the program saves a log.
const std::string kOther = HfHeader("Q7ZZZ", "Grupa II", {"73"}) + kHfQso1 + "\r\n" + kHfQso2 + "\r\n" + kEndOfLog;

enum class Before { Typed, Restored };
enum class Through { LoadButton, CommandLine };

struct LoadOverCase {
  const char* name;
  Before before;
  Through through;
  bool fullDisk;  // every journal write fails with ENOSPC from the question on
};

void PrintTo(const LoadOverCase& c, std::ostream* os) { *os << c.name; }

class LoadOverUnsavedTest : public JournalTest, public ::testing::WithParamInterface<LoadOverCase> {};

TEST_P(LoadOverUnsavedTest, TheUnsavedContactsAreSetAsideAndTheLoadedLogIsSaved) {
  const LoadOverCase& c = GetParam();
  WriteBytes(Path("other.cbr"), kOther);
  if (c.before == Before::Restored) WriteJournal(kUnsaved);
  ASSERT_TRUE(QDir().mkpath(Folder()));
  PowerCutFiles disk({Native(Folder()), Native(dir.path())});
  FailingFiles files(&disk);
  const FileSystemOverride layer(files);
  // The disk fills up once the unsaved log is journalled.
  const auto fill = [&] {
    if (c.fullDisk) files.failure = {FileStep::Write, ENOSPC, "journal.cbr"};
  };

  std::vector<AskedBox> asked;
  if (c.before == Before::Restored) {
    platform.boxAnswers = {MsgResult::Yes, MsgResult::No};
    asked.push_back(RestoreBox(2));
  } else {
    platform.boxAnswers = {MsgResult::No};
  }
  asked.push_back(QuestionBox(kUnsavedBeforeLoad));
  if (c.through == Through::CommandLine) {
    // The restore runs within Start, the load as the event loop's first
    // step; on a full disk the restored log cannot be journalled anew either.
    fill();
    program->Start(Path("other.cbr"));
    QApplication::setActiveWindow(program->Form1);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(program->Form1));
    QApplication::processEvents();
  } else {
    StartProgram();
    if (c.before == Before::Typed) {
      ConfirmThroughHeader(0, "Q1AAA", {});
      Contact("q2bbb", "de");
      Contact("q3ccc", "fgh");
    }
    ASSERT_EQ(Journal(), kUnsaved);
    fill();
    platform.dialogAnswers.push_back(Path("other.cbr"));
    ClickLoad();
  }
  EXPECT_EQ(Boxes(), asked);
  EXPECT_EQ(Log().Lines(), (std::vector<std::string>{kHfQso1, kHfQso2}));
  EXPECT_FALSE(program->state.LogUnsaved);
  EXPECT_EQ(JournalWarning()->isVisible(), c.fullDisk);
  EXPECT_EQ(Journal(), c.fullDisk ? "(no file)" : kOther) << "clean: it holds the saved log";

  // Nothing changed since the load: Koniec leaves at once.
  Click(Find<QPushButton>(program->Form1, "Button5"));
  EXPECT_EQ(Boxes(), asked);
  EXPECT_EQ(platform.quits, 1);

  Crash();
  disk.Cut();
  ASSERT_EQ(SetAside().size(), 1u);
  EXPECT_EQ(ReadBytes(Folder() + "/" + SetAside()[0]), kUnsaved);
  EXPECT_EQ(Journal(), c.fullDisk ? "(no file)" : kOther);
  StartAgain();
  EXPECT_EQ(Boxes(), std::vector<AskedBox>{}) << "nothing unsaved is left to offer";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LoadOverUnsavedTest,
    ::testing::Values(LoadOverCase{"TypedThenLoadButton", Before::Typed, Through::LoadButton, false},
                      LoadOverCase{"RestoredThenLoadButton", Before::Restored, Through::LoadButton, false},
                      LoadOverCase{"RestoredThenCommandLine", Before::Restored, Through::CommandLine, false},
                      LoadOverCase{"TypedThenLoadButtonOnAFullDisk", Before::Typed, Through::LoadButton, true},
                      LoadOverCase{"RestoredThenCommandLineOnAFullDisk", Before::Restored, Through::CommandLine,
                                   true}),
    [](const auto& param) { return std::string(param.param.name); });

// A log loaded over a saved one: nothing is set aside, and the journal is the
// loaded log, clean, whether or not the log before it was ever saved.
TEST_F(JournalTest, ALoadOverASavedLogSetsNothingAside) {
  WriteBytes(Path("other.cbr"), kOther);
  FailingFiles files;
  const FileSystemOverride layer(files);
  StartProgram();
  ConfirmThroughHeader(0, "Q1AAA", {});
  Contact("q2bbb", "de");
  platform.dialogAnswers.push_back(Path("log.cbr"));
  ClickSave();
  platform.boxes.clear();
  platform.dialogAnswers.push_back(Path("other.cbr"));
  ClickLoad();
  EXPECT_EQ(Boxes(), std::vector<AskedBox>{});
  EXPECT_EQ(Journal(), kOther);
  EXPECT_EQ(SetAside(), QStringList{});
}

}  // namespace
}  // namespace kestavola::testing

// The journal's folder on a full disk: the main window warns, the operator
// saves to another disk, and the journal that could not follow the log is
// never offered at the next start as unsaved work; after a save or a normal
// exit it is removed (or emptied), which needs no free space.
#include <sys/mount.h>

#include <QFile>
#include <cerrno>
#include <cstring>
#include <ostream>

#include "file_layers.h"
#include "log_correction_fixture.h"

namespace kestavola::testing {
namespace {

std::string Native(const QString& path) { return QFile::encodeName(path).toStdString(); }

// The fixture's contacts after the work on the full disk: the second
// corrected to a report of one character, two added, the first deleted.
const std::string kShorter = "QSO:  3500 PH 2024-03-05 0400 Q1AAA         59     GD Q3CCC         5   FGH ";
const std::string kHf5 = "QSO:  3500 PH 2024-03-05 0400 Q1AAA         59     GD Q5EEE         59     AB ";
const std::string kHf6 = "QSO:  3500 PH 2024-03-05 0400 Q1AAA         59     GD Q6FFF         59     KO ";

enum class Leave { Crash, Koniec, CloseBox };

void PrintTo(Leave leave, std::ostream* os) {
  *os << (leave == Leave::Crash ? "Crash" : leave == Leave::Koniec ? "Koniec" : "CloseBox");
}

class FullDiskTest : public LogCorrectionTest {
 protected:
  // What the operator does once the journal cannot be written: a correction
  // of another length, two contacts, a deletion, each warned of.
  void WorkOnAFullDisk() {
    SelectByKeys(1);
    WhenOpen([this](TEditForm& form) {
      Retype(form, "Edit7", "5");
      Key(Focused(), Qt::Key_Return);
    });
    Key(List(), Qt::Key_Return);
    EXPECT_TRUE(JournalWarning()->isVisible());
    FocusInMainWindow();
    Contact("q5eee", "ab");
    Contact("q6fff", "ko");
    DeleteFirst();
    FocusInMainWindow();
    ASSERT_EQ(Log().Lines(), (std::vector<std::string>{kShorter, kHf3, kHf5, kHf6}));
    EXPECT_TRUE(JournalWarning()->isVisible());
  }
  static std::string SavedLog() { return HfHeader("Q1AAA", "Grupa I", {}) + CrLf({kShorter, kHf3, kHf5, kHf6}) + kEndOfLog; }

  void SaveElsewhere() {
    platform.dialogAnswers.push_back(Path("log.cbr"));
    ClickSave();
    ASSERT_EQ(ReadBytes(Path("log.cbr")), SavedLog());
  }
  void End(Leave leave, const std::vector<MsgResult>& answers) {
    platform.boxAnswers.assign(answers.begin(), answers.end());
    if (leave == Leave::Koniec) Click(Find<QPushButton>(program->Form1, "Button5"));
    if (leave == Leave::CloseBox) program->Form1->close();
    EXPECT_TRUE(platform.boxAnswers.empty());
    Crash();
  }
};

struct FullDiskCase {
  const char* name;
  bool save;
  Leave leave;
  std::vector<MsgResult> answers;
  bool removeFails = false;    // the journal is emptied instead
  std::string journal;         // what stands at the next start
  std::vector<std::string> offered;  // the log then offered, if any
};

void PrintTo(const FullDiskCase& c, std::ostream* os) { *os << c.name; }

class FullDiskFaultTest : public FullDiskTest, public ::testing::WithParamInterface<FullDiskCase> {};

// The fault-injection layer: every journal write fails with ENOSPC; then a
// power cut, so that only what was synced counts.
TEST_P(FullDiskFaultTest, AJournalOutOfStepIsNeverOfferedOnceTheLogIsSavedOrLeft) {
  const FullDiskCase& c = GetParam();
  ASSERT_TRUE(QDir().mkpath(Folder()));
  PowerCutFiles disk({Native(Folder()), Native(dir.path())});
  FailingFiles removal(&disk);
  FailingFiles full(&removal);
  const FileSystemOverride layer(full);
  StartHfLog();
  full.failure = {FileStep::Write, ENOSPC, "journal.cbr"};
  if (c.removeFails) removal.failure = {FileStep::Remove, EIO, "journal.cbr"};
  WorkOnAFullDisk();
  if (c.save) SaveElsewhere();
  End(c.leave, c.answers);

  disk.Cut();
  EXPECT_EQ(Journal(), c.journal);
  if (!c.offered.empty()) platform.boxAnswers = {MsgResult::Yes};
  StartAgain();
  EXPECT_EQ(Boxes(), c.offered.empty() ? std::vector<AskedBox>{}
                                       : std::vector<AskedBox>{RestoreBox(static_cast<int>(c.offered.size()))});
  EXPECT_EQ(Log().Lines(), c.offered);
  EXPECT_EQ(ReadBytes(Path("log.cbr")), c.save ? SavedLog() : "(no file)");
}

const std::string kStale = HfHeader("Q1AAA", "Grupa I", {}) + kHf1 + "\r\n" + kHf2 + "\r\n" + kHf3 + "\r\n";

INSTANTIATE_TEST_SUITE_P(
    Cases, FullDiskFaultTest,
    ::testing::Values(
        FullDiskCase{"SavedThenCrashed", true, Leave::Crash, {}, false, "(no file)", {}},
        FullDiskCase{"SavedThenKoniec", true, Leave::Koniec, {}, false, "(no file)", {}},
        FullDiskCase{"KoniecNo", false, Leave::Koniec, {MsgResult::No}, false, "(no file)", {}},
        FullDiskCase{"CloseNo", false, Leave::CloseBox, {MsgResult::No}, false, "(no file)", {}},
        FullDiskCase{"SavedThenCrashedRemoveFails", true, Leave::Crash, {}, true, "", {}},
        FullDiskCase{"KoniecNoRemoveFails", false, Leave::Koniec, {MsgResult::No}, true, "", {}},
        // Never saved: the journal as last written is all there is of the work.
        FullDiskCase{"NeverSavedThenCrashed", false, Leave::Crash, {}, false, kStale, {kHf1, kHf2, kHf3}}),
    [](const auto& param) { return std::string(param.param.name); });

// The same on a real full disk: a small memory file system mounted on the
// journal's folder (root only) and filled up.
class FullDiskMountTest : public FullDiskTest, public ::testing::WithParamInterface<Leave> {
 protected:
  void SetUp() override {
    FullDiskTest::SetUp();
    ASSERT_TRUE(QDir().mkpath(Folder()));
    if (::mount("kestavola-test", Native(Folder()).c_str(), "tmpfs", MS_NOSUID | MS_NODEV, "size=64k") != 0)
      GTEST_SKIP() << "a small file system cannot be mounted here (" << std::strerror(errno)
                   << "); the test needs root";
    mounted_ = true;
  }
  void TearDown() override {
    FullDiskTest::TearDown();
    if (mounted_) {
      EXPECT_EQ(::umount2(Native(Folder()).c_str(), MNT_DETACH), 0) << std::strerror(errno);
    }
  }
  // Fills what is left of the file system with a file of its own.
  static void FillUp() {
    QFile filler(Folder() + "/filler");
    ASSERT_TRUE(filler.open(QIODevice::WriteOnly));
    const QByteArray page(4096, 'x');
    for (int i = 0; i < 64 && filler.write(page) == page.size() && filler.flush(); ++i) {
    }
    EXPECT_FALSE(filler.flush()) << "the file system is not full";
  }
  bool mounted_ = false;
};

TEST_P(FullDiskMountTest, TheStaleJournalIsNotOfferedAfterASaveToAnotherDisk) {
  StartHfLog();
  FillUp();
  WorkOnAFullDisk();
  SaveElsewhere();
  End(GetParam(), {});
  EXPECT_EQ(Journal(), "(no file)");
  StartAgain();
  EXPECT_EQ(Boxes(), std::vector<AskedBox>{});
  EXPECT_EQ(Log().Count(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Ends, FullDiskMountTest, ::testing::Values(Leave::Crash, Leave::Koniec),
                         [](const auto& param) { return param.param == Leave::Crash ? "Crashed" : "Koniec"; });

}  // namespace
}  // namespace kestavola::testing

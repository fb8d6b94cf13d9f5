// A corrected or deleted contact in the recovery journal: written in place
// before the handler returns, so that a power cut right after it brings back
// the changed log.

#include "file_layers.h"
#include "ui/services/file_io.h"
#include "log_correction_fixture.h"

namespace kestavola::testing {
namespace {

const std::string kCorrected = "QSO:  3500 PH 2024-03-05 0400 Q1AAA         59     GD Q3CXC         59    FGH ";
// kHf1 as a deleted contact stands in the journal: every reader passes over it.
const std::string kHf1Removed = "X-QSO:3500 PH 2024-03-05 0400 Q1AAA         59     GD Q2BBB         59     DE ";

class CorrectionJournalTest : public LogCorrectionTest {};

TEST_F(CorrectionJournalTest, HoldsTheChangedLogAfterEachCorrectionAndTheSavedFileAfterASave) {
  StartHfLog();
  Save();
  const std::string header = HfHeader("Q1AAA", "Grupa I", {});
  ASSERT_EQ(Journal(), header + CrLf({kHf1, kHf2, kHf3}) + kEndOfLog);

  // The saved log corrected: the journal is open again, with the line changed in place.
  CorrectSecond();
  EXPECT_EQ(Journal(), header + CrLf({kHf1, kCorrected, kHf3}));
  DeleteFirst();
  EXPECT_EQ(Journal(), header + CrLf({kHf1Removed, kCorrected, kHf3}));
  ASSERT_EQ(Log().Lines(), (std::vector<std::string>{kCorrected, kHf3}));

  // A later contact and a correction of it find their places.
  Contact("q5eee", "ab");
  SelectByKeys(2);
  WhenOpen([this](TEditForm&) {
    Type(Focused(), "q5eef");
    Key(Focused(), Qt::Key_Return);
  });
  Key(List(), Qt::Key_Return);
  const std::string addedCorrected =
      "QSO:  3500 PH 2024-03-05 0400 Q1AAA         59     GD Q5EEF         59     AB ";
  EXPECT_EQ(Journal(), header + CrLf({kHf1Removed, kCorrected, kHf3, addedCorrected}));

  // The save leaves the journal as the file, without the removed line.
  platform.dialogAnswers.push_back(Path("log2.cbr"));
  ClickSave();
  const std::string saved = header + CrLf({kCorrected, kHf3, addedCorrected}) + kEndOfLog;
  EXPECT_EQ(ReadBytes(Path("log2.cbr")), saved);
  EXPECT_EQ(Journal(), saved);
}

TEST_F(CorrectionJournalTest, ALineOfAnotherLengthIsWrittenWhole) {
  StartHfLog();
  DeleteFirst();
  ASSERT_EQ(Journal(), HfHeader("Q1AAA", "Grupa I", {}) + CrLf({kHf1Removed, kHf2, kHf3}));
  // A one-character report shortens the line by one: it cannot go over the old one.
  SelectByKeys(0);
  WhenOpen([this](TEditForm& form) {
    Retype(form, "Edit7", "5");
    Key(Focused(), Qt::Key_Return);
  });
  Key(List(), Qt::Key_Return);
  const std::string shorter = "QSO:  3500 PH 2024-03-05 0400 Q1AAA         59     GD Q3CCC         5   FGH ";
  ASSERT_EQ(Log().Lines(), (std::vector<std::string>{shorter, kHf3}));
  EXPECT_EQ(Journal(), HfHeader("Q1AAA", "Grupa I", {}) + CrLf({shorter, kHf3}));
}

// The journal follows the log, not the window: a line replaced or removed by
// whatever changes the log is in the journal when the call returns.
TEST_F(CorrectionJournalTest, FollowsAReplaceAndARemoveOfTheLogItself) {
  StartHfLog();
  const std::string header = HfHeader("Q1AAA", "Grupa I", {});
  Log().Replace(1, kCorrected);
  EXPECT_EQ(Journal(), header + CrLf({kHf1, kCorrected, kHf3}));
  Log().Remove(0);
  EXPECT_EQ(Journal(), header + CrLf({kHf1Removed, kCorrected, kHf3}));
}

struct CutCase {
  const char* name;
  bool savedFirst;
  bool remove;
  std::vector<std::string> restored;
};

void PrintTo(const CutCase& c, std::ostream* os) { *os << c.name; }

class CorrectionPowerCutTest : public CorrectionJournalTest, public ::testing::WithParamInterface<CutCase> {};

// The disk keeps only what was synced; the next start offers the changed log.
TEST_P(CorrectionPowerCutTest, TheChangeWhoseHandlerReturnedComesBack) {
  const CutCase& c = GetParam();
  ASSERT_TRUE(QDir().mkpath(Folder()));
  PowerCutFiles disk({SystemPath(Folder()), SystemPath(dir.path())});
  const FileSystemOverride layer(disk);
  StartHfLog();
  if (c.savedFirst) Save();
  if (c.remove)
    DeleteFirst();
  else
    CorrectSecond();
  ASSERT_TRUE(program->state.LogUnsaved);

  Crash();
  disk.Cut();
  platform.boxAnswers = {MsgResult::Yes};
  StartAgain();
  EXPECT_EQ(Boxes(), std::vector<AskedBox>{RestoreBox(static_cast<int>(c.restored.size()))});
  EXPECT_EQ(Log().Lines(), c.restored);
}

INSTANTIATE_TEST_SUITE_P(
    Points, CorrectionPowerCutTest,
    ::testing::Values(CutCase{"Corrected", false, false, {kHf1, kCorrected, kHf3}},
                      CutCase{"Deleted", false, true, {kHf2, kHf3}},
                      CutCase{"SavedThenCorrected", true, false, {kHf1, kCorrected, kHf3}},
                      CutCase{"SavedThenDeleted", true, true, {kHf2, kHf3}}),
    [](const auto& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace kestavola::testing

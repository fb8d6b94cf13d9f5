// When the recovery journal cannot keep the contacts, the main window says so
// until a write succeeds again, and logging goes on all the same.
#include <QAbstractItemView>
#include <QFileInfo>

#include "file_layers.h"
#include "journal_fixture.h"
#include "log/text.h"
#include "ui/platform/ansi_codec.h"
#include "ui/services/file_io.h"

namespace kestavola::testing {
namespace {

const QString kWarning = "Brak zapisu awaryjnego – zapisz log!";

TEST_F(JournalTest, TheWarningStandsInFreeSpaceAndIsHiddenWhileTheJournalWorks) {
  StartProgram();
  QLabel* label = JournalWarning();
  label->ensurePolished();
  EXPECT_EQ(label->text(), kWarning);
  // The label's place is pinned here, and the overlap loop below checks against it, so moving the
  // label means changing this rectangle.
  EXPECT_EQ(label->geometry(), QRect(16, 372, 300, 16));
  EXPECT_LE(label->fontMetrics().horizontalAdvance(kWarning), label->width()) << "the whole text shows";
  // The CW status line shares the place by design and gives way to the warning.
  for (QWidget* control : program->Form1->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
    if (control != label && control->objectName() != QLatin1String("LabelCw")) {
      // Every direct child of the main window except the label itself and LabelCw must stay clear
      // of the label; a failure names the overlapping control.
      EXPECT_FALSE(control->geometry().intersects(label->geometry())) << control->objectName().toStdString();
    }
  // The label is hidden right after the start and stays hidden through the header and a contact
  // while nothing here makes a journal write fail.
  EXPECT_FALSE(label->isVisible());
  ConfirmThroughHeader(0, "Q1AAA", {});
  Contact("q2bbb", "de");
  EXPECT_FALSE(label->isVisible());
}

// The journal is written before any view is told of a change: a view that
// fails on an Add leaves the contact in the journal as well as in the log.
TEST_F(JournalTest, AViewThatFailsOnAnAddLeavesTheContactInTheJournal) {
  StartProgram();
  ConfirmThroughHeader(0, "Q1AAA", {});
  auto* list = program->Form1->findChild<QAbstractItemView*>();
  ASSERT_NE(list, nullptr);
  // The handler throws once the list has taken the new row, so the Add has already reached the log
  // when the view fails, which is why the count below is 1.
  QObject::connect(list->model(), &QAbstractItemModel::rowsInserted, list,
                   [] { throw IoError(ToAnsi(QStringLiteral("Widok listy zawiódł"))); });
  // The files layer comes in after the header, so files.written holds only what this Add wrote to
  // the journal: the new line alone, appended.
  FailingFiles files;
  const FileSystemOverride layer(files);
  Contact("q2bbb", "de");
  ASSERT_EQ(program->log.Count(), 1u);
  EXPECT_EQ(files.written[SystemPath(JournalPath())], kTypedQ2bbb);
  EXPECT_EQ(Journal(), HfHeader("Q1AAA", "Grupa I", {}) + kTypedQ2bbb);
  EXPECT_EQ(Boxes(), std::vector<AskedBox>{FailureBox("Widok listy zawiódł")}) << "the failure reaches the operator";
}

// The first three causes inject an errno at one file step on journal.cbr through FailingFiles; the
// last two change the real folders on disk.
enum class Cause { FullDisk, FailingSync, FailingRename, FolderCannotBeMade, FolderInItsPlace };

struct UnprotectedCase {
  const char* name;
  Cause cause;
};

// gtest prints each case by its name rather than by its bytes.
void PrintTo(const UnprotectedCase& c, std::ostream* os) { *os << c.name; }

class UnprotectedTest : public JournalTest, public ::testing::WithParamInterface<UnprotectedCase> {};

TEST_P(UnprotectedTest, TheMainWindowWarnsUntilAJournalWriteSucceedsAndLoggingGoesOn) {
  const Cause cause = GetParam().cause;
  FailingFiles files;
  const FileSystemOverride layer(files);
  // The parent of the journal's folder; FolderCannotBeMade replaces it with a plain file.
  const QString parent = QFileInfo(Folder()).path();
  switch (cause) {
    case Cause::FullDisk:
      files.failure = {FileStep::Write, ENOSPC, "journal.cbr"};
      break;
    case Cause::FailingSync:
      files.failure = {FileStep::Sync, EIO, "journal.cbr"};
      break;
    case Cause::FailingRename:
      files.failure = {FileStep::Rename, EIO, "journal.cbr"};
      break;
    case Cause::FolderCannotBeMade:  // a file where the folder's parent should be
      ASSERT_TRUE(QDir(parent).removeRecursively());
      // The grandparent is made again so that WriteBytes can put a plain file at the parent's
      // path.
      ASSERT_TRUE(QDir().mkpath(QFileInfo(parent).path()));
      WriteBytes(parent, "not a folder");
      break;
    case Cause::FolderInItsPlace:
      ASSERT_TRUE(QDir().mkpath(JournalPath() + "/x"));
      break;
  }
  StartProgram();
  // Only a folder that cannot be made is known at start-up; the other causes appear only when the
  // first contact is written.
  EXPECT_EQ(JournalWarning()->isVisible(), cause == Cause::FolderCannotBeMade) << "known from the start";
  ConfirmThroughHeader(0, "Q1AAA", {});
  Contact("q2bbb", "de");
  EXPECT_TRUE(JournalWarning()->isVisible());
  EXPECT_EQ(Log().Count(), 1u);
  EXPECT_TRUE(Boxes().empty()) << "nothing stops the operator";

  // Clearing the failure, removing the file standing for the parent and removing the folder at the
  // journal's path undo every cause, so the next write can succeed.
  files.failure.reset();
  QFile::remove(parent);
  QDir(JournalPath()).removeRecursively();
  Contact("q3ccc", "fgh");
  EXPECT_FALSE(JournalWarning()->isVisible());
  // The journal also holds q2bbb, whose write failed, so the first write that succeeds rewrites
  // the whole journal instead of appending.
  EXPECT_EQ(Journal(), HfHeader("Q1AAA", "Grupa I", {}) + kTypedQ2bbb + kTypedQ3ccc) << "written whole";
  EXPECT_TRUE(Boxes().empty());
}

// The last argument names each instance after its case, as PrintTo does for messages.
INSTANTIATE_TEST_SUITE_P(Causes, UnprotectedTest,
                         ::testing::Values(UnprotectedCase{"FullDisk", Cause::FullDisk},
                                           UnprotectedCase{"FailingSync", Cause::FailingSync},
                                           UnprotectedCase{"FailingRename", Cause::FailingRename},
                                           UnprotectedCase{"FolderCannotBeMade", Cause::FolderCannotBeMade},
                                           UnprotectedCase{"FolderInItsPlace", Cause::FolderInItsPlace}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(JournalTest, AFailedAppendIsWarnedOfAndTheNextAddWritesTheJournalWhole) {
  FailingFiles files;
  const FileSystemOverride layer(files);
  StartProgram();
  ConfirmThroughHeader(0, "Q1AAA", {});
  Contact("q2bbb", "de");
  const std::string header = HfHeader("Q1AAA", "Grupa I", {});
  // The disk fills up while the second contact is appended.
  files.failure = {FileStep::Write, ENOSPC, "journal.cbr"};
  Contact("q3ccc", "fgh");
  EXPECT_TRUE(JournalWarning()->isVisible());
  // The contact whose append failed still counts in the log.
  EXPECT_EQ(Log().Count(), 2u);
  files.failure.reset();
  Contact("q4ddd", "ab");
  EXPECT_FALSE(JournalWarning()->isVisible());
  // The q3ccc line appears even though its append failed, because the q4ddd write put the journal
  // down whole.
  EXPECT_EQ(Journal(), header + kTypedQ2bbb + kTypedQ3ccc +
                           "QSO:  3500 PH 2024-03-05 0400 Q1AAA         59     GD Q4DDD         59     AB \r\n");
}

}  // namespace
}  // namespace kestavola::testing

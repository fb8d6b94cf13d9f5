// Which kept journals stay: the newest 20 by the order they were set aside,
// whatever time their names carry (a wrong clock, a copy that kept its time),
// and never the one just set aside. Each run ends killed with its log unsaved
// and the next start is answered No.
#include <QFile>

#include "file_layers.h"
#include "journal_fixture.h"

namespace kestavola::testing {
namespace {

QString Kept(int day) { return QString("journal-2025-01-%1-1200.cbr").arg(day, 2, 10, QChar('0')); }

QStringList KeptDays(int first, int last) {
  QStringList names;
  for (int day = first; day <= last; ++day) names << Kept(day);
  return names;
}

const std::string kUnsavedJournal = HfHeader("Q1AAA", "Grupa I", {}) + kTypedQ2bbb;

struct EndedRun {
  QDateTime lastWritten;  // UTC
  QString setAsideAs;
};

struct KeptCase {
  const char* name;
  std::vector<QStringList> setAside;  // in this order, each at a later time
  std::vector<EndedRun> runs;
  QStringList removed;
};

void PrintTo(const KeptCase& c, std::ostream* os) { *os << c.name; }

class KeptJournalsTest : public JournalTest, public ::testing::WithParamInterface<KeptCase> {};

TEST_P(KeptJournalsTest, TheNewestTwentyBySettingAsideStay) {
  const KeptCase& c = GetParam();
  QStringList all;
  for (const QStringList& group : c.setAside) {
    WriteNamed(group);
    NextChangeTime(Folder());
    all << group;
  }
  FailingFiles files;
  const FileSystemOverride layer(files);
  for (const EndedRun& run : c.runs) {
    Crash();
    WriteJournal(kUnsavedJournal);
    Touch(JournalPath(), run.lastWritten);
    platform.boxAnswers = {MsgResult::No};
    StartAgain();
    ASSERT_EQ(Boxes(), std::vector<AskedBox>{RestoreBox(1)});
    EXPECT_EQ(ReadBytes(Folder() + "/" + run.setAsideAs), kUnsavedJournal) << "just set aside";
    NextChangeTime(Folder());
  }

  for (const QString& name : all) {
    if (c.removed.contains(name))
      EXPECT_FALSE(QFile::exists(Folder() + "/" + name)) << name.toStdString();
    else
      EXPECT_EQ(ReadBytes(Folder() + "/" + name), name.toStdString());
  }
  for (const EndedRun& run : c.runs) EXPECT_EQ(ReadBytes(Folder() + "/" + run.setAsideAs), kUnsavedJournal);
  EXPECT_EQ(SetAside().size(), 20u);
}

const EndedRun kNewer{QDateTime(QDate(2026, 12, 17), QTime(4, 12), Qt::UTC), "journal-2026-12-17-0412.cbr"};
const EndedRun kOlder{QDateTime(QDate(2024, 6, 1), QTime(10, 0), Qt::UTC), "journal-2024-06-01-1000.cbr"};

INSTANTIATE_TEST_SUITE_P(
    Cases, KeptJournalsTest,
    ::testing::Values(
        KeptCase{"NewerThanAllKept", {KeptDays(1, 20)}, {kNewer}, {Kept(1)}},
        KeptCase{"OlderThanAllKept", {KeptDays(1, 20)}, {kOlder}, {Kept(1)}},
        KeptCase{"AnOlderOneThenANewerOne", {KeptDays(1, 20)}, {kOlder, kNewer}, {Kept(1), Kept(2)}},
        KeptCase{"KeptInAnotherOrder", {KeptDays(11, 20), KeptDays(1, 10)}, {kNewer}, {Kept(11)}}),
    [](const auto& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace kestavola::testing

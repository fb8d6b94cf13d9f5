// The recovery journal: what it holds while the operator works, when it is
// clean, the restore at the next start, and the journals kept aside.
#include <QDateTime>
#include <QFile>
#include <QPushButton>

#include "file_layers.h"
#include "ui/services/file_io.h"
#include "journal_fixture.h"

namespace kestavola::testing {
namespace {

// A journal as a run left it after two contacts, before any save.
const std::string kJournalHeader =
    "START-OF-LOG: 2.0\r\n"
    "CONTEST : KESTAVOLA\r\n"
    "CALLSIGN: Q1AAA/P\r\n"
    "LOCATOR : \r\n"
    "CATEGORY: Grupa I\r\n"
    "PROVINCE: GD\r\n"
    "CLAIMED-SCORE: 0\r\n"
    "NAME    : J\xF3zef B\xB9k\r\n"
    "E-MAIL  : \r\n"
    "ADDRESS : ul. D\xB3uga 5\r\n"
    "ADDRESS : \r\n"
    "ADDRESS : \r\n"
    "SOAPBOX: 73\r\n"
    "SOAPBOX: Plik utworzony programem \"Kestavola\"\r\n";
// A dirty journal: the header and two contacts, each ending in CRLF, with no end line; the tests
// below expect RestoreBox(2) for it.
const std::string kDirtyJournal = kJournalHeader + kHfQso1 + "\r\n" + kHfQso2 + "\r\n";
const std::string kTypedQ4ddd =
    "QSO:  3500 PH 2024-03-05 0400 Q1AAA         59     GD Q4DDD         59     AB \r\n";

// The question Koniec asks when the log is unsaved; seeing it after a restore shows that the
// restored log counts as unsaved.
const QString kKoniecQuestion = "Plik Cabrillo nie został zapisany!\nZapisać?";

TEST_F(JournalTest, HoldsTheHeaderThenEachContactAsAddedAndAfterASaveTheSavedFile) {
  StartProgram();
  ConfirmThroughHeader(0, "Q1AAA", {"73"});
  const std::string header = HfHeader("Q1AAA", "Grupa I", {"73"});
  EXPECT_EQ(Journal(), header);
  Contact("q2bbb", "de");
  EXPECT_EQ(Journal(), header + kTypedQ2bbb);
  Contact("q3ccc", "fgh");
  EXPECT_EQ(Journal(), header + kTypedQ2bbb + kTypedQ3ccc);

  // Only the first save runs under the files layer, so files.written shows what that save alone
  // wrote to the journal.
  FailingFiles files;
  {
    const FileSystemOverride layer(files);
    platform.dialogAnswers.push_back(Path("log.cbr"));
    ClickSave();
  }
  EXPECT_EQ(ReadBytes(Path("log.cbr")), header + kTypedQ2bbb + kTypedQ3ccc + kEndOfLog);
  // Once saved, the journal is byte for byte the saved file, end line included.
  EXPECT_EQ(Journal(), ReadBytes(Path("log.cbr"))) << "clean, it is the saved file itself";
  // The save only appended the end line to the journal and did not rewrite the header or the
  // contacts.
  EXPECT_EQ(files.written[SystemPath(JournalPath())], kEndOfLog) << "the log was written a second time";

  // The next contact takes the end line off again.
  Contact("q4ddd", "ab");
  // The end line is gone and q4ddd follows q3ccc directly.
  EXPECT_EQ(Journal(), header + kTypedQ2bbb + kTypedQ3ccc + kTypedQ4ddd);

  // A header changed since the journal was written: the saved file whole.
  Header("Edit2")->setText("Jan Nowak");
  platform.dialogAnswers.push_back(Path("again.cbr"));
  ClickSave();
  const std::string again = ReadBytes(Path("again.cbr"));
  EXPECT_NE(again.find("\r\nNAME    : Jan Nowak\r\n"), std::string::npos);
  EXPECT_EQ(Journal(), again);
}

// How the run ends: not at all, as in a crash, by Koniec (Button5), or by closing the main window.
enum class Leave { Not, Koniec, CloseBox };

struct LeavingCase {
  const char* name;
  bool saveFirst;
  Leave leave;
  // Answers to the message boxes, taken in order, beginning with the save question asked on
  // leaving.
  std::vector<MsgResult> answers;
  // std::nullopt cancels the file dialog.
  std::vector<std::optional<QString>> dialogs;  // file names in the test's folder
  // Whether the journal is left without its end line and so offered at the next start.
  bool dirty;
};

void PrintTo(const LeavingCase& c, std::ostream* os) { *os << c.name; }

class LeavingJournalTest : public JournalTest, public ::testing::WithParamInterface<LeavingCase> {};

TEST_P(LeavingJournalTest, OnlyARunThatEndedWithTheLogUnsavedIsOfferedAgain) {
  const LeavingCase& c = GetParam();
  StartProgram();
  ConfirmThroughHeader(1, "Q1AAA", {});
  Contact("q2bbb", "de");
  Contact("q3ccc", "fgh");
  if (c.saveFirst) {
    platform.dialogAnswers.push_back(Path("log.cbr"));
    ClickSave();
  }
  // Both queues are filled before leaving so that the leave path finds its question and file
  // dialog already answered.
  platform.boxAnswers.assign(c.answers.begin(), c.answers.end());
  for (const std::optional<QString>& name : c.dialogs)
    platform.dialogAnswers.push_back(name ? std::optional<QString>(Path(*name)) : std::nullopt);
  if (c.leave == Leave::CloseBox) program->Form1->close();
  if (c.leave == Leave::Koniec) Click(Find<QPushButton>(program->Form1, "Button5"));

  const std::string log = HfHeader("Q1AAA", "Grupa II", {}) + kTypedQ2bbb + kTypedQ3ccc;
  // Category index 1 gives Grupa II. A clean journal is the log plus kEndOfLog; a dirty one lacks
  // only the end line.
  EXPECT_EQ(Journal(), c.dirty ? log : log + kEndOfLog) << "a clean journal still holds the log";

  Crash();
  if (c.dirty) platform.boxAnswers = {MsgResult::No};
  StartAgain();
  EXPECT_EQ(Boxes(), c.dirty ? std::vector<AskedBox>{RestoreBox(2)} : std::vector<AskedBox>{});
}

// Answering No to the save question still leaves a clean journal, as KoniecNo and CloseNo show;
// only a cancelled file dialog or a run never left stays dirty.
INSTANTIATE_TEST_SUITE_P(
    Cases, LeavingJournalTest,
    ::testing::Values(
        LeavingCase{"SavedThenKoniec", true, Leave::Koniec, {}, {}, false},
        LeavingCase{"KoniecNo", false, Leave::Koniec, {MsgResult::No}, {}, false},
        LeavingCase{"CloseNo", false, Leave::CloseBox, {MsgResult::No}, {}, false},
        LeavingCase{"KoniecYesSaved", false, Leave::Koniec, {MsgResult::Yes}, {"end.cbr"}, false},
        LeavingCase{"KoniecYesThenCancel", false, Leave::Koniec, {MsgResult::Yes}, {std::nullopt}, true},
        LeavingCase{"CloseYesThenCancel", false, Leave::CloseBox, {MsgResult::Yes}, {std::nullopt}, true},
        LeavingCase{"SavedThenCrashed", true, Leave::Not, {}, {}, false},
        LeavingCase{"NeverLeft", false, Leave::Not, {}, {}, true}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(JournalTest, YesRestoresTheLogAsALoadWouldAndLeavesItUnsaved) {
  StartProgram();
  ConfirmThroughHeader(3, "Q1AAA", {"73 i żółw"});  // Grupa IV, on VHF
  Contact("q2bbb", "007 ab12cd");
  Contact("q3ccc", "012ko02md");
  // The log's lines are taken before the crash so the restore can be compared against them.
  const std::vector<std::string> lines = Log().Lines();
  ASSERT_EQ(lines.size(), 2u);
  const std::string journal = Journal();
  Crash();

  platform.boxAnswers = {MsgResult::Yes};
  StartAgain();
  EXPECT_EQ(Boxes(), std::vector<AskedBox>{RestoreBox(2)});

  EXPECT_EQ(Log().Lines(), lines);
  const SharedState& state = program->state;
  EXPECT_TRUE(state.HeaderDone);
  EXPECT_TRUE(state.LogUnsaved);
  EXPECT_EQ(state.Category, "Grupa IV");
  EXPECT_EQ(Header("Edit2")->text(), "Józef Bąk");
  EXPECT_EQ(Header("Edit10")->text(), "JO94AA");
  EXPECT_EQ(Memo()->toPlainText(), "73 i żółw");
  // Two contacts were logged, so the restored serial field shows 3, the next one.
  EXPECT_EQ(Main("Edit8")->text(), "3") << "the serial number goes on";
  EXPECT_TRUE(Main("Edit1")->isReadOnly());
  // The journal put down after the restore is identical to the one left by the crash.
  EXPECT_EQ(Journal(), journal) << "the restored log is journalled again";

  Contact("q4ddd", "003jo94aa");
  // Line(2) is the third contact, zero-based; it is appended with CRLF to the restored journal.
  EXPECT_EQ(Journal(), journal + std::string(Log().Line(2)) + "\r\n");
  platform.boxAnswers = {MsgResult::No};
  Click(Find<QPushButton>(program->Form1, "Button5"));
  // Koniec asks the save question, so the restored log is treated as unsaved.
  EXPECT_EQ(Boxes(), (std::vector<AskedBox>{RestoreBox(2), QuestionBox(kKoniecQuestion)}));
}

TEST_F(JournalTest, ALastLineWithoutItsLineEndIsNotRestored) {
  const std::string kQso3 = "QSO:  7000 CW 2024-05-13 0514 Q1AAA/P       599    GD Q4DDD         599    AB ";
  // Three endings without a full CRLF: a line cut after 20 characters, a whole line ending in CR
  // only, and four NUL bytes; each must be dropped.
  for (const std::string& cut : {kQso3.substr(0, 20), kQso3 + "\r", std::string("\0\0\0\0", 4)}) {
    // A failure names the cut that caused it.
    SCOPED_TRACE(::testing::PrintToString(cut));
    Crash();
    WriteJournal(kDirtyJournal + cut);
    platform.boxAnswers = {MsgResult::Yes};
    StartAgain();
    EXPECT_EQ(Boxes(), std::vector<AskedBox>{RestoreBox(2)});
    EXPECT_EQ(Log().Lines(), (std::vector<std::string>{kHfQso1, kHfQso2}));
    // The journal put down after the restore no longer holds the cut tail.
    EXPECT_EQ(Journal(), kDirtyJournal) << "journalled anew without the cut line";
  }
}

TEST_F(JournalTest, NoKeepsEveryJournalUnderANameOfItsOwnAndNeverReplacesOne) {
  ASSERT_TRUE(QDir().mkpath(Folder()));
  // A file already using the journal- prefix that must come through every run unchanged.
  WriteBytes(Folder() + "/journal-previous.cbr", "an older backup");
  // All three journals get the same modification time, so their names collide and the naming must
  // step past each taken name.
  const QDateTime written(QDate(2026, 12, 17), QTime(4, 12, 33), Qt::UTC);
  // Three runs that ended unsaved within the same second, each answered No.
  const std::string journals[] = {kJournalHeader + kHfQso1 + "\r\n", kDirtyJournal,
                                  kDirtyJournal + kHfQso1 + "\r\n"};
  for (int run = 0; run < 3; ++run) {
    Crash();
    WriteJournal(journals[run]);
    Touch(JournalPath(), written);
    platform.boxAnswers = {MsgResult::No};
    StartAgain();
    EXPECT_EQ(Boxes(), std::vector<AskedBox>{RestoreBox(run + 1)});
    EXPECT_EQ(Log().Count(), 0u);
    EXPECT_FALSE(program->state.HeaderDone || program->state.LogUnsaved);
    // After No the journal is moved aside, so none remains at its path.
    EXPECT_FALSE(QFile::exists(JournalPath()));
  }
  // The first run takes the minute-level name (0412); the second finds it taken and adds the
  // seconds (041233); the third adds the counter -2.
  EXPECT_EQ(ReadBytes(Folder() + "/journal-2026-12-17-0412.cbr"), journals[0]);
  EXPECT_EQ(ReadBytes(Folder() + "/journal-2026-12-17-041233.cbr"), journals[1]);
  EXPECT_EQ(ReadBytes(Folder() + "/journal-2026-12-17-041233-2.cbr"), journals[2]);
  EXPECT_EQ(ReadBytes(Folder() + "/journal-previous.cbr"), "an older backup");

  ConfirmThroughHeader(0, "Q1AAA", {});
  Contact("q2bbb", "de");
  Crash();
  platform.boxAnswers = {MsgResult::No};
  StartAgain();
  EXPECT_EQ(Boxes(), std::vector<AskedBox>{RestoreBox(1)}) << "the new run's journal only";
  // Five entries: three from the loop, one from the run just ended, and the older backup.
  EXPECT_EQ(SetAside().size(), 5u) << "four of this program's runs and the older backup";
}

TEST_F(JournalTest, OfTheJournalsKeptAsideTheNewestTwentyStayAndNoOtherFileIsTouched) {
  // Near misses that must be left alone: names not matching the date pattern, the minute field
  // with five digits, another extension and another prefix.
  const QStringList others = {"journal-previous.cbr", "journal-notes.cbr", "journal-2025-01-01-12000.cbr",
                              "journal-2025-01-01-1200.txt", "log-2025-01-01-1200.cbr"};
  WriteNamed(others);
  // Set aside in this order: two, then three names of one file (set aside at
  // one time, as when copied back together), then eighteen.
  const QStringList first = {"journal-2025-01-01-1200.cbr", "journal-2025-01-02-1200.cbr"};
  const QStringList atOnce = {"journal-2025-01-03-120030-2.cbr", "journal-2025-01-03-120030.cbr",
                              "journal-2025-01-03-1200.cbr"};
  QStringList later;
  // Days 04 to 21, zero-padded: eighteen names.
  for (int day = 4; day <= 21; ++day) later << QString("journal-2025-01-%1-1200.cbr").arg(day, 2, 10, QChar('0'));
  WriteNamed(first);
  WriteBytes(Folder() + "/" + atOnce[0], "one file");
  for (const QString& name : {atOnce[1], atOnce[2]})
    ASSERT_TRUE(HardLink(Folder() + "/" + atOnce[0], Folder() + "/" + name));
  WriteNamed(later);
  WriteJournal(kDirtyJournal);
  Touch(JournalPath(), QDateTime(QDate(2026, 12, 17), QTime(4, 12), Qt::UTC));
  platform.boxAnswers = {MsgResult::No};
  StartProgram();

  // 24 of the kind: of the 23 set aside before, the oldest four go; of the
  // names set aside at one time, by minute, then second, then counter.
  for (const QString& name : first + QStringList{atOnce[2], atOnce[1]})
    EXPECT_FALSE(QFile::exists(Folder() + "/" + name)) << name.toStdString();
  // Of the three names of one file, 1200 and then 120030 are the oldest by name and go; 120030-2
  // stays, and the file is still readable through it.
  EXPECT_EQ(ReadBytes(Folder() + "/" + atOnce[0]), "one file");
  for (const QString& name : later + others) EXPECT_EQ(ReadBytes(Folder() + "/" + name), name.toStdString());
  // This start's journal was set aside under the minute name taken from its Touch time.
  EXPECT_EQ(ReadBytes(Folder() + "/journal-2026-12-17-0412.cbr"), kDirtyJournal);
  // The 20 kept journals plus three of the other files that SetAside also counts.
  EXPECT_EQ(SetAside().size(), 20u + 3u) << "three other files begin and end alike";
}

struct DamagedCase {
  const char* name;
  std::string bytes;
  bool folder = false;  // a folder stands where the journal should be
};

void PrintTo(const DamagedCase& c, std::ostream* os) { *os << c.name; }

class DamagedJournalTest : public JournalTest, public ::testing::WithParamInterface<DamagedCase> {};

TEST_P(DamagedJournalTest, NeverStopsTheStartNorChangesWhatTheOperatorSees) {
  const DamagedCase& c = GetParam();
  // A folder at the journal's path leaves nothing to read and makes every journal write fail.
  if (c.folder)
    ASSERT_TRUE(QDir().mkpath(JournalPath() + "/x"));
  else
    WriteJournal(c.bytes);
  StartProgram();
  EXPECT_TRUE(program->Form1->isVisible());
  EXPECT_EQ(Log().Count(), 0u);
  // No damaged journal is restored and no header is taken from it.
  EXPECT_FALSE(program->state.HeaderDone);

  ConfirmThroughHeader(0, "Q1AAA", {});
  Contact("q2bbb", "de");
  EXPECT_EQ(Log().Count(), 1u);
  EXPECT_EQ(Boxes(), std::vector<AskedBox>{}) << "nothing asked, nothing reported";
  // Only the folder case keeps the journal from being written, so only there does the warning
  // show.
  EXPECT_EQ(JournalWarning()->isVisible(), c.folder) << "only a journal that cannot be written is warned of";
  if (!c.folder) {
    // Whatever was there before is replaced by the new run's journal.
    EXPECT_EQ(Journal(), HfHeader("Q1AAA", "Grupa I", {}) + kTypedQ2bbb);
  }
}

// Clean ends with END-OF-LOG and is not offered; none of these cases brings up a restore question.
INSTANTIATE_TEST_SUITE_P(
    Journals, DamagedJournalTest,
    ::testing::Values(DamagedCase{"Empty", ""},
                      DamagedCase{"Binary", std::string("\0\x1A\xFF\r\nQSO\0:\x1A", 11)},
                      DamagedCase{"HeaderOnly", kJournalHeader},
                      DamagedCase{"LinesEndInLfOnly", "START-OF-LOG: 2.0\n" + kHfQso1 + "\n" + kHfQso2 + "\n"},
                      DamagedCase{"Clean", kDirtyJournal + "END-OF-LOG:\r\n"},
                      DamagedCase{"AFolder", "", true}),
    [](const auto& param) { return std::string(param.param.name); });

// What the load takes from the last contact is a convenience: a time it
// cannot read does not stop the restore.
TEST_F(JournalTest, ALastContactWhoseTimeCannotBeReadIsRestoredAllTheSame) {
  // The time field 05x2 is not all digits.
  const std::string odd = "QSO:  3500 PH 2024-05-13 05x2 Q1AAA/P       59     GD Q2BBB         57     DE ";
  WriteJournal(kJournalHeader + kHfQso1 + "\r\n" + odd + "\r\n");
  platform.boxAnswers = {MsgResult::Yes};
  StartProgram();
  EXPECT_EQ(Boxes(), std::vector<AskedBox>{RestoreBox(2)});
  EXPECT_EQ(Log().Lines(), (std::vector<std::string>{kHfQso1, odd}));
  EXPECT_TRUE(program->state.HeaderDone && program->state.LogUnsaved);
  // A journal taken back by Yes is not set aside.
  EXPECT_TRUE(SetAside().empty());
}

TEST_F(JournalTest, AJournalLostDuringTheRunIsWrittenWholeAtTheNextAdd) {
  StartProgram();
  ConfirmThroughHeader(0, "Q1AAA", {});
  Contact("q2bbb", "de");
  // The journal disappears between two Adds.
  ASSERT_TRUE(QFile::remove(JournalPath()));
  Contact("q3ccc", "fgh");
  EXPECT_EQ(Journal(), HfHeader("Q1AAA", "Grupa I", {}) + kTypedQ2bbb + kTypedQ3ccc);
}

TEST_F(JournalTest, ASecondRunningCopySaysItKeepsNoJournalAndLeavesTheFirstOnesAlone) {
  StartProgram();
  ConfirmThroughHeader(0, "Q1AAA", {});
  Contact("q2bbb", "de");
  const std::string first = Journal();

  // The first program stays alive while the second starts, so the two run at the same time.
  std::unique_ptr<Program> firstProgram = std::move(program);
  program = std::make_unique<Program>(platform);
  StartProgram();
  EXPECT_EQ(Boxes(), std::vector<AskedBox>{NoticeBox(
                         "Kestavola jest już uruchomiona.\nTa kopia nie prowadzi zapisu awaryjnego.")})
      << "the first program's log is not offered";
  // The second copy shows the warning from its start, without ever trying a write.
  EXPECT_TRUE(JournalWarning()->isVisible());

  ConfirmThroughHeader(1, "Q9ZZZ", {});
  Contact("q5eee", "ab");
  EXPECT_EQ(Log().Count(), 1u) << "logging goes on";
  EXPECT_EQ(Boxes().size(), 1u);
  EXPECT_TRUE(JournalWarning()->isVisible());
  // The second copy's header and contact leave the first program's journal unchanged.
  EXPECT_EQ(Journal(), first);

  program = std::move(firstProgram);
  // Back in the first program, its journal still works, so its warning stays hidden.
  EXPECT_FALSE(JournalWarning()->isVisible());
  Contact("q3ccc", "fgh");
  // The first program goes on appending to its own journal.
  EXPECT_EQ(Journal(), first + kTypedQ3ccc);
}

}  // namespace
}  // namespace kestavola::testing

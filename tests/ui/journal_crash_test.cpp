// A real crash: a child process logs contacts through the real windows and is
// killed (SIGKILL, or TerminateProcess on Windows); the next start finds them in its journal.
#include <QFile>
#include <QProcess>

#include "journal_fixture.h"

namespace kestavola::testing {
namespace {

// What the child logs (own call Q1AAA, region GD, on 2024-03-05): 80 m SSB,
// a minute later with Polish letters in the exchange, 40 m CW, 40 m SSB.
const std::vector<std::string> kChildContacts = {
    "QSO:  3500 PH 2024-03-05 0400 Q1AAA         59     GD Q2BBB         59     DE ",
    "QSO:  3500 PH 2024-03-05 0401 Q1AAA         59     GD Q3CCC/P       59    \xA3\xD3" "D ",
    "QSO:  7000 CW 2024-03-05 0401 Q1AAA         599    GD Q2BBB         599    DE ",
    "QSO:  7000 PH 2024-03-05 0401 Q1AAA         59     GD Q4DDD         59     AB ",
};

// The header of the child's log (Windows-1250: \xF3 ó, \xB9 ą, \xB3 ł).
const std::string kChildHeader =
    "START-OF-LOG: 2.0\r\nCONTEST : KESTAVOLA\r\nCALLSIGN: Q1AAA\r\nLOCATOR : \r\nCATEGORY: Grupa I\r\n"
    "PROVINCE: GD\r\nCLAIMED-SCORE: 0\r\nNAME    : J\xF3zef B\xB9k\r\nE-MAIL  : \r\n"
    "ADDRESS : ul. D\xB3uga 5\r\nADDRESS : \r\nADDRESS : \r\n"
    "SOAPBOX: Plik utworzony programem \"Kestavola\"\r\n";

class JournalCrashTest : public JournalTest {
 protected:
  // Starts the child in this test's application-data folder, waits until it
  // has logged everything and kills it. Returns the lines its list held.
  // step: "edit" or "delete" has the child correct or delete its third contact.
  std::vector<std::string> RunAndKill(const QString& step = {}) {
    QProcess child;
    child.setProgram(QStringLiteral(KESTAVOLA_CRASH_DRIVER));
    if (!step.isEmpty()) child.setArguments({step});
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start();
    if (!child.waitForStarted(10000)) {
      ADD_FAILURE() << "the child did not start";
      return {};
    }
    QByteArray out;
    while (!out.contains("READY\n") && child.waitForReadyRead(30000)) out += child.readAllStandardOutput();
    EXPECT_TRUE(out.endsWith("READY\n")) << out.toStdString();
    child.kill();
    EXPECT_TRUE(child.waitForFinished(10000));
    EXPECT_EQ(child.exitStatus(), QProcess::CrashExit);

    std::vector<std::string> lines;
    for (const QByteArray& line : out.split('\n'))
      if (line.startsWith("QSO:")) lines.emplace_back(line.constData(), static_cast<std::size_t>(line.size()));
    return lines;
  }
};

TEST_F(JournalCrashTest, YesBringsBackEveryContactOfTheKilledRunByteForByte) {
  EXPECT_EQ(RunAndKill(), kChildContacts);
  platform.boxAnswers = {MsgResult::Yes};
  StartProgram();
  EXPECT_EQ(Boxes(), std::vector<AskedBox>{RestoreBox(4)});
  EXPECT_EQ(Log().Lines(), kChildContacts);
  EXPECT_TRUE(program->state.LogUnsaved);
  EXPECT_EQ(program->state.Category, "Grupa I");
  EXPECT_EQ(Header("Edit2")->text(), "Józef Bąk");
  EXPECT_EQ(Header("Edit4")->text(), "ul. Długa 5");
  EXPECT_EQ(Main("Edit1")->text(), "Q1AAA");
}

TEST_F(JournalCrashTest, NoStartsEmptyAndKeepsTheKilledRunsJournal) {
  EXPECT_EQ(RunAndKill(), kChildContacts);
  const std::string journal = Journal();
  platform.boxAnswers = {MsgResult::No};
  StartProgram();
  EXPECT_EQ(Boxes(), std::vector<AskedBox>{RestoreBox(4)});
  EXPECT_EQ(Log().Count(), 0u);
  EXPECT_FALSE(program->state.HeaderDone || program->state.LogUnsaved);
  ASSERT_EQ(SetAside().size(), 1u);
  EXPECT_EQ(ReadBytes(Folder() + "/" + SetAside()[0]), journal);
  EXPECT_FALSE(QFile::exists(JournalPath()));
  EXPECT_EQ(journal, kChildHeader + CrLf(kChildContacts)) << "the journal kept aside holds the whole log";
}

struct ChangeCase {
  const char* step;
  std::vector<std::string> restored;
  std::string journal;  // as the kill left it
};

void PrintTo(const ChangeCase& c, std::ostream* os) { *os << c.step; }

class JournalCrashAfterChangeTest : public JournalCrashTest, public ::testing::WithParamInterface<ChangeCase> {};

TEST_P(JournalCrashAfterChangeTest, TheChangedLogComesBackByteForByte) {
  const ChangeCase& c = GetParam();
  EXPECT_EQ(RunAndKill(QString::fromLatin1(c.step)), c.restored);
  EXPECT_EQ(Journal(), kChildHeader + c.journal);
  platform.boxAnswers = {MsgResult::Yes};
  StartProgram();
  EXPECT_EQ(Boxes(), std::vector<AskedBox>{RestoreBox(static_cast<int>(c.restored.size()))});
  EXPECT_EQ(Log().Lines(), c.restored);
  EXPECT_TRUE(program->state.LogUnsaved);
}

// Each line ended in CR LF, as the journal holds them.
std::string JournalLines(const std::vector<std::string>& lines) {
  std::string bytes;
  for (const std::string& line : lines) bytes += line + "\r\n";
  return bytes;
}

const std::string kCorrectedThird = "QSO:  7000 CW 2024-03-05 0401 Q1AAA         599    GD Q2BBC         599    DE ";
const std::string kRemovedThird = "X-QSO:7000 CW 2024-03-05 0401 Q1AAA         599    GD Q2BBB         599    DE ";

INSTANTIATE_TEST_SUITE_P(
    Steps, JournalCrashAfterChangeTest,
    ::testing::Values(
        ChangeCase{"edit",
                   {kChildContacts[0], kChildContacts[1], kCorrectedThird, kChildContacts[3]},
                   JournalLines({kChildContacts[0], kChildContacts[1], kCorrectedThird, kChildContacts[3]})},
        ChangeCase{"delete",
                   {kChildContacts[0], kChildContacts[1], kChildContacts[3]},
                   JournalLines({kChildContacts[0], kChildContacts[1], kRemovedThird, kChildContacts[3]})}),
    [](const auto& param) { return std::string(param.param.step); });

}  // namespace
}  // namespace kestavola::testing

// The built program on the command line: --check and --adif on fixture logs,
// without a display, and the ADIF it writes against the ADIF window's.
#include <sys/stat.h>
#include <unistd.h>

#include <QCheckBox>
#include <QDir>
#include <QProcess>
#include <QProcessEnvironment>
#include <algorithm>

#include "log_files_fixture.h"
#include "ui/windows/adif_window.h"

namespace kestavola::testing {
namespace {

// What a finished run of the program left behind: its exit code, and all it wrote to standard
// output and to standard error, each read as UTF-8.
struct Ended {
  int exitCode;
  QString out;
  QString err;
};

// The program as a shell would start it on a machine without any display: a
// program that opened a window would fail here.
Ended Kestavola(const QStringList& arguments, const QString& configHome = {}) {
  QProcess process;
  // The run inherits the test's own environment; only the config home, when one is given, and the
  // display variables differ from it.
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  // An empty configHome keeps whatever XDG_CONFIG_HOME the test runs with, so only tests that ask
  // for an account of their own get a separate settings folder.
  if (!configHome.isEmpty()) environment.insert("XDG_CONFIG_HOME", configHome);
  // Both display variables go, and xcb is forced rather than left to Qt's choice, so no offscreen
  // or other fallback platform could serve a window and a start that needs one ends abnormally.
  environment.remove("DISPLAY");
  environment.remove("WAYLAND_DISPLAY");
  environment.insert("QT_QPA_PLATFORM", "xcb");
  process.setProcessEnvironment(environment);
  // The program's path comes from the KESTAVOLA_PROGRAM macro, fixed when the test is compiled.
  process.start(QStringLiteral(KESTAVOLA_PROGRAM), arguments);
  // After 60000 ms, one minute, the failure is recorded, but the function still returns what the
  // process left so the test's other checks run.
  if (!process.waitForFinished(60000)) ADD_FAILURE() << "the program did not end";
  // A crash ends with QProcess::CrashExit and fails here even when the exit code read below looks
  // right.
  EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
  // Both streams are read only after the end and kept apart, so a test can demand an empty
  // standard error while checking standard output.
  return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
          QString::fromUtf8(process.readAllStandardError())};
}

// Every line gets CR LF, the last one included: {"a", "b"} gives "a\r\nb\r\n", and an empty list
// gives an empty string.
std::string File(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\r\n";
  return text;
}

// The header lines put before the contacts of the HF logs below; its LOCATOR line holds only a
// blank after the colon.
const std::string kHeader = File({"START-OF-LOG: 2.0", "CONTEST : KESTAVOLA", "CALLSIGN: Q1AAA/P",
                                  "LOCATOR : ", "CATEGORY: Grupa I", "PROVINCE: GD"});
// Month 13, day 45 and the time 25:75 are out of range, and the exchange columns after the
// received report 57 are blank, so this one line draws three findings.
const std::string kFaultyHf = "QSO:  3500 PH 2024-13-45 2575 Q1AAA/P       59     GD Q4DDD         57        ";

class BatchTest : public LogFilesTest {
 protected:
  // Writes the bytes into the test's folder and returns the full path, ready to be passed as an
  // argument.
  QString Fixture(const QString& name, const std::string& bytes) {
    WriteBytes(Path(name), bytes);
    return Path(name);
  }
};

// A clean check is silent on both streams, so its success is told by the exit code alone.
TEST_F(BatchTest, CheckOfACleanLogPrintsNothingAndEndsWithZero) {
  const QString log = Fixture("clean.cbr", kHeader + CrLf({kHfQso1, kHfQso2, "END-OF-LOG:"}));
  const Ended run = Kestavola({"--check", log});
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.err, "");
}

TEST_F(BatchTest, CheckPrintsEachFindingAndEndsWithOne) {
  const QString log =
      Fixture("faulty.cbr", kHeader + CrLf({kHfQso2, kHfQso1, kFaultyHf, kHfQso2, "END-OF-LOG:"}));
  const Ended run = Kestavola({"--check", log});
  EXPECT_EQ(run.exitCode, 1);
  // Each finding is a line of its own, numbered by the contact's place among the QSO lines with
  // header lines not counted, then the contact itself: contact 2 is earlier than contact 1,
  // contact 3 has its three faults in the order date, time, number, and contact 4 repeats contact
  // 1.
  EXPECT_EQ(run.out, QString::fromStdString("2: czas wcześniejszy niż w łączności nr 1: " + kHfQso1 + "\n" +
                                            "3: błędna data: " + kFaultyHf + "\n" +
                                            "3: błędny czas: " + kFaultyHf + "\n" +
                                            "3: brak numeru odebranego: " + kFaultyHf + "\n" +
                                            "4: powtórzona łączność (jak nr 1): " + kHfQso2 + "\n"));
  EXPECT_EQ(run.err, "");
}

TEST_F(BatchTest, CheckOfAVhfLogLooksAtTheSentSerials) {
  // The second contact is kVhfQso1 with the five characters from column 54 replaced by Q4DDD, so
  // only its sent serial still matches contact 1; the file has no START-OF-LOG or END-OF-LOG line.
  const QString log = Fixture("vhf.cbr", CrLf({"CALLSIGN: Q1AAA", "CATEGORY: Grupa IV", kVhfQso1,
                                               kVhfQso1.substr(0, 54) + "Q4DDD" + kVhfQso1.substr(59)}));
  const Ended run = Kestavola({"--check", log});
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_EQ(run.out, QString::fromStdString("2: powtórzony numer nadany (jak nr 1): " +
                                            kVhfQso1.substr(0, 54) + "Q4DDD" + kVhfQso1.substr(59) + "\n"));
}

// A check asked for by name lists a contradicting exchange whatever the
// window's "Podpowiedzi" in the account's settings; a portable call is a
// station of its own.
TEST_F(BatchTest, CheckNamesAContradictingExchangeWhateverTheHints) {
  // Contact 2 carries GX where contact 1 carried DE, as the expected finding shows; contact 3 is
  // Q2BBB/P with yet another exchange and draws no finding.
  const std::string other = "QSO:  7000 PH 2024-05-13 0513 Q1AAA/P       59     GD Q2BBB         57     GX ";
  const std::string portable = "QSO:  3500 PH 2024-05-13 0514 Q1AAA/P       59     GD Q2BBB/P       57     KR ";
  const QString log = Fixture("exchange.cbr", kHeader + CrLf({kHfQso2, other, portable, "END-OF-LOG:"}));
  const struct {
    const char* account;
    const char* settings;  // nullptr: a fresh account
  } accounts[] = {{"fresh", nullptr}, {"hints on", "[hints]\non=true\n"}, {"hints off", "[hints]\non=false\n"}};
  for (const auto& account : accounts) {
    const QString config = Path(QStringLiteral("config-") + account.account);
    // The folder is made even for the fresh account, so the three accounts differ only by the
    // settings file.
    ASSERT_TRUE(QDir().mkpath(config + "/Kestavola"));
    if (account.settings) WriteBytes(config + "/Kestavola/Kestavola.conf", account.settings);
    const Ended run = Kestavola({"--check", log}, config);
    EXPECT_EQ(run.exitCode, 1) << account.account;
    // The same single finding under all three accounts.
    EXPECT_EQ(run.out, QString::fromStdString("2: inna wymiana niż w łączności nr 1 (DE): " + other + "\n"))
        << account.account;
  }
}

// A line of a file whose fields ran past their columns (written by hand or
// by another program) cannot be read back as the Add writes lines: it has a
// reason of its own.
TEST_F(BatchTest, CheckNamesALineNotInItsColumns) {
  // The received call runs straight into the report 579 with no blank; in the next line the
  // received serial 1234 has four digits, so the locator after it starts a column late.
  const std::string longCall = "QSO:144000 CW 2024-05-12 1706 Q1AAA         599    42 "
                               "Q2BBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBB579 008AB12CD ";
  const std::string longExchange = "QSO:144000 CW 2024-05-12 1707 Q1AAA         599    43 Q4DDD         579 1234KO02MD ";
  const QString log = Fixture("columns.cbr", CrLf({"CALLSIGN: Q1AAA", "CATEGORY: Grupa IV", kVhfQso1, longCall,
                                                   longExchange}));
  const Ended run = Kestavola({"--check", log});
  EXPECT_EQ(run.exitCode, 1);
  // Each line draws only the columns finding, none about its call, report or exchange.
  EXPECT_EQ(run.out, QString::fromStdString("2: pola poza swoimi kolumnami: " + longCall + "\n" +
                                            "3: pola poza swoimi kolumnami: " + longExchange + "\n"));
  EXPECT_EQ(run.err, "");
}

struct Refusal {
  const char* name;
  QStringList arguments;  // names of files in the test's folder
  // File names are written bare and made into full paths by the test; for a wrong use this is the
  // whole of standard error.
  QString reason;         // how standard error begins, file names made whole
  // The count of newlines on standard error: a wrong use adds the line pointing to --help, hence
  // 2.
  int lines = 1;          // a wrong use also names --help
};

// Lets gtest show a failing parameter by its case name.
void PrintTo(const Refusal& c, std::ostream* os) { *os << c.name; }

class BatchRefusalTest : public BatchTest, public ::testing::WithParamInterface<Refusal> {};

// Exit code 2, the reason on standard error, nothing on standard output and
// no ADIF file.
TEST_P(BatchRefusalTest, EndsWithTwoAndTheReason) {
#ifdef _WIN32
  GTEST_SKIP() << "its folder holds POSIX special files (a named pipe, symbolic links)";
#else
  const Refusal& c = GetParam();
  Fixture("log.cbr", kHeader + CrLf({kHfQso1}));
  Fixture("text.txt", "Lista zakupów\r\nchleb\r\n");
  Fixture("empty.cbr", "");
  // Other names of the log, a pipe, a socket's name and a loop of links.
  const QByteArray log = QFile::encodeName(Path("log.cbr"));
  // The symbolic link holds the absolute path of the log, while the two loop links hold bare names
  // that resolve to each other within the folder.
  ASSERT_EQ(::symlink(log.constData(), QFile::encodeName(Path("link.cbr")).constData()), 0);
  ASSERT_EQ(::link(log.constData(), QFile::encodeName(Path("hard.cbr")).constData()), 0);
  ASSERT_EQ(::mkfifo(QFile::encodeName(Path("pipe.cbr")).constData(), 0666), 0);
  ASSERT_EQ(::mkfifo(QFile::encodeName(Path("pipe.adi")).constData(), 0666), 0);
  ASSERT_EQ(::symlink("loop2.cbr", QFile::encodeName(Path("loop1.cbr")).constData()), 0);
  ASSERT_EQ(::symlink("loop1.cbr", QFile::encodeName(Path("loop2.cbr")).constData()), 0);
  // The folder's listing before the run, with System so the pipes and links are counted too.
  const QStringList entries = QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::System);
  QStringList arguments;
  QString reason = c.reason;
  QStringList files;  // each name once, the longest first, so "log.cbr" is not found in "./log.cbr"
  for (const QString& argument : c.arguments) {
    // Options, bare words and absolute paths such as "/proc/kestavola-test.adi" pass as they
    // stand; any other name, "no/out.adi" included, is taken as a name in the test's folder.
    if (!argument.contains('.') || argument.startsWith("-") || argument.startsWith("/")) {
      arguments << argument;
      continue;
    }
    arguments << Path(argument);
    if (!files.contains(argument)) files << argument;
  }
  std::sort(files.begin(), files.end(), [](const QString& a, const QString& b) { return a.size() > b.size(); });
  // Two passes: names first become numbered markers, and only then do markers become paths, so a
  // path already put in is never searched for a shorter name; with "./log.cbr" and "log.cbr",
  // marker 0 takes the first, marker 1 the bare one left over.
  for (qsizetype i = 0; i < files.size(); ++i) reason.replace(files[i], QStringLiteral("\x01%1\x01").arg(i));
  for (qsizetype i = 0; i < files.size(); ++i) reason.replace(QStringLiteral("\x01%1\x01").arg(i), Path(files[i]));
  const Ended run = Kestavola(arguments);
  EXPECT_EQ(run.exitCode, 2);
  EXPECT_EQ(run.out, "");
  // A prefix match lets AdifIntoAFolderThatIsNot give its reason only up to the colon, leaving the
  // system's cause free.
  EXPECT_TRUE(run.err.startsWith(reason)) << run.err.toStdString();
  EXPECT_EQ(run.err.count('\n'), c.lines);
  EXPECT_EQ(ReadBytes(Path("out.adi")), "(no file)");
  EXPECT_EQ(ReadBytes(Path("log.cbr")), kHeader + CrLf({kHfQso1})) << "the log is untouched";
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::System), entries)
      << "nothing replaced, nothing left beside";
  // The pipes must still be pipes: lstat does not follow links, and a write that replaced pipe.adi
  // with a regular file would pass the name comparison above but fail here.
  for (const char* pipe : {"pipe.cbr", "pipe.adi"}) {
    struct stat info {};
    EXPECT_TRUE(::lstat(QFile::encodeName(Path(pipe)).constData(), &info) == 0 && S_ISFIFO(info.st_mode)) << pipe;
  }
#endif
}

// The last lambda names each test after its case's name field.
INSTANTIATE_TEST_SUITE_P(
    Cases, BatchRefusalTest,
    ::testing::Values(
        Refusal{"CheckMissingFile", {"--check", "missing.cbr"},
                "kestavola: Nie można odczytać pliku missing.cbr: Plik nie istnieje\n"},
        Refusal{"CheckNotALog", {"--check", "text.txt"},
                "kestavola: Plik nie jest logiem Cabrillo: text.txt\n"},
        Refusal{"CheckEmptyFile", {"--check", "empty.cbr"},
                "kestavola: Plik nie jest logiem Cabrillo: empty.cbr\n"},
        Refusal{"CheckNoFile", {"--check"}, "--check wymaga jednego pliku: kestavola --check plik.cbr\nOpcje programu pokazuje: kestavola --help\n", 2},
        Refusal{"CheckTwoFiles", {"--check", "log.cbr", "out.adi"},
                "--check wymaga jednego pliku: kestavola --check plik.cbr\nOpcje programu pokazuje: kestavola --help\n", 2},
        Refusal{"AdifNotALog", {"--adif", "text.txt", "out.adi"},
                "kestavola: Plik nie jest logiem Cabrillo: text.txt\n"},
        Refusal{"AdifOneFile", {"--adif", "log.cbr"},
                "--adif wymaga dwóch plików: kestavola --adif plik.cbr plik.adi [--freq]\nOpcje programu pokazuje: kestavola --help\n", 2},
        Refusal{"AdifIntoAFolderThatIsNot", {"--adif", "log.cbr", "no/out.adi"},
                "kestavola: Nie można zapisać pliku no/out.adi: "},
        // The output is the log itself, however it is named.
        Refusal{"AdifOverTheLog", {"--adif", "log.cbr", "log.cbr"},
                "kestavola: Plik ADIF nie może zastąpić logu: log.cbr to ten sam plik co log.cbr\n"},
        Refusal{"AdifOverTheLogByAnotherPath", {"--adif", "log.cbr", "./log.cbr"},
                "kestavola: Plik ADIF nie może zastąpić logu: ./log.cbr to ten sam plik co log.cbr\n"},
        Refusal{"AdifOverALinkToTheLog", {"--adif", "log.cbr", "link.cbr"},
                "kestavola: Plik ADIF nie może zastąpić logu: link.cbr to ten sam plik co log.cbr\n"},
        Refusal{"AdifOverTheLogThroughItsLink", {"--adif", "link.cbr", "log.cbr"},
                "kestavola: Plik ADIF nie może zastąpić logu: log.cbr to ten sam plik co link.cbr\n"},
        Refusal{"AdifOverAHardLinkOfTheLog", {"--adif", "log.cbr", "hard.cbr"},
                "kestavola: Plik ADIF nie może zastąpić logu: hard.cbr to ten sam plik co log.cbr\n"},
        // What is not a regular file is neither read nor replaced.
        Refusal{"CheckAPipe", {"--check", "pipe.cbr"}, "kestavola: Plik nie jest logiem Cabrillo: pipe.cbr\n"},
        Refusal{"AdifOfAPipe", {"--adif", "pipe.cbr", "out.adi"},
                "kestavola: Plik nie jest logiem Cabrillo: pipe.cbr\n"},
        Refusal{"AdifIntoAPipe", {"--adif", "log.cbr", "pipe.adi"},
                "kestavola: Nie można zapisać pliku pipe.adi: Pod tą nazwą jest urządzenie, potok lub gniazdo, a nie "
                "plik\n"},
        // Causes named in Polish and rightly, whatever the system's language.
        Refusal{"CheckALoopOfLinks", {"--check", "loop1.cbr"},
                "kestavola: Nie można odczytać pliku loop1.cbr: Dowiązania symboliczne w ścieżce tworzą pętlę\n"},
        Refusal{"AdifIntoProc", {"--adif", "log.cbr", "/proc/kestavola-test.adi"},
                "kestavola: Nie można zapisać pliku /proc/kestavola-test.adi: W tym folderze nie można tworzyć "
                "plików\n"},
        Refusal{"FreqWithoutAdif", {"--check", "log.cbr", "--freq"},
                "--freq działa tylko z --adif.\nOpcje programu pokazuje: kestavola --help\n", 2},
        Refusal{"CheckAndAdif", {"--check", "--adif", "log.cbr", "out.adi"},
                "--check i --adif nie mogą być użyte razem.\nOpcje programu pokazuje: kestavola --help\n", 2},
        Refusal{"UnknownOption", {"--bogus", "log.cbr"}, "Nieznana opcja: --bogus.\nOpcje programu pokazuje: kestavola --help\n", 2}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(BatchTest, HelpListsTheCommandLineUses) {
  const Ended run = Kestavola({"--help"});
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_EQ(run.err, "");
  // Each use is looked for as a substring, so the order and layout of the help text are free.
  for (const char* use : {"kestavola --check plik.cbr", "kestavola --adif plik.cbr plik.adi [--freq]",
                          "--check", "--adif", "--freq", "-h, --help", "--rig <HOST:PORT>"})
    EXPECT_TRUE(run.out.contains(QString::fromUtf8(use))) << use << " in\n" << run.out.toStdString();
}

// The file's bytes, and whether the frequency field is wanted, ticked in the window and given as
// --freq on the command line.
struct AdifCase {
  const char* name;
  std::string log;
  bool frequency;
};

void PrintTo(const AdifCase& c, std::ostream* os) { *os << c.name; }

class AdifLikeTheWindowTest : public BatchTest, public ::testing::WithParamInterface<AdifCase> {};

// The log loaded into a fresh program and exported through the ADIF window,
// against --adif on the same file.
TEST_P(AdifLikeTheWindowTest, WritesTheBytesTheWindowWrites) {
  const AdifCase& c = GetParam();
  const QString log = Fixture("log.cbr", c.log);
  // The separate process has only the real clock, so the window's side is given today's date as
  // well, letting the two files agree.
  platform.today = QDate::currentDate();  // the comment's year
  StartProgram();
  platform.dialogAnswers = {log};
  ClickLoad();
  // Button7 opens the ADIF window, whose CheckBox1 is the frequency field.
  Click(Find<QPushButton>(program->Form1, "Button7"));
  ASSERT_TRUE(program->Form3->isVisible());
  Find<QCheckBox>(program->Form3, "CheckBox1")->setChecked(c.frequency);
  platform.dialogAnswers = {Path("window.adi")};
  Click(Find<QPushButton>(program->Form3, "Button1"));
  // Only the "saved" information box may appear; any other box fails the case before the command
  // line runs.
  ASSERT_EQ(Boxes(), std::vector<AskedBox>{InformationBox("Plik ADIF został zapisany!")});

  QStringList arguments = {"--adif", log, Path("command.adi")};
  if (c.frequency) arguments << "--freq";
  const Ended run = Kestavola(arguments);
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.err, "");
  const std::string written = ReadBytes(Path("command.adi"));
  EXPECT_EQ(written, ReadBytes(Path("window.adi")));
  // A log with no QSO line, as in NoContacts, is not checked for the year.
  if (c.log.find("QSO:") != std::string::npos) {
    EXPECT_NE(written.find("Kestavola " + std::to_string(QDate::currentDate().year())), std::string::npos);
  }
  // Three files: the log, window.adi and command.adi; Hidden is included so a leftover dot-file
  // would be counted too.
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 3) << "no temporary file left";
}

// Each case writes the same bytes through the window and through --adif, with and without the
// frequency field, on HF, VHF and mixed logs.
INSTANTIATE_TEST_SUITE_P(
    Cases, AdifLikeTheWindowTest,
    ::testing::Values(
        AdifCase{"Hf", kHeader + File({kHfQso1, kHfQso2, "END-OF-LOG:"}), false},
        AdifCase{"HfWithFrequency", kHeader + File({kHfQso1, kHfQso2, "END-OF-LOG:"}), true},
        AdifCase{"VhfWithFrequency",
                 File({"CALLSIGN: Q1AAA", "CATEGORY: Grupa IV", "LOCATOR : ko01ab", kVhfQso1, kVhfQso2}), true},
        // Header values as the fields show them: a tab becomes a blank, small
        // letters capitals, Polish ones too.
        AdifCase{"FieldsOfAHandEditedFile",
                 File({"CALLSIGN: q1\tAaa", "CATEGORY: KF - CHECKLOG", "PROVINCE: \xB3" "d\tZ", kHfQso1}), false},
        // No category line: a fresh program keeps no category.
        AdifCase{"NoCategory", File({"CALLSIGN: Q1AAA", "PROVINCE: GD", kHfQso1, kVhfQso1}), true},
        AdifCase{"NoContacts", kHeader + File({"END-OF-LOG:"}), false}),
    [](const auto& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace kestavola::testing

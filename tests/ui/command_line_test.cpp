// The command line: the log file, --help and --version, and the refusals.
#include <gtest/gtest.h>

#include <array>

#include "ui/app/command_line.h"
#include "window_test.h"

namespace kestavola::testing {
namespace {

// Every refusal ends with this pointer to the help, so each expected refusal below is its own
// message plus this text; the leading newline puts the pointer on a line of its own.
const QString kSeeHelp = "\nOpcje programu pokazuje: kestavola --help\n";

// The whole help that the program's own options produce, compared character for character, so a
// change to any option's description or label must be made here too. Descriptions start in one
// column: the longest label, "--rig <HOST:PORT>" (17 characters), plus two spaces before and two
// after gives 21.
const QString kHelp =
    "Użycie: kestavola [opcje] [plik.cbr]\n"
    "        kestavola --check plik.cbr\n"
    "        kestavola --adif plik.cbr plik.adi [--freq]\n"
    "Kestavola: dziennik łączności zawodów krótkofalarskich „Zawody Kestavola”.\n"
    "\n"
    "Argumenty:\n"
    "  plik.cbr           log Cabrillo otwierany przy starcie, tak jak przyciskiem „Ładuj plik Cabrillo”\n"
    "\n"
    "Opcje:\n"
    "  -h, --help         pokazuje tę pomoc i kończy program\n"
    "  -v, --version      pokazuje wersję programu i kończy program\n"
    "  --check            sprawdza log plik.cbr bez okna i wypisuje błędy, jeden w wierszu (\"N: powód: linia\"); kod wyjścia 0 bez błędów, 1 z błędami, 2 gdy pliku nie da się odczytać lub nie jest logiem\n"
    "  --adif             zapisuje log plik.cbr bez okna jako plik ADIF plik.adi, tak jak okno \"Zapis pliku ADIF\"; kod wyjścia 0 po zapisie, 2 gdy się nie udał\n"
    "  --freq             z --adif: dodaje pole częstotliwości\n"
    "  --history <PLIK>   wcześniejszy log Cabrillo lub plik historii (!!Order!!) dla podpowiedzi, po jednym przy każdej opcji (--history a.cbr --history b.txt); włącza „Podpowiedzi” (zapamiętywane)\n"
    "  --rig <HOST:PORT>  pasmo i emisja z radia przez rigctld pod tym adresem (zapamiętywane)\n"
    "  --cw <HOST:PORT>   komunikaty CW z klawiszy F1-F8 przez cwdaemon pod tym adresem (zapamiętywane)\n";

// One argument list and what parsing should give: a log file, or an early exit with its text and
// status. No text means parsing goes on to the program.
struct ParseCase {
  const char* name;
  QStringList arguments;  // after the program's name
  std::optional<QString> logFile;
  std::optional<QString> text;  // an early exit's text
  // 0 is the status the help cases expect; every refusal case sets 2.
  int status = 0;
};

// Lets gtest name a failing case by its name field instead of dumping the struct's bytes.
void PrintTo(const ParseCase& c, std::ostream* os) { *os << c.name; }

class ParseTest : public ::testing::TestWithParam<ParseCase> {};

TEST_P(ParseTest, GivesTheLogFileOrEndsWithItsText) {
  const ParseCase& c = GetParam();
  // ParseCommandLine takes the whole list with the program's name first, as the program receives
  // it.
  const CommandLine result = ParseCommandLine(QStringList{"kestavola"} + c.arguments);
  EXPECT_EQ(result.logFile, c.logFile);
  // ASSERT and not EXPECT, so that exit is dereferenced below only when both sides agree it is
  // there.
  ASSERT_EQ(result.exit.has_value(), c.text.has_value());
  if (c.text) {
    EXPECT_EQ(result.exit->text, *c.text);
    EXPECT_EQ(result.exit->status, c.status);
  }
}

// The last argument names each instance by its name field, so every name must be unique and made
// only of letters, digits and underscores. The cases show that after "--" even "--help" is a file
// name, that help wins over a log or too many logs, and that each unknown short option in "-xy" is
// named.
INSTANTIATE_TEST_SUITE_P(
    Arguments, ParseTest,
    ::testing::Values(
        ParseCase{"Nothing", {}, std::nullopt, std::nullopt},
        ParseCase{"ALog", {"/tmp/zawody 2024/log.cbr"}, "/tmp/zawody 2024/log.cbr", std::nullopt},
        ParseCase{"PolishName", {"łączności.cbr"}, "łączności.cbr", std::nullopt},
        ParseCase{"DashNameAfterDoubleDash", {"--", "-log.cbr"}, "-log.cbr", std::nullopt},
        ParseCase{"HelpNameAfterDoubleDash", {"--", "--help"}, "--help", std::nullopt},
        ParseCase{"Help", {"--help"}, std::nullopt, kHelp},
        ParseCase{"ShortHelp", {"-h"}, std::nullopt, kHelp},
        ParseCase{"HelpWinsOverALog", {"log.cbr", "--help"}, std::nullopt, kHelp},
        ParseCase{"HelpWinsOverTooManyLogs", {"a.cbr", "b.cbr", "-h"}, std::nullopt, kHelp},
        ParseCase{"TwoLogs", {"a.cbr", "b.cbr"}, std::nullopt,
                  "Można podać tylko jeden plik logu, a podano 2." + kSeeHelp, 2},
        ParseCase{"UnknownOption", {"--nonsense", "log.cbr"}, std::nullopt,
                  "Nieznana opcja: --nonsense." + kSeeHelp, 2},
        ParseCase{"RigWithoutItsAddress", {"--rig"}, std::nullopt,
                  "Opcja --rig wymaga wartości." + kSeeHelp, 2},
        ParseCase{"HistoryWithoutFiles", {"--history"}, std::nullopt,
                  "Opcja --history wymaga wartości." + kSeeHelp, 2},
        ParseCase{"HistoryAtTheEnd", {"log.cbr", "--history"}, std::nullopt,
                  "Opcja --history wymaga wartości." + kSeeHelp, 2},
        ParseCase{"CwWithoutItsAddress", {"log.cbr", "--cw"}, std::nullopt,
                  "Opcja --cw wymaga wartości." + kSeeHelp, 2},
        ParseCase{"UnknownShortOptions", {"-xy"}, std::nullopt, "Nieznana opcja: -x, -y." + kSeeHelp, 2},
        ParseCase{"ValueForASwitch", {"--help=1"}, std::nullopt,
                  "Opcja --help nie przyjmuje wartości." + kSeeHelp, 2}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(CommandLineTest, CheckAndAdifTakeTheirFilesFromThePositionalArguments) {
  const CommandLine check = ParseCommandLine({"kestavola", "--check", "log.cbr"});
  // --check takes the positional file for itself: no early exit, and no log is opened in a window.
  EXPECT_FALSE(check.exit);
  EXPECT_EQ(check.check, "log.cbr");
  EXPECT_FALSE(check.logFile);
  // The option's place among the arguments does not matter: the first free argument is the log
  // read and the second is the ADIF file written.
  const CommandLine adif = ParseCommandLine({"kestavola", "in.cbr", "--freq", "--adif", "out.adi"});
  EXPECT_FALSE(adif.exit);
  ASSERT_TRUE(adif.adif);
  EXPECT_EQ(adif.adif->log, "in.cbr");
  EXPECT_EQ(adif.adif->out, "out.adi");
  EXPECT_TRUE(adif.adif->frequency);
  EXPECT_FALSE(adif.logFile);
  // An option's value is never one of the files.
  const CommandLine rig = ParseCommandLine({"kestavola", "--check", "--rig", "a.cbr", "b.cbr"});
  // --rig takes "a.cbr" as its value, so "b.cbr" is the only free argument and becomes the file to
  // check.
  EXPECT_EQ(rig.check, "b.cbr");
}

TEST(CommandLineTest, TheRigAndKeyerAddressesAreNeverTheLog) {
  // Both forms are tried, the value as the next argument and after "=", with file-like addresses,
  // so that a mix-up of rig, keyer and log would show.
  for (const QStringList& arguments : {QStringList{"--rig", "log.cbr", "--cw", "cw.cbr", "radio.cbr"},
                                       QStringList{"radio.cbr", "--cw=cw.cbr", "--rig=log.cbr"}}) {
    const CommandLine result = ParseCommandLine(QStringList{"kestavola"} + arguments);
    EXPECT_FALSE(result.exit);
    EXPECT_EQ(result.rig, "log.cbr");
    EXPECT_EQ(result.cw, "cw.cbr");
    EXPECT_EQ(result.logFile, "radio.cbr");
  }
  // Without the options, rig and cw stay unset rather than empty.
  const CommandLine plain = ParseCommandLine({"kestavola", "log.cbr"});
  EXPECT_FALSE(plain.rig);
  EXPECT_FALSE(plain.cw);
}

// --history takes one file, as every option with a value takes one; it is
// repeated for more, and the last free argument is the log wherever it stands.
TEST(CommandLineTest, HistoryTakesOneFileForEachTimeItIsGiven) {
  struct Case {
    QStringList arguments;
    QStringList history;
    std::optional<QString> logFile;
    std::optional<QString> rig;
  };
  // Each case gives the history files in order, the log if any, and the rig address. The
  // "--history=a.cbr" case shows that repeated history files with no free argument leave the log
  // unset.
  for (const Case& c :
       {Case{{"--history", "old.cbr", "mylog.cbr"}, {"old.cbr"}, "mylog.cbr", std::nullopt},
        Case{{"--history", "a.cbr", "--history", "b.txt", "log.cbr"}, {"a.cbr", "b.txt"}, "log.cbr", std::nullopt},
        Case{{"log.cbr", "--history", "a.cbr"}, {"a.cbr"}, "log.cbr", std::nullopt},
        Case{{"--history", "a.cbr", "--rig", "h:1", "log.cbr"}, {"a.cbr"}, "log.cbr", "h:1"},
        Case{{"--history=a.cbr", "--history", "b.txt"}, {"a.cbr", "b.txt"}, std::nullopt, std::nullopt},
        // As --rig --cw takes "--cw" for the radio's address: the value is the next argument.
        Case{{"--history", "--rig", "log.cbr"}, {"--rig"}, "log.cbr", std::nullopt},
        Case{{"log.cbr"}, {}, "log.cbr", std::nullopt}}) {
    SCOPED_TRACE(c.arguments.join(' ').toStdString());
    const CommandLine result = ParseCommandLine(QStringList{"kestavola"} + c.arguments);
    EXPECT_FALSE(result.exit);
    EXPECT_EQ(result.history, c.history);
    EXPECT_EQ(result.logFile, c.logFile);
    EXPECT_EQ(result.rig, c.rig);
  }
  // Files beyond the one it takes are logs, and only one log is taken.
  for (const QStringList& arguments :
       {QStringList{"--history", "a.cbr", "b.cbr", "log.cbr"}, QStringList{"--", "--history", "a.cbr"}}) {
    // In both lists two free arguments remain: "b.cbr" and "log.cbr" in the first, and in the
    // second "--history" and "a.cbr", because after "--" nothing is an option.
    const CommandLine result = ParseCommandLine(QStringList{"kestavola"} + arguments);
    ASSERT_TRUE(result.exit);
    EXPECT_EQ(result.exit->text, "Można podać tylko jeden plik logu, a podano 2." + kSeeHelp);
  }
}

TEST(CommandLineTest, VersionNamesTheProgram) {
  for (const char* option : {"--version", "-v"}) {
    // The log after --version is given only to show that the version exit wins over it.
    const CommandLine result = ParseCommandLine({"kestavola", option, "log.cbr"});
    ASSERT_TRUE(result.exit);
    EXPECT_TRUE(result.exit->text.startsWith("Kestavola ")) << result.exit->text.toStdString();
    EXPECT_TRUE(result.exit->text.endsWith("\n"));
    EXPECT_EQ(result.exit->status, 0);
    // An early exit leaves no log, even with one given.
    EXPECT_FALSE(result.logFile);
  }
}

// An option with a value, as a radio or export option has: its value is
// never the log, and the help shows it.
QString gPort;
// The program's first option, which the help below shows as "-h, --help", together with a
// test-only --port whose handler stores its value in gPort instead of in the CommandLine.
const std::array<CommandLineOption, 2> kWithValue = {{
    ProgramOptions()[0],
    {{"port"}, "HOST:PORT", "adres radia", [](CommandLine&, const QString& value) { gPort = value; }},
}};

TEST(CommandLineTest, AnOptionsValueIsNeverTheLog) {
  struct Case {
    QStringList arguments;
    QString port;
    std::optional<QString> logFile;
  };
  for (const Case& c : {Case{{"--port", "log.cbr"}, "log.cbr", std::nullopt},
                        Case{{"--port", "a:1", "log.cbr"}, "a:1", "log.cbr"},
                        Case{{"log.cbr", "--port", "a:1"}, "a:1", "log.cbr"},
                        Case{{"--port=log.cbr", "b.cbr"}, "log.cbr", "b.cbr"}}) {
    SCOPED_TRACE(c.arguments.join(' ').toStdString());
    // Cleared so that each case sees only what its own parse stored.
    gPort.clear();
    // The option set passed here replaces the program's own, so only --help and --port are known.
    const CommandLine result = ParseCommandLine(QStringList{"kestavola"} + c.arguments, kWithValue);
    EXPECT_FALSE(result.exit);
    EXPECT_EQ(gPort, c.port);
    EXPECT_EQ(result.logFile, c.logFile);
  }

  // A value-taking option at the end refuses with status 2, and the log given before it is not
  // returned.
  const CommandLine missing = ParseCommandLine({"kestavola", "log.cbr", "--port"}, kWithValue);
  ASSERT_TRUE(missing.exit);
  EXPECT_EQ(missing.exit->text, "Opcja --port wymaga wartości." + kSeeHelp);
  EXPECT_EQ(missing.exit->status, 2);
  EXPECT_FALSE(missing.logFile);

  // With --port added the column widens: "--port <HOST:PORT>" is 18 characters, so 2 + 18 + 2 puts
  // every description at 22, one more than in kHelp. The option lines are the ones this set holds,
  // while the usage lines and the free argument stay the same.
  EXPECT_EQ(HelpText(kWithValue),
            "Użycie: kestavola [opcje] [plik.cbr]\n"
            "        kestavola --check plik.cbr\n"
            "        kestavola --adif plik.cbr plik.adi [--freq]\n"
            "Kestavola: dziennik łączności zawodów krótkofalarskich „Zawody Kestavola”.\n"
            "\n"
            "Argumenty:\n"
            "  plik.cbr            log Cabrillo otwierany przy starcie, tak jak przyciskiem "
            "„Ładuj plik Cabrillo”\n"
            "\n"
            "Opcje:\n"
            "  -h, --help          pokazuje tę pomoc i kończy program\n"
            "  --port <HOST:PORT>  adres radia\n");
}

}  // namespace
}  // namespace kestavola::testing

/*
 * Parses the program's arguments against a table of CommandLineOption entries. Each entry holds
 * names, an optional value name, a help description and an apply function that records the option
 * in a CommandLine. ParseCommandLine lets QCommandLineParser split the arguments, applies the set
 * options in table order, and then checks switches and file counts against each other. The result
 * is either an early exit (help, version, or a refusal with status 2) or what the run should do.
 * HelpText builds its rows from the same table, and PrintEarlyExit writes an exit's text and
 * settles its status.
 */
#include "ui/app/command_line.h"

#include <QCommandLineParser>
#include <QFile>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace kestavola {

namespace {

// This placeholder names the log file in the usage lines and the help's argument row. Its length
// is also the help's minimum label width.
constexpr char kFileName[] = "plik.cbr";

QString Dashed(const QString& name) {
  // One-letter names take a single dash and longer ones two: "h" becomes "-h", "help" becomes
  // "--help".
  return (name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name;
}

QString OptionLabel(const CommandLineOption& option) {
  QStringList names;
  for (const QString& name : option.names) names << Dashed(name);
  QString label = names.join(QStringLiteral(", "));
  // An option that takes a value shows it in angle brackets, as in "--rig <HOST:PORT>".
  if (!option.valueName.isEmpty()) label += QStringLiteral(" <%1>").arg(option.valueName);
  return label;
}

// Returns the first table entry that lists the name, or null when no entry does.
const CommandLineOption* Named(std::span<const CommandLineOption> options, const QString& name) {
  for (const CommandLineOption& option : options)
    if (option.names.contains(name)) return &option;
  return nullptr;
}

// QCommandLineParser words its faults in the language of whatever translator
// is installed, and none is before the windows exist; so the fault is named
// here, in Polish, from the arguments themselves.
QString Fault(const QCommandLineParser& parser, const QStringList& arguments,
              std::span<const CommandLineOption> options) {
  QStringList unknown;
  for (const QString& name : parser.unknownOptionNames()) unknown << Dashed(name);
  if (!unknown.isEmpty()) return QStringLiteral("Nieznana opcja: %1.").arg(unknown.join(QStringLiteral(", ")));
  // The scan starts after the program's name and stops at "--", after which the parser treats
  // every argument as positional.
  for (qsizetype i = 1; i < arguments.size(); ++i) {
    const QString& argument = arguments[i];
    if (argument == QLatin1String("--")) break;
    if (!argument.startsWith(QLatin1Char('-'))) continue;
    // The name is what follows one or two dashes, up to any "=": "--rig=a:1" gives "rig".
    const QString name = argument.mid(argument.startsWith(QLatin1String("--")) ? 2 : 1).section('=', 0, 0);
    const CommandLineOption* option = Named(options, name);
    if (!option) continue;
    const bool joined = argument.contains(QLatin1Char('='));  // --name=value
    if (option->valueName.isEmpty()) {
      if (joined) return QStringLiteral("Opcja %1 nie przyjmuje wartości.").arg(Dashed(name));
    } else if (!joined && ++i == arguments.size()) {  // the next argument is its value
      return QStringLiteral("Opcja %1 wymaga wartości.").arg(Dashed(name));
    }
  }
  // When the arguments show no fault of these kinds, the parser's own text is used.
  return parser.errorText();
}

EarlyExit Refusal(const QString& fault) {
  // Every refusal carries status 2 and ends with a pointer to the help.
  return {fault + QStringLiteral("\nOpcje programu pokazuje: kestavola --help\n"), 2};
}

}  // namespace

std::span<const CommandLineOption> ProgramOptions() {
  // Made on first use, so a table of another file may build on it.
  static const CommandLineOption options[] = {
      {{QStringLiteral("h"), QStringLiteral("help")}, {},
       QStringLiteral("pokazuje tę pomoc i kończy program"),
       [](CommandLine& result, const QString&) { result.exit = EarlyExit{HelpText(), 0}; }},
      {{QStringLiteral("v"), QStringLiteral("version")}, {},
       QStringLiteral("pokazuje wersję programu i kończy program"),
       [](CommandLine& result, const QString&) {
         // The version text is joined to the KESTAVOLA_VERSION macro at compile time by literal
         // concatenation.
         result.exit = EarlyExit{QStringLiteral("Kestavola " KESTAVOLA_VERSION "\n"), 0};
       }},
      {{QStringLiteral("check")}, {},
       QStringLiteral("sprawdza log plik.cbr bez okna i wypisuje błędy, jeden w wierszu "
                      "(\"N: powód: linia\"); kod wyjścia 0 bez błędów, 1 z błędami, 2 gdy pliku "
                      "nie da się odczytać lub nie jest logiem"),
       [](CommandLine& result, const QString&) { result.checkSwitch = true; }},
      {{QStringLiteral("adif")}, {},
       QStringLiteral("zapisuje log plik.cbr bez okna jako plik ADIF plik.adi, tak jak okno "
                      "\"Zapis pliku ADIF\"; kod wyjścia 0 po zapisie, 2 gdy się nie udał"),
       [](CommandLine& result, const QString&) { result.adifSwitch = true; }},
      {{QStringLiteral("freq")}, {},
       QStringLiteral("z --adif: dodaje pole częstotliwości"),
       [](CommandLine& result, const QString&) { result.freqSwitch = true; }},
      {{QStringLiteral("history")}, QStringLiteral("PLIK"),
       QStringLiteral("wcześniejszy log Cabrillo lub plik historii (!!Order!!) dla podpowiedzi, "
                      "po jednym przy każdej opcji (--history a.cbr --history b.txt); "
                      "włącza „Podpowiedzi” (zapamiętywane)"),
       [](CommandLine& result, const QString& value) { result.history << value; }},
      {{QStringLiteral("rig")}, QStringLiteral("HOST:PORT"),
       QStringLiteral("pasmo i emisja z radia przez rigctld pod tym adresem (zapamiętywane)"),
       [](CommandLine& result, const QString& value) { result.rig = value; }},
      {{QStringLiteral("cw")}, QStringLiteral("HOST:PORT"),
       QStringLiteral("komunikaty CW z klawiszy F1-F8 przez cwdaemon pod tym adresem (zapamiętywane)"),
       [](CommandLine& result, const QString& value) { result.cw = value; }},
  };
  return options;
}

CommandLine ParseCommandLine(const QStringList& arguments, std::span<const CommandLineOption> options) {
  QCommandLineParser parser;
  // The parser options are kept in a vector alongside the table. Index i there matches options[i]
  // when isSet and values are asked later.
  std::vector<QCommandLineOption> parserOptions;
  parserOptions.reserve(options.size());
  for (const CommandLineOption& option : options) {
    parserOptions.emplace_back(option.names, option.description, option.valueName);
    parser.addOption(parserOptions.back());
  }
  CommandLine result;
  if (!parser.parse(arguments)) {
    result.exit = Refusal(Fault(parser, arguments, options));
    return result;
  }
  // The first option that ends the program decides; the others are not looked at.
  // An option given more than once takes each value in turn.
  for (std::size_t i = 0; i < options.size() && !result.exit; ++i) {
    if (!parser.isSet(parserOptions[i])) continue;
    if (options[i].valueName.isEmpty()) {
      // A switch's apply receives an empty value.
      options[i].apply(result, QString());
      continue;
    }
    // For "--history a.cbr --history b.txt", apply runs twice, and both files are appended to
    // result.history.
    for (const QString& value : parser.values(parserOptions[i])) options[i].apply(result, value);
  }
  // Help or version skips every file check, so "kestavola --help x y" still prints the help.
  if (result.exit) return result;

  const QStringList files = parser.positionalArguments();
  // The checks run in this order and the first match decides. For example, --check together with
  // --adif is refused before any file count is looked at.
  if (result.checkSwitch && result.adifSwitch)
    result.exit = Refusal(QStringLiteral("--check i --adif nie mogą być użyte razem."));
  else if (result.freqSwitch && !result.adifSwitch)
    result.exit = Refusal(QStringLiteral("--freq działa tylko z --adif."));
  else if (result.checkSwitch && files.size() != 1)
    result.exit = Refusal(QStringLiteral("--check wymaga jednego pliku: kestavola --check plik.cbr"));
  else if (result.adifSwitch && files.size() != 2)
    result.exit = Refusal(
        QStringLiteral("--adif wymaga dwóch plików: kestavola --adif plik.cbr plik.adi [--freq]"));
  else if (result.checkSwitch)
    result.check = files.front();
  else if (result.adifSwitch)
    result.adif = CommandLine::Adif{files[0], files[1], result.freqSwitch};
  else if (files.size() > 1)
    result.exit = Refusal(QStringLiteral("Można podać tylko jeden plik logu, a podano %1.").arg(files.size()));
  else if (files.size() == 1)
    result.logFile = files.front();
  return result;
}

QString HelpText(std::span<const CommandLineOption> options) {
  const QString fileName = QString::fromLatin1(kFileName);
  qsizetype width = fileName.size();
  // The width is the longest label, with the file placeholder counted. Each row pads its label to
  // that width plus two, so the descriptions line up.
  for (const CommandLineOption& option : options) width = std::max(width, OptionLabel(option).size());
  const auto row = [width](const QString& label, const QString& description) {
    return QStringLiteral("  ") + label.leftJustified(width + 2) + description + QLatin1Char('\n');
  };
  QString text = QStringLiteral(
                     "Użycie: kestavola [opcje] [%1]\n"
                     "        kestavola --check %1\n"
                     "        kestavola --adif %1 plik.adi [--freq]\n"
                     "Kestavola: dziennik łączności zawodów krótkofalarskich „Zawody Kestavola”.\n"
                     "\nArgumenty:\n")
                     .arg(fileName);
  text += row(fileName, QStringLiteral("log Cabrillo otwierany przy starcie, tak jak przyciskiem "
                                        "„Ładuj plik Cabrillo”"));
  text += QStringLiteral("\nOpcje:\n");
  for (const CommandLineOption& option : options) text += row(OptionLabel(option), option.description);
  return text;
}

QStringList ArgumentList(int argc, char** argv) {
  QStringList arguments;
  // Each argument, the program's name included, is decoded with QFile::decodeName, the same
  // decoding Qt applies to local file names.
  for (int i = 0; i < argc; ++i) arguments << QFile::decodeName(argv[i]);
  return arguments;
}

int PrintEarlyExit(const EarlyExit& exit) {
  const QByteArray bytes = exit.text.toUtf8();
  // Text with status 0 (help, version) goes to standard output; a refusal goes to standard error.
  std::FILE* stream = exit.status == 0 ? stdout : stderr;
  // A short write or a failed flush turns status 0 into 1. A non-zero status is returned unchanged
  // whether or not its text was written.
  const bool written =
      std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), stream) ==
          static_cast<std::size_t>(bytes.size()) &&
      std::fflush(stream) == 0;
  // Help that never reached its reader is no success.
  return written || exit.status != 0 ? exit.status : 1;
}

}  // namespace kestavola

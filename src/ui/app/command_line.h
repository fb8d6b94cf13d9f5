// The program's command line: a table of options read with QCommandLineParser
// into one plain result. It is read before any window exists, so --help,
// --version and a refusal work without a display.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <span>

namespace kestavola {

// The program prints text and ends with status instead of starting.
struct EarlyExit {
  QString text;
  int status = 0;  // 0: the text goes to standard output, otherwise to standard error
};

struct CommandLine {
  std::optional<QString> logFile;  // loaded at start as "Ładuj plik Cabrillo" loads it
  std::optional<QString> rig;      // HOST:PORT of rigctld, remembered and followed
  std::optional<QString> cw;       // HOST:PORT of cwdaemon, remembered, "Klucz CW" ticked
  QStringList history;             // the history files, remembered, with the hints ticked
  // Work without windows: the log check of one log, or its ADIF export.
  std::optional<QString> check;
  struct Adif {
    QString log;
    QString out;
    bool frequency = false;
  };
  std::optional<Adif> adif;
  // Switches met while reading; the files they take are sorted out after.
  bool checkSwitch = false;
  bool adifSwitch = false;
  bool freqSwitch = false;
  std::optional<EarlyExit> exit;
};

// One option: its names without dashes ("h", "help"), the name of its value
// (empty for a switch), its Polish description for --help, and what it does to
// the result (value is empty for a switch).
struct CommandLineOption {
  QStringList names;
  QString valueName;
  QString description;
  void (*apply)(CommandLine& result, const QString& value);
};

// The program's options.
std::span<const CommandLineOption> ProgramOptions();

// arguments as main() has them, the program's name first. An option that
// takes a value takes the one argument after it (or after "="), and is
// repeated for more values (--history a.cbr --history b.txt); so that
// argument is never the log file.
CommandLine ParseCommandLine(const QStringList& arguments,
                             std::span<const CommandLineOption> options = ProgramOptions());

QString HelpText(std::span<const CommandLineOption> options = ProgramOptions());

// argv as text, file names decoded as the file system names them.
QStringList ArgumentList(int argc, char** argv);

// Prints an early exit's text where it belongs and gives its status.
int PrintEarlyExit(const EarlyExit& exit);

}  // namespace kestavola

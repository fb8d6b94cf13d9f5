#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDate>
#include <iostream>

#include "ui/application.h"
#include "ui/batch.h"
#include "ui/program.h"
#include "ui/qt_platform.h"

namespace {

using kestavola::Application;

// The file names are positional arguments, so no option's value is ever
// taken for one.
struct Options {
  QCommandLineOption help{{QStringLiteral("h"), QStringLiteral("help")}, QStringLiteral("Wyświetla tę pomoc.")};
  QCommandLineOption check{QStringLiteral("check"),
                           QStringLiteral("Sprawdza log LOG.cbr i wypisuje znalezione błędy, jeden w "
                                          "wierszu (\"N: powód: linia\"). Kod wyjścia: 0 bez błędów, 1 "
                                          "z błędami, 2 gdy pliku nie da się odczytać lub nie jest logiem.")};
  QCommandLineOption adif{QStringLiteral("adif"),
                          QStringLiteral("Zapisuje log LOG.cbr jako plik ADIF OUT.adi, tak jak okno "
                                         "\"Zapis pliku ADIF\". Kod wyjścia: 0 po zapisie, 2 gdy się "
                                         "nie udał.")};
  QCommandLineOption freq{QStringLiteral("freq"),
                          QStringLiteral("Z --adif: dodaje pole częstotliwości.")};
};

void Define(QCommandLineParser& parser, const Options& options) {
  parser.setApplicationDescription(
      QStringLiteral("Kestavola: dziennik zawodów. Bez opcji otwiera okno programu; z --check lub "
                     "--adif pracuje bez okna."));
  parser.addOptions({options.help, options.check, options.adif, options.freq});
  parser.addPositionalArgument(QStringLiteral("pliki"),
                               QStringLiteral("Z --check: LOG.cbr. Z --adif: LOG.cbr OUT.adi."),
                               QStringLiteral("[LOG.cbr [OUT.adi]]"));
}

int Refuse(const QString& reason) {
  std::cerr << "kestavola: " << reason.toStdString() << '\n';
  return 2;
}

// The modes without a window; they need no display.
int RunWithoutWindows(bool parsed, const QCommandLineParser& parser, const Options& options) {
  if (!parsed) return Refuse(parser.errorText());
  if (parser.isSet(options.help)) {
    std::cout << parser.helpText().toStdString();
    return 0;
  }
  const QStringList files = parser.positionalArguments();
  const bool check = parser.isSet(options.check);
  const bool adif = parser.isSet(options.adif);
  if (check && adif) return Refuse(QStringLiteral("--check i --adif nie mogą być użyte razem."));
  if (parser.isSet(options.freq) && !adif) return Refuse(QStringLiteral("--freq działa tylko z --adif."));
  if (check) {
    if (files.size() != 1) return Refuse(QStringLiteral("--check wymaga jednego pliku: kestavola --check LOG.cbr"));
    return kestavola::RunCheck(files[0], std::cout, std::cerr);
  }
  if (files.size() != 2)
    return Refuse(QStringLiteral("--adif wymaga dwóch plików: kestavola --adif LOG.cbr OUT.adi [--freq]"));
  return kestavola::RunAdifExport(files[0], files[1], parser.isSet(options.freq),
                                  QDate::currentDate().year(), std::cerr);
}

}  // namespace

int main(int argc, char** argv) {
  QStringList arguments;
  for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
  const Options options;
  QCommandLineParser parser;
  Define(parser, options);
  const bool parsed = parser.parse(arguments);
  if (!parsed || parser.isSet(options.help) || parser.isSet(options.check) ||
      parser.isSet(options.adif) || parser.isSet(options.freq)) {
    QCoreApplication app(argc, argv);
    kestavola::InstallPolishTranslation(app);
    // Parsed again now that Qt's own texts (help, errors) are Polish.
    QCommandLineParser polish;
    Define(polish, options);
    return RunWithoutWindows(polish.parse(arguments), polish, options);
  }

  Application app(argc, argv);
  kestavola::QtPlatform platform;
  app.SetPlatform(&platform);
  kestavola::Program program(platform);
  program.Start();
  return app.exec();
}

#include <QCoreApplication>
#include <QDate>
#include <iostream>

#include "ui/platform/application.h"
#include "ui/platform/console.h"
#include "ui/app/batch.h"
#include "ui/app/command_line.h"
#include "ui/app/program.h"
#include "ui/app/startup_probe.h"
#include "ui/platform/qt_platform.h"
#include "ui/services/cw_settings.h"
#include "ui/services/hint_settings.h"
#include "ui/services/rig_settings.h"
#include "ui/services/settings.h"

int main(int argc, char** argv) {
  kestavola::UseParentConsole();
  const kestavola::CommandLine command = kestavola::ParseCommandLine(kestavola::ArgumentList(argc, argv));
  if (command.exit) return kestavola::PrintEarlyExit(*command.exit);
  // Qt sees the program's name only: every argument was the program's own.
  int qtArgc = 1;
  if (command.check || command.adif) {
    // Work without windows needs no display.
    QCoreApplication app(qtArgc, argv);
    kestavola::InstallPolishTranslation(app);
    if (command.check) return kestavola::RunCheck(*command.check, std::cout, std::cerr);
    return kestavola::RunAdifExport(command.adif->log, command.adif->out, command.adif->frequency,
                                    QDate::currentDate().year(), std::cerr);
  }
  // The windows read the radio's and the keyer's settings when they are made.
  if (command.rig) {
    if (const auto error = kestavola::ApplyRigOption(*command.rig))
      return kestavola::PrintEarlyExit({*error + QLatin1Char('\n'), 2});
  }
  if (command.cw) {
    if (const auto error = kestavola::ApplyCwOption(*command.cw))
      return kestavola::PrintEarlyExit({*error + QLatin1Char('\n'), 2});
  }
  // The files are used for this run even when they cannot be remembered; the
  // main window says so.
  if (!command.history.isEmpty()) {
    if (const auto error = kestavola::ApplyHistoryOption(command.history)) kestavola::KeepSettingsNotice(*error);
  }
  kestavola::Application app(qtArgc, argv);
  kestavola::QtPlatform platform;
  app.SetPlatform(&platform);
  kestavola::Program program(platform);
  kestavola::QuitAtFirstPaintIfAsked(program);
  program.Start(command.logFile);
  return app.exec();
}

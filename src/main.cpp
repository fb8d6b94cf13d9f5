#include <QCommandLineParser>
#include <cstdio>

#include "ui/application.h"
#include "ui/program.h"
#include "ui/qt_platform.h"
#include "ui/rig_settings.h"

int main(int argc, char** argv) {
  kestavola::Application app(argc, argv);
  QCommandLineParser parser;
  const QCommandLineOption rig(QStringLiteral("rig"),
                               QStringLiteral("Pasmo i emisja z radia przez rigctld pod adresem HOST:PORT."),
                               QStringLiteral("HOST:PORT"));
  parser.addOption(rig);
  parser.addHelpOption();
  parser.process(app);
  if (parser.isSet(rig)) {
    if (const auto error = kestavola::ApplyRigOption(parser.value(rig))) {
      std::fprintf(stderr, "%s\n", error->toLocal8Bit().constData());
      return 2;
    }
  }
  kestavola::QtPlatform platform;
  app.SetPlatform(&platform);
  kestavola::Program program(platform);
  program.Start();
  return app.exec();
}

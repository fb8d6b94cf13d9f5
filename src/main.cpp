#include "ui/application.h"
#include "ui/program.h"
#include "ui/qt_platform.h"

int main(int argc, char** argv) {
  kestavola::Application app(argc, argv);
  kestavola::QtPlatform platform;
  app.SetPlatform(&platform);
  kestavola::Program program(platform);
  program.Start();
  return app.exec();
}

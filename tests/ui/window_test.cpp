#include "window_test.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "ui/windows/main_window/main_window.h"
#include "ui/services/settings.h"

namespace kestavola::testing {

Application* app = nullptr;

Application& App() { return *app; }

void UiTest::SetUp() {
  // No journal of an earlier case is offered to this one.
  QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)).removeRecursively();
  platform.unexpected = [](const std::string& what) { ADD_FAILURE() << what; };
  // Every case starts as the program's first start: no choices kept.
  Settings().Clear();
  program = std::make_unique<Program>(platform);
  App().SetPlatform(&platform);
}

void UiTest::TearDown() {
  program.reset();
  App().SetPlatform(nullptr);
  QApplication::processEvents();
}

void UiTest::StartProgram() {
  program->Start();
  QApplication::setActiveWindow(program->Form1);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(program->Form1));
}

void UiTest::ConfirmHeader(const HeaderEntry& entry) {
  ASSERT_EQ(kestavola::testing::ConfirmHeader(*program, entry), "");
}

}  // namespace kestavola::testing

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  // Application data (the recovery journal) goes to a folder of this run
  // alone: in test mode Qt puts it under the home folder, so that becomes a
  // throw-away one, shared with the child processes the tests start.
  const QTemporaryDir home;
  qputenv("HOME", QFile::encodeName(home.path()));
  QStandardPaths::setTestModeEnabled(true);
  kestavola::Application application(argc, argv);
  kestavola::testing::app = &application;
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}

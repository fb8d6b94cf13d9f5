#include "window_test.h"

#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "ui/header_window.h"
#include "ui/main_window.h"
#include "ui/settings.h"


namespace kestavola::testing {

Application* app = nullptr;

Application& App() { return *app; }

void UiTest::SetUp() {
  // No journal of an earlier case is offered to this one.
  QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)).removeRecursively();
  // Every case starts as the program's first start: no choices kept.
  OpenSettings()->clear();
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

void UiTest::FocusTo(QWidget* control) {
  QApplication::setActiveWindow(control->window());
  control->setFocus(Qt::TabFocusReason);
  QApplication::processEvents();
}

void UiTest::Type(QWidget* control, const QString& text) {
  for (QChar c : text) {
    if (c.unicode() < 128) {
      QTest::keyClick(control, static_cast<char>(c.unicode()));
    } else {  // Polish letters and the like: a key that only carries its text
      QTest::sendKeyEvent(QTest::Press, control, Qt::Key_unknown, QString(c), Qt::NoModifier);
      QTest::sendKeyEvent(QTest::Release, control, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
  }
}

void UiTest::Click(QWidget* button) { QTest::mouseClick(button, Qt::LeftButton); }

void UiTest::ConfirmHeader(const std::string& category) {
  program->state.Category = category;
  program->state.HeaderDone = true;
  program->state.LogUnsaved = true;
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

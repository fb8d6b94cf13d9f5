// The child process of the crash test: the program on a scripted desktop logs
// a few contacts through its real windows (and, given "edit" or "delete",
// corrects or deletes the third from the list), prints the list and "READY",
// and then waits to be killed. It keeps its journal where the test looks: in the
// test mode's application-data folder under the HOME it was given.
#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QListView>
#include <QStandardPaths>
#include <QTest>
#include <chrono>
#include <cstdio>
#include <thread>

#include "fake_platform.h"
#include "ui/platform/application.h"
#include "ui/windows/main_window/main_window.h"
#include "ui/app/program.h"
#include "window_driver.h"

using namespace kestavola;
using namespace kestavola::testing;

int main(int argc, char** argv) {
  QStandardPaths::setTestModeEnabled(true);
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  Application app(argc, argv);
  // Answers only what the step below scripts, and names anything else that comes.
  FakePlatform desktop;
  desktop.unexpected = [](const std::string& what) { std::fprintf(stderr, "%s\n", what.c_str()); };
  app.SetPlatform(&desktop);
  Program program(desktop);
  program.Start();
  QApplication::setActiveWindow(program.Form1);
  if (!QTest::qWaitForWindowExposed(program.Form1)) return 2;

  // The header: own call, name, address, the first HF group and its region.
  if (const std::string failure = ConfirmHeader(program, {.category = "Grupa I",
                                                               .call = QStringLiteral("Q1AAA"),
                                                               .name = QStringLiteral("Józef Bąk"),
                                                               .address = QStringLiteral("ul. Długa 5"),
                                                               .region = QStringLiteral("GD")});
      !failure.empty()) {
    std::fprintf(stderr, "%s\n", failure.c_str());
    return 2;
  }

  // Four contacts: a minute later from the second on, then 40 m CW, then 40 m SSB.
  auto* call = program.Form1->findChild<QLineEdit*>(QStringLiteral("Edit4"));
  EnterContact(program, QStringLiteral("q2bbb"), QStringLiteral("de"));
  QTest::keyClick(call, Qt::Key_PageUp);
  EnterContact(program, QStringLiteral("q3ccc/p"), QStringLiteral("łód"));
  QTest::keyClick(call, Qt::Key_B, Qt::AltModifier);
  QTest::keyClick(call, Qt::Key_M, Qt::AltModifier);
  EnterContact(program, QStringLiteral("q2bbb"), QStringLiteral("de"));
  QTest::keyClick(call, Qt::Key_M, Qt::AltModifier);
  EnterContact(program, QStringLiteral("q4ddd"), QStringLiteral("ab"));

  // The third contact (40 m CW) corrected or deleted from the list: the
  // correcting window gets a new call sign typed over the selected one and
  // Enter for "OK"; the delete question is answered Yes.
  const QString step = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
  if (step == QStringLiteral("edit") || step == QStringLiteral("delete")) {
    auto* list = program.Form1->findChild<QListView*>(QStringLiteral("ListBox1"));
    QTest::keyClick(call, Qt::Key_Up);
    QTest::keyClick(list, Qt::Key_Up);
    if (step == QStringLiteral("edit")) {
      desktop.modalAnswers.push_back([](QDialog& window) {
        QApplication::setActiveWindow(&window);
        Type(QApplication::focusWidget(), QStringLiteral("q2bbc"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
      });
      QTest::keyClick(list, Qt::Key_Return);
    } else {
      desktop.boxAnswers.push_back(MsgResult::Yes);
      QTest::keyClick(list, Qt::Key_Delete);
    }
  }

  // Every handler has returned, so every change is in the journal by now.
  for (const std::string& line : program.log.Lines()) std::printf("%s\n", line.c_str());
  std::printf("READY\n");
  std::fflush(stdout);
  for (;;) std::this_thread::sleep_for(std::chrono::hours(1));
}

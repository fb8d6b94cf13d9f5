// The fixture of every window test: a fresh program on the scripted platform,
// its windows driven with real key and mouse events.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <memory>

#include "fake_platform.h"
#include "ui/platform/application.h"
#include "ui/app/program.h"
#include "window_driver.h"

QT_BEGIN_NAMESPACE
// Gives gtest's output a readable form for Qt strings.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
QT_END_NAMESPACE

namespace kestavola::testing {

Application& App();

// The offer of the log of a run that ended unsaved.
inline AskedBox RestoreBox(int contacts) {
  return QuestionBox(QStringLiteral("Program nie został poprawnie zamknięty, a log nie był zapisany.\n"
                                    "Odtworzyć log z ostatniej pracy (liczba łączności: %1)?")
                         .arg(contacts));
}

class UiTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // A control of a window, found by its name.
  template <typename T>
  T* Find(QWidget* window, const char* name) {
    T* control = window->findChild<T*>(QString::fromLatin1(name));
    if (!control) ADD_FAILURE() << "no control " << name;
    return control;
  }

  // Shows the main window as the program does at start and waits for it.
  void StartProgram();
  // Confirms the header through the header window, as the operator does.
  void ConfirmHeader(const HeaderEntry& entry = {});
  void ConfirmHeader(const std::string& category) { ConfirmHeader(HeaderEntry{.category = category}); }
  // Call sign, Enter, received exchange, Enter.
  void Contact(const QString& call, const QString& exchange) { EnterContact(*program, call, exchange); }
  // The boxes shown so far, with their titles, icons and buttons.
  const std::vector<AskedBox>& Boxes() const { return platform.boxes; }

  FakePlatform platform;
  std::unique_ptr<Program> program;
};

}  // namespace kestavola::testing

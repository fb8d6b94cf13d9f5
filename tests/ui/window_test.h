// The fixture of every window test: a fresh program on the scripted platform,
// its windows driven with real key and mouse events.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <memory>

#include "fake_platform.h"
#include "ui/application.h"
#include "ui/program.h"

namespace kestavola::testing {

// Gives gtest's output a readable form for Qt strings.
}  // namespace kestavola::testing

QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
QT_END_NAMESPACE

namespace kestavola::testing {

Application& App();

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
  // Moves the keyboard focus as a Tab or a click would (runs exit handlers).
  void FocusTo(QWidget* control);
  // Types text into a control, key by key (any characters, Polish letters too).
  void Type(QWidget* control, const QString& text);
  void Click(QWidget* button);
  // Confirms a header as the header window's "OK" would, for tests of later steps.
  void ConfirmHeader(const std::string& category);

  FakePlatform platform;
  std::unique_ptr<Program> program;
};

}  // namespace kestavola::testing

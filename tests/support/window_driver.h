// Driving the real windows with real key and mouse events, as the operator
// does: shared by every window test, the crash test's child process and the
// benchmarks.
#pragma once

#include <QString>
#include <QTimer>
#include <functional>
#include <string>

class QWidget;

namespace kestavola {
class Program;
}

namespace kestavola::testing {

// Moves the keyboard focus as a Tab or a click would (runs exit handlers).
void FocusTo(QWidget* control);
// Types text into a control, key by key (any characters, Polish letters too).
void Type(QWidget* control, const QString& text);
void Click(QWidget* button);

// Call sign, Enter, received exchange, Enter in the main window; the focus
// is moved to the call field first when it is elsewhere.
void EnterContact(Program& program, const QString& call, const QString& exchange);

// The header confirmed through the header window as the operator does it:
// the window opened with its button, the call sign, name and address typed,
// the category's entry chosen from the drop-down list with the mouse, the
// sent region code (HF) or locator (VHF) typed, "OK" clicked. Returns what
// went wrong, empty when the header is confirmed.
struct HeaderEntry {
  std::string category = "Grupa I";
  QString call = QStringLiteral("Q1AAA");
  QString name = QStringLiteral("Jan Kowalski");
  QString address = QStringLiteral("ul. Morska 1");
  QString region = QStringLiteral("ABC");
  QString locator = QStringLiteral("KO01AB");
};
std::string ConfirmHeader(Program& program, const HeaderEntry& entry = {});

// A moment ms from now, marked by a timer of the test's own. Qt fires timers
// in the order they fall due, so once the moment has passed every timer due
// before it has fired, however slow the machine: what must not happen by
// then would have happened. `at` runs at the moment itself, to read what
// the program shows then.
class Moment {
 public:
  explicit Moment(int ms, std::function<void()> at = {});
  // Runs the event loop until the moment has passed; false when it never
  // came within a ceiling far beyond it.
  bool Wait();
  bool Passed() const { return passed_; }

 private:
  QTimer timer_;
  bool passed_ = false;
  int ms_;
};

}  // namespace kestavola::testing

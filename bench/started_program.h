// The real program in a benchmark: started as from the command line, its
// main window shown, active and painted, and a log loaded through its button.
// Shared by the window benchmarks.
#pragma once

#include <QApplication>
#include <QPushButton>
#include <QWindow>
#include <algorithm>
#include <memory>
#include <optional>
#include <vector>

#include "bench_support.h"
#include "ui/app/program.h"
#include "ui/platform/application.h"
#include "ui/windows/main_window/main_window.h"
#include "window_driver.h"

namespace kestavola::bench {

// Lets the list lay itself out and the window paint, as the event loop would
// before the operator sees the result.
inline void Settle() {
  for (int i = 0; i < 3; ++i) {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
  }
}

// The program as started, its main window shown, active and painted; with a
// log file, started with it as the program is from the command line.
struct StartedProgram {
  explicit StartedProgram(BenchDesktop& desktop, const std::optional<QString>& logFile = std::nullopt)
      : program(std::make_unique<Program>(desktop)) {
    auto* app = static_cast<Application*>(QCoreApplication::instance());
    app->SetPlatform(&desktop);
    program->Start(logFile);
    QApplication::setActiveWindow(program->Form1);
    while (!program->Form1->windowHandle() || !program->Form1->windowHandle()->isExposed())
      QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    Settle();
  }
  ~StartedProgram() {
    program.reset();
    static_cast<Application*>(QCoreApplication::instance())->SetPlatform(nullptr);
    Settle();
  }
  TForm1& Form1() { return *program->Form1; }
  std::unique_ptr<Program> program;
};

// "Ładuj plik Cabrillo" with the file chosen in its dialog, until painted.
inline void Load(StartedProgram& started, BenchDesktop& desktop, const QString& path) {
  desktop.SetFile(path);
  started.program->state.LogUnsaved = false;
  testing::Click(started.Form1().findChild<QPushButton*>(QStringLiteral("Button6")));
  Settle();
}

inline double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values.empty() ? 0 : values[values.size() / 2];
}

}  // namespace kestavola::bench

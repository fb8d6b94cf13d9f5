// The application object: title, look, Polish standard texts, and the one
// place where a failed file operation or number conversion becomes the error
// box the operator sees.
#pragma once

#include <QApplication>
#include <exception>

namespace kestavola {

class Platform;

class Application : public QApplication {
 public:
  Application(int& argc, char** argv);
  ~Application() override;

  void SetPlatform(Platform* platform) { platform_ = platform; }
  bool notify(QObject* receiver, QEvent* event) override;

  // Shows the error box for a failure that left a handler.
  void ReportError(const std::exception& error);
  // A failure caught where Qt called a handler, reported when its event is done.
  void Defer(std::exception_ptr failure);

 private:
  void ReportPending();

  Platform* platform_ = nullptr;
  std::exception_ptr pending_;
};

// Qt's own texts (standard buttons, the command line's help) in Polish.
void InstallPolishTranslation(QCoreApplication& app);

// Shows a window: visible, in front, and the active window.
void ShowWindow(QWidget* window);

// Hint timing for every control of a window that has a hint.
void ApplyHintTiming(QWidget* window);

}  // namespace kestavola

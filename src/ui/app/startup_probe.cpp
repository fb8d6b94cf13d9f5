#include "ui/app/startup_probe.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>
#include <QWindow>
#include <cstdio>
#include <cstdlib>

#include "ui/app/program.h"
#include "ui/windows/main_window/main_window.h"

namespace kestavola {

namespace {

// The main window is painted in one pass of its native window's expose or
// update request: the moment is when that pass has returned and the window
// got its paint.
class FirstPaint : public QObject {
 public:
  explicit FirstPaint(QWidget* window) : QObject(window), window_(window) {
    window_->installEventFilter(this);
    QCoreApplication::instance()->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == window_) {
      if (event->type() == QEvent::Paint) painted_ = true;
      return false;
    }
    const bool pass = event->type() == QEvent::Expose || event->type() == QEvent::UpdateRequest;
    if (!pass || !window_->windowHandle() || watched != window_->windowHandle()) return false;
    // The pass itself, then the moment.
    QCoreApplication::instance()->removeEventFilter(this);
    QCoreApplication::sendEvent(watched, event);
    if (!painted_) {
      QCoreApplication::instance()->installEventFilter(this);
      return true;
    }
    // Ended at once: what the start does after its first paint is not the
    // probe's to measure, and the folders are thrown away.
    std::fputs("painted\n", stdout);
    std::fflush(stdout);
    std::_Exit(0);
  }

 private:
  QWidget* window_;
  bool painted_ = false;
};

}  // namespace

void QuitAtFirstPaintIfAsked(Program& program) {
  if (qEnvironmentVariableIsEmpty("KESTAVOLA_QUIT_AT_FIRST_PAINT")) return;
  new FirstPaint(program.Form1);
}

}  // namespace kestavola

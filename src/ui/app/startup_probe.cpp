#include "ui/app/startup_probe.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <cstdio>

#include "ui/app/program.h"
#include "ui/windows/main_window/main_window.h"

namespace kestavola {

namespace {

class FirstPaint : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint) {
      watched->removeEventFilter(this);
      // Told once the paint is through, as the next event.
      QTimer::singleShot(0, [] {
        std::fputs("painted\n", stdout);
        std::fflush(stdout);
        QCoreApplication::exit(0);
      });
    }
    return false;
  }
};

}  // namespace

void QuitAtFirstPaintIfAsked(Program& program) {
  if (qEnvironmentVariableIsEmpty("KESTAVOLA_QUIT_AT_FIRST_PAINT")) return;
  program.Form1->installEventFilter(new FirstPaint(program.Form1));
}

}  // namespace kestavola

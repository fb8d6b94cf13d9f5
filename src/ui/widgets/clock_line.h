// The red "Zegar nie jest zsynchronizowany" among the operator's hints: while
// it watches (the hints and "Zegar UTC" ticked), it asks the system once a
// minute whether the computer's clock is synchronised, and shows the line
// while it is not; a screen reader speaks it as it appears (AlertLabel).
// Where the system cannot tell, nothing is shown.
#pragma once

#include <QObject>

class QLabel;
class QTimer;

namespace kestavola {

class Platform;

class ClockLine : public QObject {
 public:
  // Lives as long as its label, which owns it.
  ClockLine(QLabel* label, Platform& platform);

  // Asks at once when it starts watching; stopped, the line goes.
  void Watch(bool on);

 private:
  void Ask();

  QLabel* label_;
  Platform& platform_;
  QTimer* timer_;
};

}  // namespace kestavola

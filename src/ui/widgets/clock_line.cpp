/*
 * Polls the platform once a minute while watching and shows the label only for NotSynchronised, so
 * a clock whose state the system cannot tell shows nothing.
 */
#include "ui/widgets/clock_line.h"

#include <QLabel>
#include <QTimer>

#include "ui/platform/platform.h"

namespace kestavola {

namespace {

constexpr int kMinuteMs = 60 * 1000;

}  // namespace

ClockLine::ClockLine(QLabel* label, Platform& platform)
    : QObject(label), label_(label), platform_(platform), timer_(new QTimer(this)) {
  label_->hide();
  timer_->setInterval(kMinuteMs);
  connect(timer_, &QTimer::timeout, this, [this] { Ask(); });
}

void ClockLine::Watch(bool on) {
  // An unchanged state is left alone, so a repeated start does not restart the minute or ask
  // again.
  if (on == timer_->isActive()) return;
  if (!on) {
    timer_->stop();
    label_->hide();
    return;
  }
  timer_->start();
  Ask();
}

void ClockLine::Ask() { label_->setVisible(platform_.ClockSynchronisation() == ClockSync::NotSynchronised); }

}  // namespace kestavola

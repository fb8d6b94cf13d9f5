// Collects the accessibility events of a test in place of the desktop's
// bridge, for the tests of what a screen reader is told.
#pragma once

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>
#include <utility>
#include <vector>

namespace kestavola::testing {

// Qt hands events to the handler only while assistive technology is
// active, as a screen reader makes it; the platform is told so meanwhile.
class EventLog {
 public:
  EventLog() {
    previous_ = QAccessible::installUpdateHandler(&Record);
    Platform()->setActive(true);
  }
  ~EventLog() {
    Platform()->setActive(false);
    QAccessible::installUpdateHandler(previous_);
    events().clear();
  }

  // The objects that sent events of a kind since the last call, once the
  // handlers of the events so far are through; the others are dropped.
  static std::vector<QObject*> Take(QAccessible::Event type) {
    QApplication::processEvents();
    std::vector<QObject*> senders;
    for (const auto& [kind, object] : events())
      if (kind == type) senders.push_back(object);
    events().clear();
    return senders;
  }
  static std::vector<QObject*> TakeAlerts() { return Take(QAccessible::Alert); }

 private:
  static std::vector<std::pair<QAccessible::Event, QObject*>>& events() {
    static std::vector<std::pair<QAccessible::Event, QObject*>> all;
    return all;
  }
  static void Record(QAccessibleEvent* event) { events().emplace_back(event->type(), event->object()); }
  static QPlatformAccessibility* Platform() {
    QPlatformAccessibility* platform = QGuiApplicationPrivate::platformIntegration()->accessibility();
    if (!platform) ADD_FAILURE() << "the platform has no accessibility";
    return platform;
  }

  QAccessible::UpdateHandler previous_;
};

}  // namespace kestavola::testing

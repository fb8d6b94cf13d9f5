#include "ui/widgets/alert_label.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QShowEvent>

namespace kestavola {

namespace {

// A label's text as its name, with the alert's role.
class AlertAccessible : public QAccessibleWidget {
 public:
  explicit AlertAccessible(QLabel* label) : QAccessibleWidget(label, QAccessible::AlertMessage) {}

  QString text(QAccessible::Text kind) const override {
    const QString own = QAccessibleWidget::text(kind);
    if (kind != QAccessible::Name || !own.isEmpty()) return own;
    return static_cast<const QLabel*>(widget())->text();
  }
};

QAccessibleInterface* AlertFactory(const QString& className, QObject* object) {
  if (className == QLatin1String(AlertLabel::staticMetaObject.className()))
    if (auto* label = qobject_cast<AlertLabel*>(object)) return new AlertAccessible(label);
  return nullptr;
}

}  // namespace

AlertLabel::AlertLabel(QWidget* parent) : QLabel(parent) {
  static const bool installed = (QAccessible::installFactory(AlertFactory), true);
  Q_UNUSED(installed);
}

void AlertLabel::showEvent(QShowEvent* event) {
  QLabel::showEvent(event);
  // Shown by the program, not the window coming back from the task bar.
  if (event->spontaneous()) return;
  QAccessibleEvent alert(this, QAccessible::Alert);
  QAccessible::updateAccessibility(&alert);
}

}  // namespace kestavola

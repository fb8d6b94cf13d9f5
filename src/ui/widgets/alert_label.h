// A warning label that a screen reader speaks as soon as it appears, without
// the focus moving: its accessible role is the alert's, and each time the
// program shows it, it sends the alert event. Put it in a window's .ui file
// in place of a QLabel (class kestavola::AlertLabel, header ui/alert_label.h)
// and show and hide it as any label.
#pragma once

#include <QLabel>

namespace kestavola {

class AlertLabel : public QLabel {
  Q_OBJECT
 public:
  explicit AlertLabel(QWidget* parent = nullptr);

 protected:
  void showEvent(QShowEvent* event) override;
};

}  // namespace kestavola

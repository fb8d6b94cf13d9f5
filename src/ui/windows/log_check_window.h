// The findings of the log check before a save, and the choice to save anyway
// or go back to the log.
#pragma once

#include <QDialog>
#include <QStringList>
#include <memory>

namespace Ui {
class LogCheckWindow;
}

namespace kestavola {

class LogCheckWindow : public QDialog {
  Q_OBJECT
 public:
  // One finding a line. Accepted: "Zapisz mimo to"; rejected: "Wróć".
  LogCheckWindow(const QStringList& findings, QWidget* parent);
  ~LogCheckWindow() override;

 private:
  std::unique_ptr<Ui::LogCheckWindow> ui;
};

}  // namespace kestavola

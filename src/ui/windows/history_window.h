// "Pliki historii": the earlier logs and call-history files the hints draw
// on, added one at a time through the open dialog and removed from the list.
#pragma once

#include <QDialog>
#include <QStringList>
#include <memory>

namespace Ui {
class HistoryWindow;
}

namespace kestavola {

class Platform;

class HistoryWindow : public QDialog {
  Q_OBJECT
 public:
  // Accepted: "OK", and Files() is the choice; rejected: "Anuluj".
  HistoryWindow(const QStringList& files, Platform& platform, QWidget* parent);
  ~HistoryWindow() override;

  QStringList Files() const;

 private:
  void AddFile();
  void RemoveFile();

  std::unique_ptr<Ui::HistoryWindow> ui;
  Platform& platform_;
};

}  // namespace kestavola

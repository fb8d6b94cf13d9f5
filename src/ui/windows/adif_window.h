// The ADIF export window: comment, operator, frequency option, "Zapisz".
// It knows no other window: its closing is announced by a signal.
#pragma once

#include <QWidget>
#include <memory>

namespace Ui {
class TForm3;
}

namespace kestavola {

class ContestLog;
class Platform;

class TForm3 : public QWidget {
  Q_OBJECT
 public:
  TForm3(const ContestLog& log, Platform& platform);
  ~TForm3() override;

  // Opens the export with these defaults over the main window, whose frame
  // is given; what was typed at an earlier opening does not carry over, the
  // frequency option does.
  void OpenForExport(const QString& comment, const QString& operatorCall, const QRect& mainWindow);

  void FormCreate();
  // Shows the window: centred on the main window the first time, later where
  // the operator left it.
  void ShowOverMainWindow(const QRect& mainWindow);
  void Button1Click();
  void Button2Click();
  bool FormCloseQuery();

 signals:
  // "Zamknij" or the close box: the main window comes back, the cursor in its call field.
  void Closing();

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  std::unique_ptr<Ui::TForm3> ui;
  const ContestLog& log_;
  Platform& platform_;
  bool placed_ = false;
};

}  // namespace kestavola

// The ADIF export window: comment, operator, frequency option, "Zapisz".
#pragma once

#include <QWidget>
#include <memory>

namespace Ui {
class TForm3;
}

namespace kestavola {

class Program;

class TForm3 : public QWidget {
  Q_OBJECT
 public:
  explicit TForm3(Program& program);
  ~TForm3() override;

  // Opens the export with these defaults; what was typed at an earlier
  // opening does not carry over, the frequency option does.
  void OpenForExport(const QString& comment, const QString& operatorCall);

  void FormCreate();
  // Shows the window: centred on the main window the first time, later where
  // the operator left it.
  void ShowOverMainWindow();
  void Button1Click();
  void Button2Click();
  bool FormCloseQuery();

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  // Brings the main window back before this one goes.
  void ShowMainWindow();

  std::unique_ptr<Ui::TForm3> ui;
  Program& program_;
  bool placed_ = false;
};

}  // namespace kestavola

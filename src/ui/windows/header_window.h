// The Cabrillo header window: station data, category, and the "OK" that
// unlocks contact entry.
#pragma once

#include <QWidget>
#include <memory>

class QLineEdit;

namespace Ui {
class TForm2;
}

namespace kestavola {

class Program;
struct LoadedCabrillo;

class TForm2 : public QWidget {
  Q_OBJECT
 public:
  explicit TForm2(Program& program);
  ~TForm2() override;

  // What the main window and the loader ask of this one.
  void SetCallSign(const QString& call);
  void FocusCallSign();
  // A loaded file's header: the remarks, the call signs, the category (its
  // entry selected and set up) and the fields the file has lines for.
  void TakeLoadedHeader(const LoadedCabrillo& file);
  // The locks of a loaded log, then the set-up of its category entry.
  void LockAfterLoad();

  void FormCreate();
  void ComboBox1Change();
  void ComboBox1KeyPress(QChar& key);
  void Edit7KeyPress(QChar& key);
  void Button3Click();
  void Button1Click();
  bool FormCloseQuery();

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void ConnectHandlers();
  // The header fields are the log's header values.
  void KeepLogInStep();
  // The "Błąd" box for a required field left empty.
  bool RefuseEmpty(const QLineEdit* field, const char* message);

  std::unique_ptr<Ui::TForm2> ui;
  Program& program_;
};

}  // namespace kestavola

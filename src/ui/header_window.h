// The Cabrillo header window: station data, category, and the "OK" that
// unlocks contact entry.
#pragma once

#include <QWidget>
#include <memory>
#include <string>

class QLineEdit;

namespace Ui {
class TForm2;
}

namespace kestavola {

class Program;

// The category list entry a log's category text selects: the entry that gives
// this very text, else the VHF group for a VHF category, else the first HF group.
int CategoryEntryFor(const std::string& category);

class TForm2 : public QWidget {
  Q_OBJECT
 public:
  explicit TForm2(Program& program);
  ~TForm2() override;

  std::unique_ptr<Ui::TForm2> ui;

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
  // The "Błąd" box for a required field left empty.
  bool RefuseEmpty(const QLineEdit* field, const char* message);

  Program& program_;
};

}  // namespace kestavola

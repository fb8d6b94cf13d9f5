// The main window: the contact fields, the log list and the file buttons.
// The handlers are spread over files by subject: main_window.cpp (windows,
// help, leaving), qso_entry.cpp (contact fields and Add), date_time.cpp
// (date, time and their stepping), log_files.cpp (Cabrillo save and load),
// adif_window.cpp (opening the ADIF export).
#pragma once

#include <QWidget>
#include <memory>

#include "ui/up_down.h"

namespace Ui {
class TForm1;
}

namespace kestavola {

class LogModel;
class Program;
struct SharedState;
class Platform;

class TForm1 : public QWidget {
  Q_OBJECT
 public:
  explicit TForm1(Program& program);
  ~TForm1() override;

  std::unique_ptr<Ui::TForm1> ui;
  LogModel& Log() { return *log_; }

  // Windows, help and leaving.
  void FormCreate();
  void Button1Click();
  void Edit1Exit();
  void Button3Click();
  void Button5Click();
  // Returns whether the close may go on.
  bool FormCloseQuery();

  // Contact fields and Add.
  void ComboBox2Change();
  void Edit4KeyDown(int key, Qt::KeyboardModifiers shift);
  void Edit6KeyDown(int key, Qt::KeyboardModifiers shift);
  void Edit4KeyPress(QChar& key);
  void Edit6KeyPress(QChar& key);
  void Edit5KeyPress(QChar& key);
  void Edit7KeyPress(QChar& key);
  void Edit6Exit();
  void Edit8Change();
  void Button4Click();

  // Date and time.
  void Edit2Exit();
  void Edit3Exit();
  void UpDown1Click(UpDown::Button button);
  void StepTimeByPageKey();

  // Log files. Button2Click returns whether the file was written.
  bool Button2Click();
  void Button6Click();
  void Button7Click();

  // The keyboard focus to the call field "Znak", where the next contact starts.
  void FocusCallField();

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void ConnectHandlers();
  // However a file button's handler ends (done, cancelled, refused, failed),
  // a call typed next goes into the call field, not onto the button.
  struct CallFieldAfter {
    TForm1& form;
    ~CallFieldAfter() { form.FocusCallField(); }
  };
  // "Należy najpierw uzupełnic nagłówek pliku Cabrillo!" while the header is missing.
  bool RefuseWithoutHeader();
  // The exit question; false when the operator chose to save and the save was not done.
  bool AskToSaveBeforeLeaving(const QString& question);

  Program& program_;
  SharedState& state_;
  Platform& platform_;
  LogModel* log_;
};

}  // namespace kestavola

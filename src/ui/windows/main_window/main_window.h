// The main window: the contact fields, the log list and the file buttons.
// The handlers are spread over files by subject: main_window.cpp (windows,
// help, leaving), qso_entry.cpp (contact fields and Add), date_time.cpp
// (date, time, their stepping and the UTC clock), log_files.cpp (Cabrillo
// save and load, and opening the ADIF export), log_check_window.cpp (the
// check before a save), radio.cpp (band and mode from the radio),
// log_corrections.cpp (the list's keys, correcting and deleting a contact),
// cw_keys.cpp (CW messages through the keyer daemon); the operator's hints
// under "Podpowiedzi" are a panel of their own (hints_panel.h).
// It knows no other window: what they are to do is announced by a signal.
#pragma once

#include <QWidget>
#include <memory>
#include <optional>
#include <string>

#include "log/cabrillo.h"
#include "ui/widgets/up_down.h"
#include "ui/windows/shared_state.h"

class QTimer;

namespace Ui {
class TForm1;
}

namespace kestavola {

// The help text in a program folder: beside the program in a build tree, else
// where an installation keeps it (../share/kestavola/).
QString HelpTextPath(const QString& programFolder);

class DupeMarker;
class HintService;
class HintsPanel;
class SummaryLine;
class LogModel;
class ContestLog;
class Platform;
struct CategoryEntry;
struct ContactContinuation;
class RigClient;
struct RigReading;
class CwKeyer;
class CwMessagesWindow;

class TForm1 : public QWidget {
  Q_OBJECT
 public:
  TForm1(ContestLog& log, SharedState& state, Platform& platform, HintService& hints);
  ~TForm1() override;

  // What the program asks of this one, for the other windows and the loader.
  void SetOwnCall(const QString& call);
  // The own call sign read from a file, kept whole however long it is.
  void TakeLoadedCall(const std::string& call);
  void LockOwnCall();
  // The band and mode lists, the preset time and the serial-number panel of
  // a category entry; no entry only empties the lists.
  void ApplyCategory(const CategoryEntry* entry);
  void FocusCallField();
  // The summary line written anew, as the category it reads may have changed.
  void ShowSummary();
  // The last line selected and the entry fields going on from it, as a load leaves them.
  void ContinueLog(const ContactContinuation& next);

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

  // The UTC clock: ticked, the date and time fields show the platform's UTC
  // clock, read-only, and follow it minute by minute; the choice is kept
  // between runs.
  void CheckBoxClockClick();
  bool ClockOn() const;
  // Shows the clock's date and time now, while the clock is ticked.
  void ShowClock();
  // The time a category presets, unless the clock keeps the time.
  void PresetTime(const QString& time);
  // The red warning that the recovery journal is not keeping the contacts.
  void ShowJournalWarning(bool shown);

  // Correcting the log from its list. A key the handler took is set to 0.
  void ListBox1KeyDown(int& key, Qt::KeyboardModifiers shift);
  void ListBox1DblClick();

  // Log files. Button2Click returns whether the file was written.
  bool Button2Click();
  void Button6Click();
  // The load of Button6Click for a file already named (the log given at start).
  void OpenLogFile(const QString& path);
  void Button7Click();

  // The radio.
  void CheckBoxRadioClick();
  void RigAnswered(const RigReading& reading);
  void RigLost();

  // The CW keyer. A key the keyer takes returns true and goes no further.
  void CheckBoxCwClick();
  void ButtonCwMessagesClick();
  bool CwKeyDown(int key, Qt::KeyboardModifiers shift, bool repeat);

 signals:
  // "Nagłówek": the header window wanted, the cursor in its call sign field.
  void HeaderWanted();
  // The own call sign typed here before the header was confirmed: the header
  // window takes it and shows itself.
  void OwnCallTyped(const QString& call);
  // "Zapisz plik ADIF": this window is hidden; the export window opens with these defaults.
  void AdifExportWanted(const QString& comment, const QString& operatorCall);
  // A file read as a log, to be put into the log and the windows; the
  // receiver may take its contacts.
  void LogRead(LoadedCabrillo& log);
  // The log saved as these bytes.
  void LogSaved(const std::string& file);
  // The program ends with nothing left to save.
  void Leaving();

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void ConnectHandlers();
  // The own call sign is the log header's; the dupe marker follows the entry.
  void KeepLogInStep();
  void UpdateDupeMarker();
  // The key-down steps the call and the exchange field share.
  void EntryKeyDown(int key, Qt::KeyboardModifiers shift);
  void HookLogList();
  // The focus into the list, on its last line.
  void FocusLastLine();
  // The selected line corrected through its window, or deleted after a question.
  void EditContact();
  void DeleteContact();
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
  // The load of a named file, refusing one that is no log, for the button and the start.
  void LoadNamedFile(const QString& path);
  // Makes the radio client and follows the radio when the settings say so.
  void ConnectRadio();
  void UseRadio(bool on);
  void ShowRadioStatus(const QString& text);
  void FollowRadioBand(const char* band);
  void FollowRadioMode(const char* mode);
  void ConnectCwKeyer();
  void UseCwKeyer(bool on);
  // Ticked, and the mode is CW: the keys are the keyer's.
  bool CwKeysOn() const;
  void SendCwMessage(int index);
  void StepCwSpeed(int steps);
  void ShowCwStatus();
  // The check before a save: true when the log has no findings or the
  // operator chose to save it anyway.
  bool LogCheckAllowsSave();
  // The check box as the operator left it in the last run, and the fields after it.
  void RestoreClock();
  // Makes the fields follow the check box's state.
  void FollowClock();
  // Shows the clock and waits for the next minute of the same clock.
  void ClockTick();

  std::unique_ptr<Ui::TForm1> ui;
  ContestLog& log_;
  SharedState& state_;
  Platform& platform_;
  LogModel* model_;
  DupeMarker* dupeMarker_ = nullptr;
  SummaryLine* summary_ = nullptr;
  RigClient* rig_ = nullptr;
  // The entries the radio's band and mode last selected ("" for none);
  // nullopt until the radio's first answer since it came or the lists were made.
  std::optional<std::string> radioBand_, radioMode_;
  QTimer* clockTimer_;
  HintsPanel* hints_;
  CwKeyer* cw_ = nullptr;
  int cwWpm_ = 0;
  QString cwAddressError_;  // the status while the settings name no address
  CwMessagesWindow* cwMessages_ = nullptr;  // made when first opened
};

}  // namespace kestavola

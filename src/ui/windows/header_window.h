// The Cabrillo header window: station data, category, and the "OK" that
// unlocks contact entry. It knows no other window: the category chosen, the
// header confirmed and the window closed are announced by signals.
#pragma once

#include <QWidget>
#include <memory>

#include "log/categories.h"

class QLineEdit;

namespace Ui {
class TForm2;
}

namespace kestavola {

class ContestLog;
class Platform;
struct LoadedCabrillo;
struct SharedState;

class TForm2 : public QWidget {
  Q_OBJECT
 public:
  TForm2(ContestLog& log, SharedState& state, Platform& platform);
  ~TForm2() override;

  // What the program asks of this one, for the main window and the loader.
  void SetCallSign(const QString& call);
  void FocusCallSign();
  // A loaded file's header: the remarks, the call sign, the category (its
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

 signals:
  // A category entry chosen (nullptr: none), by the operator or a load: the
  // main window's lists, time and serial-number panel follow it.
  void CategoryChosen(const CategoryEntry* entry);
  // "OK" with every required field filled: this window is hidden and locked;
  // the main window takes the own call sign, trimmed, and the cursor.
  void HeaderConfirmed(const QString& ownCall);
  // The window is being closed: the main window comes back.
  void Closing();

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void ConnectHandlers();
  // The header fields are the log's header values.
  void KeepLogInStep();
  // The "Błąd" box for a required field left empty.
  bool RefuseEmpty(const QLineEdit* field, const char* message);

  std::unique_ptr<Ui::TForm2> ui;
  ContestLog& log_;
  SharedState& state_;
  Platform& platform_;
};

}  // namespace kestavola

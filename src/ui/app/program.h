// The running program: the log, the variables all handlers share and the
// three windows, created in their start-up order. It is the one place that
// knows every window: each window announces what happened by a signal, and
// the program hands it on to the window or the journal it concerns. Tests
// build a fresh one for every case.
#pragma once

#include <QString>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "log/contest_log.h"
#include "ui/windows/shared_state.h"

namespace kestavola {

class Platform;
class TForm1;
class TForm2;
class TForm3;
class Journal;
class JournalKeeper;

class Program {
 public:
  explicit Program(Platform& platform);
  ~Program();
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  // Shows the main window and lets it be painted (taking no key or click
  // meanwhile), takes the recovery journal's folder (a second running copy
  // is told it keeps no journal), offers the log of a run that ended
  // without saving it and tells what is wrong with the settings file; then, as the event loop's first step, loads logFile
  // as "Ładuj plik Cabrillo" would. The event loop does the rest.
  void Start(const std::optional<QString>& logFile = std::nullopt);

  // The recovery journal's side of the steps that are not a change of the
  // contacts (see JournalKeeper): the header confirmed, the file just saved,
  // the leaving with nothing to save.
  void JournalWhole();
  void JournalSaved(std::string_view file);
  void JournalLeft();

  Platform& platform;
  // Before the windows, which show it, and gone after them.
  ContestLog log;
  SharedState state{log.Header()[HeaderField::Category]};
  TForm1* Form1 = nullptr;
  TForm2* Form2 = nullptr;
  TForm3* Form3 = nullptr;
  std::unique_ptr<Journal> journal;

 private:
  // What each window's signals set going in the other windows and the journal.
  void ConnectWindows();

  std::unique_ptr<JournalKeeper> journalKeeper_;
  std::unique_ptr<TForm1> form1_;
  std::unique_ptr<TForm2> form2_;
  std::unique_ptr<TForm3> form3_;
};

}  // namespace kestavola

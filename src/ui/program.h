// The running program: the variables all handlers share and the three windows,
// created in their start-up order. Tests build a fresh one for every case.
#pragma once

#include <QString>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace kestavola {

class Platform;
class TForm1;
class TForm2;
class TForm3;
class Journal;
class SummaryLine;

struct SharedState {
  bool HeaderDone = false;
  bool LogUnsaved = false;
  bool PageUpPressed = false;
  bool PageDownPressed = false;
  std::string Category;  // Windows-1250 bytes
};

class Program {
 public:
  explicit Program(Platform& platform);
  ~Program();
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  // Shows the main window, takes the recovery journal's folder (a second
  // running copy is told it keeps no journal) and offers the log of a run
  // that ended without saving it; then, as the event loop's first step, loads
  // logFile as "Ładuj plik Cabrillo" would. The event loop does the rest.
  void Start(const std::optional<QString>& logFile = std::nullopt);

  // The recovery journal's side of each change of the log, handing it bytes:
  // the whole log when the header is confirmed or a log loaded (clean while
  // nothing is unsaved), each contact as Add takes it, a contact corrected or
  // removed, the file just saved, and the leaving with nothing to save.
  void JournalWhole();
  void JournalAdded(const std::string& qsoLine);
  // A contact corrected or removed; called when the log holds the change.
  void JournalReplaced(std::size_t index, std::string_view before, std::string_view after);
  void JournalRemoved(std::size_t index, std::string_view line);
  void JournalSaved(std::string_view file);
  void JournalLeft();

  Platform& platform;
  SharedState state;
  TForm1* Form1 = nullptr;
  TForm2* Form2 = nullptr;
  TForm3* Form3 = nullptr;
  std::unique_ptr<Journal> journal;
  SummaryLine* summary = nullptr;  // owned by the main window

 private:
  void OfferRestore();
  // The header lines as the save writes them, and every contact line, each
  // ending in CR LF.
  std::string JournalHeader();
  std::string JournalContacts() const;

  std::unique_ptr<TForm1> form1_;
  std::unique_ptr<TForm2> form2_;
  std::unique_ptr<TForm3> form3_;
};

}  // namespace kestavola

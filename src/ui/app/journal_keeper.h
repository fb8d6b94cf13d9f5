// The recovery journal's driver. As an observer of the log it hands the
// journal every change of the contacts: each contact added at the end is
// appended, a corrected or removed one is written in place when the journal
// can, and any other change writes the log whole (clean while nothing is
// unsaved). It takes the steps that are not a change of the contacts too: the
// header confirmed, the file just saved, the leaving with nothing to save. At
// start it tells a second running copy that it keeps no journal, and offers
// the log of a run that ended without saving it.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "log/cabrillo.h"
#include "log/contest_log.h"

class QWidget;

namespace kestavola {

class Journal;
class Platform;
struct SharedState;

class JournalKeeper : private LogObserver {
 public:
  JournalKeeper(ContestLog& log, SharedState& state, Journal& journal);
  ~JournalKeeper();
  JournalKeeper(const JournalKeeper&) = delete;
  JournalKeeper& operator=(const JournalKeeper&) = delete;

  // Takes the journal's folder; a copy that finds another one running there
  // says in a box over window that it keeps no journal.
  void TakeFolder(Platform& platform, QWidget* window);
  // Offers the log of a run that ended unsaved; Yes has load put it into the
  // log and the windows, unsaved; No, or a log that cannot be loaded (told in
  // the error box), sets that journal aside.
  void OfferRestore(Platform& platform, QWidget* window, const std::function<void(LoadedCabrillo)>& load);

  // The whole log when the header is confirmed, clean while nothing is unsaved.
  void HeaderConfirmed();
  void Saved(std::string_view file);
  void Left();

 private:
  void ContactsWillChange(const ContactChange& change) override;
  void ContactsChanged(const ContactChange& change) override;
  // The header lines as the save writes them.
  std::string Header() const;
  // The journal written whole: the header, then every contact line ending in
  // CR LF, taken from the log's text without a copy when they stand there so.
  void Rewrite(bool clean);

  ContestLog& log_;
  SharedState& state_;
  Journal& journal_;
  // The text of a line being replaced or removed, kept from just before the
  // change: the journal writes only the bytes that differ.
  std::string lineBefore_;
};

}  // namespace kestavola

#include "ui/app/journal_keeper.h"

#include <exception>

#include "log/log_header.h"
#include "ui/platform/ansi_codec.h"
#include "ui/platform/platform.h"
#include "ui/services/journal.h"
#include "ui/windows/shared_state.h"

namespace kestavola {

JournalKeeper::JournalKeeper(ContestLog& log, SharedState& state, Journal& journal)
    : log_(log), state_(state), journal_(journal) {
  // Written before any view is told, as a database writes its log before its
  // tables: a view that fails on a change cannot keep it from the journal.
  log_.AddFirstObserver(this);
}

JournalKeeper::~JournalKeeper() { log_.RemoveObserver(this); }

void JournalKeeper::TakeFolder(Platform& platform, QWidget* window) {
  if (journal_.TakeFolder() == Journal::Claim::AnotherCopy)
    platform.ShowBox(window, MsgKind::Notice,
                     QStringLiteral("Kestavola jest już uruchomiona.\nTa kopia nie prowadzi zapisu awaryjnego."));
}

void JournalKeeper::OfferRestore(Platform& platform, QWidget* window,
                                 const std::function<void(LoadedCabrillo)>& load) {
  std::optional<Journal::Unsaved> unsaved = journal_.FindUnsaved();
  if (!unsaved) return;
  const QString question =
      QStringLiteral("Program nie został poprawnie zamknięty, a log nie był zapisany.\n"
                     "Odtworzyć log z ostatniej pracy (liczba łączności: ") +
      QString::number(unsaved->contacts) + QStringLiteral(")?");
  if (platform.ShowBox(window, MsgKind::Question, question) == MsgResult::Yes) {
    // Set first, so the journal the load writes stays dirty: the restored log
    // is still to be saved where the operator wants it.
    state_.LogUnsaved = true;
    try {
      load(ReadCabrilloLog(std::move(unsaved->log)));
      return;
    } catch (const std::exception& error) {
      state_.LogUnsaved = false;
      platform.ShowBox(window, MsgKind::Failure, FromAnsi(error.what()));
    }
  }
  journal_.SetAside();
}

std::string JournalKeeper::Header() const { return CabrilloHeaderText(log_.Header()); }

void JournalKeeper::Rewrite(bool clean) {
  std::string spare;
  journal_.Rewrite(Header(), log_.Contacts().JoinedOr(spare), clean);
}

void JournalKeeper::ContactsWillChange(const ContactChange& change) {
  using Kind = ContactChange::Kind;
  if (change.kind == Kind::Replaced || change.kind == Kind::Removed) lineBefore_.assign(log_.Line(change.first));
  // Unsaved contacts a load is about to replace stay in a journal of their own.
  if (change.kind == Kind::Reset) journal_.SetAsideUnsaved();
}

void JournalKeeper::ContactsChanged(const ContactChange& change) {
  using Kind = ContactChange::Kind;
  switch (change.kind) {
    case Kind::Appended:
      for (std::size_t i = change.first; i < change.first + change.count; ++i)
        if (!journal_.Append(log_.Line(i))) return Rewrite(false);
      return;
    // A correction in place when the journal can (a line of the same length,
    // the journal in step); else the log as it now is, unsaved.
    case Kind::Replaced:
      if (!journal_.Replace(change.first, lineBefore_, log_.Line(change.first))) Rewrite(false);
      return;
    case Kind::Removed:
      if (!journal_.Remove(change.first, lineBefore_)) Rewrite(false);
      return;
    // A load keeps the log's unsaved mark: a restored log is unsaved, a file
    // loaded is not.
    case Kind::Reset:
      Rewrite(!state_.LogUnsaved);
      return;
  }
}

void JournalKeeper::HeaderConfirmed() { Rewrite(!state_.LogUnsaved); }

void JournalKeeper::Saved(std::string_view file) { journal_.MarkSaved(Header(), file); }

void JournalKeeper::Left() {
  if (!journal_.MarkClean()) Rewrite(true);
}

}  // namespace kestavola

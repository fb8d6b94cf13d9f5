#include "ui/program.h"

#include <QMetaObject>
#include <exception>

#include "log/cabrillo.h"
#include "log/journal_text.h"
#include "ui/adif_window.h"
#include "ui/ansi_text.h"
#include "ui/dupe_marker.h"
#include "ui/guard.h"
#include "ui/header_window.h"
#include "ui/journal.h"
#include "ui/log_files.h"
#include "ui/log_model.h"
#include "ui/main_window.h"
#include "ui/platform.h"
#include "ui/summary_line.h"

namespace kestavola {

Program::Program(Platform& p) : platform(p) {
  form1_ = std::make_unique<TForm1>(*this);
  Form1 = form1_.get();
  form2_ = std::make_unique<TForm2>(*this);
  Form2 = form2_.get();
  form3_ = std::make_unique<TForm3>(*this);
  Form3 = form3_.get();
  journal = std::make_unique<Journal>();
  summary = new SummaryLine(*Form1, state);  // owned by the main window
  // Made after the summary line, so that each change of the log reaches the
  // summary's counts before the marker looks them up.
  new DupeMarker(*Form1, state, summary->Figures());
}

// The windows refer to each other; none may outlive the others' destruction.
Program::~Program() {
  journal.reset();
  form3_.reset();
  form2_.reset();
  form1_.reset();
}

void Program::Start(const std::optional<QString>& logFile) {
  Form1->show();
  if (journal->TakeFolder() == Journal::Claim::AnotherCopy)
    platform.MessageBox(Form1,
                        QStringLiteral("Kestavola jest już uruchomiona.\nTa kopia nie prowadzi zapisu awaryjnego."),
                        QStringLiteral("Uwaga"), MsgIcon::Warning, MsgButtons::Ok);
  // The warning follows the box, and from now on every change of the journal.
  Form1->ShowJournalWarning(!journal->Protecting());
  journal->OnProtectingChange([this](bool protecting) { Form1->ShowJournalWarning(!protecting); });
  OfferRestore();
  // An event of its own, like a click, so that a failure reaches the
  // operator in the usual error box.
  if (logFile)
    QMetaObject::invokeMethod(
        Form1, Guarded([form1 = Form1, path = *logFile] { form1->OpenLogFile(path); }),
        Qt::QueuedConnection);
}

void Program::OfferRestore() {
  const std::optional<Journal::Unsaved> unsaved = journal->FindUnsaved();
  if (!unsaved) return;
  const QString question =
      QStringLiteral("Program nie został poprawnie zamknięty, a log nie był zapisany.\n"
                     "Odtworzyć log z ostatniej pracy (liczba łączności: ") +
      QString::number(unsaved->contacts) + QStringLiteral(")?");
  if (platform.MessageBox(Form1, question, QStringLiteral("Uwaga"), MsgIcon::Question, MsgButtons::YesNo) ==
      MsgResult::Yes) {
    // Set first, so the journal the load writes stays dirty: the restored log
    // is still to be saved where the operator wants it.
    state.LogUnsaved = true;
    try {
      LoadCabrilloLog(*this, unsaved->log);
      return;
    } catch (const std::exception& error) {
      state.LogUnsaved = false;
      platform.MessageBox(Form1, FromAnsi(error.what()), kAppTitle, MsgIcon::Error, MsgButtons::Ok);
    }
  }
  journal->SetAside();
}

std::string Program::JournalHeader() {
  std::string bytes = BuildCabrilloFile(GatherCabrilloHeader(*this), {});
  bytes.resize(bytes.size() - kJournalEnd.size());
  return bytes;
}

std::string Program::JournalContacts() const {
  const std::vector<std::string>& lines = Form1->Log().Lines();
  std::size_t size = 0;
  for (const std::string& line : lines) size += line.size() + 2;
  std::string bytes;
  bytes.reserve(size);
  for (const std::string& line : lines) bytes.append(line).append("\r\n");
  return bytes;
}

void Program::JournalWhole() { journal->Rewrite(JournalHeader(), JournalContacts(), !state.LogUnsaved); }

void Program::JournalAdded(const std::string& qsoLine) {
  if (!journal->Append(qsoLine)) journal->Rewrite(JournalHeader(), JournalContacts(), false);
}

void Program::JournalReplaced(std::size_t index, std::string_view before, std::string_view after) {
  if (!journal->Replace(index, before, after)) journal->Rewrite(JournalHeader(), JournalContacts(), false);
}

void Program::JournalRemoved(std::size_t index, std::string_view line) {
  if (!journal->Remove(index, line)) journal->Rewrite(JournalHeader(), JournalContacts(), false);
}

void Program::JournalSaved(std::string_view file) { journal->MarkSaved(JournalHeader(), file); }

void Program::JournalLeft() {
  if (!journal->MarkClean()) journal->Rewrite(JournalHeader(), JournalContacts(), true);
}

}  // namespace kestavola

// The recovery journal: every contact on disk the moment it is logged, so a
// crash, a killed process or a power cut loses nothing that Add accepted.
//
// The journal is a file in a folder (journal.cbr in the application-data
// folder), made of the bytes it is handed: the log's header lines, then the
// contact lines, each appended and synced before Append returns. It ends in
// the end-of-log line (clean) once the log was saved or deliberately left; a
// journal found without it is the log of a run that ended with contacts
// unsaved. It knows nothing of windows; of the Cabrillo format only the
// end-of-log line, the "X-QSO:" tag that marks a removed contact's line for
// every reader to pass over, and the loader's reading to count what it offers.
//
// How the owner of the log drives it:
//   at start-up  TakeFolder(); then FindUnsaved(), and after the operator's
//                answer either load that log or SetAside() the journal;
//   whole        Rewrite(header, contacts, clean) when the header is confirmed
//                or a log is loaded, and after any step below gave false;
//   each Add     Append(line); false means the journal is out of step with the
//                log (a write failed): write it whole with Rewrite. Every line
//                the log gains passes here, in order: the saved-file check of
//                MarkSaved relies on it;
//   corrected    Replace(index, before, after) or Remove(index, line), written
//                in place; false means: Rewrite with the log as it now is;
//   saved        MarkSaved(header, file) with the bytes just saved;
//   leaving      MarkClean(); false means: Rewrite(header, contacts, true).
// Failures are never thrown: the operator's work goes on, Protecting() turns
// false and the watcher is told; the next write that succeeds turns it back.
#pragma once

#include <QString>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "files/file_system.h"

namespace kestavola {

class Journal {
 public:
  // folder empty: the application-data folder, looked up when first needed,
  // so a program that is only created touches no disk.
  explicit Journal(QString folder = {});
  ~Journal();
  Journal(const Journal&) = delete;
  Journal& operator=(const Journal&) = delete;

  enum class Claim { Owned, AnotherCopy, Failed };
  // Takes the folder and its lock. Another running copy holding them keeps
  // the journal for the whole of this run; a folder that could not be made is
  // tried again at the next write.
  Claim TakeFolder();

  // The log of a run that ended with contacts unsaved: the journal's whole
  // lines (a line cut off by a power cut is left out) and its contact count.
  struct Unsaved {
    std::string log;
    std::size_t contacts = 0;
  };
  std::optional<Unsaved> FindUnsaved();
  // Keeps the journal beside the next one under a name of its own,
  // journal-<date>-<hhmm>.cbr (UTC of its last write), never replacing a file;
  // of those names the newest kJournalsKept stay. When it cannot be set aside,
  // no journal is written in this run, so nothing overwrites it.
  void SetAside();

  // header: the header lines; contacts: every contact line; each line ends in
  // CR LF. clean adds the end-of-log line.
  void Rewrite(std::string_view header, std::string_view contacts, bool clean);
  // One contact line (without its line end) added at the log's end.
  bool Append(std::string_view qsoLine);
  // A contact corrected: the index-th contact line of the log, before, now
  // reads after. Only the bytes that differ are written, over the old ones,
  // and synced; a line of another length cannot be, and gives false.
  bool Replace(std::size_t index, std::string_view before, std::string_view after);
  // The index-th contact line removed from the log: its first bytes become
  // "X-QSO:" in place, and synced. False when that cannot be done.
  bool Remove(std::size_t index, std::string_view line);
  // The log was saved as file: header (the header lines it begins with), the
  // contacts, the end-of-log line. When the journal already holds all but the
  // last line, only that line is written; otherwise the file's bytes whole.
  void MarkSaved(std::string_view header, std::string_view file);
  // Nothing is left to save. False when the journal could not be marked
  // without being written whole.
  bool MarkClean();

  // Whether contacts are being kept safe: false while the journal cannot be
  // written or another copy holds it.
  bool Protecting() const { return protecting_; }
  void OnProtectingChange(std::function<void(bool)> watcher) { watcher_ = std::move(watcher); }

  QString FilePath() const { return folder_ + QStringLiteral("/journal.cbr"); }
  QString Folder() const { return folder_; }
  // Whether each write waits until the disk holds it; on by default.
  void SetSyncEachWrite(bool sync) { sync_ = sync; }

  static constexpr int kJournalsKept = 20;

 private:
  bool Ready();
  void SetProtecting(bool protecting);
  // Writes bytes at the journal's end, first cutting off the end-of-log line
  // of a clean journal; false (and out of step) when anything fails.
  bool AppendBytes(std::string_view bytes, bool sync);
  // The same, with the bytes written over the journal's own at offset when
  // one is given (a contact line corrected or marked removed).
  bool WriteBytes(std::string_view bytes, std::optional<std::uint64_t> offset, bool sync);
  // Where each contact line starts, for Replace and Remove.
  void FindContactStarts(std::size_t headerSize, std::string_view contacts);
  void AddContactStart(std::uint64_t start);
  void RemoveOldJournals();

  QString folder_;
  Claim claim_ = Claim::Failed;
  bool claimTried_ = false;
  // Held open and locked while this run owns the folder.
  FileHandle lock_ = kNoFile;
  bool sync_ = true;
  bool protecting_ = true;
  // Nothing may be written: the journal of an earlier run is still there.
  bool blocked_ = false;
  // The earlier run's journal was looked at (offered or set aside).
  bool looked_ = false;
  // What this run knows the file holds; inStep_ false when it does not.
  bool begun_ = false;
  bool inStep_ = false;
  bool clean_ = false;
  std::string header_;
  std::uint64_t size_ = 0;
  // The offset of each contact line of the log in the file; 32 bits keep the
  // cost per contact low, and a journal past 4 GiB is only written whole.
  std::vector<std::uint32_t> starts_;
  bool startsKnown_ = false;
  // Lines marked removed stand in the file, so it is not the saved file less
  // its last line even when the sizes say so.
  bool marked_ = false;
  std::function<void(bool)> watcher_;
};

}  // namespace kestavola

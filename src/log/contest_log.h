// The contest log: its header, its contact lines in the order entered or
// loaded, and the index of repeated contacts kept in step with them. The
// windows show it and change it only through the operations below; whoever
// must follow a change (the list, the dupe marker, the journal) observes it.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "log/dupe_index.h"
#include "log/log_header.h"
#include "log/qso_lines.h"

namespace kestavola {

struct ContactChange {
  enum class Kind {
    Appended,  // the lines from first on are new at the end
    Replaced,  // the line at first has new text
    Removed,   // the line at first is gone; later ones moved up by one
    Reset,     // every line may have changed (emptied or loaded)
  };
  Kind kind;
  std::size_t first = 0;
  std::size_t count = 0;  // lines appended, replaced or removed
};

// Told before and after every change of the contacts, in the order the
// observers were added, except that one added first is told before all the
// others. Before: the log still holds the old lines.
class LogObserver {
 public:
  virtual void ContactsWillChange(const ContactChange&) {}
  virtual void ContactsChanged(const ContactChange& change) = 0;

 protected:
  ~LogObserver() = default;
};

class ContestLog {
 public:
  ContestLog() = default;
  ContestLog(const ContestLog&) = delete;
  ContestLog& operator=(const ContestLog&) = delete;

  // The header values as the windows hold them; read by the save, the
  // journal and the export.
  CabrilloHeader& Header() { return header_; }
  const CabrilloHeader& Header() const { return header_; }

  std::size_t Count() const { return contacts_.size(); }
  std::string_view Line(std::size_t i) const { return contacts_[i]; }
  const QsoLines& Contacts() const { return contacts_; }
  // A copy of every line, for a comparison or a small log.
  std::vector<std::string> Lines() const { return contacts_.Lines(); }

  void Append(std::string_view line);
  void Replace(std::size_t index, std::string_view line);
  void Remove(std::size_t index);
  // No contacts; the header stays.
  void Reset();
  // The contacts of a loaded file in place of all the log had; with their
  // repeat keys when the reader took them (one for each contact), else the
  // keys are read from the lines.
  void Load(QsoLines contacts, std::vector<std::uint64_t> keys = {});

  // The contact being typed, with these columns, would repeat a logged one.
  bool Repeats(std::string_view frequency, std::string_view mode, std::string_view call) const {
    return dupes_.Repeats(frequency, mode, call);
  }
  // The contacts that repeat an earlier one (same frequency, mode and call).
  std::size_t Repeated() const { return dupes_.Repeated(); }

  // Observers outlive their registration; they remove themselves before they go.
  void AddObserver(LogObserver* observer);
  // Told before every observer added so far or later: the recovery journal,
  // which must hold a change even when a view fails on it.
  void AddFirstObserver(LogObserver* observer);
  void RemoveObserver(LogObserver* observer);

  // The bytes the contacts and their index hold on the heap.
  std::size_t MemoryBytes() const { return contacts_.MemoryBytes() + dupes_.MemoryBytes(); }

 private:
  void WillChange(const ContactChange& change);
  void Changed(const ContactChange& change);

  CabrilloHeader header_;
  QsoLines contacts_;
  DupeIndex dupes_;
  std::vector<LogObserver*> observers_;
};

}  // namespace kestavola

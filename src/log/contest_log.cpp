/*
 * Keeps the contact lines and the repeat index in step, and tells the observers before and after
 * each change. Each edit reserves room first, then calls WillChange, then changes the lines and
 * the index, then calls Changed.
 */
#include "log/contest_log.h"

#include <algorithm>

namespace kestavola {

void ContestLog::Append(std::string_view line) {
  const ContactChange change{ContactChange::Kind::Appended, contacts_.size(), 1};
  // Whatever can fail comes before the observers hear of the change.
  contacts_.Reserve(1, line.size());
  dupes_.Reserve(dupes_.Keys() + 1);
  WillChange(change);
  contacts_.push_back(line);
  dupes_.Add(contacts_.back());
  Changed(change);
}

void ContestLog::Replace(std::size_t index, std::string_view line) {
  const ContactChange change{ContactChange::Kind::Replaced, index, 1};
  contacts_.Reserve(0, line.size());
  dupes_.Reserve(dupes_.Keys() + 1);
  WillChange(change);
  // contacts_[index] still holds the old line here, so its key is removed before the text is
  // replaced.
  dupes_.Remove(contacts_[index]);
  contacts_.Replace(index, line);
  dupes_.Add(contacts_[index]);
  Changed(change);
}

void ContestLog::Remove(std::size_t index) {
  const ContactChange change{ContactChange::Kind::Removed, index, 1};
  WillChange(change);
  dupes_.Remove(contacts_[index]);
  contacts_.Erase(index);
  Changed(change);
}

void ContestLog::Reset() { Load({}); }

// The new index is built aside, so a failure while building it leaves the log and the observers
// untouched.
void ContestLog::Load(QsoLines contacts, std::vector<std::uint64_t> keys) {
  DupeIndex dupes;
  dupes.Reserve(contacts.size());
  // The keys are used only when there is one for each contact; otherwise every line is read.
  if (keys.size() == contacts.size())
    dupes.AddKeys(keys);
  else
    dupes.AddAll(contacts);
  const ContactChange change{ContactChange::Kind::Reset, 0, contacts.size()};
  WillChange(change);
  contacts_ = std::move(contacts);
  dupes_ = std::move(dupes);
  Changed(change);
}

void ContestLog::AddObserver(LogObserver* observer) { observers_.push_back(observer); }

void ContestLog::AddFirstObserver(LogObserver* observer) { observers_.insert(observers_.begin(), observer); }

// Removes every occurrence of the pointer.
void ContestLog::RemoveObserver(LogObserver* observer) { std::erase(observers_, observer); }

void ContestLog::WillChange(const ContactChange& change) {
  for (LogObserver* observer : observers_) observer->ContactsWillChange(change);
}

void ContestLog::Changed(const ContactChange& change) {
  for (LogObserver* observer : observers_) observer->ContactsChanged(change);
}

}  // namespace kestavola

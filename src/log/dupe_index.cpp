#include "log/dupe_index.h"

#include "log/text.h"

namespace kestavola {

namespace {

std::string CallOf(const std::string& qsoLine) { return RemoveBlanks(Copy(qsoLine, 55, 14)); }

}  // namespace

std::string DupeKey(const std::string& qsoLine) {
  // Separated, so that short lines cannot run one field into the next.
  return Copy(qsoLine, 5, 6) + '\n' + Copy(qsoLine, 12, 2) + '\n' + CallOf(qsoLine);
}

bool DupeIndex::Add(const std::string& qsoLine) {
  if (CallOf(qsoLine).empty()) return false;
  return ++counts_[DupeKey(qsoLine)] > 1;
}

bool DupeIndex::Remove(const std::string& qsoLine) {
  if (CallOf(qsoLine).empty()) return false;
  const auto it = counts_.find(DupeKey(qsoLine));
  if (it == counts_.end()) return false;
  if (--it->second > 0) return true;
  counts_.erase(it);
  return false;
}

bool DupeIndex::Repeats(const std::string& qsoLine) const {
  return !CallOf(qsoLine).empty() && counts_.contains(DupeKey(qsoLine));
}

}  // namespace kestavola

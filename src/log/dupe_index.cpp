#include "log/dupe_index.h"

#include <algorithm>

namespace kestavola {

namespace {

// A key ends with the call sign; one without a call ends with its separator.
bool HasCall(const std::string& key) { return key.back() != '\n'; }

}  // namespace

// Put together from the line's bytes in one go, without a text for each
// part: every line of a loaded log gets its key.
std::string DupeKey(const std::string& qsoLine) {
  char key[6 + 1 + 2 + 1 + 14];
  std::size_t n = 0;
  const char* line = qsoLine.data();
  // Columns pos to pos + count - 1, fewer when the line is shorter.
  const auto append = [&](std::size_t pos, std::size_t count, bool keepBlanks) {
    const std::size_t end = std::min(qsoLine.size(), pos - 1 + count);
    for (std::size_t i = pos - 1; i < end; ++i)
      if (keepBlanks || line[i] != ' ') key[n++] = line[i];
  };
  append(5, 6, true);
  // Separated, so that short lines cannot run one field into the next.
  key[n++] = '\n';
  append(12, 2, true);
  key[n++] = '\n';
  append(55, 14, false);
  return std::string(key, n);
}

bool DupeIndex::Add(const std::string& qsoLine) {
  std::string key = DupeKey(qsoLine);
  if (!HasCall(key)) return false;
  return ++counts_[std::move(key)] > 1;
}

bool DupeIndex::Remove(const std::string& qsoLine) {
  const std::string key = DupeKey(qsoLine);
  if (!HasCall(key)) return false;
  const auto it = counts_.find(key);
  if (it == counts_.end()) return false;
  if (--it->second > 0) return true;
  counts_.erase(it);
  return false;
}

bool DupeIndex::Repeats(const std::string& qsoLine) const {
  const std::string key = DupeKey(qsoLine);
  return HasCall(key) && counts_.contains(key);
}

}  // namespace kestavola

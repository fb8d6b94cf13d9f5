#include "log/dupe_index.h"

#include <string_view>

namespace kestavola {

namespace {

// The columns from the 1-based position pos, fewer when the line is shorter.
std::string_view Columns(const std::string& line, std::size_t pos, std::size_t n) {
  if (line.size() < pos) return {};
  return std::string_view(line).substr(pos - 1, n);
}

// A key ends with the call sign; one without a call ends with its separator.
bool HasCall(const std::string& key) { return key.back() != '\n'; }

}  // namespace

// Put together in one text, without a copy for each part: every line of a
// loaded log gets its key.
std::string DupeKey(const std::string& qsoLine) {
  std::string key;
  key.reserve(6 + 1 + 2 + 1 + 14);
  key += Columns(qsoLine, 5, 6);
  // Separated, so that short lines cannot run one field into the next.
  key += '\n';
  key += Columns(qsoLine, 12, 2);
  key += '\n';
  for (char c : Columns(qsoLine, 55, 14))
    if (c != ' ') key += c;
  return key;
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

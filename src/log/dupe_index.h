// Repeated contacts: a contact repeats a logged one when both have the same
// frequency (columns 5-10), mode (columns 12-13) and call sign (columns 55-68,
// blanks removed). The lookup does not grow with the log.
#pragma once

#include <string>
#include <unordered_set>

namespace kestavola {

// The frequency, mode and call sign of a QSO line, as one text.
std::string DupeKey(const std::string& qsoLine);

class DupeIndex {
 public:
  void Add(const std::string& qsoLine) { keys_.insert(DupeKey(qsoLine)); }
  void Clear() { keys_.clear(); }
  // A line without a call sign repeats nothing.
  bool Repeats(const std::string& qsoLine) const;

 private:
  std::unordered_set<std::string> keys_;
};

}  // namespace kestavola

// Repeated contacts: a contact repeats a logged one when both have the same
// frequency (columns 5-10), mode (columns 12-13) and call sign (columns 55-68,
// blanks removed). The lookup does not grow with the log.
#pragma once

#include <cstddef>
#include <string>
#include <unordered_map>

namespace kestavola {

// The frequency, mode and call sign of a QSO line, as one text.
std::string DupeKey(const std::string& qsoLine);

class DupeIndex {
 public:
  // Records a contact; true when it repeats one recorded before.
  bool Add(const std::string& qsoLine);
  // Forgets one record of a contact added before; true when another record of
  // it stays, so the one removed had counted as a repeat.
  bool Remove(const std::string& qsoLine);
  void Clear() { counts_.clear(); }
  // A line without a call sign repeats nothing.
  bool Repeats(const std::string& qsoLine) const;

 private:
  // How many recorded contacts share each key; lines without a call are not kept.
  std::unordered_map<std::string, std::size_t> counts_;
};

}  // namespace kestavola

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

bool DupeIndex::Repeats(const std::string& qsoLine) const {
  return !CallOf(qsoLine).empty() && keys_.contains(DupeKey(qsoLine));
}

}  // namespace kestavola

/*
 * Looks up category entries by list index or by the log's category text, falling back to a group
 * entry.
 */
#include "log/categories.h"

#include "log/qso_line.h"

namespace kestavola {

const CategoryEntry* CategoryAt(int index) {
  if (index < 0 || index >= static_cast<int>(kCategories.size())) return nullptr;
  return &kCategories[static_cast<std::size_t>(index)];
}

int CategoryEntryFor(const std::string& category) {
  for (std::size_t i = 0; i < kCategories.size(); ++i)
    if (category == kCategories[i].category) return static_cast<int>(i);
  // Index 3 is "Grupa IV" and index 0 is "Grupa I" in kCategories.
  constexpr int kVhfGroup = 3;
  constexpr int kFirstHfGroup = 0;
  return IsVhfCategory(category) ? kVhfGroup : kFirstHfGroup;
}

}  // namespace kestavola

// The contest's categories, in the order of the header window's list.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace kestavola {

// What the sent exchange of an HF category holds; VHF ones send a serial
// number and the locator instead.
enum class SentRegion { None, County, Voivodeship, Any };

struct CategoryEntry {
  std::string_view category;  // the log's category text after "OK"
  bool vhf;
  SentRegion region;
};

inline constexpr std::array<CategoryEntry, 6> kCategories{{
    {"Grupa I", false, SentRegion::County},
    {"Grupa II", false, SentRegion::Voivodeship},
    {"Grupa III", false, SentRegion::Any},
    {"Grupa IV", true, SentRegion::None},
    {"KF - CHECKLOG", false, SentRegion::Any},
    {"UKF - CHECKLOG", true, SentRegion::None},
}};

// The entry at a list index; nothing for -1 (no choice yet) or past the end.
const CategoryEntry* CategoryAt(int index);

// The list entry a log's category text selects: the entry that gives this
// very text, else the VHF group for a VHF category, else the first HF group.
int CategoryEntryFor(const std::string& category);

}  // namespace kestavola

#include "log/log_summary.h"

#include <algorithm>
#include <chrono>
#include <optional>
#include <span>

#include "log/text.h"

namespace kestavola {

namespace {

// The frequency (columns 5-10) and mode (columns 12-13) of a QSO line.
constexpr std::array<const char*, 3> kFrequencies = {"  3500", "  7000", "144000"};
constexpr std::array<const char*, 3> kModes = {"PH", "CW", "FM"};

struct Shown {
  std::size_t band, mode;
  const char* label;
};
constexpr Shown kHfShown[] = {{0, 0, "80M SSB"}, {0, 1, "80M CW"}, {1, 0, "40M SSB"}, {1, 1, "40M CW"}};
constexpr Shown kVhfShown[] = {{2, 0, "SSB"}, {2, 1, "CW"}, {2, 2, "FM"}};

// Windows-1250: "Łączności: ", the middle dot between the parts, "powtórzone: ".
constexpr const char* kContacts = "\xA3\xB9" "czno\x9C" "ci: ";
constexpr const char* kSeparator = " \xB7 ";
constexpr const char* kRepeated = "powt\xF3rzone: ";
constexpr const char* kLastHour = "ostatnia godzina: ";

constexpr long long kMinutesPerDay = 24 * 60;
constexpr long long kHour = 60;

template <std::size_t N>
std::optional<std::size_t> IndexOf(const std::array<const char*, N>& table, const std::string& text) {
  const auto it = std::find(table.begin(), table.end(), text);
  if (it == table.end()) return std::nullopt;
  return static_cast<std::size_t>(it - table.begin());
}

// The minute of the line's date (columns 15-18, 20-21, 23-24) and time
// (columns 26-29) on one count from 1970; nothing when they are no real date and time.
std::optional<long long> MinuteOf(const std::string& qsoLine) {
  const std::string digits =
      Copy(qsoLine, 15, 4) + Copy(qsoLine, 20, 2) + Copy(qsoLine, 23, 2) + Copy(qsoLine, 26, 4);
  if (digits.size() != 12 || !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
    return std::nullopt;
  const auto number = [&](std::size_t at, std::size_t n) { return std::stoi(digits.substr(at, n)); };
  const std::chrono::year_month_day date{std::chrono::year(number(0, 4)),
                                         std::chrono::month(static_cast<unsigned>(number(4, 2))),
                                         std::chrono::day(static_cast<unsigned>(number(6, 2)))};
  const int hour = number(8, 2);
  const int minute = number(10, 2);
  if (!date.ok() || hour > 23 || minute > 59) return std::nullopt;
  return std::chrono::sys_days(date).time_since_epoch().count() * kMinutesPerDay + hour * kHour + minute;
}

}  // namespace

void LogSummary::Count(const std::string& qsoLine, bool add) {
  // Never below 0, should a line be taken back that was not added.
  const auto step = [add](std::size_t& counter) { counter = add ? counter + 1 : counter - (counter > 0); };
  step(contacts_);
  if (add ? dupes_.Add(qsoLine) : dupes_.Remove(qsoLine)) step(repeated_);
  const auto band = IndexOf(kFrequencies, Copy(qsoLine, 5, 6));
  const auto mode = IndexOf(kModes, Copy(qsoLine, 12, 2));
  if (band && mode) step(byBandAndMode_[*band][*mode]);
  if (const auto minute = MinuteOf(qsoLine)) {
    if (add) {
      ++perMinute_[*minute];
    } else if (const auto it = perMinute_.find(*minute); it != perMinute_.end() && --it->second == 0) {
      perMinute_.erase(it);
    }
  }
}

void LogSummary::Add(const std::string& qsoLine) { Count(qsoLine, true); }

void LogSummary::Remove(const std::string& qsoLine) { Count(qsoLine, false); }

void LogSummary::Clear() { *this = LogSummary(); }

std::size_t LogSummary::LastHour() const {
  if (perMinute_.empty()) return 0;
  const long long latest = perMinute_.rbegin()->first;
  std::size_t count = 0;
  for (auto it = perMinute_.lower_bound(latest - kHour + 1); it != perMinute_.end(); ++it) count += it->second;
  return count;
}

std::string LogSummary::Text(bool vhf) const {
  std::string text = kContacts + std::to_string(contacts_);
  const auto append = [&](const std::string& part) { text += kSeparator + part; };
  for (const Shown& s : vhf ? std::span<const Shown>(kVhfShown) : std::span<const Shown>(kHfShown))
    append(std::string(s.label) + ' ' + std::to_string(byBandAndMode_[s.band][s.mode]));
  append(kRepeated + std::to_string(repeated_));
  append(kLastHour + std::to_string(LastHour()));
  return text;
}

}  // namespace kestavola

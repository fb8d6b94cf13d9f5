#include "log/log_summary.h"

#include <chrono>
#include <optional>
#include <span>
#include <string_view>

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

// The entry of the table that the line holds at a 1-based column; read in
// place, as a load counts every line of the log.
template <std::size_t N>
std::optional<std::size_t> IndexAt(const std::array<const char*, N>& table, const std::string& line,
                                   std::size_t column) {
  for (std::size_t i = 0; i < N; ++i) {
    const std::string_view entry = table[i];
    if (line.size() >= column - 1 + entry.size() && line.compare(column - 1, entry.size(), entry) == 0) return i;
  }
  return std::nullopt;
}

// The number written in n digits from a 1-based column; nothing when one is missing or no digit.
std::optional<int> DigitsAt(const std::string& line, std::size_t column, std::size_t n) {
  if (line.size() < column - 1 + n) return std::nullopt;
  int value = 0;
  for (std::size_t i = column - 1; i < column - 1 + n; ++i) {
    if (line[i] < '0' || line[i] > '9') return std::nullopt;
    value = value * 10 + (line[i] - '0');
  }
  return value;
}

// The minute of the line's date (columns 15-18, 20-21, 23-24) and time
// (columns 26-29) on one count from 1970; nothing when they are no real date and time.
std::optional<long long> MinuteOf(const std::string& qsoLine) {
  const auto year = DigitsAt(qsoLine, 15, 4);
  const auto month = DigitsAt(qsoLine, 20, 2);
  const auto day = DigitsAt(qsoLine, 23, 2);
  const auto hour = DigitsAt(qsoLine, 26, 2);
  const auto minute = DigitsAt(qsoLine, 28, 2);
  if (!year || !month || !day || !hour || !minute || *hour > 23 || *minute > 59) return std::nullopt;
  const std::chrono::year_month_day date{std::chrono::year(*year), std::chrono::month(static_cast<unsigned>(*month)),
                                         std::chrono::day(static_cast<unsigned>(*day))};
  if (!date.ok()) return std::nullopt;
  return std::chrono::sys_days(date).time_since_epoch().count() * kMinutesPerDay + *hour * kHour + *minute;
}

}  // namespace

void LogSummary::Count(const std::string& qsoLine, bool add) {
  // Never below 0, should a line be taken back that was not added.
  const auto step = [add](std::size_t& counter) { counter = add ? counter + 1 : counter - (counter > 0); };
  step(contacts_);
  if (add ? dupes_.Add(qsoLine) : dupes_.Remove(qsoLine)) step(repeated_);
  const auto band = IndexAt(kFrequencies, qsoLine, 5);
  const auto mode = IndexAt(kModes, qsoLine, 12);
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

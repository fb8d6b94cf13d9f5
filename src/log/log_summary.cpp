#include "log/log_summary.h"

#include <chrono>
#include <cstring>
#include <iterator>
#include <optional>
#include <span>

#include "log/qso_layout.h"

namespace kestavola {

namespace {

// The counts are by the index of the line's frequency in kFrequencyTexts
// (80 m, 40 m, 2 m) and of its mode in kModeTexts (SSB, CW, FM).
struct Shown {
  std::size_t band, mode;
  const char* label;
};
constexpr Shown kHfShown[] = {{0, 0, "80M SSB"}, {0, 1, "80M CW"}, {1, 0, "40M SSB"}, {1, 1, "40M CW"}};
constexpr Shown kVhfShown[] = {{2, 0, "SSB"}, {2, 1, "CW"}, {2, 2, "FM"}};

// The words before the figures, in Windows-1250 ("Łączności: ",
// "powtórzone: "), and the middle dot between the parts: in full, then
// shorter for a line whose figures have grown too wide for the full words.
struct Words {
  const char* contacts;
  const char* separator;
  const char* repeated;
  const char* lastHour;
};
constexpr Words kWords[] = {
    {"\xA3\xB9" "czno\x9C" "ci: ", " \xB7 ", "powt\xF3rzone: ", "ostatnia godzina: "},
    {"\xA3\xB9" "czno\x9C" "ci: ", " \xB7 ", "powt.: ", "ost. godz.: "},
    {"QSO: ", " \xB7 ", "powt. ", "godz. "},
};
static_assert(std::size(kWords) == static_cast<std::size_t>(SummaryWording::Shortest) + 1);

constexpr long long kMinutesPerDay = 24 * 60;
constexpr long long kHour = 60;

// The entry of the table (all of the columns' width) that the line holds in
// the field's columns. Read straight from the bytes, as a load counts every
// line of the log; the field is fixed per use, so the compare is of a known
// width.
template <LineField field, std::size_t N>
std::optional<std::size_t> IndexAt(const std::array<std::string_view, N>& table, std::string_view line) {
  constexpr ColumnSpan columns = QsoColumns(field);
  if (line.size() < columns.End()) return std::nullopt;
  const char* at = line.data() + columns.At();
  for (std::size_t i = 0; i < N; ++i)
    if (std::memcmp(at, table[i].data(), columns.width) == 0) return i;
  return std::nullopt;
}

// The number written in n digits at a place; -1 when one is no digit.
int Digits(const char* at, int n) {
  int value = 0;
  for (const char* end = at + n; at < end; ++at) {
    if (*at < '0' || *at > '9') return -1;
    value = value * 10 + (*at - '0');
  }
  return value;
}

// The number written in the columns, in digits alone; -1 otherwise.
int Digits(const char* line, ColumnSpan columns) {
  return Digits(line + columns.At(), static_cast<int>(columns.width));
}

// The minute of the line's date and time on one count from 1970; nothing
// when they are no real date and time.
std::optional<long long> MinuteOf(std::string_view qsoLine) {
  // The minute's are the last columns read.
  if (qsoLine.size() < kMinuteColumns.End()) return std::nullopt;
  const char* line = qsoLine.data();
  const int year = Digits(line, kYearColumns);
  const int month = Digits(line, kMonthColumns);
  const int day = Digits(line, kDayColumns);
  const int hour = Digits(line, kHourColumns);
  const int minute = Digits(line, kMinuteColumns);
  if (year < 0 || month < 0 || day < 0 || hour < 0 || hour > 23 || minute < 0 || minute > 59) return std::nullopt;
  const std::chrono::year_month_day date{std::chrono::year(year), std::chrono::month(static_cast<unsigned>(month)),
                                         std::chrono::day(static_cast<unsigned>(day))};
  if (!date.ok()) return std::nullopt;
  return std::chrono::sys_days(date).time_since_epoch().count() * kMinutesPerDay + hour * kHour + minute;
}

}  // namespace

LogSummary::LogSummary(ContestLog& log) : log_(log) {
  log_.AddObserver(this);
  Recount();
}

LogSummary::~LogSummary() { log_.RemoveObserver(this); }

void LogSummary::Count(std::string_view qsoLine, bool add) {
  // Never below 0, should a line be taken back that was not added.
  const auto step = [add](std::size_t& counter) { counter = add ? counter + 1 : counter - (counter > 0); };
  step(contacts_);
  const auto band = IndexAt<LineField::Frequency>(kFrequencyTexts, qsoLine);
  const auto mode = IndexAt<LineField::Mode>(kModeTexts, qsoLine);
  if (band && mode) step(byBandAndMode_[*band][*mode]);
  if (const auto minute = MinuteOf(qsoLine)) {
    if (add) {
      ++perMinute_[*minute];
    } else if (const auto it = perMinute_.find(*minute); it != perMinute_.end() && --it->second == 0) {
      perMinute_.erase(it);
    }
  }
}

void LogSummary::Recount() {
  contacts_ = 0;
  byBandAndMode_ = {};
  perMinute_.clear();
  for (std::string_view line : log_.Contacts()) Count(line, true);
}

// A line going or changing is taken back while the log still holds it.
void LogSummary::ContactsWillChange(const ContactChange& change) {
  if (change.kind == ContactChange::Kind::Removed || change.kind == ContactChange::Kind::Replaced)
    for (std::size_t i = change.first; i < change.first + change.count; ++i) Count(log_.Line(i), false);
}

void LogSummary::ContactsChanged(const ContactChange& change) {
  switch (change.kind) {
    case ContactChange::Kind::Appended:
    case ContactChange::Kind::Replaced:
      for (std::size_t i = change.first; i < change.first + change.count; ++i) Count(log_.Line(i), true);
      break;
    case ContactChange::Kind::Reset:
      Recount();
      break;
    case ContactChange::Kind::Removed:
      break;
  }
}

std::size_t LogSummary::LastHour() const {
  if (perMinute_.empty()) return 0;
  const long long latest = perMinute_.rbegin()->first;
  std::size_t count = 0;
  for (auto it = perMinute_.lower_bound(latest - kHour + 1); it != perMinute_.end(); ++it) count += it->second;
  return count;
}

std::string LogSummary::Text(bool vhf, SummaryWording wording) const {
  const Words& words = kWords[static_cast<std::size_t>(wording)];
  std::string text = words.contacts + std::to_string(contacts_);
  const auto append = [&](const std::string& part) { text += words.separator + part; };
  for (const Shown& s : vhf ? std::span<const Shown>(kVhfShown) : std::span<const Shown>(kHfShown))
    append(std::string(s.label) + ' ' + std::to_string(byBandAndMode_[s.band][s.mode]));
  append(words.repeated + std::to_string(Repeated()));
  append(words.lastHour + std::to_string(LastHour()));
  return text;
}

}  // namespace kestavola

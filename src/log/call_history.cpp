#include "log/call_history.h"

#include <algorithm>
#include <array>

#include "log/exchange_rule.h"
#include "log/log_check.h"
#include "log/qso_layout.h"
#include "log/qso_line.h"

namespace kestavola {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
char Upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }
bool IsBlank(char c) { return static_cast<unsigned char>(c) <= 32; }

std::string_view Trimmed(std::string_view s) {
  while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
  while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
  return s;
}

std::string Cleaned(std::string_view s) { return CompareForm(s); }

bool StartsWithNoCase(std::string_view s, std::string_view prefix) {
  if (s.size() < prefix.size()) return false;
  for (std::size_t i = 0; i < prefix.size(); ++i)
    if (Upper(s[i]) != Upper(prefix[i])) return false;
  return true;
}

// Calls one function with each line and its number, in place: a line ends at
// CR LF, a lone CR or a lone LF, as in the logs the program reads.
template <typename F>
void ForEachLine(std::string_view bytes, F&& line) {
  std::size_t number = 0;
  while (!bytes.empty()) {
    // A plain scan: find_first_of looks each byte up in the set of two.
    std::size_t end = 0;
    while (end < bytes.size() && bytes[end] != '\n' && bytes[end] != '\r') ++end;
    line(bytes.substr(0, end), ++number);
    if (end == bytes.size()) break;
    const std::size_t next = end + (bytes[end] == '\r' && end + 1 < bytes.size() && bytes[end + 1] == '\n' ? 2 : 1);
    bytes.remove_prefix(next);
  }
}

// A call sign as a file gives it: one word of printable characters.
bool IsCallWord(std::string_view call) {
  if (call.empty()) return false;
  for (char c : call)
    if (IsBlank(c) || c == ',' || c == ';') return false;
  return true;
}

// A contact line this program writes: its frequency, its date, and its call
// and received exchange where the line's own reports put them.
std::optional<HistoryRecord> ReadLogContact(std::string_view line) {
  const std::string_view frequency = ColumnText(line, LineField::Frequency);
  const bool vhf = frequency == kVhfFrequencyText;
  if (std::find(kFrequencyTexts.begin(), kFrequencyTexts.end(), frequency) == kFrequencyTexts.end())
    return std::nullopt;
  // A line cut before its received exchange is no contact of ours.
  if (line.size() < QsoColumns(LineField::ReceivedExchange).At()) return std::nullopt;
  const std::string_view date = ColumnText(line, LineField::Date);
  for (std::size_t i : {0, 1, 2, 3, 5, 6, 8, 9})
    if (!IsDigit(date[i])) return std::nullopt;
  if (date[4] != '-' || date[7] != '-') return std::nullopt;
  QsoFieldViews fields;
  ReadQsoLineOrColumns(line, vhf, fields);
  const std::string_view call = Trimmed(fields.call);
  if (!IsCallWord(call)) return std::nullopt;
  HistoryRecord record;
  record.call = Cleaned(call);
  record.date = std::string(date);
  const std::string exchange = NormalExchange(fields.receivedExchange, vhf);
  (vhf ? record.locator : record.region) = exchange;
  return record;
}

// Room for a record a line, so that a long file's records are not moved as
// they grow.
std::size_t LineCount(std::string_view bytes) {
  return static_cast<std::size_t>(std::count(bytes.begin(), bytes.end(), '\n')) + 1;
}

HistoryReading ReadLog(std::string_view bytes) {
  HistoryReading reading;
  reading.records.reserve(LineCount(bytes));
  reading.kind = HistoryReading::Kind::CabrilloLog;
  ForEachLine(bytes, [&](std::string_view line, std::size_t number) {
    if (!IsQsoLine(line)) return;
    if (std::optional<HistoryRecord> record = ReadLogContact(line))
      reading.records.push_back(std::move(*record));
    else
      reading.badLines.push_back(number);
  });
  return reading;
}

// The columns a call-history file names, by what this program takes from them.
struct Columns {
  char separator = ',';
  std::size_t count = 0;
  std::optional<std::size_t> call, exchange, locator;
};

std::optional<Columns> ReadOrder(std::string_view line) {
  constexpr std::string_view kOrder = "!!Order!!";
  if (!StartsWithNoCase(line, kOrder)) return std::nullopt;
  line.remove_prefix(kOrder.size());
  Columns columns;
  if (line.empty() || (line.front() != ',' && line.front() != ';')) return std::nullopt;
  columns.separator = line.front();
  line.remove_prefix(1);
  for (std::size_t i = 0;; ++i) {
    const std::size_t end = line.find(columns.separator);
    const std::string_view name = Trimmed(line.substr(0, end));
    const auto is = [&](std::string_view wanted) { return name.size() == wanted.size() && StartsWithNoCase(name, wanted); };
    if (is("Call")) columns.call = i;
    if (is("Exch1")) columns.exchange = i;
    if (is("Loc1")) columns.locator = i;
    columns.count = i + 1;
    if (end == std::string_view::npos) break;
    line.remove_prefix(end + 1);
  }
  if (!columns.call) return std::nullopt;
  return columns;
}

// One station's line: its fields by the columns named; a line with a value
// beyond the last column or without a call does not fit.
std::optional<HistoryRecord> ReadStation(std::string_view line, const Columns& columns) {
  HistoryRecord record;
  std::string_view exchange, locator;
  for (std::size_t i = 0;; ++i) {
    const std::size_t end = line.find(columns.separator);
    const std::string_view field = Trimmed(line.substr(0, end));
    if (i >= columns.count && !field.empty()) return std::nullopt;
    if (i == columns.call) {
      if (!IsCallWord(field)) return std::nullopt;
      record.call = Cleaned(field);
    }
    if (i == columns.exchange) exchange = field;
    if (i == columns.locator) locator = field;
    if (end == std::string_view::npos) break;
    line.remove_prefix(end + 1);
  }
  if (record.call.empty()) return std::nullopt;
  // Without a locator column, a locator standing in Exch1 (VHF contests) is one.
  if (!columns.locator && IsLocator(exchange)) std::swap(exchange, locator);
  record.region = Cleaned(exchange);
  record.locator = Cleaned(locator);
  return record;
}

HistoryReading ReadCallHistory(std::string_view bytes) {
  HistoryReading reading;
  reading.records.reserve(LineCount(bytes));
  std::optional<Columns> columns;
  bool other = false;  // the file did not begin by naming its columns
  ForEachLine(bytes, [&](std::string_view line, std::size_t number) {
    const std::string_view text = Trimmed(line);
    if (other || text.empty() || text.front() == '#') return;
    if (std::optional<Columns> order = ReadOrder(text)) {
      columns = order;
      return;
    }
    if (!columns) {
      other = true;
      return;
    }
    if (std::optional<HistoryRecord> record = ReadStation(text, *columns))
      reading.records.push_back(std::move(*record));
    else
      reading.badLines.push_back(number);
  });
  if (!columns) return {};
  reading.kind = HistoryReading::Kind::CallHistory;
  return reading;
}

}  // namespace

std::string BaseCall(std::string_view call) {
  const std::string cleaned = Cleaned(Trimmed(call));
  std::string_view best;
  const auto rank = [](std::string_view part) {
    const bool digit = std::any_of(part.begin(), part.end(), IsDigit);
    return std::array<std::size_t, 3>{digit, part.size(), !part.empty() && IsLetter(part.back())};
  };
  std::string_view rest = cleaned;
  for (;;) {
    const std::size_t slash = rest.find('/');
    const std::string_view part = rest.substr(0, slash);
    if (best.empty() || rank(part) > rank(best)) best = part;
    if (slash == std::string_view::npos) break;
    rest.remove_prefix(slash + 1);
  }
  return std::string(best);
}

HistoryReading ReadHistory(std::string_view bytes) {
  if (bytes.substr(0, 3) == "\xEF\xBB\xBF") bytes.remove_prefix(3);
  // A log begins so; read once, as a log, and not first as the other kind.
  if (bytes.substr(0, 13) == "START-OF-LOG:") return ReadLog(bytes);
  HistoryReading history = ReadCallHistory(bytes);
  if (history.kind == HistoryReading::Kind::CallHistory) return history;
  if (IsCabrilloLog(bytes)) return ReadLog(bytes);
  return {};
}

std::vector<std::string> ReadCallList(std::string_view bytes) {
  std::vector<std::string> calls;
  calls.reserve(bytes.size() / 7);
  ForEachLine(bytes, [&](std::string_view line, std::size_t) {
    const std::string_view call = Trimmed(line);
    if (!call.empty() && call.front() != '#' && IsCallWord(call)) calls.push_back(Cleaned(call));
  });
  return calls;
}

void CallHistory::Note(std::vector<Heard>& heard, const std::string& value, const std::string& date) {
  if (value.empty()) return;
  ++noted_;
  auto same = std::find_if(heard.begin(), heard.end(), [&](const Heard& h) { return h.value == value; });
  if (same == heard.end()) {
    heard.push_back({value, date, {}, noted_});
    same = heard.end() - 1;
  } else if (date >= same->lastDate) {
    same->lastDate = date;
    same->noted = noted_;
  }
  if (const std::string year = date.substr(0, 4);
      !year.empty() && std::find(same->years.begin(), same->years.end(), year) == same->years.end()) {
    same->years.push_back(year);
    std::sort(same->years.begin(), same->years.end(), std::greater<>());
  }
  // The latest first; of the same date (or none), the one read last.
  std::sort(heard.begin(), heard.end(), [](const Heard& a, const Heard& b) {
    return a.lastDate != b.lastDate ? a.lastDate > b.lastDate : a.noted > b.noted;
  });
}

void CallHistory::Add(const std::vector<HistoryRecord>& records) {
  stations_.reserve(stations_.size() + records.size());
  calls_.reserve(calls_.size() + records.size());
  for (const HistoryRecord& record : records) {
    Station& station = stations_[BaseCall(record.call)];
    Note(station.regions, record.region, record.date);
    Note(station.locators, record.locator, record.date);
    calls_.push_back(record.call);
  }
}

const std::vector<CallHistory::Heard>* CallHistory::Find(std::string_view baseCall, bool vhf) const {
  const auto found = stations_.find(std::string(baseCall));
  if (found == stations_.end()) return nullptr;
  const std::vector<Heard>& heard = vhf ? found->second.locators : found->second.regions;
  return heard.empty() ? nullptr : &heard;
}

std::optional<std::string> CallHistory::Last(std::string_view baseCall, bool vhf) const {
  const std::vector<Heard>* heard = Find(baseCall, vhf);
  if (!heard) return std::nullopt;
  return heard->front().value;
}

std::string CallHistory::Describe(std::string_view baseCall, bool vhf) const {
  const std::vector<Heard>* heard = Find(baseCall, vhf);
  if (!heard) return {};
  std::string text;
  constexpr std::size_t kShown = 4;
  for (std::size_t i = 0; i < heard->size() && i < kShown; ++i) {
    const Heard& h = (*heard)[i];
    if (!text.empty()) text += ", ";
    text += h.value;
    if (h.years.empty()) continue;
    text += " (";
    constexpr std::size_t kYears = 3;
    for (std::size_t y = 0; y < h.years.size() && y < kYears; ++y) text += (y ? ", " : "") + h.years[y];
    text += ")";
  }
  return text;
}

}  // namespace kestavola

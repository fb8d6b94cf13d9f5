#include "log/call_history.h"

#include <algorithm>
#include <array>

#include "log/call_sign.h"
#include "log/exchange_rule.h"
#include "log/log_check.h"
#include "log/qso_layout.h"
#include "log/qso_line.h"
#include "log/windows1250.h"

namespace kestavola {

namespace {

bool IsBlank(char c) { return static_cast<unsigned char>(c) <= 32; }

std::string_view Trimmed(std::string_view s) {
  while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
  while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
  return s;
}

bool StartsWithNoCase(std::string_view s, std::string_view prefix) {
  if (s.size() < prefix.size()) return false;
  for (std::size_t i = 0; i < prefix.size(); ++i)
    if (AsciiUpper(s[i]) != AsciiUpper(prefix[i])) return false;
  return true;
}

// Calls one function with each line and its number, in place: a line ends at
// CR LF, a lone CR or a lone LF, as in the logs the program reads. Before each
// line, stop is asked whether to go on; returns false when it said no.
template <typename F>
bool ForEachLine(std::string_view bytes, const StopAsked& stop, F&& line) {
  std::size_t number = 0;
  while (!bytes.empty()) {
    if (stop && stop()) return false;
    // A plain scan: find_first_of looks each byte up in the set of two.
    std::size_t end = 0;
    while (end < bytes.size() && bytes[end] != '\n' && bytes[end] != '\r') ++end;
    line(bytes.substr(0, end), ++number);
    if (end == bytes.size()) break;
    const std::size_t next = end + (bytes[end] == '\r' && end + 1 < bytes.size() && bytes[end + 1] == '\n' ? 2 : 1);
    bytes.remove_prefix(next);
  }
  return true;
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
    if (!IsAsciiDigit(date[i])) return std::nullopt;
  if (date[4] != '-' || date[7] != '-') return std::nullopt;
  QsoFieldViews fields;
  ReadQsoLineOrColumns(line, vhf, fields);
  const std::string_view call = Trimmed(fields.call);
  if (!IsCallWord(call)) return std::nullopt;
  HistoryRecord record;
  record.call = CompareForm(call);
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

HistoryReading ReadLog(std::string_view bytes, const StopAsked& stop) {
  HistoryReading reading;
  reading.records.reserve(LineCount(bytes));
  reading.kind = HistoryReading::Kind::CabrilloLog;
  reading.stopped = !ForEachLine(bytes, stop, [&](std::string_view line, std::size_t number) {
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

// The next field of a line and what follows its separator; a field in double
// quotes loses them, a doubled quote inside standing for one, and may hold the
// separator. Nothing for a quote left open or followed by more than blanks.
struct Fields {
  std::string_view rest;
  char separator;
  bool more = true;
  std::string unquoted;  // where a quoted field's text is made

  std::optional<std::string_view> Next() {
    const std::size_t start = rest.find_first_not_of(" \t");
    if (start == std::string_view::npos || rest[start] != '"') {
      const std::size_t end = rest.find(separator);
      const std::string_view field = Trimmed(rest.substr(0, end));
      Advance(end);
      return field;
    }
    unquoted.clear();
    std::size_t at = start + 1;
    for (;; ++at) {
      if (at >= rest.size()) return std::nullopt;
      if (rest[at] != '"') {
        unquoted += rest[at];
      } else if (at + 1 < rest.size() && rest[at + 1] == '"') {
        unquoted += '"';
        ++at;
      } else {
        break;
      }
    }
    const std::size_t end = rest.find(separator, at + 1);
    if (!Trimmed(rest.substr(at + 1, end == std::string_view::npos ? end : end - at - 1)).empty()) return std::nullopt;
    Advance(end);
    return std::string_view(unquoted);
  }

 private:
  void Advance(std::size_t end) {
    more = end != std::string_view::npos;
    rest.remove_prefix(more ? end + 1 : rest.size());
  }
};

// "!!Order!!" and the column names after it, comma or semicolon separated.
std::optional<Columns> ReadOrder(std::string_view line) {
  const auto is = [](std::string_view name, std::string_view wanted) {
    return name.size() == wanted.size() && StartsWithNoCase(name, wanted);
  };
  for (const char separator : {',', ';'}) {
    Fields fields{line, separator};
    const std::optional<std::string_view> order = fields.Next();
    if (!order || !is(*order, "!!Order!!") || !fields.more) continue;
    Columns columns;
    columns.separator = separator;
    for (std::size_t i = 0; fields.more; ++i) {
      const std::optional<std::string_view> name = fields.Next();
      if (!name) return std::nullopt;
      if (is(*name, "Call")) columns.call = i;
      if (is(*name, "Exch1")) columns.exchange = i;
      if (is(*name, "Loc1")) columns.locator = i;
      columns.count = i + 1;
    }
    if (!columns.call) return std::nullopt;
    return columns;
  }
  return std::nullopt;
}

// One station's line: its fields by the columns named; a line with a value
// beyond the last column or without a call does not fit.
std::optional<HistoryRecord> ReadStation(std::string_view line, const Columns& columns) {
  HistoryRecord record;
  std::string exchange, locator;
  Fields fields{line, columns.separator};
  for (std::size_t i = 0; fields.more; ++i) {
    const std::optional<std::string_view> field = fields.Next();
    if (!field || (i >= columns.count && !field->empty())) return std::nullopt;
    if (i == columns.call) {
      if (!IsCallWord(*field)) return std::nullopt;
      record.call = CompareForm(*field);
    }
    if (i == columns.exchange) exchange = *field;
    if (i == columns.locator) locator = *field;
  }
  if (record.call.empty()) return std::nullopt;
  // Without a locator column, a locator standing in Exch1 (VHF contests) is one.
  if (!columns.locator && IsLocator(exchange)) std::swap(exchange, locator);
  record.region = CompareForm(exchange);
  record.locator = CompareForm(locator);
  return record;
}

HistoryReading ReadCallHistory(std::string_view bytes, const StopAsked& stop) {
  HistoryReading reading;
  reading.records.reserve(LineCount(bytes));
  std::optional<Columns> columns;
  bool other = false;  // the file did not begin by naming its columns
  reading.stopped = !ForEachLine(bytes, stop, [&](std::string_view line, std::size_t number) {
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
  if (reading.stopped) return reading;
  if (!columns) return {};
  reading.kind = HistoryReading::Kind::CallHistory;
  return reading;
}

// A UTF-8 file's lines in Windows-1250, each in its place: one that cannot be
// is left empty and named, so that the lines keep their numbers.
std::string FromUtf8(std::string_view bytes, const StopAsked& stop, HistoryReading& reading) {
  std::string text;
  text.reserve(bytes.size());
  reading.stopped = !ForEachLine(bytes, stop, [&](std::string_view line, std::size_t number) {
    if (const std::optional<std::string> converted = Utf8ToWindows1250(line))
      text += *converted;
    else
      reading.unreadableLines.push_back(number);
    text += '\n';
  });
  return text;
}

}  // namespace

HistoryReading ReadHistory(std::string_view bytes, const StopAsked& stop) {
  constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
  const bool marked = bytes.substr(0, 3) == kByteOrderMark;
  if (marked) bytes.remove_prefix(3);
  HistoryReading converting;
  std::string converted;
  if (marked || IsUtf8BeyondAscii(bytes)) {
    converted = FromUtf8(bytes, stop, converting);
    if (converting.stopped) return converting;
    bytes = converted;
  }
  const auto read = [&]() -> HistoryReading {
    // A log begins so; read once, as a log, and not first as the other kind.
    if (bytes.substr(0, 13) == "START-OF-LOG:") return ReadLog(bytes, stop);
    HistoryReading history = ReadCallHistory(bytes, stop);
    if (history.kind == HistoryReading::Kind::CallHistory || history.stopped) return history;
    if (IsCabrilloLog(bytes)) return ReadLog(bytes, stop);
    return {};
  };
  HistoryReading reading = read();
  if (reading.kind != HistoryReading::Kind::NotHistory) reading.unreadableLines = std::move(converting.unreadableLines);
  return reading;
}

std::vector<std::string> ReadCallList(std::string_view bytes, const StopAsked& stop) {
  std::vector<std::string> calls;
  calls.reserve(bytes.size() / 7);
  const bool whole = ForEachLine(bytes, stop, [&](std::string_view line, std::size_t) {
    const std::string_view call = Trimmed(line);
    if (!call.empty() && call.front() != '#' && IsCallWord(call)) calls.push_back(CompareForm(call));
  });
  if (!whole) calls.clear();
  return calls;
}

// Past this many values of one station, each is found through an index.
constexpr std::size_t kIndexedValues = 8;

void CallHistory::Note(Values& values, const std::string& value, const std::string& date) {
  if (value.empty()) return;
  ++noted_;
  std::vector<Heard>& heard = values.heard;
  Heard* same = nullptr;
  if (values.index) {
    if (const auto found = values.index->find(value); found != values.index->end()) same = &heard[found->second];
  } else {
    const auto found = std::find_if(heard.begin(), heard.end(), [&](const Heard& h) { return h.value == value; });
    if (found != heard.end()) same = &*found;
  }
  if (!same) {
    heard.push_back({value, date, {}, noted_});
    same = &heard.back();
    if (values.index) {
      values.index->emplace(value, heard.size() - 1);
    } else if (heard.size() > kIndexedValues) {
      values.index = std::make_unique<std::unordered_map<std::string, std::size_t>>();
      for (std::size_t i = 0; i < heard.size(); ++i) values.index->emplace(heard[i].value, i);
    }
  } else if (date >= same->lastDate) {
    same->lastDate = date;
    same->noted = noted_;
  }
  // A station's years are few: kept in order as they come, the latest first.
  if (const std::string year = date.substr(0, 4); !year.empty()) {
    const auto at = std::lower_bound(same->years.begin(), same->years.end(), year, std::greater<>());
    if (at == same->years.end() || *at != year) same->years.insert(at, year);
  }
}

bool CallHistory::Add(const std::vector<HistoryRecord>& records, const StopAsked& stop) {
  stations_.reserve(stations_.size() + records.size());
  calls_.reserve(calls_.size() + records.size());
  std::vector<Station*> touched;
  bool whole = true;
  for (const HistoryRecord& record : records) {
    if (stop && stop()) {
      whole = false;
      break;
    }
    Station& station = stations_[BaseCall(record.call)];
    Note(station.regions, record.region, record.date);
    Note(station.locators, record.locator, record.date);
    if (!station.unsorted) touched.push_back(&station);
    station.unsorted = true;
    calls_.push_back(record.call);
  }
  // Sorted once each, not at every record: the latest first; of the same
  // date (or none), the one read last. The index is only for the reading.
  for (Station* station : touched) {
    for (Values* values : {&station->regions, &station->locators}) {
      std::sort(values->heard.begin(), values->heard.end(), [](const Heard& a, const Heard& b) {
        return a.lastDate != b.lastDate ? a.lastDate > b.lastDate : a.noted > b.noted;
      });
      values->index.reset();
    }
    station->unsorted = false;
  }
  return whole;
}

const std::vector<CallHistory::Heard>* CallHistory::Find(std::string_view baseCall, bool vhf) const {
  const auto found = stations_.find(std::string(baseCall));
  if (found == stations_.end()) return nullptr;
  const std::vector<Heard>& heard = vhf ? found->second.locators.heard : found->second.regions.heard;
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

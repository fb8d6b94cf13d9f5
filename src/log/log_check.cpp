#include "log/log_check.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "log/cabrillo.h"
#include "log/calendar.h"
#include "log/dupe_index.h"
#include "log/exchange_rule.h"

namespace kestavola {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

bool AllDigits(std::string_view s) {
  for (char c : s)
    if (!IsDigit(c)) return false;
  return true;
}

// The n characters from the 1-based column pos, fewer at the line's end. The
// whole check reads the line in place: a copy per field and line made the
// check before a save of a long log a wait of its own.
std::string_view Field(std::string_view line, std::size_t pos, std::size_t n) {
  return pos - 1 < line.size() ? line.substr(pos - 1, n) : std::string_view();
}

std::string_view DateOf(std::string_view line) { return Field(line, 15, 10); }
std::string_view TimeOf(std::string_view line) { return Field(line, 26, 4); }

bool GoodDate(std::string_view line) {
  const std::string_view date = DateOf(line);
  return RealDate(std::string(date)) && date[4] == '-' && date[7] == '-';
}

int TwoDigits(std::string_view s) { return (s[0] - '0') * 10 + (s[1] - '0'); }

bool GoodTime(std::string_view line) {
  const std::string_view time = TimeOf(line);
  return time.size() == 4 && AllDigits(time) && TwoDigits(time) <= 23 && TwoDigits(time.substr(2)) <= 59;
}

// yyyy-mm-dd and hhmm of good dates and times compare in time order as texts.
bool Earlier(std::string_view line, std::string_view before) {
  if (DateOf(line) != DateOf(before)) return DateOf(line) < DateOf(before);
  return TimeOf(line) < TimeOf(before);
}

bool HasNonBlank(std::string_view s) { return s.find_first_not_of(' ') != std::string_view::npos; }

// A sent serial number as a number is the same with leading zeros. Its at
// most five characters are packed into one key, with their count, so that
// the serials need no text of their own.
std::optional<std::uint64_t> SerialKey(std::string_view line) {
  std::string_view serial = Field(line, 49, 5);
  const auto trimmed = [](char c) { return static_cast<unsigned char>(c) <= 32; };
  while (!serial.empty() && trimmed(serial.front())) serial.remove_prefix(1);
  while (!serial.empty() && trimmed(serial.back())) serial.remove_suffix(1);
  if (!serial.empty() && AllDigits(serial)) {
    const std::size_t first = serial.find_first_not_of('0');
    serial = first == std::string_view::npos ? serial.substr(0, 1) : serial.substr(first);
  }
  std::uint64_t key = serial.size();
  for (char c : serial) key = key << 8 | static_cast<unsigned char>(c);
  if (serial.empty()) return std::nullopt;
  return key;
}

// The reason's text around the other contact's number (Windows-1250 bytes).
struct Reason {
  const char* text;
  const char* after;  // nullptr: no number follows
};

// In the order of LogFault.
constexpr std::array<Reason, 7> kReasons{{
    {"b\xB3\xEA" "dna data", nullptr},                                       // błędna data
    {"b\xB3\xEA" "dny czas", nullptr},                                       // błędny czas
    {"czas wcze\x9C" "niejszy ni\xBF w \xB3\xB9" "czno\x9C" "ci nr ", ""},  // czas wcześniejszy niż w łączności nr
    {"brak numeru odebranego", nullptr},
    {"powt\xF3" "rzona \xB3\xB9" "czno\x9C\xE6 (jak nr ", ")"},             // powtórzona łączność (jak nr
    {"powt\xF3" "rzony numer nadany (jak nr ", ")"},
    {"inna wymiana ni\xBF w \xB3\xB9" "czno\x9C" "ci nr ", ""},  // inna wymiana niż w łączności nr
}};

}  // namespace

namespace {

// For each contact, the number of the first contact with the same key before
// it, 0 for a first one; a contact without a key takes no part. Sorting (key, number)
// pairs keeps the check's memory to one pair a contact, freed at its end,
// where a hash table's node a contact stayed in the heap after it.
template <typename KeyOf>
std::vector<std::uint32_t> FirstWithSameKey(const QsoLines& qsoLines, KeyOf keyOf) {
  std::vector<std::pair<std::uint64_t, std::uint32_t>> keyed;
  keyed.reserve(qsoLines.size());
  for (std::size_t i = 0; i < qsoLines.size(); ++i)
    if (const std::optional<std::uint64_t> key = keyOf(qsoLines[i]))
      keyed.emplace_back(*key, static_cast<std::uint32_t>(i + 1));
  std::sort(keyed.begin(), keyed.end());
  std::vector<std::uint32_t> first(qsoLines.size() + 1, 0);
  for (std::size_t i = 1; i < keyed.size(); ++i)
    if (keyed[i].first == keyed[i - 1].first)
      first[keyed[i].second] = first[keyed[i - 1].second] != 0 ? first[keyed[i - 1].second] : keyed[i - 1].second;
  return first;
}

// A contact without a call sign repeats nothing, as on screen.
std::optional<std::uint64_t> ContactKey(std::string_view line) {
  if (!HasNonBlank(Field(line, 55, 14))) return std::nullopt;
  return DupeKeyOfLine(line);
}

}  // namespace

std::vector<LogFinding> CheckLog(const QsoLines& qsoLines, bool vhf) {
  std::vector<LogFinding> findings;
  const std::vector<std::uint32_t> firstContact = FirstWithSameKey(qsoLines, ContactKey);
  const std::vector<std::uint32_t> firstSerial = vhf ? FirstWithSameKey(qsoLines, SerialKey) : std::vector<std::uint32_t>();
  std::optional<std::size_t> lastTimed;  // the last contact with a good date and time
  for (std::size_t i = 0; i < qsoLines.size(); ++i) {
    const std::string_view line = qsoLines[i];
    const std::size_t n = i + 1;
    const bool goodDate = GoodDate(line);
    const bool goodTime = GoodTime(line);
    if (!goodDate) findings.push_back({n, LogFault::BadDate});
    if (!goodTime) findings.push_back({n, LogFault::BadTime});
    if (goodDate && goodTime) {
      if (lastTimed && Earlier(line, qsoLines[*lastTimed - 1]))
        findings.push_back({n, LogFault::EarlierThanBefore, *lastTimed});
      lastTimed = n;
    }
    if (!HasNonBlank(Field(line, 73, vhf ? 9 : 5))) findings.push_back({n, LogFault::NoExchange});
    if (firstContact[n] != 0) findings.push_back({n, LogFault::RepeatedContact, firstContact[n]});
    if (vhf && firstSerial[n] != 0) findings.push_back({n, LogFault::RepeatedSerial, firstSerial[n]});
  }
  return findings;
}

std::string DescribeFinding(const LogFinding& finding, const QsoLines& qsoLines) {
  const Reason& reason = kReasons[static_cast<std::size_t>(finding.fault)];
  std::string text = std::to_string(finding.contact) + ": " + reason.text;
  if (reason.after) text += std::to_string(finding.other) + reason.after;
  if (finding.fault == LogFault::OtherExchange) {
    const std::string_view earlier = qsoLines[finding.other - 1];
    text += " (" + ExchangeOfLine(earlier, earlier.substr(4, 6) == "144000") + ")";
  }
  return text.append(": ").append(qsoLines[finding.contact - 1]);
}

std::vector<std::string> DescribeFindings(const QsoLines& qsoLines, bool vhf, bool exchanges) {
  std::vector<LogFinding> findings = CheckLog(qsoLines, vhf);
  if (exchanges) {
    // A contact's own findings in the order of LogFault, so this one after the others.
    std::vector<LogFinding> conflicts;
    for (const ExchangeConflict& conflict : FindExchangeConflicts(qsoLines, vhf))
      conflicts.push_back({conflict.contact, LogFault::OtherExchange, conflict.earlier});
    std::vector<LogFinding> all(findings.size() + conflicts.size());
    std::merge(findings.begin(), findings.end(), conflicts.begin(), conflicts.end(), all.begin(),
               [](const LogFinding& a, const LogFinding& b) { return a.contact < b.contact; });
    findings = std::move(all);
  }
  std::vector<std::string> texts;
  for (const LogFinding& finding : findings)
    texts.push_back(DescribeFinding(finding, qsoLines));
  return texts;
}

bool IsCabrilloLog(std::string_view fileBytes) { return ReadCabrilloLog(fileBytes).IsLog(); }

}  // namespace kestavola

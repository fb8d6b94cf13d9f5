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
#include "log/call_sign.h"
#include "log/dupe_index.h"
#include "log/exchange_rule.h"
#include "log/qso_layout.h"
#include "log/qso_line.h"

namespace kestavola {

namespace {

bool AllDigits(std::string_view s) {
  for (char c : s)
    if (!IsAsciiDigit(c)) return false;
  return true;
}

// What the check reads of a line: its fields as the correction window reads
// them, or, for a line that reader cannot read back, the columns where the
// builder puts them. The whole check reads the line in place: a copy per
// field and line made the check before a save of a long log a wait of its own.
struct Read {
  const QsoFieldViews* fields;  // none when the line cannot be read back
  std::string_view line;

  std::string_view Date() const { return fields ? fields->date : ColumnText(line, LineField::Date); }
  std::string_view Time() const { return fields ? fields->time : ColumnText(line, LineField::Time); }
  bool HasExchange(bool vhf) const {
    return fields ? !fields->receivedExchange.empty() : HasNonBlank(ColumnText(line, LineField::ReceivedExchange, vhf));
  }
  std::string_view Serial() const { return fields ? fields->sentExchange : ColumnText(line, LineField::SentExchange); }
  // A contact without a call sign repeats nothing, as on screen.
  std::optional<std::uint64_t> ContactKey() const {
    if (!fields) {
      if (!HasNonBlank(ColumnText(line, LineField::Call))) return std::nullopt;
      return DupeKeyOfLine(line);
    }
    if (!HasNonBlank(fields->call)) return std::nullopt;
    // With a frequency and a mode the line's own columns give the same key,
    // the quicker way.
    constexpr ColumnSpan kCall = QsoColumns(LineField::Call);
    if (fields->bandIndex >= 0 && fields->modeIndex >= 0 && fields->call.data() == line.data() + kCall.At() &&
        fields->call.size() <= kCall.width)
      return DupeKeyOfLine(line);
    return DupeKey(FrequencyColumns(fields->bandIndex, fields->vhf), ModeColumns(fields->modeIndex), fields->call);
  }

  static bool HasNonBlank(std::string_view s) { return s.find_first_not_of(' ') != std::string_view::npos; }
};

bool GoodDate(std::string_view date) { return RealDate(date) && date[4] == '-' && date[7] == '-'; }

int TwoDigits(std::string_view s) { return (s[0] - '0') * 10 + (s[1] - '0'); }

bool GoodTime(std::string_view time) {
  return time.size() == 4 && AllDigits(time) && TwoDigits(time) <= 23 && TwoDigits(time.substr(2)) <= 59;
}

// yyyy-mm-dd and hhmm of good dates and times compare in time order as texts.
struct When {
  std::string_view date, time;
  bool operator<(const When& other) const { return date != other.date ? date < other.date : time < other.time; }
};

// A sent serial number as a number is the same with leading zeros. Its at
// most five characters are packed into one key, with their count, so that
// the serials need no text of their own.
std::optional<std::uint64_t> SerialKey(std::string_view serial) {
  const auto trimmed = [](char c) { return static_cast<unsigned char>(c) <= 32; };
  while (!serial.empty() && trimmed(serial.front())) serial.remove_prefix(1);
  while (!serial.empty() && trimmed(serial.back())) serial.remove_suffix(1);
  if (!serial.empty() && AllDigits(serial)) {
    const std::size_t first = serial.find_first_not_of('0');
    serial = first == std::string_view::npos ? serial.substr(0, 1) : serial.substr(first);
  }
  if (serial.empty()) return std::nullopt;
  std::uint64_t key = serial.size();
  for (char c : serial) key = key << 8 | static_cast<unsigned char>(c);
  return key;
}

// The reason's text around the other contact's number (Windows-1250 bytes).
struct Reason {
  const char* text;
  const char* after;  // nullptr: no number follows
};

// In the order of LogFault.
constexpr std::array<Reason, 8> kReasons{{
    {"pola poza swoimi kolumnami", nullptr},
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

using Keyed = std::vector<std::pair<std::uint64_t, std::uint32_t>>;

// A finding for each contact whose key an earlier contact had, naming the
// first contact with it; a contact without a key takes no part. Sorting
// (key, number) pairs keeps the check's memory to one pair a contact, where a
// hash table's node a contact stayed in the heap after it.
void AddRepeats(Keyed& keyed, LogFault fault, std::vector<LogFinding>& findings) {
  std::sort(keyed.begin(), keyed.end());
  std::uint32_t first = 0;
  for (std::size_t i = 0; i < keyed.size(); ++i) {
    if (i == 0 || keyed[i].first != keyed[i - 1].first)
      first = keyed[i].second;
    else
      findings.push_back({keyed[i].second, fault, first});
  }
}

}  // namespace

std::vector<LogFinding> CheckLog(const QsoLines& qsoLines, bool vhf) {
  // One reading of each line gives its own findings and its keys; the
  // repeats, known once every key is, are put in behind each contact's own.
  std::vector<LogFinding> findings;
  Keyed keyed;  // of the contacts, later of the sent serials
  keyed.reserve(qsoLines.size());
  // A serial's key is its characters with their count, never 0.
  std::vector<std::uint64_t> serials(vhf ? qsoLines.size() : 0);
  When lastTimed;  // of the last contact with a good date and time, number lastTimedNumber
  std::size_t lastTimedNumber = 0;
  QsoFieldViews fields;
  for (std::size_t i = 0; i < qsoLines.size(); ++i) {
    const Read line{ReadQsoLineViews(qsoLines[i], fields) ? &fields : nullptr, qsoLines[i]};
    const auto n = static_cast<std::uint32_t>(i + 1);
    if (!line.fields) findings.push_back({n, LogFault::NotInColumns});
    const When when{line.Date(), line.Time()};
    const bool goodDate = GoodDate(when.date);
    const bool goodTime = GoodTime(when.time);
    if (!goodDate) findings.push_back({n, LogFault::BadDate});
    if (!goodTime) findings.push_back({n, LogFault::BadTime});
    if (goodDate && goodTime) {
      if (lastTimedNumber != 0 && when < lastTimed)
        findings.push_back({n, LogFault::EarlierThanBefore, lastTimedNumber});
      lastTimed = when;
      lastTimedNumber = n;
    }
    if (!line.HasExchange(vhf)) findings.push_back({n, LogFault::NoExchange});
    if (const std::optional<std::uint64_t> key = line.ContactKey()) keyed.emplace_back(*key, n);
    if (vhf) serials[i] = SerialKey(line.Serial()).value_or(0);
  }
  AddRepeats(keyed, LogFault::RepeatedContact, findings);
  if (vhf) {
    keyed.clear();
    for (std::size_t i = 0; i < serials.size(); ++i)
      if (serials[i] != 0) keyed.emplace_back(serials[i], static_cast<std::uint32_t>(i + 1));
    std::vector<std::uint64_t>().swap(serials);
    AddRepeats(keyed, LogFault::RepeatedSerial, findings);
  }
  // In log order; a contact's own in the order they were found, which is the
  // order of LogFault.
  std::stable_sort(findings.begin(), findings.end(),
                   [](const LogFinding& a, const LogFinding& b) { return a.contact < b.contact; });
  return findings;
}

std::string DescribeFinding(const LogFinding& finding, const QsoLines& qsoLines) {
  const Reason& reason = kReasons[static_cast<std::size_t>(finding.fault)];
  std::string text = std::to_string(finding.contact) + ": " + reason.text;
  if (reason.after) text += std::to_string(finding.other) + reason.after;
  if (finding.fault == LogFault::OtherExchange) {
    const std::string_view earlier = qsoLines[finding.other - 1];
    text += " (" + ExchangeOfLine(earlier, ColumnText(earlier, LineField::Frequency) == kVhfFrequencyText) + ")";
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

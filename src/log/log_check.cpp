#include "log/log_check.h"

#include <array>
#include <cstdint>
#include <optional>
#include <unordered_map>

#include "log/cabrillo.h"
#include "log/calendar.h"
#include "log/dupe_index.h"
#include "log/text.h"

namespace kestavola {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

bool AllDigits(const std::string& s) {
  for (char c : s)
    if (!IsDigit(c)) return false;
  return true;
}

bool GoodDate(const std::string& line) {
  const std::string date = Copy(line, 15, 10);
  return RealDate(date) && date[4] == '-' && date[7] == '-';
}

bool GoodTime(const std::string& line) {
  const std::string time = Copy(line, 26, 4);
  return time.size() == 4 && AllDigits(time) && std::stoi(time.substr(0, 2)) <= 23 &&
         std::stoi(time.substr(2, 2)) <= 59;
}

// yyyy-mm-dd and hhmm compare in time order as texts.
std::string When(const std::string& line) { return Copy(line, 15, 10) + Copy(line, 26, 4); }

// A sent serial number as a number is the same with leading zeros.
std::string SerialOf(const std::string& line) {
  std::string serial = Trim(Copy(line, 49, 5));
  if (AllDigits(serial)) {
    const std::size_t first = serial.find_first_not_of('0');
    serial = first == std::string::npos ? (serial.empty() ? "" : "0") : serial.substr(first);
  }
  return serial;
}

// The reason's text around the other contact's number (Windows-1250 bytes).
struct Reason {
  const char* text;
  const char* after;  // nullptr: no number follows
};

// In the order of LogFault.
constexpr std::array<Reason, 6> kReasons{{
    {"b\xB3\xEA" "dna data", nullptr},                                       // błędna data
    {"b\xB3\xEA" "dny czas", nullptr},                                       // błędny czas
    {"czas wcze\x9C" "niejszy ni\xBF w \xB3\xB9" "czno\x9C" "ci nr ", ""},  // czas wcześniejszy niż w łączności nr
    {"brak numeru odebranego", nullptr},
    {"powt\xF3" "rzona \xB3\xB9" "czno\x9C\xE6 (jak nr ", ")"},             // powtórzona łączność (jak nr
    {"powt\xF3" "rzony numer nadany (jak nr ", ")"},
}};

}  // namespace

std::vector<LogFinding> CheckLog(const QsoLines& qsoLines, bool vhf) {
  std::vector<LogFinding> findings;
  std::unordered_map<std::uint64_t, std::size_t> firstContact;  // by DupeKeyOfLine
  std::unordered_map<std::string, std::size_t> firstSerial;
  std::optional<std::size_t> lastTimed;  // the last contact with a good date and time
  for (std::size_t i = 0; i < qsoLines.size(); ++i) {
    const std::string line(qsoLines[i]);
    const std::size_t n = i + 1;
    const bool goodDate = GoodDate(line);
    const bool goodTime = GoodTime(line);
    if (!goodDate) findings.push_back({n, LogFault::BadDate});
    if (!goodTime) findings.push_back({n, LogFault::BadTime});
    if (goodDate && goodTime) {
      if (lastTimed && When(line) < When(std::string(qsoLines[*lastTimed - 1])))
        findings.push_back({n, LogFault::EarlierThanBefore, *lastTimed});
      lastTimed = n;
    }
    if (RemoveBlanks(Copy(line, 73, vhf ? 9 : 5)).empty()) findings.push_back({n, LogFault::NoExchange});
    // A contact without a call sign repeats nothing, as on screen.
    if (!RemoveBlanks(Copy(line, 55, 14)).empty()) {
      const auto [at, first] = firstContact.try_emplace(DupeKeyOfLine(line), n);
      if (!first) findings.push_back({n, LogFault::RepeatedContact, at->second});
    }
    if (!vhf) continue;
    if (const std::string serial = SerialOf(line); !serial.empty()) {
      const auto [at, first] = firstSerial.try_emplace(serial, n);
      if (!first) findings.push_back({n, LogFault::RepeatedSerial, at->second});
    }
  }
  return findings;
}

std::string DescribeFinding(const LogFinding& finding, const QsoLines& qsoLines) {
  const Reason& reason = kReasons[static_cast<std::size_t>(finding.fault)];
  std::string text = std::to_string(finding.contact) + ": " + reason.text;
  if (reason.after) text += std::to_string(finding.other) + reason.after;
  return text.append(": ").append(qsoLines[finding.contact - 1]);
}

std::vector<std::string> DescribeFindings(const QsoLines& qsoLines, bool vhf) {
  std::vector<std::string> texts;
  for (const LogFinding& finding : CheckLog(qsoLines, vhf))
    texts.push_back(DescribeFinding(finding, qsoLines));
  return texts;
}

bool IsCabrilloLog(std::string_view fileBytes) { return ReadCabrilloLog(fileBytes).IsLog(); }

}  // namespace kestavola

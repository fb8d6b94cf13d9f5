#include "log/qso_line.h"

#include <algorithm>
#include <array>

#include "log/qso_layout.h"
#include "log/text.h"

namespace kestavola {

bool IsVhfCategory(const std::string& category) {
  return category.find("UKF") != std::string::npos || category == "Grupa IV";
}

namespace {

constexpr std::size_t kSentReportAt = QsoColumns(LineField::SentReport).At();
constexpr std::size_t kReceivedReportAt = QsoColumns(LineField::ReceivedReport).At();
constexpr std::size_t kSentExchangeWidth = QsoColumns(LineField::SentExchange).width;
constexpr std::size_t kCallBlanks = 15;  // the blanks the builder puts after the call

// Keeps the last n characters of blanks + text, so short texts are right-aligned.
std::string RightAligned(const std::string& text, std::size_t blanks, std::size_t n) {
  const std::string padded = std::string(blanks, ' ') + text;
  const long length = static_cast<long>(padded.size());
  return Copy(padded, length - static_cast<long>(n) + 1, static_cast<long>(n));
}

// A two-character report keeps a blank behind it in its three columns.
void AppendReport(std::string& s, const std::string& report) {
  s += report;
  s += report.size() == 2 ? "  " : " ";
}

void CutTo(std::string& s, std::size_t n) {
  if (s.size() > n) s.resize(n);
}

}  // namespace

std::string_view FrequencyColumns(int bandIndex, bool vhf) {
  if (vhf) return kVhfFrequencyText;
  if (bandIndex == 0 || bandIndex == 1) return kFrequencyTexts[static_cast<std::size_t>(bandIndex)];
  return {};
}

std::string_view ModeColumns(int modeIndex) {
  if (modeIndex >= 0 && modeIndex <= 2) return kModeTexts[static_cast<std::size_t>(modeIndex)];
  return {};
}

std::string BuildQsoLine(const QsoFields& f) {
  std::string s(kQsoTag);
  s += FrequencyColumns(f.bandIndex, f.vhf);
  if (const std::string_view mode = ModeColumns(f.modeIndex); !mode.empty()) s.append(" ").append(mode).append(" ");
  s += f.date + " ";
  s += Copy(f.time, 1, 2) + Copy(f.time, 4, 2) + " ";
  s += f.ownCall + std::string(40, ' ');
  CutTo(s, kSentReportAt);
  AppendReport(s, f.sentReport);
  s += RightAligned(f.sentExchange, 8, kSentExchangeWidth);
  s += " " + f.call + std::string(kCallBlanks, ' ');
  CutTo(s, kReceivedReportAt);
  AppendReport(s, f.receivedReport);
  s += RightAligned(RemoveBlanks(f.receivedExchange), 11, QsoColumns(LineField::ReceivedExchange, f.vhf).width);
  s += ' ';
  return s;
}

namespace {

constexpr std::size_t kFrequencyWidth = QsoColumns(LineField::Frequency).width;
constexpr std::size_t kModeWidth = QsoColumns(LineField::Mode).width;
constexpr ColumnSpan kDate = QsoColumns(LineField::Date);
constexpr ColumnSpan kTime = QsoColumns(LineField::Time);
// Where the time and the own call lie from the date, which moves left when
// the frequency or the mode is missing.
constexpr std::size_t kTimeAfterDate = kTime.first - kDate.first;
constexpr std::size_t kOwnCallAfterDate = QsoColumns(LineField::OwnCall).first - kDate.first;

// The text of columns [from, to) without the blanks that fill it on the right.
std::string_view FilledLeft(std::string_view line, std::size_t from, std::size_t to) {
  std::string_view s = line.substr(from, to - from);
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  return s;
}

std::string_view WithoutLeadingBlanks(std::string_view s) {
  while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
  return s;
}

// A report has up to three characters, and what follows it was laid out by
// its length. The lengths to try at a report's column: up to its first blank
// first, the others after (a report typed with a blank in it).
std::array<std::size_t, 4> ReportLengths(std::string_view line, std::size_t at) {
  std::size_t natural = 0;
  while (natural < 3 && at + natural < line.size() && line[at + natural] != ' ') ++natural;
  std::array<std::size_t, 4> lengths{natural};
  std::size_t k = 1;
  for (std::size_t n = 0; n <= 3; ++n)
    if (n != natural) lengths[k++] = n;
  return lengths;
}

std::size_t AfterReport(std::size_t at, std::size_t length) { return at + length + (length == 2 ? 2 : 1); }

// The report of this length at its column is followed by the blanks the
// builder puts after it.
bool ReportFilled(std::string_view line, std::size_t at, std::size_t length) {
  const std::size_t end = AfterReport(at, length);
  if (end > line.size()) return false;
  for (std::size_t i = at + length; i < end; ++i)
    if (line[i] != ' ') return false;
  return true;
}

// The received exchange as the builder lays it out: blanks, then the typed
// text without its blanks.
bool RightAlignedWithoutBlanks(std::string_view columns) {
  return WithoutLeadingBlanks(columns).find(' ') == std::string_view::npos;
}

}  // namespace

// Each candidate layout is tested piece by piece against what the builder
// would write for the fields it gives, in place: the check before a save
// reads every line of the log this way, into the same fields, so a line
// costs no copy.
bool ReadQsoLineViews(std::string_view line, QsoFieldViews& f) {
  if (!IsQsoLine(line)) return false;
  std::size_t at = QsoColumns(LineField::Frequency).At();
  f.vhf = false;
  f.bandIndex = -1;
  f.modeIndex = -1;
  if (line.substr(at, kFrequencyWidth) == kVhfFrequencyText) {
    f.vhf = true;
    f.bandIndex = 0;
    at += kFrequencyWidth;
  } else {
    for (int band = 0; band < 2; ++band)
      if (line.substr(at, kFrequencyWidth) == kFrequencyTexts[static_cast<std::size_t>(band)]) {
        f.bandIndex = band;
        at += kFrequencyWidth;
        break;
      }
  }
  // A mode is written with a blank either side.
  for (int mode = 0; mode < 3; ++mode)
    if (line.size() >= at + kModeWidth + 2 && line[at] == ' ' &&
        line.substr(at + 1, kModeWidth) == kModeTexts[static_cast<std::size_t>(mode)] &&
        line[at + kModeWidth + 1] == ' ') {
      f.modeIndex = mode;
      at += kModeWidth + 2;
      break;
    }
  // yyyy-mm-dd, blank, hhmm, blank, then the own call up to the sent report.
  if (line.size() < at + kOwnCallAfterDate || line[at + kDate.width] != ' ' ||
      line[at + kTimeAfterDate + kTime.width] != ' ' || at + kOwnCallAfterDate > kSentReportAt)
    return false;
  f.date = line.substr(at, kDate.width);
  f.time = line.substr(at + kTimeAfterDate, kTime.width);
  f.ownCall = FilledLeft(line, at + kOwnCallAfterDate, kSentReportAt);
  // Every line ends with one blank after its received exchange.
  if (line.size() < kReceivedReportAt || line.back() != ' ') return false;
  const std::size_t exchangeWidth = QsoColumns(LineField::ReceivedExchange, f.vhf).width;

  for (const std::size_t sentLength : ReportLengths(line, kSentReportAt)) {
    const std::size_t next = AfterReport(kSentReportAt, sentLength);
    // The sent exchange's columns and the blank before the call.
    if (next + kSentExchangeWidth + 1 > kReceivedReportAt || !ReportFilled(line, kSentReportAt, sentLength) ||
        line[next + kSentExchangeWidth] != ' ')
      continue;
    f.sentReport = line.substr(kSentReportAt, sentLength);
    f.sentExchange = WithoutLeadingBlanks(line.substr(next, kSentExchangeWidth));
    // The call and its fifteen filling blanks are cut before the received
    // report's columns, so after a short sent report and a short call the
    // received report starts earlier.
    const std::size_t callAt = next + kSentExchangeWidth + 1;
    for (std::size_t receivedAt = kReceivedReportAt;
         receivedAt == kReceivedReportAt || receivedAt >= callAt + kCallBlanks; --receivedAt) {
      f.call = FilledLeft(line, callAt, receivedAt);
      const std::size_t callEnd = callAt + f.call.size() + kCallBlanks;
      if (receivedAt == kReceivedReportAt ? callEnd < receivedAt : callEnd != receivedAt) continue;
      for (const std::size_t receivedLength : ReportLengths(line, receivedAt)) {
        const std::size_t exchangeAt = AfterReport(receivedAt, receivedLength);
        if (line.size() != exchangeAt + exchangeWidth + 1 || !ReportFilled(line, receivedAt, receivedLength))
          continue;
        const std::string_view exchange = line.substr(exchangeAt, exchangeWidth);
        if (!RightAlignedWithoutBlanks(exchange)) continue;
        f.receivedReport = line.substr(receivedAt, receivedLength);
        f.receivedExchange = WithoutLeadingBlanks(exchange);
        return true;
      }
    }
  }
  return false;
}

bool ReadQsoLineOrColumns(std::string_view line, bool vhf, QsoFieldViews& f) {
  if (ReadQsoLineViews(line, f)) return true;
  f = {.vhf = vhf,
       .date = ColumnText(line, LineField::Date),
       .time = ColumnText(line, LineField::Time),
       .ownCall = ColumnText(line, LineField::OwnCall),
       .sentReport = ColumnText(line, LineField::SentReport),
       .sentExchange = ColumnText(line, LineField::SentExchange),
       .call = ColumnText(line, LineField::Call),
       .receivedReport = ColumnText(line, LineField::ReceivedReport),
       .receivedExchange = ColumnText(line, LineField::ReceivedExchange, vhf)};
  return false;
}

std::optional<QsoFields> ReadQsoLine(std::string_view line) {
  QsoFieldViews v;
  if (!ReadQsoLineViews(line, v)) return std::nullopt;
  QsoFields f{.bandIndex = v.bandIndex,
              .modeIndex = v.modeIndex,
              .date = std::string(v.date),
              .time = std::string(v.time.substr(0, 2)) + ":" + std::string(v.time.substr(2)),
              .ownCall = std::string(v.ownCall),
              .sentReport = std::string(v.sentReport),
              .sentExchange = std::string(v.sentExchange),
              .call = std::string(v.call),
              .receivedReport = std::string(v.receivedReport),
              .receivedExchange = std::string(v.receivedExchange),
              .vhf = v.vhf};
  return f;
}

}  // namespace kestavola

#include "log/rig_mapping.h"

#include <array>
#include <charconv>

namespace kestavola {

namespace {

struct BandRange {
  long long lowHz, highHz;  // both included
  const char* band;
};

constexpr std::array<BandRange, 2> kBands{{
    {3'500'000, 4'000'000, "80M"},
    {7'000'000, 7'300'000, "40M"},
}};

struct ModeEntry {
  std::string_view rigMode;
  const char* mode;
};

// Data modes on a sideband or FM carrier count as the voice mode they ride on.
// Hamlib 4.5 answers "FM-D" for the packet FM it is set to as PKTFM.
constexpr std::array<ModeEntry, 11> kModes{{
    {"CW", "CW"},
    {"CWR", "CW"},
    {"USB", "SSB"},
    {"LSB", "SSB"},
    {"PKTUSB", "SSB"},
    {"PKTLSB", "SSB"},
    {"FM", "FM"},
    {"FMN", "FM"},
    {"PKTFM", "FM"},
    {"FM-D", "FM"},
    {"PKTFMN", "FM"},
}};

// A whole kilohertz figure in groups of three, e.g. "145 500".
std::string GroupedThousands(long long value) {
  const std::string digits = std::to_string(value);
  std::string grouped;
  for (std::size_t i = 0; i < digits.size(); ++i) {
    if (i > 0 && (digits.size() - i) % 3 == 0) grouped += ' ';
    grouped += digits[i];
  }
  return grouped;
}

bool IsDigits(std::string_view s) {
  return !s.empty() && s.find_first_not_of("0123456789") == std::string_view::npos;
}

// Hertz as rigctld writes them: whole, or with a fraction that is dropped.
std::optional<long long> ParseHertz(std::string_view line) {
  const std::size_t point = line.find('.');
  const std::string_view whole = line.substr(0, point);
  if (!IsDigits(whole) || whole.size() > 12) return std::nullopt;
  if (point != std::string_view::npos && !IsDigits(line.substr(point + 1))) return std::nullopt;
  long long hz = 0;
  std::from_chars(whole.data(), whole.data() + whole.size(), hz);
  return hz;
}

// Longer than any answer of the two questions: the peer is not rigctld.
constexpr std::size_t kLongestLine = 64;

}  // namespace

const char* BandForFrequency(long long hz) {
  for (const BandRange& range : kBands)
    if (hz >= range.lowHz && hz <= range.highHz) return range.band;
  return nullptr;
}

const char* ModeForRigMode(std::string_view mode) {
  for (const ModeEntry& entry : kModes)
    if (entry.rigMode == mode) return entry.mode;
  return nullptr;
}

std::string RigStatusText(const RigReading& reading) {
  const long long tenths = (reading.hz + 50) / 100;
  std::string text = GroupedThousands(tenths / 10) + ',' + static_cast<char>('0' + tenths % 10) + " kHz";
  // The token as it was taken, each byte that is not printable ASCII (a
  // blank, a control or 8-bit byte) shown as '?': "US\x01B" is not USB, and
  // must not look like it.
  std::string mode = reading.mode;
  for (char& c : mode)
    if (c <= ' ' || c >= 127) c = '?';
  if (!mode.empty()) text += ' ' + mode;
  return text;
}

void RigPoll::Begin() {
  expect_ = Expect::Frequency;
  pending_.clear();
  reading_ = {};
}

std::string_view RigPoll::Request() const { return expect_ == Expect::Frequency ? "f\n" : "m\n"; }

RigPoll::Step RigPoll::Feed(std::string_view bytes) {
  pending_ += bytes;
  std::size_t start = 0;
  Step step = Step::Waiting;
  for (std::size_t end; step == Step::Waiting && (end = pending_.find('\n', start)) != std::string::npos;
       start = end + 1) {
    std::string_view line(pending_.data() + start, end - start);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    step = TakeLine(line);
  }
  pending_.erase(0, start);
  if (step == Step::Waiting && pending_.size() > kLongestLine) step = Step::Failed;
  if (step == Step::Done || step == Step::Failed) expect_ = Expect::Nothing;
  return step;
}

RigPoll::Step RigPoll::TakeLine(std::string_view line) {
  if (line.starts_with("RPRT") || line.size() > kLongestLine) return Step::Failed;
  switch (expect_) {
    case Expect::Frequency: {
      const std::optional<long long> hz = ParseHertz(line);
      if (!hz) return Step::Failed;
      reading_.hz = *hz;
      expect_ = Expect::Mode;
      return Step::Send;
    }
    case Expect::Mode:
      reading_.mode = line;
      expect_ = Expect::Passband;
      return Step::Waiting;
    case Expect::Passband:
      return Step::Done;
    case Expect::Nothing:
      break;
  }
  return Step::Failed;  // an answer nobody asked for
}

std::optional<RigAddress> ParseRigAddress(std::string_view text) {
  const std::size_t colon = text.rfind(':');
  if (colon == std::string_view::npos) return std::nullopt;
  std::string_view host = text.substr(0, colon);
  const std::string_view port = text.substr(colon + 1);
  if (host.size() > 2 && host.front() == '[' && host.back() == ']') {
    host = host.substr(1, host.size() - 2);
  } else if (host.find(':') != std::string_view::npos) {
    return std::nullopt;  // a v6 address without its brackets
  }
  if (host.empty() || !IsDigits(port) || port.size() > 5) return std::nullopt;
  for (char c : host)
    if (static_cast<unsigned char>(c) <= ' ' || static_cast<unsigned char>(c) >= 127 || c == '[' ||
        c == ']' || c == '/')
      return std::nullopt;
  unsigned value = 0;
  std::from_chars(port.data(), port.data() + port.size(), value);
  if (value == 0 || value > 65535) return std::nullopt;
  return RigAddress{std::string(host), static_cast<std::uint16_t>(value)};
}

}  // namespace kestavola

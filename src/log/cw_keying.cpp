/*
 * Builds the cwdaemon datagrams and estimates keying times by PARIS units. CwConversation tracks
 * the tagged messages that are out and the texts held back behind a probe, and projects when the
 * daemon should finish. The caller passes in the clock and the answers, and sends what Begin,
 * Send, Take and Stop return. DueMs gives the deadline past which the caller calls Fail.
 */
#include "log/cw_keying.h"

#include <algorithm>
#include <utility>

namespace kestavola {

namespace {

constexpr char kEsc = '\x1b';

// The keyer's characters as dots and dashes; the prosign signs as cwdaemon
// maps them (* AR, = BT, < SK, ( KN, ! SN, & AS, > BK).
std::string_view Code(char c) {
  static constexpr std::string_view kLetters[] = {
      ".-",   "-...", "-.-.", "-..",  ".",   "..-.", "--.",  "....", "..",   ".---", "-.-",  ".-..", "--",
      "-.",   "---",  ".--.", "--.-", ".-.", "...",  "-",    "..-",  "...-", ".--",  "-..-", "-.--", "--.."};
  static constexpr std::string_view kDigits[] = {"-----", ".----", "..---", "...--", "....-",
                                                 ".....", "-....", "--...", "---..", "----."};
  // Lower-case letters share the capitals' codes.
  if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  if (c >= 'A' && c <= 'Z') return kLetters[c - 'A'];
  if (c >= '0' && c <= '9') return kDigits[c - '0'];
  switch (c) {
    case '.': return ".-.-.-";
    case ',': return "--..--";
    case '?': return "..--..";
    case '/': return "-..-.";
    case '\'': return ".----.";
    case ':': return "---...";
    case ';': return "-.-.-.";
    case '"': return ".-..-.";
    case '@': return ".--.-.";
    case ')': return "-.--.-";
    case '$': return "...-..-";
    case '_': return "..--.-";
    case '*': return ".-.-.";
    case '=': return "-...-";
    case '<': return "...-.-";
    case '(': return "-.--.";
    case '!': return "...-.";
    case '&': return ".-...";
    case '>': return "-...-.-";
    default: return "-----";  // unknown: as long as the longest figure
  }
}

// A character's dots (1), dashes (3) and the gaps within it (1 each).
long long Units(std::string_view code) {
  // A code of n elements has n-1 inner gaps; "-.-" gives 2 + 3 + 1 + 3 = 9 units.
  long long units = static_cast<long long>(code.size()) - 1;
  for (char element : code) units += element == '-' ? 3 : 1;
  return units;
}

}  // namespace

// At 24 wpm, three steps up give 24 + 3*2 = 30; the result is clamped to 10..60.
int SteppedCwWpm(int wpm, int steps) { return std::clamp(wpm + steps * kCwWpmStep, kMinCwWpm, kMaxCwWpm); }

long long CwKeyingMs(std::string_view text, int wpm) {
  // Summed in microseconds, each character at the speed of its moment.
  long long micros = 0;
  for (char c : text) {
    // A unit is 1,200,000/wpm microseconds, so 24 wpm gives 50,000 µs. The unit is worked out
    // before each character, so "+" and "-" take effect from the next one.
    const long long unitMicros = 1'200'000 / std::clamp(wpm, 4, 60);
    switch (c) {
      case '+':
        wpm = std::min(wpm + 2, 60);
        break;
      case '-':
        wpm = std::max(wpm - 2, 4);
        break;
      case '~':
        micros += unitMicros * 3 / 2;
        break;
      case ' ':
        micros += unitMicros * 4;  // a word gap is 7: 3 follow every character already
        break;
      default:
        // The character and the 3-unit gap after it: 'E' at 24 wpm is (1+3)*50,000 = 200 ms.
        micros += unitMicros * (Units(Code(c)) + 3);
        break;
    }
  }
  // Rounded up to whole milliseconds.
  return (micros + 999) / 1000;
}

std::vector<std::string> CwTextPieces(std::string_view text) {
  std::vector<std::string> pieces;
  // A 300-character text with its last fitting blank at 199 is cut at 200, giving 200 and 100
  // characters; the blank stays at the end of the first piece. With no blank the cut falls at 256.
  while (text.size() > kCwDatagramChars) {
    const std::size_t blank = text.substr(0, kCwDatagramChars).find_last_of(' ');
    const std::size_t cut = blank == std::string_view::npos ? kCwDatagramChars : blank + 1;
    pieces.emplace_back(text.substr(0, cut));
    text.remove_prefix(cut);
  }
  if (!text.empty()) pieces.emplace_back(text);
  return pieces;
}

std::string CwSpeedRequest(int wpm) { return std::string{kEsc, '2'} + std::to_string(wpm); }

std::string CwStopRequest() { return {kEsc, '4'}; }

std::string CwAnswerRequest(std::string_view tag) { return std::string{kEsc, 'h'} + std::string(tag); }

std::optional<std::string> CwAnswerTag(std::string_view datagram) {
  if (datagram.ends_with("\r\n")) datagram.remove_suffix(2);
  // Anything not starting with 'h', such as "break", gives nullopt.
  if (datagram.empty() || datagram.front() != 'h') return std::nullopt;
  return std::string(datagram.substr(1));
}

bool CwConversation::ProbeOut() const {
  return std::any_of(out_.begin(), out_.end(), [](const Out& out) { return out.probe; });
}

std::vector<std::string> CwConversation::Queue(std::string text, int wpm, long long nowMs, bool probe) {
  // A message keys only after everything already sent. For example, with now 1000, nothing queued
  // and 2000 ms of keying, keyedUntilMs_ becomes 3000 and the deadline is 3000 + 1000 + 1500 =
  // 5500.
  const long long start = std::max(nowMs, keyedUntilMs_);
  keyedUntilMs_ = start + CwKeyingMs(text, wpm);
  const long long keying = keyedUntilMs_ - nowMs;
  // The deadline is reset by each message, in line with the daemon answering only the last
  // request; its slack grows with the whole span still to key.
  dueMs_ = keyedUntilMs_ + keying * kSlackPercent / 100 + kSlackMs;
  // Tags run kv1, kv2 and so on, one per message, so an answer names a single message.
  Out out{"kv" + std::to_string(nextTag_++), std::move(text), probe};
  // The speed goes first so that the text keys at this message's wpm.
  std::vector<std::string> datagrams{CwSpeedRequest(wpm)};
  for (std::string& piece : CwTextPieces(out.text)) datagrams.push_back(std::move(piece));
  datagrams.push_back(CwAnswerRequest(out.tag));
  out_.push_back(std::move(out));
  return datagrams;
}

std::vector<std::string> CwConversation::Begin(int wpm, long long nowMs) {
  // A probe goes out only when the daemon has not answered yet and nothing is out.
  if (presence_ == Presence::Answering || !out_.empty()) return {};
  return Queue(" ", wpm, nowMs, true);
}

std::vector<std::string> CwConversation::Send(std::string text, int wpm, long long nowMs) {
  if (text.empty()) return {};
  // A message goes straight out only when the daemon has answered and no probe is pending.
  if (presence_ == Presence::Answering && !ProbeOut()) return Queue(std::move(text), wpm, nowMs, false);
  // Otherwise the text waits; a probe goes out unless one is already pending.
  std::vector<std::string> probe = ProbeOut() ? std::vector<std::string>{} : Queue(" ", wpm, nowMs, true);
  waiting_.push_back({std::move(text), wpm});
  return probe;
}

std::vector<std::string> CwConversation::Stop() {
  if (!Busy()) return {};
  out_.clear();
  waiting_.clear();
  // With nothing out, the next message is timed from now.
  keyedUntilMs_ = 0;
  return {CwStopRequest()};
}

std::vector<std::string> CwConversation::Take(std::string_view datagram, long long nowMs) {
  // Any datagram, tagged or not, shows that the daemon is there.
  presence_ = Presence::Answering;
  const std::optional<std::string> tag = CwAnswerTag(datagram);
  const auto answered =
      std::find_if(out_.begin(), out_.end(), [&](const Out& out) { return tag && out.tag == *tag; });
  if (answered == out_.end()) return {};
  // An answer settles its message and every earlier one, since the daemon answers only the last
  // pending request.
  out_.erase(out_.begin(), answered + 1);
  if (out_.empty()) keyedUntilMs_ = nowMs;
  std::vector<std::string> datagrams;
  // A later probe is still out, so the waiting texts keep waiting.
  if (ProbeOut()) return datagrams;
  // Every waiting text goes out now in order, each with its own speed and tag.
  for (Waiting& waiting : waiting_) {
    std::vector<std::string> message = Queue(std::move(waiting.text), waiting.wpm, nowMs, false);
    datagrams.insert(datagrams.end(), message.begin(), message.end());
  }
  waiting_.clear();
  return datagrams;
}

void CwConversation::Fail() {
  presence_ = Presence::Silent;
  out_.clear();
  waiting_.clear();
  keyedUntilMs_ = 0;
}

std::optional<long long> CwConversation::DueMs() const {
  if (out_.empty()) return std::nullopt;
  return dueMs_;
}

// Probes are left out; texts already out come before those still waiting.
std::vector<std::string_view> CwConversation::Sending() const {
  std::vector<std::string_view> texts;
  for (const Out& out : out_)
    if (!out.probe) texts.push_back(out.text);
  for (const Waiting& waiting : waiting_) texts.push_back(waiting.text);
  return texts;
}

}  // namespace kestavola

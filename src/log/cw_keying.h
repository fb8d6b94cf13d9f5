// The conversation with cwdaemon, the Morse keyer daemon, over UDP: what to
// send for a message, a stop and a speed, how long a message takes to key,
// and which messages are still being keyed. No sockets and no clock here: the
// window side hands in the time and the daemon's answers and sends the bytes.
//
// How cwdaemon 0.10.2 behaves, measured: "ESC h<tag>" makes it answer
// "h<tag>\r\n" once the text queued around it has been keyed; one queued with
// nothing to key is never answered, and a second one replaces a pending one,
// so only the last of several queued messages is answered. "ESC 4" stops the
// keying (answered "break\r\n" when an answer was pending). It says nothing
// while it keys, so a daemon keying a long message can be told from an absent
// one only by how long the message takes.
#pragma once

#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kestavola {

inline constexpr std::string_view kDefaultCwAddress = "127.0.0.1:6789";
inline constexpr int kDefaultCwWpm = 24;
inline constexpr int kMinCwWpm = 10;
inline constexpr int kMaxCwWpm = 60;
inline constexpr int kCwWpmStep = 2;

// The speed a step up or down gives, held within kMinCwWpm..kMaxCwWpm.
int SteppedCwWpm(int wpm, int steps);

// Milliseconds the text takes to key at wpm words a minute by the PARIS
// timing (a dot is 1200/wpm ms; dashes 3 dots, gaps 1 within a character,
// 3 between characters, 7 between words), following the keyer's "+" and "-"
// (2 wpm faster or slower from there on) and "~" (half a gap more). A
// character the table does not know counts as one of the longest.
long long CwKeyingMs(std::string_view text, int wpm);

// The most characters cwdaemon 0.10.2 keys of one datagram (measured: the
// rest of a longer one is dropped).
inline constexpr std::size_t kCwDatagramChars = 256;
// The text in the pieces the daemon takes whole, to be sent in their order:
// each at most kCwDatagramChars long, cut after the last blank that fits
// where there is one. Joined, they are the text.
std::vector<std::string> CwTextPieces(std::string_view text);

// The datagrams.
std::string CwSpeedRequest(int wpm);                // ESC 2 and the speed
std::string CwStopRequest();                         // ESC 4
std::string CwAnswerRequest(std::string_view tag);  // ESC h and the tag
// The tag of an answer "h<tag>" (with or without its CR LF); nullopt for
// anything else the daemon says.
std::optional<std::string> CwAnswerTag(std::string_view datagram);

// The messages given to the keyer and not yet answered, and whether the
// daemon is there. Each message goes out as its speed, its text (in pieces
// when it is long) and an answer request with a tag of its own; an answer for one settles it and
// every one before it. The first message after the keyer is taken into use,
// or after the daemon did not answer, waits for the answer to a probe (a
// blank, which keys nothing): otherwise a daemon that is not there would be
// known only once the time of a long message had passed.
class CwConversation {
 public:
  enum class Presence { Unknown, Answering, Silent };
  // How long past the end of the keying an answer may come: the daemon's
  // own pace between elements is slower than the PARIS timing by up to a
  // third at high speeds.
  static constexpr long long kSlackMs = 1500;
  static constexpr int kSlackPercent = 50;

  // The keyer is taken into use: a probe when the daemon has not answered yet.
  std::vector<std::string> Begin(int wpm, long long nowMs);
  // The datagrams for one message now (none while a probe is out: it waits).
  std::vector<std::string> Send(std::string text, int wpm, long long nowMs);
  // The stop, when anything is being keyed or waits; forgets all of it.
  std::vector<std::string> Stop();
  // Whatever the daemon said; the datagrams of messages that waited for it.
  std::vector<std::string> Take(std::string_view datagram, long long nowMs);
  // The deadline passed, or the socket says the daemon is not there: all
  // that was being sent is forgotten.
  void Fail();
  // The time by which an answer is due, while one is awaited.
  std::optional<long long> DueMs() const;

  Presence DaemonPresence() const { return presence_; }
  // The texts given to the keyer and not yet answered, in their order.
  std::vector<std::string_view> Sending() const;
  bool Busy() const { return !out_.empty() || !waiting_.empty(); }

 private:
  struct Out {
    std::string tag;
    std::string text;
    bool probe = false;
  };
  struct Waiting {
    std::string text;
    int wpm;
  };
  std::vector<std::string> Queue(std::string text, int wpm, long long nowMs, bool probe);
  bool ProbeOut() const;

  Presence presence_ = Presence::Unknown;
  std::deque<Out> out_;
  std::deque<Waiting> waiting_;
  long long keyedUntilMs_ = 0;  // when the daemon should be done with everything sent
  long long dueMs_ = 0;
  unsigned long long nextTag_ = 1;
};

}  // namespace kestavola

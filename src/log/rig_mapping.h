// The radio as rigctld (Hamlib's network daemon) reports it: the conversation
// of one poll, the band and mode entries a reading selects, the status text,
// and the daemon's address. No sockets here: the window side feeds the bytes.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kestavola {

// What the radio answered to one poll.
struct RigReading {
  long long hz = 0;
  std::string mode;  // the radio's own mode token, e.g. "PKTUSB"
};

// The HF band entry a frequency selects ("80M", "40M"), or nullptr outside
// the contest bands.
const char* BandForFrequency(long long hz);

// The mode entry a radio mode selects ("CW", "SSB", "FM"), or nullptr for a
// mode the contest does not use.
const char* ModeForRigMode(std::string_view mode);

// "3 520,0 kHz CW": kilohertz with a tenth, blank-grouped thousands and a
// decimal comma, then the radio's mode as taken, '?' for each byte of it
// that is not printable ASCII.
std::string RigStatusText(const RigReading& reading);

// One poll in rigctld's default protocol: "f" (one line, the frequency in
// hertz), then "m" (two lines, the mode and the passband). A failed command
// answers "RPRT n" in place of its values.
class RigPoll {
 public:
  enum class Step {
    Waiting,  // the answer is not complete yet
    Send,     // send Request() next
    Done,     // Reading() holds the poll's result
    Failed,   // an error answer or bytes that are no answer
  };

  // Starts a poll; Request() is then the frequency question.
  void Begin();
  // The bytes of the question to send now.
  std::string_view Request() const;
  // Takes bytes as they arrive, in any pieces.
  Step Feed(std::string_view bytes);
  const RigReading& Reading() const { return reading_; }

 private:
  enum class Expect { Frequency, Mode, Passband, Nothing };
  Step TakeLine(std::string_view line);

  Expect expect_ = Expect::Nothing;
  std::string pending_;
  RigReading reading_;
};

// Where rigctld listens.
struct RigAddress {
  std::string host;
  std::uint16_t port = 0;
};

inline constexpr std::string_view kDefaultRigAddress = "127.0.0.1:4532";

// "HOST:PORT", or "[v6 address]:PORT"; an ASCII host (names beyond ASCII
// travel in their xn-- form), port 1 to 65535. nullopt for anything else.
std::optional<RigAddress> ParseRigAddress(std::string_view text);

}  // namespace kestavola

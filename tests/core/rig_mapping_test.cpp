/*
 * Tests how a rig's frequency and mode map to the log's band and mode names, and the status label
 * built from a RigReading. It also covers RigPoll, which asks rigctld for the frequency and then
 * the mode, and ParseRigAddress, which reads host:port text. A poll is driven in order: Begin,
 * Request for the command to send, then Feed with the received bytes. Feed returns Waiting when it
 * needs more bytes, Send when the next Request is ready, Done when Reading is filled, or Failed.
 */
#include "log/rig_mapping.h"

#include <gtest/gtest.h>

#include <vector>

namespace kestavola {
namespace {

// EXPECT_EQ on two const char* would compare pointers. Turning both into std::string compares the
// text, and a null entry prints as "(none)".
std::string Or(const char* entry) { return entry ? entry : "(none)"; }

TEST(RigMapping, BandEdgesAreInsideTheirBand) {
  // Both band edges are inside the band: 3 500 000 and 4 000 000 Hz give 80M, and one hertz
  // outside either edge gives no band. 14 074 000 and 144 300 000 Hz also give none.
  const std::vector<std::pair<long long, const char*>> cases = {
      {3'499'999, nullptr}, {3'500'000, "80M"}, {3'520'000, "80M"},  {4'000'000, "80M"},
      {4'000'001, nullptr}, {6'999'999, nullptr}, {7'000'000, "40M"}, {7'300'000, "40M"},
      {7'300'001, nullptr}, {14'074'000, nullptr}, {144'300'000, nullptr}, {0, nullptr},
  };
  for (const auto& [hz, band] : cases) EXPECT_EQ(Or(BandForFrequency(hz)), Or(band)) << hz;
}

TEST(RigMapping, ModesBySignal) {
  // Matching is exact and case-sensitive with no trimming, so "cw" and "CW " give nothing. USB,
  // LSB and their packet forms all become SSB, and the FM variants become FM.
  const std::vector<std::pair<const char*, const char*>> cases = {
      {"CW", "CW"},      {"CWR", "CW"},     {"USB", "SSB"}, {"LSB", "SSB"},  {"PKTUSB", "SSB"},
      {"PKTLSB", "SSB"}, {"FM", "FM"},      {"FMN", "FM"},  {"PKTFM", "FM"}, {"FM-D", "FM"},  {"PKTFMN", "FM"}, {"AM", nullptr},  {"AM-D", nullptr},
      {"RTTY", nullptr}, {"WFM", nullptr},  {"cw", nullptr}, {"", nullptr},   {"CW ", nullptr},
  };
  for (const auto& [rigMode, mode] : cases) EXPECT_EQ(Or(ModeForRigMode(rigMode)), Or(mode)) << rigMode;
}

TEST(RigMapping, StatusTextInPolishFigures) {
  // Thousands are grouped by a blank, a comma marks the decimal, and one tenth of a kHz is kept,
  // rounded half up. For example, 999 950 Hz is 999.95 kHz, which rounds to "1 000,0", and 40 Hz
  // is 0.04 kHz, which gives "0,0". An empty mode leaves no trailing blank.
  const std::vector<std::pair<RigReading, std::string>> cases = {
      {{3'520'000, "CW"}, "3 520,0 kHz CW"},
      {{7'020'050, "USB"}, "7 020,1 kHz USB"},  // tenths rounded half up
      {{7'020'049, "USB"}, "7 020,0 kHz USB"},
      {{14'074'000, "PKTUSB"}, "14 074,0 kHz PKTUSB"},
      {{145'500'000, "FM"}, "145 500,0 kHz FM"},
      {{1'296'000'000, "CW"}, "1 296 000,0 kHz CW"},
      {{999'950, "AM"}, "1 000,0 kHz AM"},
      {{136'000, ""}, "136,0 kHz"},
      {{40, "CW"}, "0,0 kHz CW"},
      // No control or 8-bit byte reaches the label, and no token looks like
      // one the lists take when it is not.
      {{7'000'000, "C\tW\x01\xb9"}, "7 000,0 kHz C?W??"},
      {{7'000'000, "US\x01" "B\xff"}, "7 000,0 kHz US?B?"},
      {{7'000'000, " USB"}, "7 000,0 kHz ?USB"},
      {{7'000'000, "USB\r"}, "7 000,0 kHz USB?"},
  };
  for (const auto& [reading, text] : cases) EXPECT_EQ(RigStatusText(reading), text);
}

// The answers as rigctld sends them, split into pieces at every place.
TEST(RigPoll, AsksFrequencyThenModeAndReadsBothInAnyPieces) {
  // The mode answer has two lines, the mode and then the passband, and Done waits for both.
  const std::string frequency = "7020000\n", mode = "CW\n500\n";
  // A cut of 0 feeds an empty piece first. Each larger cut splits the mode answer at another byte,
  // the last one feeding it whole.
  for (std::size_t cut = 0; cut <= mode.size(); ++cut) {
    RigPoll poll;
    poll.Begin();
    ASSERT_EQ(poll.Request(), "f\n");
    // Three digits with no line end are not yet a frequency, so the poll waits.
    EXPECT_EQ(poll.Feed(frequency.substr(0, 3)), RigPoll::Step::Waiting);
    ASSERT_EQ(poll.Feed(frequency.substr(3)), RigPoll::Step::Send);
    ASSERT_EQ(poll.Request(), "m\n");
    const RigPoll::Step first = poll.Feed(mode.substr(0, cut));
    // Done comes from the first piece only when it already holds both mode lines.
    EXPECT_EQ(first, cut == mode.size() ? RigPoll::Step::Done : RigPoll::Step::Waiting) << cut;
    if (cut < mode.size()) {
      EXPECT_EQ(poll.Feed(mode.substr(cut)), RigPoll::Step::Done) << cut;
    }
    EXPECT_EQ(poll.Reading().hz, 7'020'000);
    EXPECT_EQ(poll.Reading().mode, "CW");
  }
}

TEST(RigPoll, TakesFractionsAndLineEndsOfOtherBuilds) {
  RigPoll poll;
  poll.Begin();
  // A fractional part of zeros and CR LF line ends are both taken. The mode answer's two lines are
  // read the same way.
  ASSERT_EQ(poll.Feed("3520000.000000\r\n"), RigPoll::Step::Send);
  ASSERT_EQ(poll.Feed("PKTLSB\r\n2400\r\n"), RigPoll::Step::Done);
  EXPECT_EQ(poll.Reading().hz, 3'520'000);
  EXPECT_EQ(poll.Reading().mode, "PKTLSB");
  // A second poll starts clean.
  poll.Begin();
  // After Done, Begin starts again at the frequency, so the first request is again "f\n".
  ASSERT_EQ(poll.Request(), "f\n");
  ASSERT_EQ(poll.Feed("7000000\n"), RigPoll::Step::Send);
  ASSERT_EQ(poll.Feed("USB\n2400\n"), RigPoll::Step::Done);
  EXPECT_EQ(poll.Reading().mode, "USB");
}

TEST(RigPoll, ErrorAnswersAndStrangeBytesFail) {
  struct Case {
    const char* frequencyAnswer;
    const char* modeAnswer;  // nullptr: the poll fails at the frequency
  };
  // An RPRT line fails at either step, even one reporting 0. A trailing dot, a unit, a sign, or
  // thirteen digits also fail, although "3520000.000000" passed above.
  const std::vector<Case> cases = {
      {"RPRT -5\n", nullptr},          // the radio does not answer rigctld
      {"RPRT 0\n", nullptr},           // an acknowledgement is no frequency
      {"abc\n", nullptr},              {"\n", nullptr},
      {"-7020000\n", nullptr},         {"7020000 Hz\n", nullptr},
      {"7020000.\n", nullptr},         {"1234567890123\n", nullptr},
      {"HTTP/1.1 400 Bad Request\r\n", nullptr},
      {"7020000\n", "RPRT -11\n"},     // the frequency came, the mode failed
      {"7020000\n", "CW\nRPRT -1\n"},
  };
  for (const Case& c : cases) {
    RigPoll poll;
    poll.Begin();
    const RigPoll::Step afterFrequency = poll.Feed(c.frequencyAnswer);
    if (!c.modeAnswer) {
      EXPECT_EQ(afterFrequency, RigPoll::Step::Failed) << c.frequencyAnswer;
      continue;
    }
    ASSERT_EQ(afterFrequency, RigPoll::Step::Send);
    EXPECT_EQ(poll.Feed(c.modeAnswer), RigPoll::Step::Failed) << c.modeAnswer;
  }
}

TEST(RigPoll, EndlessLineAndUnaskedAnswerFail) {
  RigPoll poll;
  poll.Begin();
  // Sixty-five digits with no line end give Failed at once instead of Waiting.
  EXPECT_EQ(poll.Feed(std::string(65, '7')), RigPoll::Step::Failed);
  poll.Begin();
  ASSERT_EQ(poll.Feed("7020000\n"), RigPoll::Step::Send);
  // A hundred-byte mode line fails even though its answer is otherwise complete.
  EXPECT_EQ(poll.Feed(std::string(100, 'X') + "\n500\n"), RigPoll::Step::Failed);
  RigPoll idle;  // never begun: whatever comes was not asked for
  EXPECT_EQ(idle.Feed("7020000\n"), RigPoll::Step::Failed);
}

TEST(RigAddress, HostAndPort) {
  // The port must be 1 to 65535, and leading zeros are allowed. An IPv6 host needs brackets, which
  // are stripped from host. Blanks, a slash, an empty host or port, or a byte above 127 are
  // refused.
  const auto address = ParseRigAddress("127.0.0.1:4532");
  ASSERT_TRUE(address);
  EXPECT_EQ(address->host, "127.0.0.1");
  EXPECT_EQ(address->port, 4532);
  // The default address text parses, with rigctld's port 4532.
  EXPECT_EQ(ParseRigAddress(kDefaultRigAddress)->port, 4532);

  const std::vector<std::pair<const char*, const char*>> good = {
      {"radio.local:65535", "radio.local"}, {"localhost:1", "localhost"}, {"[::1]:4532", "::1"},
      {"192.168.1.20:04534", "192.168.1.20"}};
  for (const auto& [text, host] : good) {
    const auto parsed = ParseRigAddress(text);
    ASSERT_TRUE(parsed) << text;
    EXPECT_EQ(parsed->host, host);
  }
  for (const char* bad : {"", "4532", "localhost", "localhost:", ":4532", "localhost:0", "localhost:65536",
                          "localhost:99999999999", "localhost:45a2", "localhost:-1", "local host:4532",
                          "::1:4532", "[]:4532", "[::1:4532", "host/x:4532", "localhost:4532 ", "radio\xb3:4532"})
    EXPECT_FALSE(ParseRigAddress(bad)) << '"' << bad << '"';
}

}  // namespace
}  // namespace kestavola

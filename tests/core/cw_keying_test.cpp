#include "log/cw_keying.h"

#include <gtest/gtest.h>

#include <vector>

namespace kestavola {
namespace {

using Datagrams = std::vector<std::string>;
using Texts = std::vector<std::string_view>;

TEST(CwKeyingTime, ParisTiming) {
  struct Case {
    const char* text;
    int wpm;
    long long ms;
  };
  const std::vector<Case> cases = {
      {"PARIS ", 20, 3000},          // the word the speed is measured by: 50 dots of 60 ms
      {"PARIS PARIS ", 12, 10000},   // 100 dots of 100 ms
      {"paris ", 20, 3000},
      {"E", 24, 200},                // a dot and the gap after it
      {"T", 24, 300},
      {"0", 24, 1100},               // five dashes, four gaps within, three after
      {" ", 24, 200},                // a word gap beyond the gap after a character
      {"Q2CWT 5NN AB", 24, 6100},
      {"E~", 24, 275},               // half a gap more
      {"++E", 24, 172},              // at 28 wpm
      {"E-E", 24, 419},              // the second dot at 22 wpm
      {"-----E", 10, 1200},          // held at 4 wpm
      {"#", 24, 1100},               // unknown: as long as a 0
      {"*", 24, 800},                // AR is keyed as one character
      {"", 24, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(CwKeyingMs(c.text, c.wpm), c.ms) << c.text << " at " << c.wpm;
}

TEST(CwKeyingTime, SpeedStepsByTwoWithinItsRange) {
  const std::vector<std::tuple<int, int, int>> cases = {
      {24, 1, 26}, {24, -1, 22}, {58, 1, 60}, {60, 1, 60}, {12, -1, 10}, {10, -1, 10}, {11, -1, 10}, {24, 0, 24},
  };
  for (const auto& [wpm, steps, result] : cases) EXPECT_EQ(SteppedCwWpm(wpm, steps), result) << wpm << " " << steps;
}

TEST(CwDatagrams, RequestsAndAnswers) {
  EXPECT_EQ(CwSpeedRequest(24), "\x1b" "224");
  EXPECT_EQ(CwSpeedRequest(8), "\x1b" "28");
  EXPECT_EQ(CwStopRequest(), "\x1b" "4");
  EXPECT_EQ(CwAnswerRequest("kv12"), "\x1b" "hkv12");

  const std::vector<std::pair<std::string, std::optional<std::string>>> answers = {
      {"hkv12\r\n", "kv12"}, {"hkv12", "kv12"}, {"h\r\n", ""},         {"break\r\n", std::nullopt},
      {"", std::nullopt},    {"\r\n", std::nullopt}, {"Hkv1\r\n", std::nullopt}, {"hkv1\r\n\r\n", "kv1\r\n"},
  };
  for (const auto& [datagram, tag] : answers) EXPECT_EQ(CwAnswerTag(datagram), tag) << datagram;
}

// A conversation whose daemon has answered the probe of its start.
CwConversation Answering() {
  CwConversation conversation;
  EXPECT_EQ(conversation.Begin(24, 0), (Datagrams{"\x1b" "224", " ", "\x1b" "hkv1"}));
  EXPECT_EQ(conversation.Take("hkv1\r\n", 150), Datagrams{});
  EXPECT_EQ(conversation.DaemonPresence(), CwConversation::Presence::Answering);
  return conversation;
}

TEST(CwConversation, AMessageGoesOutAtOnceWithItsSpeedAndItsOwnTag) {
  CwConversation conversation = Answering();
  EXPECT_FALSE(conversation.Busy());
  EXPECT_EQ(conversation.Send("Q2CWT 5NN AB", 24, 1000),
            (Datagrams{"\x1b" "224", "Q2CWT 5NN AB", "\x1b" "hkv2"}));
  EXPECT_EQ(conversation.Sending(), Texts{"Q2CWT 5NN AB"});
  // 6.1 s of keying, half of that again and 1.5 s: a slow daemon is not taken for an absent one.
  EXPECT_EQ(conversation.DueMs(), 1000 + 6100 + 3050 + 1500);
  EXPECT_EQ(conversation.Send("TU", 30, 2000), (Datagrams{"\x1b" "230", "TU", "\x1b" "hkv3"}));
  EXPECT_EQ(conversation.Sending(), (Texts{"Q2CWT 5NN AB", "TU"}));
  // Keyed after the first: from 7.1 s on, 0.64 s at 30 wpm.
  EXPECT_EQ(conversation.DueMs(), 7740 + (7740 - 2000) / 2 + 1500);

  EXPECT_EQ(conversation.Take("hkv2\r\n", 7000), Datagrams{});
  EXPECT_EQ(conversation.Sending(), Texts{"TU"});
  EXPECT_EQ(conversation.Take("hkv3\r\n", 8000), Datagrams{});
  EXPECT_EQ(conversation.Sending(), Texts{});
  EXPECT_EQ(conversation.DueMs(), std::nullopt);
  EXPECT_FALSE(conversation.Busy());
  // The next one is timed from now, not from the end of the earlier ones.
  conversation.Send("E", 24, 20000);
  EXPECT_EQ(conversation.DueMs(), 20000 + 200 + 100 + 1500);
}

// cwdaemon keys 256 characters of a datagram and drops the rest.
TEST(CwDatagrams, ALongTextGoesInPiecesTheDaemonTakesWhole) {
  const std::string words = [] {
    std::string text;
    for (int i = 0; i < 50; ++i) text += "Q2ABC ";  // 300 characters
    return text;
  }();
  struct Case {
    const char* name;
    std::string text;
    std::vector<std::size_t> sizes;
  };
  const std::vector<Case> cases = {
      {"Short", "CQ TEST", {7}},
      {"AtTheLimit", std::string(256, 'E'), {256}},
      {"OneOverWithNoBlank", std::string(257, 'E'), {256, 1}},
      {"WordsKeptWhole", words, {252, 48}},
      {"BlankLastToFit", std::string(255, 'E') + " " + std::string(10, 'T'), {256, 10}},
      {"BlankFirstToFollow", std::string(256, 'E') + " TT", {256, 3}},
      {"OneShortWordThenALongOne", "TU " + std::string(600, 'E'), {3, 256, 256, 88}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<std::string> pieces = CwTextPieces(c.text);
    std::vector<std::size_t> sizes;
    std::string joined;
    for (const std::string& piece : pieces) {
      sizes.push_back(piece.size());
      joined += piece;
    }
    EXPECT_EQ(sizes, c.sizes);
    EXPECT_EQ(joined, c.text);
  }
  // The message goes out as its pieces, in order, between its speed and its
  // answer request; it is shown whole.
  CwConversation conversation = Answering();
  EXPECT_EQ(conversation.Send(words, 24, 1000),
            (Datagrams{"\x1b" "224", words.substr(0, 252), words.substr(252), "\x1b" "hkv2"}));
  EXPECT_EQ(conversation.Sending(), Texts{words});
}

TEST(CwConversation, TheLastAnswerSettlesEveryMessageBeforeIt) {
  CwConversation conversation = Answering();
  conversation.Send("CQ", 24, 0);
  conversation.Send("TEST", 24, 10);
  conversation.Send("Q1AAA", 24, 20);
  // The daemon answers only the last request it was given.
  EXPECT_EQ(conversation.Take("hkv4\r\n", 5000), Datagrams{});
  EXPECT_FALSE(conversation.Busy());
  EXPECT_EQ(conversation.DueMs(), std::nullopt);
}

TEST(CwConversation, OtherWordsOfTheDaemonSettleNothing) {
  CwConversation conversation = Answering();
  conversation.Send("CQ", 24, 0);
  for (const char* datagram : {"break\r\n", "hkv1\r\n", "hkv9\r\n", "CQ\r\n", "h\r\n"}) {
    EXPECT_EQ(conversation.Take(datagram, 100), Datagrams{}) << datagram;
    EXPECT_EQ(conversation.Sending(), Texts{"CQ"}) << datagram;
  }
}

TEST(CwConversation, TheFirstMessagesWaitForTheProbeAndGoWhenItIsAnswered) {
  CwConversation conversation;
  EXPECT_EQ(conversation.Send("CQ", 24, 0), (Datagrams{"\x1b" "224", " ", "\x1b" "hkv1"}));
  EXPECT_EQ(conversation.Send("TEST", 26, 10), Datagrams{});
  EXPECT_EQ(conversation.Sending(), (Texts{"CQ", "TEST"}));
  // The probe's blank keys in 0.2 s: an absent daemon is known within 2 s.
  EXPECT_EQ(conversation.DueMs(), 200 + 100 + 1500);
  EXPECT_EQ(conversation.Take("hkv1\r\n", 150),
            (Datagrams{"\x1b" "224", "CQ", "\x1b" "hkv2", "\x1b" "226", "TEST", "\x1b" "hkv3"}));
  EXPECT_EQ(conversation.Sending(), (Texts{"CQ", "TEST"}));
  EXPECT_EQ(conversation.Take("hkv3\r\n", 3000), Datagrams{});
  EXPECT_FALSE(conversation.Busy());
}

TEST(CwConversation, WithNoAnswerTheWaitingMessagesAreDroppedAndTheNextOneProbesAgain) {
  CwConversation conversation;
  conversation.Send("CQ", 24, 0);
  conversation.Fail();
  EXPECT_EQ(conversation.DaemonPresence(), CwConversation::Presence::Silent);
  EXPECT_FALSE(conversation.Busy());
  EXPECT_EQ(conversation.DueMs(), std::nullopt);
  // An answer that comes after all sends nothing that was given up.
  EXPECT_EQ(conversation.Take("hkv1\r\n", 5000), Datagrams{});
  conversation.Fail();
  EXPECT_EQ(conversation.Send("TU", 24, 9000), (Datagrams{"\x1b" "224", " ", "\x1b" "hkv2"}));
  EXPECT_EQ(conversation.Begin(24, 9001), Datagrams{});  // one probe at a time
  EXPECT_EQ(conversation.Take("hkv2\r\n", 9100), (Datagrams{"\x1b" "224", "TU", "\x1b" "hkv3"}));

  // A daemon that answered once and then fell silent is probed again too.
  conversation.Fail();
  EXPECT_EQ(conversation.Begin(24, 12000), (Datagrams{"\x1b" "224", " ", "\x1b" "hkv4"}));
}

TEST(CwConversation, StopForgetsWhatIsBeingSentAndIsSentOnlyThen) {
  CwConversation idle = Answering();
  EXPECT_EQ(idle.Stop(), Datagrams{});

  CwConversation keying = Answering();
  keying.Send("CQ TEST Q1AAA", 24, 0);
  EXPECT_EQ(keying.Stop(), Datagrams{"\x1b" "4"});
  EXPECT_FALSE(keying.Busy());
  EXPECT_EQ(keying.Stop(), Datagrams{});
  // The next message is timed from now: nothing of the stopped one is still keyed.
  keying.Send("E", 24, 500);
  EXPECT_EQ(keying.DueMs(), 500 + 200 + 100 + 1500);

  CwConversation waiting;
  waiting.Send("CQ", 24, 0);
  EXPECT_EQ(waiting.Stop(), Datagrams{"\x1b" "4"});
  EXPECT_EQ(waiting.Take("hkv1\r\n", 100), Datagrams{});  // the stopped message stays stopped
  EXPECT_FALSE(waiting.Busy());
}

TEST(CwConversation, NothingToKeySendsNothing) {
  CwConversation conversation = Answering();
  EXPECT_EQ(conversation.Send("", 24, 0), Datagrams{});
  EXPECT_FALSE(conversation.Busy());
}

}  // namespace
}  // namespace kestavola

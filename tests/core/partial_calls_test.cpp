// The partial-call line: which calls, in which order, how many, and which
// are marked as worked on this band and mode.
#include "log/partial_calls.h"

#include <gtest/gtest.h>

#include "log/qso_line.h"

namespace kestavola {
namespace {

// Band 0 and 1 give 80 m and 40 m, and mode 0 and 1 give SSB and CW, as the log test below uses
// them.
std::string Line(const char* call, int band = 0, int mode = 0) {
  return BuildQsoLine({.bandIndex = band, .modeIndex = mode, .date = "2024-05-12", .time = "04:10",
                       .ownCall = "Q1AAA", .sentReport = "59", .sentExchange = "GD", .call = call,
                       .receivedReport = "59", .receivedExchange = "KP", .vhf = false});
}

// A trailing "*" marks a call worked on the searched band and mode, so one string compare checks
// both the call and its mark.
std::vector<std::string> Calls(const std::vector<PartialCall>& found) {
  std::vector<std::string> calls;
  for (const PartialCall& c : found) calls.push_back(c.call + (c.worked ? "*" : ""));
  return calls;
}

using Strings = std::vector<std::string>;

// Empty and duplicate calls are dropped and the rest sorted. Find returns the size when there is
// no exact match, so the prefix "Q2A" gives 3.
TEST(CallIndex, KeepsEachCallOnceInOrderAndFindsThem) {
  const CallIndex index(Strings{"Q2ABC", "Q1AAA", "Q2ABC", "", "Q2AB"});
  ASSERT_EQ(index.size(), 3u);
  EXPECT_EQ(index.Call(0), "Q1AAA");
  EXPECT_EQ(index.Call(1), "Q2AB");
  EXPECT_EQ(index.Call(2), "Q2ABC");
  EXPECT_EQ(index.Find("Q2AB"), 1u);
  EXPECT_EQ(index.Find("Q2A"), 3u);
}

struct SearchCase {
  const char* typed;
  Strings expected;
};

// The files' calls alone: those beginning with the part first, then the rest, each alphabetical.
TEST(PartialCalls, OrderAndLimitFromTheFiles) {
  const CallIndex files(Strings{"SP2ABC", "Q2ABC", "Q2ABD", "DL/Q2ABC", "Q2AB", "Q3ZZZ", "XQ2ABQ", "Q2ABC/P",
                                "Q2XAB", "AB1AB"});
  // Case and blanks in the typed part are ignored. Calls beginning with it come first, then calls
  // containing it, each alphabetical, which is why DL/Q2ABC follows Q2XAB for "Q2".
  const SearchCase cases[] = {
      {"", {}},
      {"Q", {}},  // one character is not enough
      {"Q2", {"Q2AB", "Q2ABC", "Q2ABC/P", "Q2ABD", "Q2XAB", "DL/Q2ABC", "XQ2ABQ"}},
      {"q2 ab", {"Q2AB", "Q2ABC", "Q2ABC/P", "Q2ABD", "DL/Q2ABC", "XQ2ABQ"}},
      {"AB", {"AB1AB", "DL/Q2ABC", "Q2AB", "Q2ABC", "Q2ABC/P", "Q2ABD", "Q2XAB", "SP2ABC", "XQ2ABQ"}},
      {"ABC", {"DL/Q2ABC", "Q2ABC", "Q2ABC/P", "SP2ABC"}},
      {"/P", {"Q2ABC/P"}},
      {"C/", {"Q2ABC/P"}},
      {"ZZZZ", {}},
      {"Q2ABC/P/X", {}},
  };
  const PartialSources sources{.files = &files};
  for (const SearchCase& c : cases) EXPECT_EQ(Calls(FindPartialCalls(c.typed, sources, "  3500", "PH")), c.expected) << c.typed;

  Strings many;
  // Thirty calls Q<digit>AB<letter>, none beginning with "AB", so the default ten are simply the
  // first ten in order. Three of them begin with Q7.
  for (int i = 0; i < 30; ++i) many.push_back("Q" + std::to_string(i % 10) + "AB" + static_cast<char>('A' + i));
  const CallIndex big(many);
  const PartialSources bigSources{.files = &big};
  EXPECT_EQ(Calls(FindPartialCalls("AB", bigSources, "  3500", "PH")),
            (Strings{"Q0ABA", "Q0ABK", "Q0ABU", "Q1ABB", "Q1ABL", "Q1ABV", "Q2ABC", "Q2ABM", "Q2ABW", "Q3ABD"}))
      << "ten at most";
  EXPECT_EQ(FindPartialCalls("AB", bigSources, "  3500", "PH", 3).size(), 3u);
  EXPECT_EQ(FindPartialCalls("Q7", bigSources, "  3500", "PH").size(), 3u);
}

// The log's calls join those of the files, each once, in the same order; a
// station worked on this band and mode (by its base call) is marked.
TEST(PartialCalls, TheLogsCallsAndTheMarksFollowTheLog) {
  ContestLog log;
  log.Append(Line("Q2ABC"));           // 80 m SSB
  log.Append(Line("Q2ABD/P", 1));      // 40 m SSB
  log.Append(Line("SP/Q2ABE", 0, 1));  // 80 m CW
  // The index is built from the log as it is now, and TakeNewCalls then empties the pending calls
  // so they are not added a second time.
  LogStations stations(log);
  // The log indexed now; later calls come as new calls.
  const CallIndex logIndex(stations.Calls());
  stations.TakeNewCalls();
  const CallIndex files(Strings{"Q2ABC", "Q2ABD", "Q2ABF"});
  std::vector<std::string> newCalls;
  const PartialSources sources{.files = &files, .logIndex = &logIndex, .newCalls = &newCalls, .log = &stations};
  // Each search first moves the calls logged since the last search into newCalls, the way the
  // caller keeps them.
  const auto find = [&](const char* typed, const char* frequency, const char* mode) {
    const std::vector<std::string> more = stations.TakeNewCalls();
    newCalls.insert(newCalls.end(), more.begin(), more.end());
    return Calls(FindPartialCalls(typed, sources, frequency, mode));
  };

  // A call is marked through its base call, so Q2ABD/P worked on 40 m also marks Q2ABD.
  EXPECT_EQ(find("Q2AB", "  3500", "PH"), (Strings{"Q2ABC*", "Q2ABD", "Q2ABD/P", "Q2ABF", "SP/Q2ABE"}));
  EXPECT_EQ(find("Q2AB", "  7000", "PH"), (Strings{"Q2ABC", "Q2ABD*", "Q2ABD/P*", "Q2ABF", "SP/Q2ABE"}))
      << "the same station, another call";
  EXPECT_EQ(find("Q2AB", "  3500", "CW"), (Strings{"Q2ABC", "Q2ABD", "Q2ABD/P", "Q2ABF", "SP/Q2ABE*"}));

  log.Append(Line("Q2ABG"));
  EXPECT_EQ(find("Q2AB", "  3500", "PH"), (Strings{"Q2ABC*", "Q2ABD", "Q2ABD/P", "Q2ABF", "Q2ABG*", "SP/Q2ABE"}))
      << "a call logged after the index was made";
  log.Replace(0, Line("Q2ABH"));
  EXPECT_EQ(find("Q2AB", "  3500", "PH"), (Strings{"Q2ABC", "Q2ABD", "Q2ABD/P", "Q2ABF", "Q2ABG*", "Q2ABH*", "SP/Q2ABE"}))
      << "corrected: the files still know Q2ABC, now unmarked";
  // Q2ABD/P disappears although the index built earlier still holds it, so a call logged only once
  // goes away when its line is deleted.
  log.Remove(1);
  EXPECT_EQ(find("Q2AB", "  3500", "PH"), (Strings{"Q2ABC", "Q2ABD", "Q2ABF", "Q2ABG*", "Q2ABH*", "SP/Q2ABE"}))
      << "deleted: Q2ABD/P is gone";
  // The test clears the new calls itself; after Reset only the files' calls remain.
  log.Reset();
  newCalls.clear();
  EXPECT_EQ(find("Q2AB", "  3500", "PH"), (Strings{"Q2ABC", "Q2ABD", "Q2ABF"}));
  // The count is two after the one Replace, one Remove and one Reset above.
  EXPECT_EQ(stations.Resets(), 2u);
}

}  // namespace
}  // namespace kestavola

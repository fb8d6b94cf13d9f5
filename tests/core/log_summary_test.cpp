/*
 * Tests LogSummary, which watches a ContestLog and gives a one-line text. The text shows the
 * total, counts per band and mode (by mode only on VHF), the number of repeats, and the contacts
 * within the last hour before the latest valid one. Lines are built column by column. Each case is
 * replayed three ways: a summary made before appending and removing lines, one on a log loaded
 * whole, and one made after the log is filled. All three must agree. Later tests cover Replace and
 * Reset on a summary that is already watching.
 */
#include "log/log_summary.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kestavola {
namespace {

// A QSO line put together column by column: frequency (5-10), mode (12-13),
// date (15-24), time (26-29), call (55-68).
std::string Qso(const std::string& frequency, const std::string& mode, const std::string& date,
                const std::string& time, const std::string& call) {
  // The own call is padded to fourteen columns. The calls passed here are at most fourteen
  // characters, so the call field also ends at fourteen columns before the received report.
  std::string line = "QSO:" + frequency + " " + mode + " " + date + " " + time + " Q1AAA         59     GD ";
  line += call + std::string(14 - call.size(), ' ') + "57     DE ";
  return line;
}

// The frequency field is six columns wide, so the HF frequencies are right-aligned with two
// blanks.
std::string Hf80(const std::string& mode, const std::string& time, const std::string& call,
                 const std::string& date = "2024-05-12") {
  return Qso("  3500", mode, date, time, call);
}
std::string Hf40(const std::string& mode, const std::string& time, const std::string& call) {
  return Qso("  7000", mode, "2024-05-12", time, call);
}
std::string Vhf(const std::string& mode, const std::string& time, const std::string& call) {
  return Qso("144000", mode, "2024-05-12", time, call);
}

// The Polish words as Windows-1250 bytes: \xA3\xB9 "Łą", \x9C "ś", \xF3 "ó", \xB7 the middle dot.
std::string HfText(int all, int ssb80, int cw80, int ssb40, int cw40, int repeated, int lastHour) {
  // The counts come in the same order as the text shows them; on VHF the band parts are replaced
  // by mode counts, as the VHF cases spell out.
  return "\xA3\xB9" "czno\x9C" "ci: " + std::to_string(all) + " \xB7 80M SSB " + std::to_string(ssb80) +
         " \xB7 80M CW " + std::to_string(cw80) + " \xB7 40M SSB " + std::to_string(ssb40) + " \xB7 40M CW " +
         std::to_string(cw40) + " \xB7 powt\xF3rzone: " + std::to_string(repeated) +
         " \xB7 ostatnia godzina: " + std::to_string(lastHour);
}

// Removes the first contact of the log with this line, as a deletion would.
void RemoveLine(ContestLog& log, const std::string& line) {
  // Removes only the first match, so a duplicated line loses one copy; a line that is not in the
  // log fails the test instead of passing silently.
  for (std::size_t i = 0; i < log.Count(); ++i)
    if (log.Line(i) == line) return log.Remove(i);
  ADD_FAILURE() << "not in the log: " << line;
}

TEST(LogSummary, LineHelperPutsTheColumnsWhereTheLogHasThem) {
  // A line as the Add button builds it.
  EXPECT_EQ(Hf80("PH", "0512", "Q2BBB", "2024-05-13"),
            "QSO:  3500 PH 2024-05-13 0512 Q1AAA         59     GD Q2BBB         57     DE ");
}

TEST(LogSummary, TextAfterAddingAndRemovingLines) {
  struct Case {
    const char* what;
    std::vector<std::string> added;
    std::vector<std::string> removed;
    bool vhf;
    std::string text;
  };
  // Worked example: in the band case the latest time is 05:30. 04:30 is a full hour earlier and
  // drops out, while 04:31 through 05:30 make 5. In the repeat case "Q2 AAA" matches Q2AAA once
  // blanks are ignored, and the third PH line on 80 m is a second repeat. Q2AA is a different
  // call, so the repeats total 2. Lines with an impossible date or time count in the total only.
  const std::vector<Case> cases = {
      {"empty HF log", {}, {}, false,
       "\xA3\xB9" "czno\x9C" "ci: 0 \xB7 80M SSB 0 \xB7 80M CW 0 \xB7 40M SSB 0 \xB7 40M CW 0 \xB7 "
       "powt\xF3rzone: 0 \xB7 ostatnia godzina: 0"},
      {"empty VHF log", {}, {}, true,
       "\xA3\xB9" "czno\x9C" "ci: 0 \xB7 SSB 0 \xB7 CW 0 \xB7 FM 0 \xB7 powt\xF3rzone: 0 \xB7 ostatnia godzina: 0"},
      {"each band and mode; 04:30 is a full hour before 05:30, 04:31 is within it",
       {Hf80("PH", "0430", "Q2AAA"), Hf80("PH", "0431", "Q2BBB"), Hf80("CW", "0500", "Q2AAA"),
        Hf40("PH", "0510", "Q2AAA"), Hf40("CW", "0520", "Q2AAA"), Hf40("CW", "0530", "Q2CCC")},
       {}, false, HfText(6, 2, 1, 1, 2, 0, 5)},
      {"repeats: same frequency, mode and call, blanks in the call ignored; a third time is a second repeat",
       {Hf80("PH", "0400", "Q2AAA"), Hf80("PH", "0401", "Q2 AAA"), Hf80("PH", "0402", "Q2AAA"),
        Hf80("CW", "0403", "Q2AAA"), Hf40("PH", "0404", "Q2AAA"), Hf80("PH", "0405", "Q2AA")},
       {}, false, HfText(6, 4, 1, 1, 0, 2, 6)},
      {"a call of blanks repeats nothing", {Hf80("PH", "0400", ""), Hf80("PH", "0401", "")}, {}, false,
       HfText(2, 2, 0, 0, 0, 0, 2)},
      {"VHF by mode; an HF line in a VHF log counts only in all",
       {Vhf("PH", "1700", "Q2AAA"), Vhf("CW", "1701", "Q2AAA"), Vhf("FM", "1702", "Q2AAA"),
        Vhf("FM", "1703", "Q2BBB"), Vhf("FM", "1704", "Q2BBB"), Hf80("PH", "1705", "Q2CCC")},
       {}, true,
       "\xA3\xB9" "czno\x9C" "ci: 6 \xB7 SSB 1 \xB7 CW 1 \xB7 FM 3 \xB7 powt\xF3rzone: 1 \xB7 ostatnia godzina: 6"},
      {"other frequencies and modes count only in all; a cut line by what it has",
       {Qso("  1800", "PH", "2024-05-12", "0400", "Q2AAA"), Qso("  3500", "RY", "2024-05-12", "0400", "Q2AAA"),
        "QSO:", "QSO:  3500 PH"},
       {}, false, HfText(4, 1, 0, 0, 0, 0, 2)},
      {"the hour runs over the year's end",
       {Hf80("PH", "2330", "Q2AAA", "2023-12-31"), Hf80("PH", "0020", "Q2BBB", "2024-01-01")}, {}, false,
       HfText(2, 2, 0, 0, 0, 0, 2)},
      {"the hour runs over a leap day",
       {Hf80("PH", "2359", "Q2AAA", "2024-02-28"), Hf80("PH", "0058", "Q2BBB", "2024-02-29")}, {}, false,
       HfText(2, 2, 0, 0, 0, 0, 2)},
      {"in a common year 1 March follows 28 February",
       {Hf80("PH", "2359", "Q2AAA", "2023-02-28"), Hf80("PH", "0058", "Q2BBB", "2023-03-01")}, {}, false,
       HfText(2, 2, 0, 0, 0, 0, 2)},
      {"a contact logged late with an earlier time leaves the latest one the end of the hour",
       {Hf80("PH", "0500", "Q2AAA"), Hf80("PH", "0300", "Q2BBB"), Hf80("PH", "0420", "Q2CCC"),
        Hf80("PH", "0400", "Q2DDD")},
       {}, false, HfText(4, 4, 0, 0, 0, 0, 2)},
      {"dates and times that are not real count in all but not in the hour",
       {Hf80("PH", "0400", "Q2AAA"), Hf80("PH", "0430", "Q2BBB", "2024-02-30"),
        Hf80("PH", "2460", "Q2CCC"), Hf80("PH", "0o30", "Q2DDD"), Hf80("PH", "0445", "Q2EEE", "2024-05-1x")},
       {}, false, HfText(5, 5, 0, 0, 0, 0, 1)},
      {"removing the first of two leaves no repeat; removing the latest moves the hour back",
       {Hf80("PH", "0200", "Q2AAA"), Hf80("PH", "0230", "Q2AAA"), Hf80("PH", "0245", "Q2CCC"),
        Hf40("CW", "0400", "Q2BBB")},
       {Hf80("PH", "0200", "Q2AAA"), Hf40("CW", "0400", "Q2BBB")}, false, HfText(2, 2, 0, 0, 0, 0, 2)},
      {"removing the latest of two in its minute keeps the minute",
       {Hf80("PH", "0330", "Q2AAA"), Hf80("PH", "0400", "Q2BBB"), Hf80("PH", "0400", "Q2CCC")},
       {Hf80("PH", "0400", "Q2CCC")}, false, HfText(2, 2, 0, 0, 0, 0, 2)},
      {"removing a repeat keeps the first one's place",
       {Hf80("PH", "0200", "Q2AAA"), Hf80("PH", "0230", "Q2AAA"), Hf80("PH", "0240", "Q2AAA")},
       {Hf80("PH", "0240", "Q2AAA")}, false, HfText(2, 2, 0, 0, 0, 1, 2)},
      {"removing everything",
       {Vhf("FM", "1700", "Q2AAA"), Vhf("FM", "1701", "Q2AAA")},
       {Vhf("FM", "1700", "Q2AAA"), Vhf("FM", "1701", "Q2AAA")}, true,
       "\xA3\xB9" "czno\x9C" "ci: 0 \xB7 SSB 0 \xB7 CW 0 \xB7 FM 0 \xB7 powt\xF3rzone: 0 \xB7 ostatnia godzina: 0"},
  };
  // Each case gets fresh logs, so no counts leak between rows.
  for (const Case& c : cases) {
    ContestLog log;
    // Made before any line is added, so it must follow every Append and Remove as they happen.
    LogSummary summary(log);
    for (const std::string& line : c.added) log.Append(line);
    for (const std::string& line : c.removed) RemoveLine(log, line);
    EXPECT_EQ(summary.Text(c.vhf), c.text) << c.what;
    // The same log loaded whole, or seen by a summary made after it, counts alike.
    ContestLog loaded;
    LogSummary later(loaded);
    // Load takes the lines at once, which tests the whole-log path of the counts.
    loaded.Load(QsoLines(log.Lines()));
    EXPECT_EQ(later.Text(c.vhf), c.text) << c.what << ", loaded";
    EXPECT_EQ(LogSummary(log).Text(c.vhf), c.text) << c.what << ", made after";
  }
}

// An edited contact counts as what it became, and leaves what it was.
TEST(LogSummary, AReplacedLineTakesItsOldCountsWithIt) {
  ContestLog log;
  LogSummary summary(log);
  log.Append(Hf80("PH", "0400", "Q2AAA"));
  log.Append(Hf80("PH", "0401", "Q2AAA"));
  EXPECT_EQ(summary.Text(false), HfText(2, 2, 0, 0, 0, 1, 2));
  log.Replace(1, Hf40("CW", "0300", "Q2AAA"));
  EXPECT_EQ(summary.Text(false), HfText(2, 1, 0, 0, 1, 0, 1));
  log.Replace(0, Hf40("CW", "0301", "Q2AAA"));
  EXPECT_EQ(summary.Text(false), HfText(2, 0, 0, 0, 2, 1, 2));
}

// Reset must clear the set of calls already seen as well as the counts, or the next Q2AAA would
// count as a repeat.
TEST(LogSummary, AnEmptiedLogForgetsEverything) {
  ContestLog log;
  LogSummary summary(log);
  log.Append(Hf80("PH", "0400", "Q2AAA"));
  log.Append(Hf80("PH", "0401", "Q2AAA"));
  log.Reset();
  EXPECT_EQ(summary.Text(false), HfText(0, 0, 0, 0, 0, 0, 0));
  log.Append(Hf80("PH", "0402", "Q2AAA"));
  EXPECT_EQ(summary.Text(false), HfText(1, 1, 0, 0, 0, 0, 1)) << "the call was forgotten too";
}

}  // namespace
}  // namespace kestavola

/*
 * Checks how ReadJournal splits raw journal bytes into a kept log, a contact count and a dirty
 * flag. Each table row gives the bytes and all three expected results. Only lines ending in CR LF
 * are kept, so a cut last line, a lone CR, trailing zero bytes and LF-only files add nothing. Only
 * a whole END-OF-LOG:\r\n line clears the flag, and anything after it is dropped.
 */
#include "log/journal_text.h"

#include <gtest/gtest.h>

#include <string>


namespace kestavola {
namespace {

// The SOAPBOX line holds "QSO:" mid-line, and the header-only case expects no contacts, so only
// lines beginning with the tag count.
const std::string kHeader = "START-OF-LOG: 2.0\r\nCATEGORY: Grupa I\r\nSOAPBOX: QSO: not a contact\r\n";
const std::string kQso1 = "QSO:  3500 PH 2024-05-12 0412 Q1AAA         59    XYZ Q2BBB         57     DE ";
const std::string kQso2 = "QSO:  7000 CW 2024-05-12 0437 Q1AAA         599   XYZ Q3CCC         579   FGH ";
const std::string kTwo = kHeader + kQso1 + "\r\n" + kQso2 + "\r\n";

TEST(Journal, OnlyWholeLinesCountAndOnlyTheEndLineMakesItClean) {
  struct Case {
    const char* name;
    std::string bytes;
    bool dirty;
    std::size_t contacts;
    std::string log;
  };
  const Case cases[] = {
      {"empty", "", true, 0, ""},
      {"header only", kHeader, true, 0, kHeader},
      {"two contacts", kTwo, true, 2, kTwo},
      {"a cut last line", kTwo + kQso1.substr(0, 30), true, 2, kTwo},
      {"a last line cut before its LF", kTwo + kQso1 + "\r", true, 2, kTwo},
      {"zeros after the last line", kTwo + std::string(8, '\0'), true, 2, kTwo},
      {"LF line ends only", "START-OF-LOG: 2.0\n" + kQso1 + "\n", true, 0, ""},
      {"clean", kTwo + "END-OF-LOG:\r\n", false, 2, kTwo + "END-OF-LOG:\r\n"},
      {"clean with nothing else", "END-OF-LOG:\r\n", false, 0, "END-OF-LOG:\r\n"},
      {"clean, then a cut line", kTwo + "END-OF-LOG:\r\nQSO:  35", false, 2, kTwo + "END-OF-LOG:\r\n"},
      {"end tag inside a line", kTwo + "SOAPBOX: END-OF-LOG:\r\n", true, 2, kTwo + "SOAPBOX: END-OF-LOG:\r\n"},
      {"end tag without its line end", kTwo + "END-OF-LOG:", true, 2, kTwo},
  };
  // Every case is read on its own, and its name goes into each failure message so a broken row can
  // be found.
  for (const Case& c : cases) {
    const JournalReading reading = ReadJournal(c.bytes);
    EXPECT_EQ(reading.dirty, c.dirty) << c.name;
    EXPECT_EQ(reading.contacts, c.contacts) << c.name;
    EXPECT_EQ(reading.log, c.log) << c.name;
  }
}

}  // namespace
}  // namespace kestavola

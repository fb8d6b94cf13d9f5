#include "log/qso_lines.h"

#include <gtest/gtest.h>

#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace kestavola {
namespace {

const std::string kHf = "QSO:  3500 PH 2024-05-12 0412 Q1AAA         59    XYZ Q2BBB         57     DE ";
const std::string kVhf = "QSO:144000 FM 2024-05-12 1739 Q1AAA         59     42 Q3CCC         57  012KO02MD ";

TEST(QsoLines, ReplaceAndEraseKeepEveryOtherLineAsItWas) {
  QsoLines lines{"a", "bb", "ccc"};
  lines.Replace(1, "x");        // shorter: in place
  lines.Replace(0, "longer a");  // longer: moved
  lines.Replace(2, "");          // empty
  EXPECT_EQ(lines, (std::vector<std::string>{"longer a", "x", ""}));
  lines.Erase(1);
  EXPECT_EQ(lines, (std::vector<std::string>{"longer a", ""}));
  lines.push_back(lines[0]);  // a line of its own text, as the text grows
  EXPECT_EQ(lines, (std::vector<std::string>{"longer a", "", "longer a"}));
  lines.clear();
  EXPECT_TRUE(lines.empty());
  EXPECT_EQ(lines.MemoryBytes(), 0u) << "an emptied log gives its memory back";
}

// Random appends, replacements and removals against a vector of strings:
// the compaction that drops replaced and removed bytes keeps every line.
TEST(QsoLines, AgreeWithAVectorOfStringsThroughAnyChanges) {
  std::mt19937 random(7);
  QsoLines lines;
  std::vector<std::string> expected;
  int joinedSteps = 0;
  for (int step = 0; step < 5000; ++step) {
    const std::string line = std::string(random() % 90, static_cast<char>('A' + random() % 26));
    const unsigned what = random() % 4;
    if (what == 0 || expected.empty()) {
      lines.push_back(line);
      expected.push_back(line);
    } else if (what == 1 || what == 2) {
      const std::size_t i = random() % expected.size();
      lines.Replace(i, line);
      expected[i] = line;
    } else {
      const std::size_t i = random() % expected.size();
      lines.Erase(i);
      expected.erase(expected.begin() + static_cast<std::ptrdiff_t>(i));
    }
    ASSERT_EQ(lines, expected) << "step " << step;
    // When the lines stand in the text as a file holds them, that view is
    // exactly the lines, each with its CR LF; joined or not, the lines as
    // the save and the journal take them are.
    std::string file;
    for (const std::string& each : expected) file += each + "\r\n";
    if (const std::optional<std::string_view> joined = lines.Joined()) {
      ASSERT_EQ(*joined, file) << "step " << step;
      ++joinedSteps;
    }
    std::string spare;
    ASSERT_EQ(lines.JoinedOr(spare), file) << "step " << step;
    std::string appended = "head";
    lines.AppendJoined(appended);
    ASSERT_EQ(appended, "head" + file) << "step " << step;
  }
  EXPECT_GT(joinedSteps, 0);
  // Replaced and removed bytes do not pile up: at most the live bytes twice.
  std::size_t live = 0;
  for (const std::string& line : expected) live += line.size() + 2;
  EXPECT_LE(lines.Text().size(), 2 * live + 90);
}

TEST(QsoLines, AdoptedTextKeepsItsLinesWithoutCopyingThem) {
  std::string file = "HEAD\r\n" + kHf + "\r\n" + kVhf + "\r\nEND\r\n";
  const std::size_t size = file.size();
  QsoLines lines;
  lines.Adopt(std::move(file));
  lines.AddFromText(6, kHf.size());
  lines.AddFromText(6 + kHf.size() + 2, kVhf.size());
  lines.Settle();
  EXPECT_EQ(lines, (std::vector<std::string>{kHf, kVhf}));
  EXPECT_EQ(lines.Text().size(), size) << "the few bytes between the lines stay";
  lines.push_back("QSO: next");
  EXPECT_EQ(lines.back(), "QSO: next");
  EXPECT_EQ(lines[1], kVhf);
}

TEST(QsoLines, AnAdoptedTextMostlyOfOtherLinesIsDroppedForTheLines) {
  QsoLines lines;
  lines.Adopt(std::string(10000, '#') + kHf);
  lines.AddFromText(10000, kHf.size());
  lines.Settle();
  EXPECT_EQ(lines, std::vector<std::string>{kHf});
  EXPECT_EQ(lines.Text(), kHf + "\r\n");
}

// A saved log's lines are handed on as the file holds them, without a copy;
// what follows the last contact (the end line) goes at the next append.
TEST(QsoLines, ALoadedLogsLinesStandJoinedUntilOneIsChangedInLength) {
  QsoLines lines;
  const std::string head = "START-OF-LOG: 2.0\r\n";
  lines.Adopt(head + kHf + "\r\n" + kVhf + "\r\nEND-OF-LOG:\r\n");
  lines.AddFromText(head.size(), kHf.size());
  lines.AddFromText(head.size() + kHf.size() + 2, kVhf.size());
  lines.Settle();
  ASSERT_TRUE(lines.Joined());
  EXPECT_EQ(*lines.Joined(), kHf + "\r\n" + kVhf + "\r\n");
  lines.push_back("QSO: next");
  ASSERT_TRUE(lines.Joined());
  EXPECT_EQ(*lines.Joined(), kHf + "\r\n" + kVhf + "\r\nQSO: next\r\n");
  lines.Replace(0, kHf.substr(0, 20));
  EXPECT_FALSE(lines.Joined()) << "a shorter line leaves a gap before its line end";
  EXPECT_EQ(lines, (std::vector<std::string>{kHf.substr(0, 20), kVhf, "QSO: next"}));
}

TEST(QsoLines, LinesBetweenContactsOrBareLineFeedsAreNotJoined) {
  for (const std::string& between : {std::string("\r\nX-QSO: gone\r\n"), std::string("\n")}) {
    QsoLines lines;
    lines.Adopt(kHf + between + kVhf + "\r\n");
    lines.AddFromText(0, kHf.size());
    lines.AddFromText(kHf.size() + between.size(), kVhf.size());
    lines.Settle();
    ASSERT_TRUE(lines.Joined()) << "made so by the settling";
    EXPECT_EQ(*lines.Joined(), kHf + "\r\n" + kVhf + "\r\n");
  }
}

}  // namespace
}  // namespace kestavola

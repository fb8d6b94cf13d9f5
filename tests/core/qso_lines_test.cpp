#include "log/qso_lines.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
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
  }
  // Replaced and removed bytes do not pile up: at most the live bytes twice.
  std::size_t live = 0;
  for (const std::string& line : expected) live += line.size();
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
  EXPECT_EQ(lines.Text(), kHf);
}

}  // namespace
}  // namespace kestavola

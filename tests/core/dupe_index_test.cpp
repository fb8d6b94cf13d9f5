#include "log/dupe_index.h"

#include <gtest/gtest.h>

#include <string>

namespace kestavola {
namespace {

const std::string kQso1 = "QSO:  3500 PH 2024-05-12 0412 Q1AAA         59    XYZ Q2BBB         57     DE ";

TEST(DupeIndex, SameFrequencyModeAndCallWithoutBlanksRepeat) {
  DupeIndex index;
  index.Add(kQso1);  // 80 m SSB Q2BBB
  index.Add("QSO:144000 FM 2024-05-12 1739 Q1AAA         59     42 Q3CCC         57  012KO02MD ");
  // A call of blanks alone was logged; typing blanks still repeats nothing.
  index.Add("QSO:  3500 PH 2024-05-12 0412 Q1AAA         59    XYZ               57     DE ");
  const struct {
    const char* line;
    bool repeats;
  } cases[] = {
      {"QSO:  3500 PH 2024-05-13 0500 Q1AAA         599     7 Q2BBB         59     AB ", true},
      {"QSO:  3500 PH 2024-05-13 0500 Q1AAA         59    XYZ Q2 BB B       57     DE ", true},
      {"QSO:  7000 PH 2024-05-12 0412 Q1AAA         59    XYZ Q2BBB         57     DE ", false},
      {"QSO:  3500 CW 2024-05-12 0412 Q1AAA         59    XYZ Q2BBB         57     DE ", false},
      {"QSO:  3500 PH 2024-05-12 0412 Q1AAA         59    XYZ Q2BB          57     DE ", false},
      {"QSO:144000 FM 2024-05-12 1800 Q1AAA         59     43 Q3CCC         59  001JO94AA ", true},
      {"QSO:144000 CW 2024-05-12 1800 Q1AAA         59     43 Q3CCC         59  001JO94AA ", false},
      {"QSO:  3500 PH 2024-05-12 0412 Q1AAA         59    XYZ               57     DE ", false},
  };
  for (const auto& c : cases) EXPECT_EQ(index.Repeats(c.line), c.repeats) << c.line;
  index.Clear();
  EXPECT_FALSE(index.Repeats(kQso1));
}

TEST(DupeIndex, CountsEachRecordSoThatRemovingOneLeavesTheOthers) {
  const std::string again = "QSO:  3500 PH 2024-05-12 0500 Q1AAA         59    XYZ Q2BBB         59     AB ";
  const std::string noCall = "QSO:  3500 PH 2024-05-12 0412 Q1AAA         59    XYZ               57     DE ";
  DupeIndex index;
  EXPECT_FALSE(index.Add(kQso1)) << "the first is no repeat";
  EXPECT_TRUE(index.Add(again));
  EXPECT_TRUE(index.Add(kQso1));
  EXPECT_FALSE(index.Add(noCall));
  EXPECT_FALSE(index.Add(noCall)) << "a line without a call repeats nothing";
  EXPECT_FALSE(index.Remove(noCall));

  EXPECT_TRUE(index.Remove(kQso1)) << "two records stay";
  EXPECT_TRUE(index.Remove(again)) << "one record stays";
  EXPECT_TRUE(index.Repeats(kQso1));
  EXPECT_FALSE(index.Remove(kQso1)) << "the last record";
  EXPECT_FALSE(index.Repeats(kQso1));
  EXPECT_FALSE(index.Remove(kQso1)) << "nothing left to remove";
  EXPECT_FALSE(index.Add(kQso1)) << "after all were removed, a first again";
}

}  // namespace
}  // namespace kestavola

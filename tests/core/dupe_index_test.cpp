#include "log/dupe_index.h"

#include <gtest/gtest.h>

#include <random>
#include <set>
#include <string>

namespace kestavola {
namespace {

const std::string kQso1 = "QSO:  3500 PH 2024-05-12 0412 Q1AAA         59    XYZ Q2BBB         57     DE ";

// The contact being typed, given by the columns its line would have.
bool RepeatsLine(const DupeIndex& index, const std::string& line) {
  return index.Repeats(line.substr(4, 6), line.substr(11, 2), line.substr(54, 14));
}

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
  for (const auto& c : cases) EXPECT_EQ(RepeatsLine(index, c.line), c.repeats) << c.line;
  // The call as typed: only the 14 characters a line holds count.
  EXPECT_TRUE(index.Repeats("  3500", "PH", "Q2BBB"));
  EXPECT_TRUE(index.Repeats("  3500", "PH", "Q2BBB         X"));
  EXPECT_FALSE(index.Repeats("  3500", "PH", "Q2BBB        X"));
  index.Clear();
  EXPECT_FALSE(RepeatsLine(index, kQso1));
}

// Adds and removals in random order, far past the table's first size, give
// the answers of a plain multiset of the keys; removals close the gaps they
// leave in the probe runs.
TEST(DupeIndex, AgreesWithAMultisetThroughGrowthAndRemovals) {
  std::mt19937 random(12);
  DupeIndex index;
  std::multiset<std::string> calls;
  const auto call = [](unsigned n) { return "Q" + std::to_string(n); };
  const auto line = [&call](unsigned n) {
    std::string l = "QSO:  7000 CW 2024-05-12 0437 Q1AAA/P       599    GD ";
    return l + call(n) + std::string(14 - call(n).size(), ' ') + " 579   FGH ";
  };
  for (int step = 0; step < 20000; ++step) {
    const auto n = static_cast<unsigned>(random() % 3000);
    if (random() % 3 == 0) {
      index.Remove(line(n));
      if (const auto at = calls.find(call(n)); at != calls.end()) calls.erase(at);
    } else {
      index.Add(line(n));
      calls.insert(call(n));
    }
  }
  const std::size_t distinct = std::set<std::string>(calls.begin(), calls.end()).size();
  EXPECT_EQ(index.Keys(), distinct);
  EXPECT_EQ(index.Repeated(), calls.size() - distinct);
  for (unsigned n = 0; n < 3000; ++n)
    ASSERT_EQ(index.Repeats("  7000", "CW", call(n)), calls.contains(call(n))) << call(n);
}

// A whole line's key is read in words; the key of the same columns given
// apart (as the marker gives the call being typed) is read character by
// character. For any call, with blanks anywhere, the two agree.
TEST(DupeIndex, ALinesKeyIsTheKeyOfItsColumns) {
  std::mt19937 random(3);
  const char kCharacters[] = "  Q1/P";
  for (int round = 0; round < 20000; ++round) {
    std::string call(14, ' ');
    for (char& c : call) c = kCharacters[random() % (sizeof kCharacters - 1)];
    const std::string line =
        std::string(random() % 2 ? "QSO:  3500 PH" : "QSO:144000 FM") + " 2024-05-12 0412 Q1AAA         59    XYZ " +
        call + " 57     DE ";
    ASSERT_EQ(DupeKeyOfLine(line), DupeKey(line.substr(4, 6), line.substr(11, 2), call)) << '"' << call << '"';
    // And as typed, with the blanks behind it left off.
    const std::string typed = call.substr(0, call.find_last_not_of(' ') + 1);
    ASSERT_EQ(DupeKeyOfLine(line), DupeKey(line.substr(4, 6), line.substr(11, 2), typed)) << '"' << call << '"';
  }
  EXPECT_EQ(DupeKeyOfLine("QSO:  3500 PH 2024-05-12 0412 Q1AAA         59    XYZ                57     DE "), 0u)
      << "no call, no key";
}

TEST(DupeIndex, ReservedRoomTakesTheKeysWithoutGrowing) {
  DupeIndex index;
  index.Reserve(100000);
  const std::size_t reserved = index.MemoryBytes();
  for (int i = 0; i < 100000; ++i) index.Add("QSO:  3500 PH 2024-05-12 0412 Q1AAA         59    XYZ Q" + std::to_string(i));
  EXPECT_EQ(index.MemoryBytes(), reserved);
  // Twelve bytes a slot, at most 1.5 slots a key.
  EXPECT_LE(reserved, 100000u * 12 * 3 / 2);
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

  EXPECT_EQ(index.Repeated(), 2u);

  EXPECT_TRUE(index.Remove(kQso1)) << "two records stay";
  EXPECT_TRUE(index.Remove(again)) << "one record stays";
  EXPECT_EQ(index.Repeated(), 0u);
  EXPECT_TRUE(RepeatsLine(index, kQso1));
  EXPECT_FALSE(index.Remove(kQso1)) << "the last record";
  EXPECT_FALSE(RepeatsLine(index, kQso1));
  EXPECT_FALSE(index.Remove(kQso1)) << "nothing left to remove";
  EXPECT_EQ(index.Repeated(), 0u);
  EXPECT_EQ(index.Keys(), 0u);
  EXPECT_FALSE(index.Add(kQso1)) << "after all were removed, a first again";
}

}  // namespace
}  // namespace kestavola

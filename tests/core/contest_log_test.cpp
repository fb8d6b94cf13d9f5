/*
 * Tests ContestLog's contact store together with its observers. Append, Replace, Remove, Load and
 * Reset each notify every observer before and after the change with a ContactChange. Recorder logs
 * those notices along with Count() at that moment, which shows the "will" notice comes before the
 * change and the "did" notice after. The tests also check that the repeat lookup follows every
 * change and that the header survives contact replacement. They also check that memory stays
 * compact and that the category table lookups work.
 */
#include "log/contest_log.h"

#include <gtest/gtest.h>

#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "log/categories.h"

namespace kestavola {
namespace {

const std::string kQso1 = "QSO:  3500 PH 2024-05-12 0412 Q1AAA         59    XYZ Q2BBB         57     DE ";
const std::string kQso2 = "QSO:  7000 CW 2024-05-12 0437 Q1AAA         599   XYZ Q3CCC         579   FGH ";
// Same band and mode as kQso1 but another call, so only the call tells them apart in Repeats.
const std::string kQso3 = "QSO:  3500 PH 2024-05-12 0440 Q1AAA         59    XYZ Q4DDD         57     AB ";

// Writes down what it is told, with the log's line count at that moment.
class Recorder : public LogObserver {
 public:
  // Keeps a reference, so the log must outlive the recorder.
  explicit Recorder(const ContestLog& log) : log_(log) {}
  void ContactsWillChange(const ContactChange& c) override { Note("will", c); }
  void ContactsChanged(const ContactChange& c) override { Note("did", c); }
  std::vector<std::string> notes;

 private:
  void Note(const char* when, const ContactChange& c) {
    // Names are picked by the kind's integer value, so they follow its order.
    static const char* const kKinds[] = {"append", "replace", "remove", "reset"};
    std::ostringstream note;
    // Count() is read during the notice: the first Append gives "of 0" before and "of 1" after.
    note << when << ' ' << kKinds[static_cast<int>(c.kind)] << ' ' << c.first << '+' << c.count << " of "
         << log_.Count();
    notes.push_back(note.str());
  }
  const ContestLog& log_;
};

// Passes the frequency (columns 4 to 9), the mode (11 to 12) and the 14-column call field from 54
// on.
bool Repeats(const ContestLog& log, const std::string& line) {
  return log.Repeats(line.substr(4, 6), line.substr(11, 2), line.substr(54, 14));
}

TEST(ContestLog, TellsItsObserversBeforeAndAfterEachChange) {
  ContestLog log;
  Recorder first(log);
  Recorder second(log);
  log.AddObserver(&first);
  log.AddObserver(&second);
  log.Append(kQso1);
  log.Append(kQso2);
  log.Replace(0, kQso3);
  log.Remove(1);
  // Load is reported as a reset covering all new lines, and Reset as a reset of zero lines.
  log.Load(QsoLines{kQso1, kQso2, kQso3});
  log.Reset();
  const std::vector<std::string> expected = {
      "will append 0+1 of 0", "did append 0+1 of 1",  "will append 1+1 of 1", "did append 1+1 of 2",
      "will replace 0+1 of 2", "did replace 0+1 of 2", "will remove 1+1 of 2", "did remove 1+1 of 1",
      "will reset 0+3 of 1",  "did reset 0+3 of 3",   "will reset 0+0 of 3",  "did reset 0+0 of 0"};
  EXPECT_EQ(first.notes, expected);
  EXPECT_EQ(second.notes, expected);
  log.RemoveObserver(&first);
  log.Append(kQso1);
  // After RemoveObserver the first recorder hears nothing, while the second gets two more notices.
  EXPECT_EQ(first.notes.size(), expected.size()) << "a removed observer hears nothing more";
  EXPECT_EQ(second.notes.size(), expected.size() + 2);
}

// A view that fails on a change, added before the journal.
class Failing : public LogObserver {
 public:
  void ContactsChanged(const ContactChange&) override { throw std::runtime_error("view"); }
};

TEST(ContestLog, AnObserverAddedFirstIsToldBeforeEveryOtherAndSoDespiteAFailingOne) {
  ContestLog log;
  Failing view;
  Recorder journal(log);
  log.AddObserver(&view);
  // AddFirstObserver puts the journal ahead of the view, which was added earlier.
  log.AddFirstObserver(&journal);
  // The view throws from ContactsChanged after the journal has already heard both notices, and the
  // contact stays appended.
  EXPECT_THROW(log.Append(kQso1), std::runtime_error);
  EXPECT_EQ(journal.notes, (std::vector<std::string>{"will append 0+1 of 0", "did append 0+1 of 1"}));
  log.RemoveObserver(&view);
  log.Append(kQso2);
  EXPECT_EQ(journal.notes.size(), 4u);
}

TEST(ContestLog, TheRepeatedContactsFollowEveryChange) {
  ContestLog log;
  log.Append(kQso1);
  log.Append(kQso2);
  EXPECT_TRUE(Repeats(log, kQso1));
  EXPECT_FALSE(Repeats(log, kQso3));

  log.Replace(0, kQso3);
  EXPECT_FALSE(Repeats(log, kQso1)) << "the replaced contact is no longer logged";
  EXPECT_TRUE(Repeats(log, kQso3));

  log.Remove(1);
  EXPECT_FALSE(Repeats(log, kQso2));
  EXPECT_EQ(log.Lines(), std::vector<std::string>{kQso3});

  // Duplicates are counted, not merged, so removing one twin leaves Repeats true.
  log.Load(QsoLines{kQso1, kQso1});
  EXPECT_TRUE(Repeats(log, kQso1));
  EXPECT_FALSE(Repeats(log, kQso3));
  log.Remove(0);
  EXPECT_TRUE(Repeats(log, kQso1)) << "its twin is still logged";

  log.Reset();
  EXPECT_EQ(log.Count(), 0u);
  EXPECT_FALSE(Repeats(log, kQso1));
}

// Load and Reset replace only the contacts.
TEST(ContestLog, TheHeaderStaysWhenTheContactsAreReplaced) {
  ContestLog log;
  log.Header()[HeaderField::CallSign] = "Q1AAA";
  log.Header().remarks = {"73"};
  log.Append(kQso1);
  log.Load(QsoLines{kQso2});
  log.Reset();
  EXPECT_EQ(log.Header()[HeaderField::CallSign], "Q1AAA");
  EXPECT_EQ(log.Header().remarks, std::vector<std::string>{"73"});
}

TEST(ContestLog, KeepsAContactInFewerBytesThanItsLineAndAHundredMore) {
  ContestLog log;
  std::string file;
  for (int i = 0; i < 100000; ++i) {
    std::string line = kQso1;
    line.replace(54, 6, "Q" + std::to_string(100000 + i));
    file += line + "\r\n";
  }
  file.shrink_to_fit();  // as a file read at its size
  QsoLines contacts;
  contacts.Adopt(std::move(file));
  // Each contact is added as a span of the adopted text, given by its offset and length. Settle
  // comes after the last span and before Load.
  for (std::size_t i = 0; i < 100000; ++i) contacts.AddFromText(i * (kQso1.size() + 2), kQso1.size());
  contacts.Settle();
  log.Load(std::move(contacts));
  // The budget is the line's own size plus 40 bytes for each contact.
  EXPECT_LE(log.MemoryBytes(), 100000 * (kQso1.size() + 40));
  EXPECT_TRUE(Repeats(log, log.Lines().back()));
}

TEST(Categories, AnEntryForEveryCategoryText) {
  const struct {
    const char* category;
    int entry;
  } cases[] = {{"Grupa I", 0},      {"Grupa II", 1},      {"Grupa III", 2},    {"Grupa IV", 3},
               {"KF - CHECKLOG", 4}, {"UKF - CHECKLOG", 5}, {"SINGLE-OP", 0},    {"XUKFX", 3},
               {"grupa iv", 0},      {"", 0}};
  // Exact texts map to entries 0 to 5. Other texts, lower case and empty map to 0, except "XUKFX",
  // which maps to 3.
  for (const auto& c : cases) EXPECT_EQ(CategoryEntryFor(c.category), c.entry) << c.category;
  EXPECT_EQ(CategoryAt(-1), nullptr);
  EXPECT_EQ(CategoryAt(6), nullptr);
  ASSERT_NE(CategoryAt(5), nullptr);
  EXPECT_TRUE(CategoryAt(5)->vhf);
  EXPECT_EQ(CategoryAt(1)->region, SentRegion::Voivodeship);
}

}  // namespace
}  // namespace kestavola

// A power cut at any point of the operator's work: the disk keeps only what
// was synced, and the next start still brings back every contact whose Add
// had returned, and every log the save had reported saved.
#include <QPushButton>

#include "file_layers.h"
#include "ui/services/file_io.h"
#include "journal_fixture.h"

namespace kestavola::testing {
namespace {

const std::string kTypedQ4ddd =
    "QSO:  3500 PH 2024-03-05 0400 Q1AAA         59     GD Q4DDD         59     AB \r\n";

struct CutCase {
  const char* name;
  int steps;  // of: the header, three contacts with a save after the second
  std::vector<std::string> restored;
  bool saved;
};

void PrintTo(const CutCase& c, std::ostream* os) { *os << c.name; }

class PowerCutTest : public JournalTest, public ::testing::WithParamInterface<CutCase> {};

// Without its line end, as the list holds it.
std::string Line(const std::string& bytes) { return bytes.substr(0, bytes.size() - 2); }

TEST_P(PowerCutTest, EveryContactWhoseAddReturnedComesBack) {
  const CutCase& c = GetParam();
  ASSERT_TRUE(QDir().mkpath(Folder()));
  PowerCutFiles disk({SystemPath(Folder()), SystemPath(dir.path())});
  const FileSystemOverride layer(disk);
  StartProgram();
  const std::function<void()> steps[] = {
      [&] { ConfirmThroughHeader(0, "Q1AAA", {}); },
      [&] { Contact("q2bbb", "de"); },
      [&] { Contact("q3ccc", "fgh"); },
      [&] {
        platform.dialogAnswers.push_back(Path("log.cbr"));
        ClickSave();
      },
      [&] { Contact("q4ddd", "ab"); },
  };
  for (int i = 0; i < c.steps; ++i) steps[i]();

  Crash();
  disk.Cut();
  const std::string header = HfHeader("Q1AAA", "Grupa I", {});
  EXPECT_EQ(ReadBytes(Path("log.cbr")),
            c.saved ? header + kTypedQ2bbb + kTypedQ3ccc + kEndOfLog : std::string("(no file)"));
  if (!c.restored.empty()) platform.boxAnswers = {MsgResult::Yes};
  StartAgain();
  EXPECT_EQ(Boxes(), c.restored.empty() ? std::vector<AskedBox>{}
                                         : std::vector<AskedBox>{RestoreBox(static_cast<int>(c.restored.size()))});
  EXPECT_EQ(Log().Lines(), c.restored);
}

INSTANTIATE_TEST_SUITE_P(
    Points, PowerCutTest,
    ::testing::Values(CutCase{"HeaderOnly", 1, {}, false},
                      CutCase{"OneContact", 2, {Line(kTypedQ2bbb)}, false},
                      CutCase{"TwoContacts", 3, {Line(kTypedQ2bbb), Line(kTypedQ3ccc)}, false},
                      CutCase{"Saved", 4, {}, true},
                      CutCase{"SavedThenAContact", 5,
                              {Line(kTypedQ2bbb), Line(kTypedQ3ccc), Line(kTypedQ4ddd)}, true}),
    [](const auto& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace kestavola::testing

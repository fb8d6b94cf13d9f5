// The start's order: the main window is painted first; the second-copy
// warning and the restore question follow, before anything else, so reading
// a long journal does not hold the first paint up.
#include <QEvent>

#include "journal_fixture.h"

namespace kestavola::testing {
namespace {

// Counts a window's paints.
class Paints : public QObject {
 public:
  int count = 0;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) ++count;
    return false;
  }
};

// The scripted desktop, noting how often the main window was painted when
// each box was asked.
struct WatchingDesktop : FakePlatform {
  const Paints* paints = nullptr;
  std::vector<int> paintsAtBox;
  MsgResult MessageBox(QWidget* owner, const QString& text, const QString& title, MsgIcon icon,
                       MsgButtons buttons) override {
    paintsAtBox.push_back(paints ? paints->count : -1);
    return FakePlatform::MessageBox(owner, text, title, icon, buttons);
  }
};

class StartOrderTest : public JournalTest {};

TEST_F(StartOrderTest, TheWindowIsPaintedBeforeTheJournalsBoxes) {
  struct Case {
    const char* name;
    bool anotherCopy;  // else a journal left unsaved
    AskedBox box;
  };
  const Case cases[] = {
      {"the restore question", false, RestoreBox(1)},
      {"the second-copy warning", true,
       {"Kestavola jest już uruchomiona.\nTa kopia nie prowadzi zapisu awaryjnego.", "Uwaga", MsgIcon::Warning,
        MsgButtons::Ok}},
  };
  for (const Case& c : cases) {
    program.reset();
    std::unique_ptr<Program> first;
    if (c.anotherCopy) {
      first = std::make_unique<Program>(platform);
      first->Start();
    } else {
      WriteJournal(HfHeader("Q1AAA", "Grupa I", {}) + kTypedQ2bbb);
    }
    WatchingDesktop desktop;
    desktop.boxAnswers = {MsgResult::No};
    auto second = std::make_unique<Program>(desktop);
    Paints paints;
    second->Form1->installEventFilter(&paints);
    desktop.paints = &paints;
    second->Start();
    EXPECT_EQ(desktop.boxes, std::vector<AskedBox>{c.box}) << c.name;
    ASSERT_EQ(desktop.paintsAtBox.size(), 1u) << c.name;
    EXPECT_GT(desktop.paintsAtBox[0], 0) << c.name << " came before the window was painted";
    second->Form1->removeEventFilter(&paints);
    second.reset();
    first.reset();
    platform.boxes.clear();
  }
  program = std::make_unique<Program>(platform);
}

}  // namespace
}  // namespace kestavola::testing

// The hints as a service of the program: a read under way given up on when
// the box is unticked, other files are chosen or the program ends, with
// nothing waiting for it; files as other programs save them (UTF-8, quoted
// fields); what a screen reader gets of the strip's lines; and a portable
// call as a station of its own for the contradicting exchange.
#include <QListWidget>
#include <QSignalSpy>
#include <condition_variable>
#include <mutex>

#include "accessibility_events.h"
#include "hints_fixture.h"
#include "ui/services/hint_sources.h"

namespace kestavola::testing {
namespace {

// A reader of the history files that waits at a gate the test opens, then
// reads as the program does, counting the times it was told to stop.
struct Gate {
  std::mutex mutex;
  std::condition_variable changed;
  bool open = false;
  int entered = 0;
  int finished = 0;
  int abandoned = 0;     // readings that came back with nothing
  int askedStopped = 0;  // times the stop asked said yes

  HintService::Reader Reader(std::shared_ptr<Gate> self) {
    return [self](const QStringList& files, const QString& callList, const StopAsked& stop) {
      {
        std::unique_lock lock(self->mutex);
        ++self->entered;
        self->changed.notify_all();
        self->changed.wait(lock, [&] { return self->open; });
      }
      const StopAsked counted = [&] {
        const bool stopped = stop();
        if (stopped) {
          const std::lock_guard lock(self->mutex);
          ++self->askedStopped;
        }
        return stopped;
      };
      std::shared_ptr<const FileHints> hints = ReadFileHints(files, callList, counted);
      const std::lock_guard lock(self->mutex);
      ++self->finished;
      if (!hints) ++self->abandoned;
      self->changed.notify_all();
      return hints;
    };
  }
  void Open() {
    const std::lock_guard lock(mutex);
    open = true;
    changed.notify_all();
  }
  // Waits for the worker, whose thread is not the test's: a generous ceiling.
  bool WaitFor(int Gate::*count, int atLeast) {
    std::unique_lock lock(mutex);
    return changed.wait_for(lock, std::chrono::seconds(30), [&] { return this->*count >= atLeast; });
  }
  int Count(int Gate::*count) {
    const std::lock_guard lock(mutex);
    return this->*count;
  }
};

class HintServiceTest : public HintsTest {
 protected:
  std::shared_ptr<Gate> gate = std::make_shared<Gate>();

  // The box ticked while the reader waits at the gate.
  void TickHeldAtTheGate(const QStringList& history) {
    program->hints->SetReader(gate->Reader(gate));
    Settings().Save("hints/history", history);
    Click(HintsBox());
    ASSERT_TRUE(Strip());
    ASSERT_TRUE(gate->WaitFor(&Gate::entered, 1));
    EXPECT_TRUE(Strip()->Busy());
  }
  void TearDown() override {
    gate->Open();  // no reader is left waiting when the test's files go
    HintsTest::TearDown();
  }
};

// Each of these returns while the read waits at the gate: had it waited for
// the read, the test would never come back from it.
TEST_F(HintServiceTest, UntickingGivesUpTheReadAndWaitsForNothing) {
  StartProgram();
  TickHeldAtTheGate({Path("history.txt")});
  QSignalSpy read(program->hints.get(), &HintService::FilesRead);
  Click(HintsBox());
  EXPECT_FALSE(Strip());
  EXPECT_FALSE(program->hints->On());
  gate->Open();
  ASSERT_TRUE(gate->WaitFor(&Gate::finished, 1));
  EXPECT_EQ(gate->Count(&Gate::abandoned), 1) << "given up on";
  EXPECT_EQ(gate->Count(&Gate::askedStopped), 1) << "before its first line, and asked no more";
  QCoreApplication::processEvents();
  EXPECT_EQ(read.count(), 0);
  EXPECT_TRUE(Boxes().empty());

  // Ticked again, the files are read anew, the service the same.
  TickHints({Path("history.txt")});
  FocusTo(Call());
  Type(Call(), "q2abe");
  EXPECT_EQ(HistoryLine(), "Historia: KP");
}

TEST_F(HintServiceTest, OtherFilesChosenGiveUpTheReadUnderWay) {
  WriteBytes(Path("other.txt"), "!!Order!!,Call,Exch1\nQ2ABE,GX\n");
  StartProgram();
  TickHeldAtTheGate({Path("history.txt")});
  QSignalSpy read(program->hints.get(), &HintService::FilesRead);
  platform.dialogAnswers = {Path("other.txt")};
  platform.modalAnswers.push_back([&](QDialog& window) {
    auto* list = window.findChild<QListWidget*>("ListFiles");
    list->setCurrentRow(0);
    Click(window.findChild<QPushButton*>("ButtonRemove"));
    Click(window.findChild<QPushButton*>("ButtonAdd"));
    Click(window.findChild<QPushButton*>("ButtonOk"));
  });
  Click(Find<QPushButton>(Strip(), "ButtonHistory"));
  gate->Open();
  WaitForFiles();
  EXPECT_EQ(gate->Count(&Gate::abandoned), 1) << "the first files' read";
  EXPECT_EQ(read.count(), 1) << "only the files chosen last";
  FocusTo(Call());
  Type(Call(), "q2abe");
  EXPECT_EQ(HistoryLine(), "Historia: GX");
}

// The windows go and the program with them while its read waits: nothing
// waits for the read, which is then told to stop.
TEST_F(HintServiceTest, TheProgramEndsWhileAReadWaits) {
  StartProgram();
  TickHeldAtTheGate({Path("history.txt")});
  program->Form1->close();
  program.reset();
  gate->Open();
  ASSERT_TRUE(gate->WaitFor(&Gate::finished, 1));
  EXPECT_EQ(gate->Count(&Gate::abandoned), 1);
  program = std::make_unique<Program>(platform);  // for the fixture's end
}

// History files as other programs save them: UTF-8, and quoted fields.
TEST_F(HintsTest, Utf8AndQuotedFieldsAreReadAsTheyWereMeant) {
  WriteBytes(Path("utf8.txt"), "!!Order!!,Call,Exch1\nQ2ABC,\xC5\x9AL\nQ3XYZ,\xCE\xA9\n\"Q2QQQ\",\"GD\"\n");
  StartProgram();
  ConfirmThroughHeader(0, "Q1AAA", {});
  TickHints({Path("utf8.txt")});
  ASSERT_EQ(Boxes().size(), 1u);
  EXPECT_EQ(Boxes()[0].text.split('\n').value(1),
            Path("utf8.txt") + ", wiersz 3: wiersz nieczytelny: znak, którego nie ma w kodowaniu logu (Windows-1250)");

  FocusTo(Call());
  Type(Call(), "q2q");
  EXPECT_EQ(PartialLine(), "Podobne: Q2QQQ") << "the call without its quotes";
  Key(Call(), Qt::Key_Escape);
  const struct {
    const char* call;
    QString history;
    QString prefilled;
    std::string logged;  // the received exchange's columns as written
  } cases[] = {
      {"q2abc", QString::fromUtf8("Historia: ŚL"), QString::fromUtf8("ŚL"), "   \x8CL "},
      {"q2qqq", "Historia: GD", "GD", "   GD "},
      {"q3xyz", "", "", ""},
  };
  for (const auto& c : cases) {
    Type(Call(), c.call);
    EXPECT_EQ(HistoryLine(), c.history) << c.call;
    Key(Call(), Qt::Key_Return);
    EXPECT_EQ(Exchange()->text(), c.prefilled) << c.call;
    if (c.logged.empty()) {
      Key(Exchange(), Qt::Key_Escape);
      continue;
    }
    const std::size_t before = Log().Count();
    Key(Exchange(), Qt::Key_Return);
    ASSERT_EQ(Log().Count(), before + 1) << c.call;
    EXPECT_EQ(Log().Line(before).substr(72), c.logged) << c.call;
  }
}

// Each line keeps its name, which is what it is; what it shows is its
// description, and the history line is told once a station, politely: a
// changed description, never an alert.
TEST_F(HintsTest, AScreenReaderGetsTheLinesNamesAndWhatTheyShow) {
  StartProgram();
  ConfirmThroughHeader(0, "Q1AAA", {});
  TickHints({Path("history.txt")});
  Contact("q2abd", "gd");
  QLabel* history = StripLabel("LabelHistory");
  QLabel* partial = StripLabel("LabelPartial");
  QAccessibleInterface* historyIface = QAccessible::queryAccessibleInterface(history);
  QAccessibleInterface* partialIface = QAccessible::queryAccessibleInterface(partial);
  ASSERT_TRUE(historyIface && partialIface);
  FocusTo(Call());
  const EventLog events;
  const auto told = [&] {
    const std::vector<QObject*> said = EventLog::Take(QAccessible::DescriptionChanged);
    return std::count(said.begin(), said.end(), history);
  };
  // An empty line is described by its tool tip, as Qt does.
  const QString kEmptyPartial = partial->toolTip();
  const struct {
    const char* typed;
    QString history;
    QString partial;
    long told;  // the history line's changes told
  } steps[] = {
      {"q2ab", "", "Podobne: Q2ABC, Q2ABD*, Q2ABE/P, DL/Q2ABF. Gwiazdka: stacja zrobiona już na tym paśmie i emisji", 0},
      {"c", "Historia: GD", "Podobne: Q2ABC", 1},
      {"/p", "Historia: GD", kEmptyPartial, 0},  // the same station
      // Emptied: a change with nothing to say.
      {"\b\b\b", "", "Podobne: Q2ABC, Q2ABD*, Q2ABE/P, DL/Q2ABF. Gwiazdka: stacja zrobiona już na tym paśmie i emisji", 1},
      {"e", "Historia: KP", "Podobne: Q2ABE/P", 1},
  };
  for (const auto& step : steps) {
    for (const char* c = step.typed; *c; ++c) {
      if (*c == '\b')
        Key(Call(), Qt::Key_Backspace);
      else
        Type(Call(), QString(QChar::fromLatin1(*c)));
    }
    EXPECT_EQ(historyIface->text(QAccessible::Name), "Historia stacji") << step.typed;
    EXPECT_EQ(partialIface->text(QAccessible::Name), "Podobne znaki") << step.typed;
    EXPECT_EQ(historyIface->text(QAccessible::Description), step.history) << step.typed;
    EXPECT_EQ(partialIface->text(QAccessible::Description), step.partial) << step.typed;
    EXPECT_EQ(told(), step.told) << step.typed;
    EXPECT_TRUE(EventLog::TakeAlerts().empty()) << step.typed;
  }
}

// A portable call is a station of its own for the contradicting exchange;
// the pre-fill takes the call as typed, and only a call the log does not
// know yet falls back on its station.
TEST_F(HintsTest, APortableCallIsAStationOfItsOwnForTheContradiction) {
  StartProgram();
  ConfirmThroughHeader(0, "Q1AAA", {});
  TickHints();
  Contact("q2abc", "gd");
  FocusTo(Call());
  Key(Call(), Qt::Key_B, Qt::AltModifier);  // 40 m: no contact is a repeat
  const struct {
    const char* call;
    const char* prefilled;
    const char* typed;
    const char* marker;  // nullptr: hidden
  } steps[] = {
      {"q2abc/p", "GD", "kr", nullptr},                            // unknown as typed: its station's
      {"q2abc/p", "KR", "gd", "Inna wymiana niż w nr 2: KR"},      // now its own
      {"q2abc", "GD", "kr", "Inna wymiana niż w nr 1: GD"},        // not the later /P's
      {"sp/q2abc", "KR", "kr", nullptr},  // unknown: its station's latest
  };
  for (const auto& step : steps) {
    Type(Call(), step.call);
    Key(Call(), Qt::Key_Return);
    EXPECT_EQ(Exchange()->text(), step.prefilled) << step.call;
    Type(Exchange(), step.typed);
    EXPECT_EQ(ExchangeMarker()->isVisibleTo(Strip()), step.marker != nullptr) << step.call;
    if (step.marker) {
      EXPECT_EQ(ExchangeMarker()->text(), step.marker) << step.call;
    }
    Key(Exchange(), step.marker ? Qt::Key_Escape : Qt::Key_Return);
  }
  ASSERT_EQ(Log().Count(), 3u);
  EXPECT_NE(Log().Line(2).find("SP/Q2ABC"), std::string_view::npos);
}

}  // namespace
}  // namespace kestavola::testing

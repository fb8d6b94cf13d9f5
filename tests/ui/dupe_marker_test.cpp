// The red marker under the call field for a contact already in the log.
#include <QLabel>

#include "log_files_fixture.h"

namespace kestavola::testing {
namespace {

// Marker() looks up the label by name each time; Shown() uses isVisibleTo(Form1), so it reports
// the label's own visibility whether or not the window is on screen.
class DupeMarkerTest : public LogFilesTest {
 protected:
  QLabel* Marker() { return Find<QLabel>(program->Form1, "LabelDupe"); }
  bool Shown() { return Marker()->isVisibleTo(program->Form1); }
  QLineEdit* Call() { return Main("Edit4"); }
  void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    // Alt shortcuts for band and mode go to the call field, as they would while the operator types
    // there.
    QTest::keyClick(Call(), key, modifiers);
  }
};

TEST_F(DupeMarkerTest, IsARedLabelUnderTheCallFieldHiddenAtStart) {
  StartProgram();
  EXPECT_EQ(Marker()->text(), "Powtórzona łączność");
  EXPECT_EQ(Marker()->pos(), QPoint(120, 152));
  EXPECT_EQ(Marker()->palette().color(Marker()->foregroundRole()), QColor(Qt::red));
  EXPECT_FALSE(Shown());
}

// After the Q2BBB contact is added, the call field is empty, so the marker starts hidden.
TEST_F(DupeMarkerTest, ShowsWhileTheCallRepeatsAContactOnTheSameBandAndModeAndNeverStopsAdd) {
  StartProgram();
  ConfirmThroughHeader(0, "Q1AAA", {});
  Contact("q2bbb", "de");  // 80 m SSB
  EXPECT_FALSE(Shown());

  struct Step {
    const char* what;
    std::function<void()> act;
    bool shown;
  };
  // Each step works on the field as the step before left it: "q2bb" then "b" gives "q2bbb"
  // (shown), "x" gives "q2bbbx" (hidden), and Backspace returns to "q2bbb" (shown). Each Alt+B or
  // Alt+M pair moves away and back. The blanks case expects blanks in the call to be ignored.
  const std::vector<Step> steps = {
      {"part of the call", [&] { Type(Call(), "q2bb"); }, false},
      {"the whole call", [&] { Type(Call(), "b"); }, true},
      {"a longer call", [&] { Type(Call(), "x"); }, false},
      {"back to it", [&] { Key(Qt::Key_Backspace); }, true},
      {"40 m", [&] { Key(Qt::Key_B, Qt::AltModifier); }, false},
      {"80 m again", [&] { Key(Qt::Key_B, Qt::AltModifier); }, true},
      {"CW", [&] { Key(Qt::Key_M, Qt::AltModifier); }, false},
      {"SSB again", [&] { Key(Qt::Key_M, Qt::AltModifier); }, true},
      {"cleared", [&] { Call()->clear(); }, false},
      {"typed with blanks", [&] { Type(Call(), " q2 b bb "); }, true},
      {"another call", [&] { Call()->clear(); Type(Call(), "q3ccc"); }, false},
  };
  for (const Step& step : steps) {
    step.act();
    // The step's name is printed with a failure, since every step checks the same expression.
    EXPECT_EQ(Shown(), step.shown) << step.what;
  }

  Call()->clear();
  // The call is cleared before Contact so the marker state is checked fresh after the add.
  Contact("q2bbb", "de");
  EXPECT_EQ(Log().Count(), 2u) << "a repeated contact is logged all the same";
  EXPECT_TRUE(Boxes().empty());
  EXPECT_FALSE(Shown()) << "hidden after Add";
}

// Whatever changes the log, the marker follows it for the call being typed.
TEST_F(DupeMarkerTest, FollowsEveryChangeOfTheLog) {
  StartProgram();
  ConfirmThroughHeader(0, "Q1AAA", {});
  Contact("q2bbb", "de");
  Contact("q3ccc", "de");
  // Held as owned strings so they outlast the Replace, Remove and Reset that follow.
  const std::string q2bbb(program->log.Line(0));
  const std::string q3ccc(program->log.Line(1));
  Type(Call(), "q2bbb");
  ASSERT_TRUE(Shown());

  const struct {
    const char* what;
    std::function<void()> change;
    bool shown;
  } changes[] = {
      {"its contact replaced by another", [&] { program->log.Replace(0, q3ccc); }, false},
      {"and back", [&] { program->log.Replace(0, q2bbb); }, true},
      {"its contact removed", [&] { program->log.Remove(0); }, false},
      {"appended again", [&] { program->log.Append(q2bbb); }, true},
      {"the log emptied", [&] { program->log.Reset(); }, false},
  };
  for (const auto& c : changes) {
    c.change();
    QApplication::processEvents();  // an added contact is looked at once the handler is through
    EXPECT_EQ(Shown(), c.shown) << c.what;
  }
}

TEST_F(DupeMarkerTest, ALoadedLogReplacesTheContactsLookedUp) {
  StartProgram();
  ConfirmThroughHeader(0, "Q1AAA", {});
  Contact("q5eee", "de");
  // Queues the file name for the dialog that Button2's click opens.
  platform.dialogAnswers.push_back(Path("log.cbr"));
  Click(Find<QPushButton>(program->Form1, "Button2"));

  // A VHF log: Q2BBB on CW, Q3CCC on FM; after the load SSB is selected.
  WriteBytes(Path("vhf.cbr"), CrLf({"CATEGORY: Grupa IV", kVhfQso1, kVhfQso2}));
  platform.dialogAnswers.push_back(Path("vhf.cbr"));
  ClickLoad();
  ASSERT_EQ(Log().Count(), 2u);
  FocusTo(Call());
  Type(Call(), "q5eee");
  EXPECT_FALSE(Shown()) << "the earlier log is gone";
  Call()->clear();
  Type(Call(), "q3ccc");
  EXPECT_FALSE(Shown()) << "SSB";
  // After the load the mode cycles SSB, CW, FM: two presses from SSB reach FM, where Q3CCC was
  // logged.
  Key(Qt::Key_M, Qt::AltModifier);
  EXPECT_FALSE(Shown()) << "CW";
  Key(Qt::Key_M, Qt::AltModifier);
  EXPECT_TRUE(Shown()) << "FM";
  Call()->clear();
  Type(Call(), "q2bbb");
  EXPECT_FALSE(Shown()) << "FM";
  // From FM, two presses wrap through SSB to CW, the mode of the Q2BBB line.
  Key(Qt::Key_M, Qt::AltModifier);
  Key(Qt::Key_M, Qt::AltModifier);
  EXPECT_TRUE(Shown()) << "CW";
}

}  // namespace
}  // namespace kestavola::testing

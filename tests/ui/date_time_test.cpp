// The date and time fields: their checks on leaving, the arrows and the Page keys.
#include <QLineEdit>
#include <QToolButton>
#include <vector>

#include "ui/windows/main_window/main_window.h"
#include "ui/widgets/up_down.h"
#include "window_test.h"

namespace kestavola::testing {
namespace {

// Every test starts from a running program, and the helpers reach its main window by the names the
// tests rely on: Edit2 holds the date, Edit3 the time, Edit4 to Edit6 the contact fields, and
// UpDown1 the arrows, whose Position the tests read as the time's minutes.
class DateTimeTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    StartProgram();
  }

  QLineEdit* Edit(const char* name) { return Find<QLineEdit>(program->Form1, name); }
  UpDown* Arrows() { return Find<UpDown>(program->Form1, "UpDown1"); }
  QString Date() { return Edit("Edit2")->text(); }
  QString Time() { return Edit("Edit3")->text(); }
  int Position() { return Arrows()->Position(); }
  static QWidget* Focused() { return QApplication::focusWidget(); }

  // Replaces a field's text by typing, as the operator would.
  void Retype(QLineEdit* field, const QString& text) {
    // Focus first, so the keys reach the field the way the operator's do.
    FocusTo(field);
    field->selectAll();
    // Delete empties the field by a key, not by setText, so the DateEmpty case still goes through
    // the key path when Type gets an empty text.
    QTest::keyClick(field, Qt::Key_Delete);
    Type(field, text);
  }
  // Sets the three values straight, as a load would.
  void Set(const QString& date, const QString& time, int position) {
    Edit("Edit2")->setText(date);
    Edit("Edit3")->setText(time);
    // The position is set on its own and need not match the time's minutes; the tests use this to
    // pair a time of "12:75" with the arrows held at 60.
    Arrows()->SetPosition(position);
  }
};

// textAfter shows what leaving did to the text; the two cases with spaces come back without them.
// positionAfter is 7, the starting value, where a refused text or a date leaves the arrows alone;
// otherwise it is the time's minutes, as in 12:30 giving 30, and 25:75 gives 60, the arrows'
// maximum.
struct FieldCheck {
  const char* name;
  const char* field;  // Edit2 or Edit3
  QString typed;
  QString textAfter;
  QString message;  // empty when the check passes
  int positionAfter;
};

// Lets the test log name a case by its name.
void PrintTo(const FieldCheck& c, std::ostream* os) { *os << c.name; }

class FieldCheckTest : public DateTimeTest, public ::testing::WithParamInterface<FieldCheck> {};

// The date is left by Tab for the time, the time by Shift+Tab for the date, and
// the other field holds a text its own check would refuse: a refused text keeps
// the focus in its field, and the field the focus had gone to is not checked.
TEST_P(FieldCheckTest, ChecksTheTextOnLeaving) {
  const FieldCheck& c = GetParam();
  QLineEdit* field = Edit(c.field);
  const bool date = field == Edit("Edit2");
  // The field the focus moves to holds a letter, so checking it would show a second box. The
  // position starts at 7, so any change shows that leaving moved it.
  Set(date ? "2024-06-15" : "2024-06-1x", date ? "12:3x" : "12:00", 7);
  Retype(field, c.typed);
  QTest::keyClick(field, date ? Qt::Key_Tab : Qt::Key_Backtab);

  EXPECT_EQ(field->text(), c.textAfter);
  EXPECT_EQ(Position(), c.positionAfter);
  // A passing check lets the focus go and asks nothing.
  if (c.message.isEmpty()) {
    EXPECT_NE(Focused(), field);
    EXPECT_TRUE(Boxes().empty());
    return;
  }
  EXPECT_EQ(Focused(), field);
  // One box only, so the field the focus was headed for was not checked.
  ASSERT_EQ(Boxes(), std::vector<AskedBox>{ErrorBox(c.message)});

  // Every later attempt to leave checks again.
  QTest::keyClick(field, Qt::Key_Tab);
  // Tab from the time field too, so a refused text blocks both directions; the box count grows to
  // two.
  EXPECT_EQ(Boxes(), std::vector<AskedBox>(2, ErrorBox(c.message)));
  EXPECT_EQ(Focused(), field);
}

// The format messages go with a text of the wrong shape (too short, empty or with no separator);
// the data messages go with a letter in a text of the right shape.
const QString kDateFormat = "Błędny format daty!";
const QString kDateData = "Niewłaściwe dane w polu daty!";
const QString kTimeFormat = "Błędny format czasu!";
const QString kTimeData = "Niewłaściwe dane w polu czasu!";

// An out-of-range date such as 2024-13-45 and minutes past 59 pass the check, so the check looks
// only at the shape and the digits.
INSTANTIATE_TEST_SUITE_P(
    Cases, FieldCheckTest,
    ::testing::Values(
        FieldCheck{"Date", "Edit2", "2024-06-16", "2024-06-16", "", 7},
        FieldCheck{"DateWithSlashes", "Edit2", "2024/06/16", "2024/06/16", "", 7},
        FieldCheck{"DateOutOfRange", "Edit2", "2024-13-45", "2024-13-45", "", 7},
        FieldCheck{"DateWithSpaces", "Edit2", " 2024 -06-16 ", "2024-06-16", "", 7},
        FieldCheck{"DateTooShort", "Edit2", "2024-6-15", "2024-6-15", kDateFormat, 7},
        FieldCheck{"DateEmpty", "Edit2", "", "", kDateFormat, 7},
        FieldCheck{"DateLetter", "Edit2", "2024-06-1x", "2024-06-1x", kDateData, 7},
        FieldCheck{"DateSpacesThenLetter", "Edit2", "2024-0a-15 ", "2024-0a-15", kDateData, 7},
        FieldCheck{"Time", "Edit3", "12:30", "12:30", "", 30},
        FieldCheck{"TimeWithDot", "Edit3", "12.30", "12.30", "", 30},
        FieldCheck{"TimeMinutesPast59", "Edit3", "25:75", "25:75", "", 60},
        FieldCheck{"TimeWithSpaces", "Edit3", "12 : 05", "12:05", "", 5},
        FieldCheck{"TimeNoSeparator", "Edit3", "1230", "1230", kTimeFormat, 7},
        FieldCheck{"TimeLetter", "Edit3", "12:3a", "12:3a", kTimeData, 7},
        FieldCheck{"TimeLetterInHour", "Edit3", "a2:30", "a2:30", kTimeData, 7}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(DateTimeTest, StartsWithTodaysLocalDateAndTheHfTime) {
  platform.today = QDate(2031, 11, 9);
  // FormCreate runs again so that the date set on the platform is the one filled in.
  program->Form1->FormCreate();
  EXPECT_EQ(Date(), "2031-11-09");
  EXPECT_EQ(Time(), "04:00");
  EXPECT_EQ(Position(), 0);
  EXPECT_EQ(Arrows()->Min(), -1);
  EXPECT_EQ(Arrows()->Max(), 60);
}

struct PageKey {
  const char* name;
  const char* field;
  Qt::Key key;
  Qt::KeyboardModifiers mods;
  QString timeAfter;
};

void PrintTo(const PageKey& c, std::ostream* os) { *os << c.name; }

class PageKeyTest : public DateTimeTest, public ::testing::WithParamInterface<PageKey> {};

TEST_P(PageKeyTest, MovesTheTimeOnlyForPageKeysInTheContactFields) {
  const PageKey& c = GetParam();
  Set("2024-06-15", "12:30", 30);
  QLineEdit* field = Edit(c.field);
  FocusTo(field);
  QTest::keyClick(field, c.key, c.mods);
  EXPECT_EQ(Time(), c.timeAfter);
  EXPECT_EQ(Date(), "2024-06-15");
  // The position follows the minutes of the new time; for example "12:29" gives 29.
  EXPECT_EQ(Position(), c.timeAfter.right(2).toInt());
  EXPECT_TRUE(Boxes().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PageKeyTest,
    ::testing::Values(
        PageKey{"UpInCall", "Edit4", Qt::Key_PageUp, Qt::NoModifier, "12:31"},
        PageKey{"DownInCall", "Edit4", Qt::Key_PageDown, Qt::NoModifier, "12:29"},
        PageKey{"UpInExchange", "Edit6", Qt::Key_PageUp, Qt::NoModifier, "12:31"},
        PageKey{"DownInExchange", "Edit6", Qt::Key_PageDown, Qt::NoModifier, "12:29"},
        PageKey{"ShiftUp", "Edit4", Qt::Key_PageUp, Qt::ShiftModifier, "12:31"},
        PageKey{"CtrlUp", "Edit6", Qt::Key_PageUp, Qt::ControlModifier, "12:31"},
        PageKey{"AltDown", "Edit4", Qt::Key_PageDown, Qt::AltModifier, "12:29"},
        PageKey{"CtrlShiftDown", "Edit6", Qt::Key_PageDown, Qt::ControlModifier | Qt::ShiftModifier,
                "12:29"},
        PageKey{"LetterInCall", "Edit4", Qt::Key_A, Qt::NoModifier, "12:30"},
        PageKey{"ArrowInExchange", "Edit6", Qt::Key_Up, Qt::NoModifier, "12:30"},
        PageKey{"UpInReport", "Edit5", Qt::Key_PageUp, Qt::NoModifier, "12:30"},
        PageKey{"UpInTime", "Edit3", Qt::Key_PageUp, Qt::NoModifier, "12:30"},
        PageKey{"DownInDate", "Edit2", Qt::Key_PageDown, Qt::NoModifier, "12:30"}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(DateTimeTest, PageKeysCarryAndAnyOtherKeyClearsTheFlags) {
  // Two minutes before midnight on the last day of June, so the second Page Up rolls the date over
  // too.
  Set("2024-06-30", "23:58", 58);
  QLineEdit* call = Edit("Edit4");
  FocusTo(call);
  QTest::keyClick(call, Qt::Key_PageUp);
  QTest::keyClick(call, Qt::Key_PageUp);
  EXPECT_EQ(Date(), "2024-07-01");
  EXPECT_EQ(Time(), "00:00");
  EXPECT_TRUE(program->state.PageUpPressed);
  // Any other key clears both flags and is typed as usual; the call shows "X" at the end.
  QTest::keyClick(call, Qt::Key_X);
  EXPECT_FALSE(program->state.PageUpPressed || program->state.PageDownPressed);
  EXPECT_EQ(Time(), "00:00");
  // Page Down from 00:00 on 1 July carries back to 23:59 on 30 June.
  QTest::keyClick(call, Qt::Key_PageDown);
  EXPECT_TRUE(program->state.PageDownPressed);
  EXPECT_FALSE(program->state.PageUpPressed);
  EXPECT_EQ(Date(), "2024-06-30");
  EXPECT_EQ(Time(), "23:59");
  EXPECT_EQ(call->text(), "X");

  // Held at 60 by a time with minutes past 59, Page Up carries at once.
  Set("2024-06-15", "12:75", 60);
  // At 60, a step up carries the hour at once: 12:75 becomes 13:00 and the position goes back to
  // 0.
  QTest::keyClick(call, Qt::Key_PageUp);
  EXPECT_EQ(Time(), "13:00");
  EXPECT_EQ(Position(), 0);
}

TEST_F(DateTimeTest, ArrowsMoveTheTimeButOnlyThePositionWhileTheTimeFieldIsFocused) {
  FocusTo(Edit("Edit4"));
  // From the 04:00 of the start, one up gives 04:01; two downs then give 03:59 and the position
  // 59.
  Click(Arrows()->UpArrow());
  EXPECT_EQ(Time(), "04:01");
  Click(Arrows()->DownArrow());
  Click(Arrows()->DownArrow());
  EXPECT_EQ(Time(), "03:59");
  EXPECT_EQ(Position(), 59);
  EXPECT_EQ(Focused(), Edit("Edit4")) << "the arrows never take the focus";

  FocusTo(Edit("Edit3"));
  // In the time field the arrows move only the position, 59 down to 56; the time and the date stay
  // as they were.
  for (int i = 0; i < 3; ++i) Click(Arrows()->DownArrow());
  EXPECT_EQ(Position(), 56);
  EXPECT_EQ(Time(), "03:59");
  EXPECT_EQ(Date(), "2024-03-05");
  EXPECT_EQ(Focused(), Edit("Edit3"));

  // Leaving the field takes the minutes from the text again.
  FocusTo(Edit("Edit4"));
  // Leaving Edit3 sets the position back to 59 from "03:59"; one up then gives 04:00.
  EXPECT_EQ(Position(), 59);
  Click(Arrows()->UpArrow());
  EXPECT_EQ(Time(), "04:00");
  EXPECT_TRUE(Boxes().empty());
}

TEST_F(DateTimeTest, ArrowsCarryPastMidnightAndStopAtTheEndsOfTheRange) {
  FocusTo(Edit("Edit4"));
  Set("2024-03-01", "00:00", 0);
  // In a leap year, a step down from midnight on 1 March lands on 29 February.
  Click(Arrows()->DownArrow());
  EXPECT_EQ(Date(), "2024-02-29");
  EXPECT_EQ(Time(), "23:59");
  Click(Arrows()->UpArrow());
  EXPECT_EQ(Date(), "2024-03-01");
  EXPECT_EQ(Time(), "00:00");

  // At the end of the range the arrow cannot move, and nothing happens.
  Set("2024-06-15", "12:75", 60);
  Click(Arrows()->UpArrow());
  EXPECT_EQ(Time(), "12:75");
  EXPECT_EQ(Position(), 60);
  // A step down from 60 gives 59, and the time takes that as its minutes: 12:75 becomes 12:59.
  Click(Arrows()->DownArrow());
  EXPECT_EQ(Time(), "12:59");
}

// Held until the arrow has repeated three times, each repeat a minute on;
// released, it stops.
TEST_F(DateTimeTest, HeldArrowRepeatsOneMinuteAtATime) {
  FocusTo(Edit("Edit4"));
  std::vector<QString> shown;  // the time at each step
  // Arrows() is the context object, so the slot is disconnected along with the widget.
  QObject::connect(Arrows(), &UpDown::Clicked, Arrows(), [&] { shown.push_back(Time()); });
  QTest::mousePress(Arrows()->UpArrow(), Qt::LeftButton);
  // Waits up to 30 seconds for the third repeat.
  EXPECT_TRUE(QTest::qWaitFor([&] { return shown.size() >= 3; }, 30000)) << "the held arrow does not repeat";
  QTest::mouseRelease(Arrows()->UpArrow(), Qt::LeftButton);
  const std::size_t steps = shown.size();
  ASSERT_TRUE(Moment(1000).Wait());  // past several repeats, had the release not stopped them
  ASSERT_EQ(shown.size(), steps);
  // Each step is one minute on from the 04:00 start; the first shows 04:01, the third 04:03.
  for (std::size_t i = 0; i < steps; ++i) EXPECT_EQ(shown[i], QString("04:%1").arg(i + 1, 2, 10, QChar('0')));
  // The position starts at 0, so it equals the number of steps.
  EXPECT_EQ(Position(), static_cast<int>(steps));
}

TEST_F(DateTimeTest, UnreadableTimeStopsTheMoveWithTheConversionError) {
  QLineEdit* call = Edit("Edit4");
  FocusTo(call);
  Set("2024-06-15", "", 30);
  // With an empty time the Page key fails when it reads the hour, so the position stays at 30.
  QTest::keyClick(call, Qt::Key_PageUp);
  EXPECT_EQ(Position(), 30) << "the Page keys read the hour before moving";
  // The arrows move the position before they read the time, so it goes to 29 even though the read
  // fails.
  Click(Arrows()->DownArrow());
  EXPECT_EQ(Position(), 29) << "the arrows' move stays";

  // At a carry past midnight the date's day is read too.
  Set("", "23:59", 59);
  // The carry past midnight reads the empty date and fails, after the position has already wrapped
  // to 0; the time text keeps its 23:59.
  QTest::keyClick(call, Qt::Key_PageUp);
  EXPECT_EQ(Position(), 0);
  EXPECT_EQ(Date(), "");
  EXPECT_EQ(Time(), "23:59");

  // One conversion box for each failed move: the Page Up, the arrow and the carry.
  EXPECT_EQ(Boxes(), std::vector<AskedBox>(3, FailureBox("'' is not a valid integer value")));
  EXPECT_EQ(Time(), "23:59");
  EXPECT_EQ(Focused(), call);
}

}  // namespace
}  // namespace kestavola::testing

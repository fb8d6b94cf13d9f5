// The UTC clock of the date and time fields: the check box, the fields that
// follow the platform's clock minute by minute, the Add at the clock's time,
// and the choice kept between runs.
#include <QCheckBox>
#include <QDir>
#include <QSettings>
#include <QToolButton>

#include "log_files_fixture.h"
#include "ui/widgets/up_down.h"

namespace kestavola::testing {
namespace {

QDateTime Utc(int y, int mo, int d, int h, int mi, int s = 0, int ms = 0) {
  return QDateTime(QDate(y, mo, d), QTime(h, mi, s, ms), Qt::UTC);
}

class UtcClockTest : public LogFilesTest {
 protected:
  void SetUp() override {
    LogFilesTest::SetUp();
    StartProgram();
  }

  QCheckBox* Clock() { return Find<QCheckBox>(program->Form1, "CheckBoxClock"); }
  UpDown* Arrows() { return Find<UpDown>(program->Form1, "UpDown1"); }
  QString Date() { return Main("Edit2")->text(); }
  QString Time() { return Main("Edit3")->text(); }

  // Lets the window's own timer run, as the event loop runs it, past a
  // platform's minute at most a tenth of a second away.
  static void PastTheMinute() { ASSERT_TRUE(Moment(1000).Wait()); }

  void ExpectFollowing(bool following) {
    EXPECT_EQ(Clock()->isChecked(), following);
    EXPECT_EQ(Main("Edit2")->isReadOnly(), following);
    EXPECT_EQ(Main("Edit3")->isReadOnly(), following);
    EXPECT_EQ(Arrows()->isEnabled(), !following);
  }
};

TEST_F(UtcClockTest, UntickedOnFirstStartInItsOwnPlace) {
  EXPECT_EQ(Clock()->text(), "Zegar UTC");
  EXPECT_EQ(Clock()->accessibleName(), "Zegar UTC");
  EXPECT_EQ(Clock()->geometry(), QRect(336, 156, 100, 17));
  ExpectFollowing(false);
  EXPECT_EQ(Date(), "2024-03-05");
  EXPECT_EQ(Time(), "04:00");
  // It covers no other control, and the dupe marker's place stays free.
  for (QWidget* other : program->Form1->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
    if (other == Clock()) continue;
    EXPECT_FALSE(other->geometry().intersects(Clock()->geometry())) << other->objectName().toStdString();
  }
  // Last in the tab order.
  Find<QWidget>(program->Form1, "Panel1")->show();
  FocusTo(Find<QCheckBox>(program->Form1, "CheckBoxRadio"));
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), Clock());
}

struct Crossing {
  const char* name;
  QDateTime before;
  const char* dateBefore;
  const char* timeBefore;
  QDateTime after;
  const char* dateAfter;
  const char* timeAfter;
};

void PrintTo(const Crossing& c, std::ostream* os) { *os << c.name; }

class ClockCrossingTest : public UtcClockTest, public ::testing::WithParamInterface<Crossing> {};

// The clock is moved just past the minute the window's timer waits for; a
// timer not set from the platform's clock would not show it in time.
TEST_P(ClockCrossingTest, FieldsFollowTheClockAtTheNextMinute) {
  const Crossing& c = GetParam();
  platform.utcNow = c.before;
  Click(Clock());
  ExpectFollowing(true);
  EXPECT_EQ(Date(), c.dateBefore);
  EXPECT_EQ(Time(), c.timeBefore);
  EXPECT_EQ(Arrows()->Position(), c.before.time().minute());

  platform.utcNow = c.after;
  PastTheMinute();
  EXPECT_EQ(Date(), c.dateAfter);
  EXPECT_EQ(Time(), c.timeAfter);
  EXPECT_EQ(Arrows()->Position(), c.after.time().minute());
  ExpectFollowing(true);
  EXPECT_TRUE(Boxes().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ClockCrossingTest,
    ::testing::Values(
        Crossing{"Minute", Utc(2024, 6, 15, 12, 30, 59, 900), "2024-06-15", "12:30",
                 Utc(2024, 6, 15, 12, 31, 0, 1), "2024-06-15", "12:31"},
        Crossing{"MidnightAtAMonthEnd", Utc(2024, 2, 29, 23, 59, 59, 950), "2024-02-29", "23:59",
                 Utc(2024, 3, 1, 0, 0, 0, 2), "2024-03-01", "00:00"},
        Crossing{"YearEnd", Utc(2024, 12, 31, 23, 59, 59, 950), "2024-12-31", "23:59",
                 Utc(2025, 1, 1, 0, 0, 0, 2), "2025-01-01", "00:00"},
        // A clock given in local time still shows UTC.
        Crossing{"LocalClock", Utc(2024, 6, 15, 9, 5, 59, 950).toOffsetFromUtc(7200), "2024-06-15", "09:05",
                 Utc(2024, 6, 15, 9, 6, 0, 2).toOffsetFromUtc(7200), "2024-06-15", "09:06"}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(UtcClockTest, UntickingKeepsTheValuesShownAndTheStepsGoOnFromThem) {
  platform.utcNow = Utc(2024, 12, 31, 23, 59, 59, 900);
  Click(Clock());
  ASSERT_EQ(Time(), "23:59");
  Click(Clock());
  ExpectFollowing(false);

  // The minute the clock had waited for passes without changing the fields.
  platform.utcNow = Utc(2025, 1, 1, 0, 0, 0, 1);
  PastTheMinute();
  EXPECT_EQ(Date(), "2024-12-31");
  EXPECT_EQ(Time(), "23:59");
  EXPECT_EQ(Arrows()->Position(), 59);

  // Typed and stepped as without the clock.
  QTest::mouseClick(Arrows()->UpArrow(), Qt::LeftButton);
  EXPECT_EQ(Date(), "2025-01-01");
  EXPECT_EQ(Time(), "00:00");
  FocusTo(Main("Edit3"));
  Main("Edit3")->selectAll();
  Type(Main("Edit3"), "12:34");
  FocusTo(Main("Edit4"));
  EXPECT_EQ(Time(), "12:34");
  EXPECT_EQ(Arrows()->Position(), 34);
  EXPECT_TRUE(Boxes().empty());
}

// The header's category, the Page keys and a loaded log leave the clock's
// time; the Add takes the clock's time of its own moment, not the one shown.
TEST_F(UtcClockTest, TheClockKeepsTheTimeAndTheAddTakesItsMoment) {
  platform.utcNow = Utc(2024, 5, 12, 17, 4, 20);
  Click(Clock());
  ConfirmThroughHeader(3, "Q1AAA", {});  // Grupa IV, which presets 17:00
  EXPECT_EQ(Time(), "17:04");

  platform.utcNow = Utc(2024, 5, 12, 17, 9, 45);  // the timer still waits for 17:05
  QLineEdit* call = Main("Edit4");
  FocusTo(call);
  QTest::keyClick(call, Qt::Key_PageUp);
  EXPECT_EQ(Time(), "17:04");
  Type(call, "q2bbb");
  QTest::keyClick(call, Qt::Key_Return);
  Type(Main("Edit6"), "1ko02md");
  QTest::keyClick(Main("Edit6"), Qt::Key_Return);
  ASSERT_EQ(Log().Count(), 1u);
  EXPECT_EQ(Log().Line(0),
            "QSO:144000 PH 2024-05-12 1709 Q1AAA         59      1 Q2BBB         59    1KO02MD ");
  EXPECT_EQ(Time(), "17:09");

  WriteBytes(Path("log.cbr"), CrLf({"CALLSIGN: Q1AAA", "CATEGORY: Grupa I", kHfQso2}));
  platform.boxAnswers = {MsgResult::No};  // the unsaved contact is not saved first
  platform.dialogAnswers = {Path("log.cbr")};
  ClickLoad();
  ASSERT_EQ(Log().Lines(), std::vector<std::string>{kHfQso2});
  EXPECT_EQ(Date(), "2024-05-12");
  EXPECT_EQ(Time(), "17:09");
  EXPECT_EQ(Arrows()->Position(), 9);
  ExpectFollowing(true);
}

TEST_F(UtcClockTest, TheChoiceIsKeptBetweenRuns) {
  platform.utcNow = Utc(2024, 6, 1, 3, 58);
  Click(Clock());
  Restart();
  ExpectFollowing(true);
  EXPECT_EQ(Date(), "2024-06-01");
  EXPECT_EQ(Time(), "03:58");

  Click(Clock());
  Restart();
  ExpectFollowing(false);
  EXPECT_EQ(Date(), "2024-03-05");
  EXPECT_EQ(Time(), "04:00");
}

// A settings file that cannot be written: the operator is told, as at the
// radio box, and the clock is followed for this run all the same.
TEST_F(UtcClockTest, AChoiceThatCannotBeKeptIsReportedAndTheClockStillFollows) {
  const QString file = QSettings(QStringLiteral("Kestavola"), QStringLiteral("Kestavola")).fileName();
  ASSERT_TRUE(QDir().mkpath(file));  // a folder where the file must go
  const struct Cleanup {
    QString folder;
    ~Cleanup() { QDir(folder).removeRecursively(); }
  } cleanup{file};
  platform.utcNow = Utc(2024, 6, 1, 3, 58);
  Click(Clock());
  const std::vector<AskedBox> told{FailureBox("Nie udało się zapisać ustawień:\n" + file +
                                              "\nPod tą nazwą jest folder\nWybory działają do końca tej pracy "
                                              "programu, ale nie zostaną zapamiętane.")};
  EXPECT_EQ(Boxes(), told);
  ExpectFollowing(true);
  EXPECT_EQ(Time(), "03:58");
  // Told once a run: the next choice is used without another box.
  Click(Clock());
  Click(Clock());
  EXPECT_EQ(Boxes(), told);
  ExpectFollowing(true);
}

// Shortly after local midnight the UTC date is still the day before.
TEST_F(UtcClockTest, TheSpaceKeyTicksIt) {
  platform.utcNow = Utc(2024, 3, 4, 23, 10);
  FocusTo(Clock());
  QTest::keyClick(Clock(), Qt::Key_Space);
  ExpectFollowing(true);
  EXPECT_EQ(Date(), "2024-03-04");
  EXPECT_EQ(Time(), "23:10");
}

}  // namespace
}  // namespace kestavola::testing

// The summary line under the buttons: kept up to date as contacts are added
// and logs loaded, in the form of the log's category.
#include <QLabel>
#include <QRegularExpression>

#include "log_files_fixture.h"

namespace kestavola::testing {
namespace {

const QString kEmptyHf =
    "Łączności: 0 · 80M SSB 0 · 80M CW 0 · 40M SSB 0 · 40M CW 0 · powtórzone: 0 · ostatnia godzina: 0";

class SummaryLineTest : public LogFilesTest {
 protected:
  QLabel* Summary() { return Find<QLabel>(program->Form1, "LabelSummary"); }
  QString Text() { return Summary()->text(); }
  QLineEdit* Call() { return Main("Edit4"); }
  void Key(Qt::Key key) { QTest::keyClick(Call(), key, Qt::AltModifier); }
  // Call, Enter, exchange, Enter, as the operator logs a contact.
  void TypeTime(const QString& time) {
    QLineEdit* field = Main("Edit3");
    FocusTo(field);
    field->selectAll();
    QTest::keyClick(field, Qt::Key_Delete);
    Type(field, time);
  }
  void Load(const std::string& bytes) {
    WriteBytes(Path("in.cbr"), bytes);
    platform.dialogAnswers.push_back(Path("in.cbr"));
    ClickLoad();
  }
};

TEST_F(SummaryLineTest, StandsUnderTheButtonsCoveringNothingAndHoldsTheWidestFigures) {
  StartProgram();
  QLabel* summary = Summary();
  EXPECT_EQ(summary->geometry(), QRect(16, 419, 609, 16));
  EXPECT_TRUE(summary->isVisible());
  EXPECT_EQ(Text(), kEmptyHf);
  for (QWidget* control : program->Form1->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    if (control == summary) continue;
    EXPECT_FALSE(control->geometry().intersects(summary->geometry())) << control->objectName().toStdString();
  }
  // Thousands of contacts, hundreds on each band and mode, in the hour and repeated.
  const QString widest = QString(Text())
                             .replace(QRegularExpression("\\b\\d+\\b"), "999")
                             .replace("Łączności: 999", "Łączności: 9999");
  ASSERT_NE(widest, Text());
  EXPECT_LE(summary->fontMetrics().horizontalAdvance(widest), summary->width()) << widest.toStdString();
}

TEST_F(SummaryLineTest, CountsEachContactAddedOnHf) {
  StartProgram();
  ConfirmThroughHeader(0, "Q1AAA", {});
  EXPECT_EQ(Text(), kEmptyHf);
  struct Step {
    const char* what;
    std::function<void()> act;
    QString text;
  };
  const std::vector<Step> steps = {
      {"80 m SSB at 04:00", [&] { Contact("q2aaa", "de"); },
       "Łączności: 1 · 80M SSB 1 · 80M CW 0 · 40M SSB 0 · 40M CW 0 · powtórzone: 0 · ostatnia godzina: 1"},
      {"80 m CW", [&] { FocusTo(Call()); Key(Qt::Key_M); Contact("q2bbb", "de"); },
       "Łączności: 2 · 80M SSB 1 · 80M CW 1 · 40M SSB 0 · 40M CW 0 · powtórzone: 0 · ostatnia godzina: 2"},
      {"40 m CW, a call logged on 80 m", [&] { FocusTo(Call()); Key(Qt::Key_B); Contact("q2aaa", "de"); },
       "Łączności: 3 · 80M SSB 1 · 80M CW 1 · 40M SSB 0 · 40M CW 1 · powtórzone: 0 · ostatnia godzina: 3"},
      {"80 m SSB again at 05:00: a repeat, and the hour from 04:01",
       [&] {
         TypeTime("05:00");
         FocusTo(Call());
         Key(Qt::Key_B);
         Key(Qt::Key_M);
         Contact("q2aaa", "fgh");
       },
       "Łączności: 4 · 80M SSB 2 · 80M CW 1 · 40M SSB 0 · 40M CW 1 · powtórzone: 1 · ostatnia godzina: 1"},
  };
  for (const Step& step : steps) {
    step.act();
    EXPECT_EQ(Text(), step.text) << step.what;
  }
  EXPECT_TRUE(Boxes().empty());
}

TEST_F(SummaryLineTest, VhfHeaderShowsTheModesAlone) {
  StartProgram();
  ConfirmThroughHeader(3, "Q1AAA", {});
  EXPECT_EQ(Text(), "Łączności: 0 · SSB 0 · CW 0 · FM 0 · powtórzone: 0 · ostatnia godzina: 0");
  Contact("q2aaa", "001jo94aa");
  EXPECT_EQ(Text(), "Łączności: 1 · SSB 1 · CW 0 · FM 0 · powtórzone: 0 · ostatnia godzina: 1");
}

TEST_F(SummaryLineTest, FollowsEachLoadedLogAndTheContactsAddedToIt) {
  StartProgram();
  // VHF: Q2BBB on CW at 17:05, Q3CCC on FM at 17:39; after the load SSB at 17:00.
  Load(CrLf({"CALLSIGN: Q1AAA", "CATEGORY: Grupa IV", kVhfQso1, kVhfQso2, "END-OF-LOG:"}));
  EXPECT_EQ(Text(), "Łączności: 2 · SSB 0 · CW 1 · FM 1 · powtórzone: 0 · ostatnia godzina: 2");

  Contact("q2bbb", "003ko02md");
  EXPECT_EQ(Text(), "Łączności: 3 · SSB 1 · CW 1 · FM 1 · powtórzone: 0 · ostatnia godzina: 3")
      << "17:00 is within the hour up to 17:39";
  FocusTo(Call());
  Key(Qt::Key_M);
  Key(Qt::Key_M);
  Contact("q3ccc", "004ko02md");
  EXPECT_EQ(Text(), "Łączności: 4 · SSB 1 · CW 1 · FM 2 · powtórzone: 1 · ostatnia godzina: 4");

  // An HF log in its place: 40 m CW on 12 May, 80 m SSB on 13 May.
  platform.boxAnswers.push_back(MsgResult::No);  // the unsaved contacts are let go
  Load(CrLf({"CALLSIGN: Q1AAA", "CATEGORY: Grupa I", kHfQso1, kHfQso2, "END-OF-LOG:"}));
  EXPECT_EQ(Text(), "Łączności: 2 · 80M SSB 1 · 80M CW 0 · 40M SSB 0 · 40M CW 1 · powtórzone: 0 · ostatnia godzina: 1");

  // A contact typed late: 04:00 on 13 May, before the 05:12 already logged.
  Contact("q3ccc", "fgh");
  EXPECT_EQ(Text(), "Łączności: 3 · 80M SSB 2 · 80M CW 0 · 40M SSB 0 · 40M CW 1 · powtórzone: 0 · ostatnia godzina: 1");
}

// A log of `contacts` lines at one minute, a quarter on each HF band and
// mode, the last `repeated` of them repeating earlier ones.
std::string WideLog(int contacts, int repeated) {
  static const char* const kBandModes[] = {"  3500 PH", "  3500 CW", "  7000 PH", "  7000 CW"};
  const int distinct = contacts - repeated;  // a multiple of 4: a repeat keeps its band and mode
  std::string log = "CALLSIGN: Q1AAA\r\nCATEGORY: Grupa I\r\n";
  std::string line = kHfQso2;
  for (int i = 0; i < contacts; ++i) {
    int call = i % distinct;
    line.replace(4, 9, kBandModes[i % 4]);
    for (std::size_t at = 58; at > 54; --at, call /= 36) line[at] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ"[call % 36];
    log += line + "\r\n";
  }
  return log + "END-OF-LOG:\r\n";
}

// From about ten thousand contacts the full words no longer fit: shorter words
// carry every figure, the line is never cut, and the full line is its hint.
TEST_F(SummaryLineTest, WideFiguresAreShownWithShorterWordsNeverCut) {
  struct Case {
    int contacts, repeated;
    QString shown;
    QString full;
  };
  const Case cases[] = {
      {10000, 2000,
       "Łączności: 10000 · 80M SSB 2500 · 80M CW 2500 · 40M SSB 2500 · 40M CW 2500 · powt.: 2000 · ost. godz.: 10000",
       "Łączności: 10000 · 80M SSB 2500 · 80M CW 2500 · 40M SSB 2500 · 40M CW 2500 · powtórzone: 2000 · ostatnia "
       "godzina: 10000"},
      {100000, 50000,
       "QSO: 100000 · 80M SSB 25000 · 80M CW 25000 · 40M SSB 25000 · 40M CW 25000 · powt. 50000 · godz. 100000",
       "Łączności: 100000 · 80M SSB 25000 · 80M CW 25000 · 40M SSB 25000 · 40M CW 25000 · powtórzone: 50000 · "
       "ostatnia godzina: 100000"},
  };
  StartProgram();
  for (const Case& c : cases) {
    platform.boxes.clear();
    Load(WideLog(c.contacts, c.repeated));
    ASSERT_TRUE(Boxes().empty()) << c.contacts;
    EXPECT_EQ(Text(), c.shown);
    EXPECT_LE(Summary()->fontMetrics().horizontalAdvance(Text()), Summary()->contentsRect().width()) << c.contacts;
    EXPECT_EQ(Summary()->toolTip(), c.full);
  }
  // Back to a short log: the full words again, and no hint.
  Load(CrLf({"CALLSIGN: Q1AAA", "CATEGORY: Grupa I", kHfQso2, "END-OF-LOG:"}));
  EXPECT_EQ(Text(), "Łączności: 1 · 80M SSB 1 · 80M CW 0 · 40M SSB 0 · 40M CW 0 · powtórzone: 0 · ostatnia godzina: 1");
  EXPECT_EQ(Summary()->toolTip(), "");
}

}  // namespace
}  // namespace kestavola::testing

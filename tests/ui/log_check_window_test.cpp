// The log check before the Cabrillo save: the window "Sprawdzenie logu" with
// its findings, "Zapisz mimo to" and "Wróć", at the save button and at the
// exit question.
#include <QCheckBox>
#include <QLabel>
#include <QPlainTextEdit>

#include "log_files_fixture.h"

namespace kestavola::testing {
namespace {

const QString kCaption = "Sprawdzenie logu";
const std::string kHead = "QSO:  3500 PH 2024-03-05 0400 Q1AAA         59     GD ";
const std::string kLine1 = kHead + "Q2BBB         59     AB ";
const std::string kLine2 = kHead + "Q3CCC         59        ";
const std::string kLine3 = kHead + "Q2BBB         59     CD ";
// As the window lists them: number, reason, line.
const QString kFindings = QString::fromStdString("2: brak numeru odebranego: " + kLine2 +
                                                 "\n3: powtórzona łączność (jak nr 1): " + kLine3);

// Clicks one of the window's real buttons, or presses a key in it.
std::function<void(QDialog&)> Answer(const QString& how, QString* shown = nullptr) {
  return [how, shown](QDialog& window) {
    if (shown) *shown = window.findChild<QPlainTextEdit*>("MemoFindings")->toPlainText();
    if (how.startsWith("Button")) {
      QTest::mouseClick(window.findChild<QPushButton*>(how), Qt::LeftButton);
      return;
    }
    QWidget* focus = window.focusWidget() ? window.focusWidget() : &window;
    QTest::keyClick(focus, how == "Escape" ? Qt::Key_Escape : Qt::Key_Return);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !window.isVisible(); }, 30000));  // a button's click is animated
  };
}

class LogCheckWindowTest : public LogFilesTest {
 protected:
  // A Grupa I log through the header window, then contacts typed as the
  // operator does: call, Enter, exchange, Enter.
  void StartLog(int category = 0) {
    StartProgram();
    ConfirmThroughHeader(category, "Q1AAA", {});
    FocusTo(Main("Edit4"));
  }
  // Each contact starts where the last one left the focus: in the call field.
  void Contact(const QString& call, const QString& exchange) {
    ASSERT_EQ(QApplication::focusWidget(), Main("Edit4"));
    UiTest::Contact(call, exchange);
  }
  void LogWithFindings() {
    StartLog();
    Contact("q2bbb", "ab");
    Contact("q3ccc", "");
    Contact("q2bbb", "cd");
    ASSERT_EQ(Log().Lines(), (std::vector<std::string>{kLine1, kLine2, kLine3}));
  }
};

enum class Start { SaveButton, Koniec, CloseBox };

struct CheckCase {
  const char* name;
  Start start;
  const char* answer;  // a button's name, or the key Enter or Escape
  bool saved;
};

void PrintTo(const CheckCase& c, std::ostream* os) { *os << c.name; }

class CheckBeforeSaveTest : public LogCheckWindowTest, public ::testing::WithParamInterface<CheckCase> {};

// "Zapisz mimo to" goes on with the save as without findings; "Wróć" cancels
// it before the file dialog, and at the exit question keeps the program open.
TEST_P(CheckBeforeSaveTest, TheWindowsAnswerDecidesTheSave) {
  const CheckCase& c = GetParam();
  LogWithFindings();
  QString shown;
  platform.modalAnswers.push_back(Answer(c.answer, &shown));
  if (c.start != Start::SaveButton) platform.boxAnswers = {MsgResult::Yes};
  if (c.saved) platform.dialogAnswers = {Path("log.cbr")};

  bool closed = false;
  switch (c.start) {
    case Start::SaveButton: ClickSave(); break;
    case Start::Koniec: Click(Find<QPushButton>(program->Form1, "Button5")); break;
    case Start::CloseBox: closed = program->Form1->close(); break;
  }

  EXPECT_EQ(platform.modalWindows, std::vector<QString>{kCaption});
  EXPECT_EQ(shown, kFindings);
  EXPECT_EQ(platform.dialogs.size(), c.saved ? 1u : 0u);
  EXPECT_EQ(program->state.LogUnsaved, !c.saved);
  const std::string file = ReadBytes(Path("log.cbr"));
  if (c.saved) {
    EXPECT_TRUE(file.ends_with(CrLf({kLine1, kLine2, kLine3, "END-OF-LOG:"}))) << file;
    EXPECT_EQ(Boxes().back(), InformationBox("Plik Cabrillo został zapisany!"));
  } else {
    EXPECT_EQ(file, "(no file)");
  }
  const bool leaving = c.start != Start::SaveButton;
  EXPECT_EQ(platform.quits, leaving && c.saved ? 1 : 0);
  if (c.start == Start::CloseBox) {
    EXPECT_EQ(closed, c.saved);
  }
  EXPECT_EQ(Boxes().size(), (leaving ? 1u : 0u) + (c.saved ? 1u : 0u));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CheckBeforeSaveTest,
    ::testing::Values(CheckCase{"SaveThenSaveAnyway", Start::SaveButton, "ButtonSave", true},
                      CheckCase{"SaveThenBack", Start::SaveButton, "ButtonBack", false},
                      CheckCase{"SaveThenEnterGoesBack", Start::SaveButton, "Enter", false},
                      CheckCase{"SaveThenEscapeGoesBack", Start::SaveButton, "Escape", false},
                      CheckCase{"KoniecThenSaveAnyway", Start::Koniec, "ButtonSave", true},
                      CheckCase{"KoniecThenBack", Start::Koniec, "ButtonBack", false},
                      CheckCase{"CloseBoxThenSaveAnyway", Start::CloseBox, "ButtonSave", true},
                      CheckCase{"CloseBoxThenBack", Start::CloseBox, "ButtonBack", false}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(LogCheckWindowTest, ShowsTheFindingsOverTheMainWindowWithNamedControls) {
  LogWithFindings();
  platform.modalAnswers.push_back([this](QDialog& window) {
    EXPECT_EQ(window.windowTitle(), kCaption);
    EXPECT_EQ(window.parentWidget(), program->Form1);
    EXPECT_EQ(window.findChild<QLabel*>("LabelFindings")->text(),
              "Organizator może odrzucić te łączności (numer łączności: powód: linia):");
    auto* memo = window.findChild<QPlainTextEdit*>("MemoFindings");
    EXPECT_TRUE(memo->isReadOnly());
    EXPECT_TRUE(QFontInfo(memo->font()).fixedPitch());
    auto* save = window.findChild<QPushButton*>("ButtonSave");
    auto* back = window.findChild<QPushButton*>("ButtonBack");
    EXPECT_EQ(save->text(), "Zapisz mimo to");
    EXPECT_EQ(back->text(), "Wróć");
    EXPECT_EQ(window.focusWidget(), back) << "going back is the safe answer";
    EXPECT_TRUE(back->isDefault());
    for (QWidget* control : window.findChildren<QWidget*>()) {
      if (!(control->focusPolicy() & Qt::TabFocus)) continue;
      EXPECT_FALSE(control->accessibleName().isEmpty()) << control->objectName().toStdString();
    }
    QTest::mouseClick(back, Qt::LeftButton);
  });
  ClickSave();
  EXPECT_TRUE(platform.modalAnswers.empty());
}

TEST_F(LogCheckWindowTest, AVhfLogIsCheckedForRepeatedSerials) {
  StartLog(3);  // Grupa IV
  Click(Find<QCheckBox>(program->Form1, "CheckBox1"));  // the serial is not counted on
  FocusTo(Main("Edit4"));
  Contact("q2bbb", "1ko02md");
  Contact("q3ccc", "2ko02md");
  QString shown;
  platform.modalAnswers.push_back(Answer("ButtonBack", &shown));
  ClickSave();
  EXPECT_EQ(shown, QString::fromStdString("2: powtórzony numer nadany (jak nr 1): ") +
                       QString::fromStdString(std::string(Log().Line(1))));
}

// A sent report shorter than two characters moves the sent serial to the
// left; the check reads it where the line has it.
TEST_F(LogCheckWindowTest, ARepeatedSerialIsFoundWhateverTheSentReportsLength) {
  StartLog(3);  // Grupa IV
  Click(Find<QCheckBox>(program->Form1, "CheckBox1"));  // the serial is not counted on
  FocusTo(Main("Edit8"));
  Main("Edit8")->selectAll();
  Type(Main("Edit8"), "A1");
  FocusTo(Main("Edit4"));
  QTest::keyClick(Main("Edit4"), Qt::Key_M, Qt::AltModifier);  // CW: reports of three characters
  const QString calls[] = {"q2bbb", "q3ccc", "q4ddd", "q5eee"};
  for (int length = 0; length <= 3; ++length) {
    FocusTo(Main("Edit5"));
    Main("Edit5")->selectAll();
    QTest::keyClick(Main("Edit5"), Qt::Key_Delete);
    Type(Main("Edit5"), QStringLiteral("599").left(length));
    FocusTo(Main("Edit4"));
    Contact(calls[length], "1ko02md");
  }
  const std::vector<std::string> lines = {
      "QSO:144000 CW 2024-03-05 1700 Q1AAA             A1 Q2BBB            599   1KO02MD ",
      "QSO:144000 CW 2024-03-05 1700 Q1AAA         5    A1 Q3CCC           599   1KO02MD ",
      "QSO:144000 CW 2024-03-05 1700 Q1AAA         59     A1 Q4DDD         599   1KO02MD ",
      "QSO:144000 CW 2024-03-05 1700 Q1AAA         599    A1 Q5EEE         599   1KO02MD ",
  };
  ASSERT_EQ(Log().Lines(), lines);
  QString shown;
  platform.modalAnswers.push_back(Answer("ButtonBack", &shown));
  ClickSave();
  EXPECT_EQ(shown, QString::fromStdString("2: powtórzony numer nadany (jak nr 1): " + lines[1] +
                                          "\n3: powtórzony numer nadany (jak nr 1): " + lines[2] +
                                          "\n4: powtórzony numer nadany (jak nr 1): " + lines[3]));
}

// Without findings the save goes on as it always did: the file dialog first.
TEST_F(LogCheckWindowTest, ACleanLogIsSavedWithoutTheWindow) {
  StartLog();
  Contact("q2bbb", "ab");
  Contact("q3ccc", "cd");
  platform.dialogAnswers = {Path("log.cbr")};
  ClickSave();
  EXPECT_TRUE(platform.modalWindows.empty());
  EXPECT_EQ(Boxes(), std::vector<AskedBox>{InformationBox("Plik Cabrillo został zapisany!")});
  EXPECT_FALSE(program->state.LogUnsaved);
  EXPECT_TRUE(ReadBytes(Path("log.cbr")).ends_with(CrLf({kLine1, kHead + "Q3CCC         59     CD ", "END-OF-LOG:"})));
}

}  // namespace
}  // namespace kestavola::testing

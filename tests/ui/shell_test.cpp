// Start-up, moving between the windows, the help text and leaving the program.
#include <QCheckBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

#include "ui/windows/adif_window.h"
#include "ui/windows/header_window.h"
#include "ui/windows/main_window/main_window.h"
#include "log/text.h"
#include "ui/platform/guard.h"
#include "window_test.h"

namespace kestavola::testing {
namespace {

// Adds nothing to UiTest, so each test calls StartProgram itself before touching the windows.
class ShellTest : public UiTest {};

TEST_F(ShellTest, StartsWithOnlyTheMainWindowShownAndFreshState) {
  StartProgram();
  EXPECT_TRUE(program->Form1->isVisible());
  EXPECT_EQ(program->Form1->windowTitle(), "Zawody Kestavola");
  EXPECT_EQ(program->Form1->objectName(), "Form1");
  EXPECT_FALSE(program->Form2->isVisible());
  EXPECT_EQ(program->Form2->windowTitle(), "Nagłówek pliku Cabrillo");
  EXPECT_FALSE(program->Form3->isVisible());
  EXPECT_EQ(program->Form3->windowTitle(), "Zapis pliku ADIF");
  // The main and header windows open at fixed positions, so moving either start position breaks
  // these two checks.
  EXPECT_EQ(program->Form1->pos(), QPoint(230, 133));
  EXPECT_EQ(program->Form2->pos(), QPoint(196, 235));

  const SharedState& s = program->state;
  EXPECT_FALSE(s.HeaderDone || s.LogUnsaved || s.PageUpPressed || s.PageDownPressed);
  EXPECT_EQ(s.Category, "");
  // isVisibleTo is asked relative to Form1, so the check says Panel1 starts hidden inside the main
  // window whether or not Form1 itself is shown.
  EXPECT_FALSE(Find<QWidget>(program->Form1, "Panel1")->isVisibleTo(program->Form1));
  EXPECT_FALSE(Find<QLineEdit>(program->Form1, "Edit1")->isReadOnly());
}

// One way of leaving: answers feed the scripted message boxes in order, dialogs the save dialogs,
// where std::nullopt stands for a cancelled dialog; ends says whether the platform was asked to
// quit.
struct LeavingCase {
  const char* name;
  bool closeBox;  // the main window's close box rather than "Koniec"
  // When set, the header is confirmed first; the test then expects LogUnsaved to hold this same
  // value after the attempt to leave.
  bool unsaved;
  std::vector<MsgResult> answers;
  std::vector<std::optional<QString>> dialogs;
  std::vector<AskedBox> expectedBoxes;
  bool ends;
};

// Makes googletest print a failing case by its name rather than as raw bytes.
void PrintTo(const LeavingCase& c, std::ostream* os) { *os << c.name; }

class LeavingTest : public UiTest, public ::testing::WithParamInterface<LeavingCase> {};

// The two questions differ in wording, so each case also proves which path, the Koniec button or
// the close box, did the asking.
const QString kKoniecQuestion = "Plik Cabrillo nie został zapisany!\nZapisać?";
const QString kCloseQuestion = "Plik Cabrillo nie jest jeszcze zapisany!\nZapisać?";

// Traced for KoniecYesThenCancel: the question is answered Yes, the save dialog returns nullopt,
// so no save happens, quits stays 0 and LogUnsaved stays true.
TEST_P(LeavingTest, AsksOnlyForAnUnsavedLogAndStaysWhenTheSaveWasNotDone) {
  const LeavingCase& c = GetParam();
  StartProgram();
  if (c.unsaved) ConfirmHeader("Grupa I");
  platform.boxAnswers.assign(c.answers.begin(), c.answers.end());
  platform.dialogAnswers.assign(c.dialogs.begin(), c.dialogs.end());

  // Only close() returns whether the window accepted closing; a click on Button5 returns nothing,
  // so closed is checked only for the close-box cases.
  bool closed = false;
  if (c.closeBox)
    closed = program->Form1->close();
  else
    Click(Find<QPushButton>(program->Form1, "Button5"));

  EXPECT_EQ(Boxes(), c.expectedBoxes);
  // quits counts calls to the scripted platform's quit, so it must be exactly one when the program
  // ends and zero when it stays.
  EXPECT_EQ(platform.quits, c.ends ? 1 : 0);
  if (c.closeBox) {
    EXPECT_EQ(closed, c.ends);
  }
  EXPECT_EQ(program->state.LogUnsaved, c.unsaved);
}

// The name generator turns each case's name into the test's suffix, for example
// Cases/LeavingTest.CloseNo.
INSTANTIATE_TEST_SUITE_P(
    Cases, LeavingTest,
    ::testing::Values(
        LeavingCase{"KoniecSaved", false, false, {}, {}, {}, true},
        LeavingCase{"CloseSaved", true, false, {}, {}, {}, true},
        LeavingCase{"KoniecNo", false, true, {MsgResult::No}, {}, {QuestionBox(kKoniecQuestion)}, true},
        LeavingCase{"CloseNo", true, true, {MsgResult::No}, {}, {QuestionBox(kCloseQuestion)}, true},
        LeavingCase{"KoniecYesThenCancel", false, true, {MsgResult::Yes}, {std::nullopt},
                    {QuestionBox(kKoniecQuestion)}, false},
        LeavingCase{"CloseYesThenCancel", true, true, {MsgResult::Yes}, {std::nullopt},
                    {QuestionBox(kCloseQuestion)}, false}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(ShellTest, LeavingOwnCallOpensTheHeaderOnlyBeforeTheHeaderIsDone) {
  StartProgram();
  auto* edit1 = Find<QLineEdit>(program->Form1, "Edit1");
  auto* edit2 = Find<QLineEdit>(program->Form1, "Edit2");
  auto* headerCall = Find<QLineEdit>(program->Form2, "Edit1");

  FocusTo(edit1);
  FocusTo(edit2);
  EXPECT_FALSE(program->Form2->isVisible()) << "an empty call sign opens nothing";

  FocusTo(edit1);
  Type(edit1, "q1aaa");
  FocusTo(edit2);
  EXPECT_TRUE(program->Form2->isVisible());
  // The call typed in lower case reaches the header's call field in upper case.
  EXPECT_EQ(headerCall->text(), "Q1AAA");

  program->Form2->hide();
  // HeaderDone is set directly instead of confirming the header, and the header's call field is
  // cleared so that any copying would show.
  program->state.HeaderDone = true;
  headerCall->clear();
  FocusTo(edit1);
  FocusTo(edit2);
  EXPECT_FALSE(program->Form2->isVisible());
  EXPECT_EQ(headerCall->text(), "");
}

TEST_F(ShellTest, HeaderButtonShowsTheHeaderWithTheFocusInItsCallField) {
  StartProgram();
  Click(Find<QPushButton>(program->Form1, "Button1"));
  EXPECT_TRUE(program->Form2->isVisible());
  EXPECT_EQ(program->Form2->focusWidget(), Find<QLineEdit>(program->Form2, "Edit1"));
}

TEST_F(ShellTest, SecondaryWindowsHideOnTheirCloseBoxAndBringTheMainWindowBack) {
  StartProgram();
  auto* typed = Find<QLineEdit>(program->Form2, "Edit2");
  program->Form2->show();
  typed->setText("Jan");
  EXPECT_TRUE(program->Form2->close());
  EXPECT_FALSE(program->Form2->isVisible());
  EXPECT_TRUE(program->Form1->isVisible());
  EXPECT_EQ(typed->text(), "Jan");
  EXPECT_FALSE(program->state.HeaderDone);

  program->Form1->hide();
  program->Form3->show();
  EXPECT_TRUE(program->Form3->close());
  EXPECT_FALSE(program->Form3->isVisible());
  EXPECT_TRUE(program->Form1->isVisible());

  program->Form1->hide();
  program->Form3->show();
  Click(Find<QPushButton>(program->Form3, "Button2"));
  EXPECT_FALSE(program->Form3->isVisible());
  EXPECT_TRUE(program->Form1->isVisible());

  program->Form2->show();
  Click(Find<QPushButton>(program->Form2, "Button1"));
  EXPECT_FALSE(program->Form2->isVisible());
  EXPECT_EQ(platform.quits, 0);
}

TEST_F(ShellTest, InfoOpensTheHelpTextBesideTheProgram) {
  StartProgram();
  Click(Find<QPushButton>(program->Form1, "Button3"));
  ASSERT_EQ(platform.openedTextFiles.size(), 1u);
  EXPECT_EQ(platform.openedTextFiles[0],
            QCoreApplication::applicationDirPath() + "/info_pl.txt");
}

// Four cases: the copy beside the program wins when both exist, and with neither present the path
// beside the program is still returned.
TEST_F(ShellTest, TheHelpTextIsBesideTheProgramElseInTheInstalledShareFolder) {
  struct Case {
    bool beside, installed;
    const char* expected;
  };
  for (const Case& c : {Case{true, false, "/bin/info_pl.txt"}, Case{false, true, "/share/kestavola/info_pl.txt"},
                        Case{true, true, "/bin/info_pl.txt"}, Case{false, false, "/bin/info_pl.txt"}}) {
    SCOPED_TRACE(c.expected);
    const QTemporaryDir prefix;
    ASSERT_TRUE(QDir().mkpath(prefix.filePath("bin")) && QDir().mkpath(prefix.filePath("share/kestavola")));
    for (const auto& [wanted, name] : {std::pair{c.beside, "bin/info_pl.txt"},
                                       std::pair{c.installed, "share/kestavola/info_pl.txt"}}) {
      // Opening for writing creates an empty file, which QFile closes when it leaves scope; only
      // the file's presence matters here.
      QFile file(prefix.filePath(name));
      if (wanted) {
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
      }
    }
    EXPECT_EQ(HelpTextPath(prefix.filePath("bin")), prefix.path() + c.expected);
    // A trailing slash on the folder must give the same path, so no doubled separator can creep
    // in.
    EXPECT_EQ(HelpTextPath(prefix.filePath("bin") + "/"), prefix.path() + c.expected);
  }
}

// Guarded catches the exception leaving the handler and turns it into the error box; the second
// click proves the program went on, the boxes now numbering two.
TEST_F(ShellTest, AFailureLeavingAHandlerShowsTheErrorBoxAndTheProgramGoesOn) {
  StartProgram();
  auto* button = new QPushButton("x", program->Form1);
  QObject::connect(button, &QPushButton::clicked, Guarded([] { throw ConversionError("1a"); }));
  button->show();
  Click(button);
  EXPECT_EQ(Boxes(), std::vector<AskedBox>{FailureBox("'1a' is not a valid integer value")});
  Click(button);
  EXPECT_EQ(Boxes(), std::vector<AskedBox>(2, FailureBox("'1a' is not a valid integer value")));
}

}  // namespace
}  // namespace kestavola::testing

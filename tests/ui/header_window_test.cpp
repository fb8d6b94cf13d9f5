// The header window: its checks, what a category sets up in the main window,
// its key filters and the locked state after "OK".
#include <QAbstractItemView>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "ui/windows/header_window.h"
#include "ui/windows/main_window/main_window.h"
#include "window_test.h"

namespace kestavola::testing {
namespace {

const QString kNeedCall =
    "Proszę wprowadzić znak używany podczas zawodów!\nWszystkie niebieskie pola muszą być wypełnione!";
const QString kNeedName =
    "Proszę wprowadzić imię i nazwisko!\nWszystkie niebieskie pola muszą być wypełnione!";
const QString kNeedAddress = "Proszę wprowadzić adres!\nWszystkie niebieskie pola muszą być wypełnione!";
const QString kNeedRegion =
    "Proszę wprowadzić nadawany skrót województwa, powiatu lub powiatu/numer latarnii!";
const QString kNeedLocator = "Proszę wprowadzić nadawany lokator!";

// form2 is the header window, form1 the main window; lookups go by object name.
class HeaderWindowTest : public UiTest {
 protected:
  QWidget* form2() { return program->Form2; }
  QWidget* form1() { return program->Form1; }
  QLineEdit* Edit(const char* name) { return Find<QLineEdit>(form2(), name); }
  QComboBox* Categories() { return Find<QComboBox>(form2(), "ComboBox1"); }

  void OpenHeader() {
    StartProgram();
    Click(Find<QPushButton>(form1(), "Button1"));
  }
  // Chooses an entry from the drop-down list with the mouse.
  void ChooseCategory(int index) {
    QComboBox* list = Categories();
    list->showPopup();
    QAbstractItemView* view = list->view();
    const QRect item = view->visualRect(view->model()->index(index, 0));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, item.center());
    ASSERT_EQ(list->currentIndex(), index);
  }
  void PressOk() { Click(Find<QPushButton>(form2(), "Button3")); }
  // Fills only call, name and address; each test sets the region field itself.
  void FillRequired(const QString& call) {
    Edit("Edit1")->setText(call);
    Edit("Edit2")->setText("Jan Kowalski");
    Edit("Edit4")->setText("ul. Morska 1");
  }
  QStringList Items(const char* list) {
    QStringList items;
    auto* combo = Find<QComboBox>(form1(), list);
    for (int i = 0; i < combo->count(); ++i) items << combo->itemText(i);
    return items;
  }
};

TEST_F(HeaderWindowTest, NewWindowShowsTheGreyedRegionFieldAndNoCategory) {
  OpenHeader();
  EXPECT_EQ(Categories()->currentIndex(), -1);
  EXPECT_EQ(Categories()->currentText(), "");
  EXPECT_EQ(Edit("Edit7")->text(), "0");
  EXPECT_TRUE(Edit("Edit9")->isVisible());
  EXPECT_FALSE(Edit("Edit9")->isEnabled());
  EXPECT_TRUE(Find<QLabel>(form2(), "Label1")->isVisible());
  EXPECT_FALSE(Edit("Edit10")->isVisible());
  EXPECT_FALSE(Find<QLabel>(form2(), "Label2")->isVisible());
}

// Each OK stops at the first empty field in the order call, name, address, region; only once the
// region is filled is the missing category reported, as a plain message rather than an error box.
TEST_F(HeaderWindowTest, ChecksRunInTheirOrderAndStopAtTheFirstEmptyField) {
  OpenHeader();
  PressOk();
  Edit("Edit1")->setText("Q1AAA");
  PressOk();
  Edit("Edit2")->setText("Jan");
  PressOk();
  Edit("Edit4")->setText("Adres");
  PressOk();  // no category yet: the greyed region field still counts
  Edit("Edit9")->setText("ABC");
  PressOk();
  EXPECT_EQ(Boxes(), (std::vector<AskedBox>{ErrorBox(kNeedCall), ErrorBox(kNeedName), ErrorBox(kNeedAddress),
                                             ErrorBox(kNeedRegion)}));
  EXPECT_EQ(platform.plainMessages, (std::vector<QString>{"Brak kategorii zawodów!"}));
  EXPECT_FALSE(program->state.HeaderDone);
  EXPECT_TRUE(form2()->isVisible());

  ChooseCategory(3);
  PressOk();
  // Category 3 is a VHF entry, whose locator field is then required.
  EXPECT_EQ(Boxes().back(), ErrorBox(kNeedLocator));
  EXPECT_FALSE(program->state.HeaderDone);
}

TEST_F(HeaderWindowTest, CallSignReachesTheMainWindowTrimmed) {
  for (const auto& [typed, expected] :
       std::vector<std::pair<QString, QString>>{{"  Q1AAA ", "Q1AAA"}, {"   ", ""}}) {
    // Each case runs in a fresh program: SetUp and TearDown are called by hand around it, in
    // addition to the fixture's own calls around the whole test.
    SetUp();
    OpenHeader();
    FillRequired(typed);
    Edit("Edit9")->setText("ABC");
    ChooseCategory(1);
    PressOk();
    // The test expects a call of only blanks to pass the check and reach the main window empty.
    EXPECT_TRUE(program->state.HeaderDone) << typed.toStdString();
    EXPECT_EQ(Find<QLineEdit>(form1(), "Edit1")->text(), expected);
    EXPECT_EQ(Edit("Edit1")->text(), typed) << "the header keeps the call as typed";
    TearDown();
  }
}

TEST_F(HeaderWindowTest, CategorySetsUpTheMainWindow) {
  OpenHeader();
  // A time set beforehand, to see the category overwrite it.
  Find<QLineEdit>(form1(), "Edit3")->setText("12:34");
  Edit("Edit9")->setText("ABC");
  ChooseCategory(0);
  const QString hint0 = Edit("Edit9")->toolTip();
  EXPECT_EQ(hint0, "W tym polu należy umieścić nadawany skrót powiatu lub skrót powiatu/numer latarni");
  EXPECT_TRUE(Edit("Edit9")->isEnabled());
  EXPECT_EQ(Items("ComboBox1"), (QStringList{"80M", "40M"}));
  EXPECT_EQ(Items("ComboBox2"), (QStringList{"SSB", "CW"}));
  // 04:00 matches the time of the fake platform's frozen UTC clock.
  EXPECT_EQ(Find<QLineEdit>(form1(), "Edit3")->text(), "04:00");

  ChooseCategory(3);  // Grupa IV
  // A single band, with its list disabled, and three modes starting at the first.
  EXPECT_EQ(Items("ComboBox1"), (QStringList{"2M"}));
  EXPECT_FALSE(Find<QComboBox>(form1(), "ComboBox1")->isEnabled());
  EXPECT_EQ(Items("ComboBox2"), (QStringList{"SSB", "CW", "FM"}));
  EXPECT_EQ(Find<QComboBox>(form1(), "ComboBox2")->currentIndex(), 0);
  EXPECT_EQ(Find<QLineEdit>(form1(), "Edit3")->text(), "17:00");
  EXPECT_TRUE(Find<QWidget>(form1(), "Panel1")->isVisibleTo(form1()));
  EXPECT_FALSE(Edit("Edit9")->isVisible());
  EXPECT_TRUE(Edit("Edit10")->isVisible());
  EXPECT_TRUE(Find<QLabel>(form2(), "Label2")->isVisible());
  // Hiding the region field keeps its text.
  EXPECT_EQ(Edit("Edit9")->text(), "ABC");
  EXPECT_EQ(Edit("Edit9")->toolTip(), hint0) << "a VHF entry leaves the hint alone";

  Edit("Edit10")->setText("KO02MD");
  ChooseCategory(4);  // back to an HF entry
  EXPECT_TRUE(Edit("Edit9")->isVisible());
  EXPECT_FALSE(Edit("Edit10")->isVisible());
  EXPECT_EQ(Edit("Edit10")->text(), "KO02MD");
  EXPECT_EQ(Edit("Edit9")->toolTip(),
            "W tym polu należy umieścić nadawany skrót województwa, skrót powiatu lub skrót "
            "powiatu/numer latarni morskiej");
  EXPECT_TRUE(Find<QComboBox>(form1(), "ComboBox1")->isEnabled());
  EXPECT_FALSE(Find<QWidget>(form1(), "Panel1")->isVisibleTo(form1()));
  // Changing the category rewrites bands, modes and time but not the report field.
  EXPECT_EQ(Find<QLineEdit>(form1(), "Edit5")->text(), "59") << "reports are not touched";
}

TEST_F(HeaderWindowTest, KeyFilters) {
  OpenHeader();
  FocusTo(Categories());
  // None of these keys moves the selection from -1, and the main window's band list keeps the two
  // entries it had at start, so the category handler never ran.
  for (Qt::Key key : {Qt::Key_G, Qt::Key_Backspace, Qt::Key_Return, Qt::Key_Space})
    QTest::keyClick(Categories(), key);
  EXPECT_EQ(Categories()->currentIndex(), -1);
  EXPECT_EQ(Find<QComboBox>(form1(), "ComboBox1")->count(), 2) << "no category handler ran";
  QTest::keyClick(Categories(), Qt::Key_Down);
  EXPECT_EQ(Categories()->currentIndex(), 0);
  EXPECT_TRUE(Edit("Edit9")->isEnabled()) << "the arrow ran the category handler";

  QLineEdit* score = Edit("Edit7");
  FocusTo(score);
  score->selectAll();
  // selectAll makes the typing replace the "0"; only digits are kept, so "12-3.a4" becomes "1234".
  Type(score, "12-3.a4");
  EXPECT_EQ(score->text(), "1234");
  QTest::keyClick(score, Qt::Key_Backspace);
  EXPECT_EQ(score->text(), "123");

  QLineEdit* call = Edit("Edit1");
  FocusTo(call);
  // Letters are turned to capitals, Polish ones included.
  Type(call, "q1ąaa");
  EXPECT_EQ(call->text(), "Q1ĄAA");
}

TEST_F(HeaderWindowTest, OkConfirmsAndLocks) {
  OpenHeader();
  FillRequired("Q1AAA");
  Edit("Edit9")->setText("ABC");
  ChooseCategory(1);
  PressOk();
  const SharedState& s = program->state;
  EXPECT_EQ(s.Category, "Grupa II");
  EXPECT_TRUE(s.HeaderDone);
  EXPECT_TRUE(s.LogUnsaved);
  EXPECT_FALSE(form2()->isVisible());
  // After OK the focus goes to the main window's Edit4.
  EXPECT_EQ(QApplication::focusWidget(), Find<QLineEdit>(form1(), "Edit4"));
  EXPECT_FALSE(Categories()->isEnabled());
  // Call, region and locator are locked; the other fields and the memo stay editable.
  for (const char* locked : {"Edit1", "Edit9", "Edit10"}) EXPECT_TRUE(Edit(locked)->isReadOnly()) << locked;
  EXPECT_TRUE(Find<QLineEdit>(form1(), "Edit1")->isReadOnly());
  for (const char* open : {"Edit2", "Edit3", "Edit4", "Edit5", "Edit6", "Edit7"})
    EXPECT_FALSE(Edit(open)->isReadOnly()) << open;
  EXPECT_FALSE(Find<QPlainTextEdit>(form2(), "Memo1")->isReadOnly());

  // Typing into a locked field changes nothing.
  Click(Find<QPushButton>(form1(), "Button1"));
  FocusTo(Edit("Edit1"));
  Type(Edit("Edit1"), "X");
  EXPECT_EQ(Edit("Edit1")->text(), "Q1AAA");

  // "OK" again confirms once more with the locked entry.
  program->state.LogUnsaved = false;
  // A changed Category shows the second OK rewriting it from the locked entry.
  program->state.Category = "changed";
  PressOk();
  EXPECT_EQ(s.Category, "Grupa II");
  EXPECT_TRUE(s.LogUnsaved);
}

TEST_F(HeaderWindowTest, PowrotKeepsHalfFilledFields) {
  OpenHeader();
  Edit("Edit2")->setText("Jan");
  Find<QPlainTextEdit>(form2(), "Memo1")->setPlainText("73");
  ChooseCategory(2);
  // Button1 of the header window closes it without confirming, so everything typed and the
  // category stay as left.
  Click(Find<QPushButton>(form2(), "Button1"));
  EXPECT_FALSE(form2()->isVisible());
  EXPECT_FALSE(program->state.HeaderDone);
  Click(Find<QPushButton>(form1(), "Button1"));
  EXPECT_EQ(Edit("Edit2")->text(), "Jan");
  EXPECT_EQ(Find<QPlainTextEdit>(form2(), "Memo1")->toPlainText(), "73");
  EXPECT_EQ(Categories()->currentIndex(), 2);
  EXPECT_TRUE(Categories()->isEnabled());
}

}  // namespace
}  // namespace kestavola::testing

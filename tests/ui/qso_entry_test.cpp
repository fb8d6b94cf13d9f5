// The contact fields of the main window and the Add button, driven by keys.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QTemporaryDir>

#include "ui/windows/main_window/main_window.h"
#include "ui/widgets/up_down.h"
#include "window_test.h"

namespace kestavola::testing {
namespace {

// The messages are compared character for character with what the window asks the platform to
// show, so spelling, line breaks and spaces must match the program's text exactly.
const QString kNoHeader = "Należy najpierw uzupełnic nagłówek pliku Cabrillo!";
const QString kNoCall = "Brak znaku stacji!";
const QString kDigitsOnly =
    "W to pole można wprowadzać tylko cyfry!\nNadany lokator będzie automatycznie dodany\n"
    "do raportu na podstawie danych \nwprowadzonych w nagłówku pliku Cabrillo.";

// Each case starts a fresh program through UiTest, with no header confirmed until a case calls
// Confirmed.
class QsoEntryTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    // The program starts before every case, so each test begins from the start state that
    // StartsWithTheContestDefaults checks.
    StartProgram();
  }

  // Widgets are looked up by object name under the main window: Edit4 is the call field, Edit6 the
  // exchange, Edit8 the serial number, Edit5 and Edit7 the two reports, Edit2 and Edit3 the date
  // and time.
  QLineEdit* Edit(const char* name) { return Find<QLineEdit>(program->Form1, name); }
  QComboBox* Combo(const char* name) { return Find<QComboBox>(program->Form1, name); }
  // CheckBox1 turns automatic serial numbering on: checked, each Add counts Edit8 up and a
  // non-digit in it brings a box.
  QCheckBox* AutoSerial() { return Find<QCheckBox>(program->Form1, "CheckBox1"); }
  const ContestLog& Log() { return program->log; }
  static QWidget* Focused() { return QApplication::focusWidget(); }
  // The press and release go straight to the widget given, whether or not it has focus.
  static void Key(QWidget* w, Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    QTest::keyClick(w, key, mods);
  }

  // The header confirmed through the header window (own call Q1AAA, sent
  // region ABC), then the empty log saved, so that Add's marking shows.
  void Confirmed(const std::string& category) {
    ConfirmHeader(category);
    // The Save button asks the scripted platform for a file name; this answer puts the file in the
    // case's temporary folder.
    platform.dialogAnswers = {dir.filePath("saved.cbr")};
    Click(Find<QPushButton>(program->Form1, "Button2"));
    // After the save the log counts as saved, so a case can see Add set LogUnsaved again.
    ASSERT_FALSE(program->state.LogUnsaved);
    // The save's confirmation is popped so that later Boxes() checks see only the boxes a case
    // itself brings.
    ASSERT_EQ(platform.boxes.back(), InformationBox("Plik Cabrillo został zapisany!"));
    platform.boxes.pop_back();
  }

  // QTemporaryDir removes its folder when the fixture is destroyed, so saved files do not outlive
  // the case.
  QTemporaryDir dir;
};

TEST_F(QsoEntryTest, StartsWithTheContestDefaults) {
  EXPECT_EQ(Edit("Edit1")->text(), "");
  EXPECT_FALSE(Edit("Edit1")->isReadOnly());
  EXPECT_EQ(Edit("Edit8")->text(), "1");
  for (const char* report : {"Edit5", "Edit7"}) {
    EXPECT_EQ(Edit(report)->text(), "59");
    EXPECT_EQ(Edit(report)->maxLength(), 2);
  }
  // Before a category is chosen the band list holds only 80M and 40M, with 80M selected.
  EXPECT_EQ(Combo("ComboBox1")->count(), 2);
  EXPECT_EQ(Combo("ComboBox1")->itemText(1), "40M");
  EXPECT_EQ(Combo("ComboBox1")->currentText(), "80M");
  EXPECT_EQ(Combo("ComboBox2")->count(), 3);
  EXPECT_EQ(Combo("ComboBox2")->currentText(), "SSB");
  EXPECT_TRUE(AutoSerial()->isChecked());
  EXPECT_EQ(Edit("Edit2")->text(), "2024-03-05");
  EXPECT_EQ(Edit("Edit3")->text(), "04:00");
  EXPECT_EQ(Edit("Edit4")->text(), "");
  EXPECT_EQ(Edit("Edit6")->text(), "");
  EXPECT_EQ(Find<UpDown>(program->Form1, "UpDown1")->Position(), 0);
  EXPECT_TRUE(Boxes().empty());
}

// Enter in the call field upper-cases it and moves to the exchange without logging; Enter in the
// exchange adds the line.
TEST_F(QsoEntryTest, CallEnterExchangeEnterAddsTheLineAndStartsTheNextContact) {
  Confirmed("Grupa I");
  FocusTo(Edit("Edit4"));
  Type(Edit("Edit4"), "q2bbb");
  Key(Edit("Edit4"), Qt::Key_Return);
  EXPECT_EQ(Focused(), Edit("Edit6"));
  EXPECT_EQ(Edit("Edit4")->text(), "Q2BBB");
  EXPECT_EQ(Log().Count(), 0u);

  Type(Edit("Edit6"), "de");
  Key(Edit("Edit6"), Qt::Key_Return);
  ASSERT_EQ(Log().Count(), 1u);
  // Worked line: 80M gives 3500, SSB gives PH, then the preset date and time, own call Q1AAA, sent
  // 59 and region ABC, then Q2BBB, 59 and the exchange upper-cased to DE.
  EXPECT_EQ(Log().Line(0),
            "QSO:  3500 PH 2024-03-05 0400 Q1AAA         59    ABC Q2BBB         59     DE ");
  EXPECT_TRUE(program->state.LogUnsaved);
  EXPECT_EQ(Focused(), Edit("Edit4"));
  EXPECT_EQ(Edit("Edit4")->text(), "");
  EXPECT_EQ(Edit("Edit6")->text(), "");
  EXPECT_EQ(platform.beeps, 0);
  EXPECT_TRUE(Boxes().empty());

  // The next contact goes on from the call field; the band, mode and reports stay.
  Key(Edit("Edit4"), Qt::Key_B, Qt::AltModifier);
  Key(Edit("Edit4"), Qt::Key_M, Qt::AltModifier);
  Contact("q3ccc", "fgh");
  ASSERT_EQ(Log().Count(), 2u);
  EXPECT_EQ(Log().Line(1),
            "QSO:  7000 CW 2024-03-05 0400 Q1AAA         599   ABC Q3CCC         599   FGH ");
  auto* list = Find<QListView>(program->Form1, "ListBox1");
  EXPECT_EQ(list->currentIndex().row(), 1);
  EXPECT_TRUE(list->selectionModel()->isRowSelected(1, {}));
  EXPECT_EQ(Edit("Edit8")->text(), "3") << "the hidden serial number counts on HF too";
}

TEST_F(QsoEntryTest, AddRefusesBeforeTheHeaderAndWithoutACallSign) {
  // The header test comes first, even with no call sign.
  FocusTo(Edit("Edit6"));
  // Button4 is Add; the click and the Enter both bring the header error, so two are expected.
  Click(Find<QPushButton>(program->Form1, "Button4"));
  Key(Edit("Edit6"), Qt::Key_Return);
  Confirmed("Grupa I");
  FocusTo(Edit("Edit6"));
  Type(Edit("Edit6"), "DE");
  Key(Edit("Edit6"), Qt::Key_Return);

  EXPECT_EQ(Boxes(), (std::vector<AskedBox>{ErrorBox(kNoHeader), ErrorBox(kNoHeader), ErrorBox(kNoCall)}));
  EXPECT_EQ(Log().Count(), 0u);
  EXPECT_FALSE(program->state.LogUnsaved);
  EXPECT_EQ(Edit("Edit6")->text(), "DE");
  EXPECT_EQ(Edit("Edit8")->text(), "1");
  EXPECT_EQ(Focused(), Edit("Edit6"));

  // Blanks are a call sign all the same, and the exchange may be empty.
  Edit("Edit6")->clear();
  // A single blank passes the call-sign test and leaves blanks in the call column of the line.
  Contact(" ", "");
  ASSERT_EQ(Log().Count(), 1u);
  EXPECT_EQ(Log().Line(0),
            "QSO:  3500 PH 2024-03-05 0400 Q1AAA         59    ABC               59        ");
}

TEST_F(QsoEntryTest, SerialNumberCountsUpWithEveryContact) {
  Confirmed("Grupa IV");
  Contact("Q2BBB", "1 jo90aa");
  Contact("Q3CCC", "2 JO90AB");
  Contact("Q4DDD", "3 JO90AC");
  ASSERT_EQ(Log().Count(), 3u);
  // Under Grupa IV the band is 2M (144000) and the time 17:00; the serial number stands
  // right-aligned in six columns after the sent report, and the received exchange loses its blank
  // and is upper-cased to 1JO90AA.
  EXPECT_EQ(Log().Line(0),
            "QSO:144000 PH 2024-03-05 1700 Q1AAA         59      1 Q2BBB         59    1JO90AA ");
  EXPECT_EQ(Log().Line(1).substr(44, 10), "59      2 ");
  EXPECT_EQ(Log().Line(2).substr(44, 10), "59      3 ");
  EXPECT_EQ(Edit("Edit8")->text(), "4");

  // 007 is logged as typed, yet the next number is 8: the text is counted as the integer 7 plus
  // one.
  Edit("Edit8")->setText("007");
  Contact("Q5EEE", "4 JO90AD");
  EXPECT_EQ(Log().Line(3).substr(44, 10), "59    007 ");
  EXPECT_EQ(Edit("Edit8")->text(), "8");

  // Unchecked, the field is neither counted nor checked.
  AutoSerial()->setChecked(false);
  Type(Edit("Edit8"), "x");
  Contact("Q6FFF", "5 JO90AE");
  // With counting off, "8x" goes into the line as it stands, right-aligned, and Edit8 keeps it
  // unchanged.
  EXPECT_EQ(Log().Line(4).substr(44, 10), "59     8x ");
  EXPECT_EQ(Edit("Edit8")->text(), "8x");
  EXPECT_TRUE(Boxes().empty());
}

struct BadSerial {
  const char* name;
  QString text;
};

// Gives each case its name in failure output.
void PrintTo(const BadSerial& c, std::ostream* os) { *os << c.name; }

class BadSerialTest : public QsoEntryTest, public ::testing::WithParamInterface<BadSerial> {};

// A number that cannot be counted stops the contact before it is logged, so it
// is neither doubled by the next Add nor left unmarked as unsaved.
TEST_P(BadSerialTest, StopsTheContactBeforeAnythingChanges) {
  Confirmed("Grupa IV");
  // The box is unchecked while the bad text is set so that the digits-only check does not bring
  // its box first; checked again, Add must meet the bad number.
  AutoSerial()->setChecked(false);
  Edit("Edit8")->setText(GetParam().text);
  AutoSerial()->setChecked(true);

  Contact("Q2BBB", "001 JO90AA");
  // 2147483648 is one past the largest int, so the TooLarge case fails the same conversion as the
  // empty and lettered texts.
  EXPECT_EQ(Boxes(), std::vector<AskedBox>{FailureBox("'" + GetParam().text + "' is not a valid integer value")});
  EXPECT_EQ(Log().Count(), 0u);
  EXPECT_FALSE(program->state.LogUnsaved);
  EXPECT_EQ(Edit("Edit4")->text(), "Q2BBB");
  EXPECT_EQ(Edit("Edit6")->text(), "001 JO90AA");
  EXPECT_EQ(Edit("Edit8")->text(), GetParam().text);
  // Focus stays in the exchange, so pressing Enter again retries the same contact.
  EXPECT_EQ(Focused(), Edit("Edit6"));

  // Corrected, the same Enter logs the contact once.
  Edit("Edit8")->setText("5");
  Key(Edit("Edit6"), Qt::Key_Return);
  ASSERT_EQ(Log().Count(), 1u);
  EXPECT_EQ(Log().Line(0).substr(44, 10), "59      5 ");
  EXPECT_EQ(Edit("Edit8")->text(), "6");
  EXPECT_TRUE(program->state.LogUnsaved);
}

INSTANTIATE_TEST_SUITE_P(Cases, BadSerialTest,
                         ::testing::Values(BadSerial{"Empty", ""}, BadSerial{"Letter", "12a"},
                                           BadSerial{"TooLarge", "2147483648"}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(QsoEntryTest, LargestSerialNumberCountsOnWithoutWrapping) {
  Confirmed("Grupa IV");
  Edit("Edit8")->setText("2147483647");
  Contact("Q2BBB", "1 JO90AA");
  ASSERT_EQ(Log().Count(), 1u);
  // The largest int is logged and the next number is shown as 2147483648 rather than wrapping to a
  // negative, and the Add after it is refused.
  EXPECT_EQ(Edit("Edit8")->text(), "2147483648");
  Contact("Q3CCC", "2 JO90AB");
  EXPECT_EQ(Log().Count(), 1u);
  EXPECT_EQ(Boxes(), std::vector<AskedBox>{FailureBox("'2147483648' is not a valid integer value")});
}

TEST_F(QsoEntryTest, SerialNumberFieldTakesOnlyDigitsWhileCounting) {
  FocusTo(Edit("Edit8"));
  Key(Edit("Edit8"), Qt::Key_End);
  // Typed after the preset "1", the letter is kept, one box is shown and focus returns to the
  // field.
  Type(Edit("Edit8"), "2a");
  EXPECT_EQ(Edit("Edit8")->text(), "12a") << "the letter stays";
  EXPECT_EQ(Boxes(), std::vector<AskedBox>{ErrorBox(kDigitsOnly)});
  EXPECT_EQ(Focused(), Edit("Edit8"));

  // Every change is checked again while a non-digit is in the text.
  Type(Edit("Edit8"), "3");
  EXPECT_EQ(Boxes(), std::vector<AskedBox>(2, ErrorBox(kDigitsOnly)));
  // With counting off the field is not checked, so typing "b" adds no box.
  AutoSerial()->setChecked(false);
  Type(Edit("Edit8"), "b");
  EXPECT_EQ(Boxes().size(), 2u);
}

struct Shortcut {
  const char* name;
  const char* category;
  const char* field;
  Qt::Key key;
  Qt::KeyboardModifiers mods;
  std::vector<QString> bands;  // the band after each of three presses
  std::vector<QString> modes;  // the mode after each press
  std::vector<QString> reports;
  const char* time;  // the category's preset time
};

void PrintTo(const Shortcut& c, std::ostream* os) { *os << c.name; }

class ShortcutTest : public QsoEntryTest, public ::testing::WithParamInterface<Shortcut> {};

// Neither B nor M reaches the field text, no beep sounds and focus stays, while Ctrl and Alt+Shift
// leave band and mode alone.
TEST_P(ShortcutTest, SwitchesBandOrModeWithoutTypingALetter) {
  const Shortcut& c = GetParam();
  Confirmed(c.category);
  QLineEdit* field = Edit(c.field);
  FocusTo(field);
  Type(field, "Q2");
  std::vector<QString> bands, modes, reports;
  for (int press = 0; press < 3; ++press) {
    Key(field, c.key, c.mods);
    bands.push_back(Combo("ComboBox1")->currentText());
    modes.push_back(Combo("ComboBox2")->currentText());
    reports.push_back(Edit("Edit5")->text() + "/" + Edit("Edit7")->text());
  }
  EXPECT_EQ(bands, c.bands);
  EXPECT_EQ(modes, c.modes);
  EXPECT_EQ(reports, c.reports);
  EXPECT_EQ(field->text(), "Q2");
  EXPECT_EQ(Focused(), field);
  // Each category presets its own time: 04:00 for the HF ones, 17:00 for the VHF ones.
  EXPECT_EQ(Edit("Edit3")->text(), c.time);
  EXPECT_EQ(platform.beeps, 0);
}

// Wrapped in KeyboardModifiers so it fits the mods field beside Qt::ControlModifier in the brace
// lists.
const auto kAlt = Qt::KeyboardModifiers(Qt::AltModifier);
const std::vector<QString> k80x3 = {"80M", "80M", "80M"};
const std::vector<QString> k2Mx3 = {"2M", "2M", "2M"};
const std::vector<QString> kSsbX3 = {"SSB", "SSB", "SSB"};
const std::vector<QString> k59x3 = {"59/59", "59/59", "59/59"};

// HF categories toggle 80M and 40M; the VHF ones have only 2M, so Alt+B keeps it. Alt+M cycles SSB
// and CW on HF, and CW, FM, SSB on VHF; CW brings 599 reports, the others 59.
INSTANTIATE_TEST_SUITE_P(
    Cases, ShortcutTest,
    ::testing::Values(
        Shortcut{"AltBOnHf", "Grupa I", "Edit4", Qt::Key_B, kAlt, {"40M", "80M", "40M"}, kSsbX3,
                 k59x3, "04:00"},
        Shortcut{"AltBInExchangeOnHf", "KF - CHECKLOG", "Edit6", Qt::Key_B, kAlt,
                 {"40M", "80M", "40M"}, kSsbX3, k59x3, "04:00"},
        Shortcut{"CtrlB", "Grupa I", "Edit4", Qt::Key_B, Qt::ControlModifier, k80x3, kSsbX3, k59x3, "04:00"},
        Shortcut{"AltShiftB", "Grupa I", "Edit6", Qt::Key_B, Qt::AltModifier | Qt::ShiftModifier,
                 k80x3, kSsbX3, k59x3, "04:00"},
        Shortcut{"AltBOnGrupaIV", "Grupa IV", "Edit4", Qt::Key_B, kAlt, k2Mx3, kSsbX3, k59x3, "17:00"},
        Shortcut{"AltBOnVhfChecklog", "UKF - CHECKLOG", "Edit6", Qt::Key_B, kAlt, k2Mx3, kSsbX3,
                 k59x3, "17:00"},
        Shortcut{"AltMOnHf", "Grupa I", "Edit4", Qt::Key_M, kAlt, k80x3, {"CW", "SSB", "CW"},
                 {"599/599", "59/59", "599/599"}, "04:00"},
        Shortcut{"AltMOnVhf", "Grupa IV", "Edit6", Qt::Key_M, kAlt, k2Mx3, {"CW", "FM", "SSB"},
                 {"599/599", "59/59", "59/59"}, "17:00"},
        Shortcut{"CtrlM", "Grupa I", "Edit4", Qt::Key_M, Qt::ControlModifier, k80x3, kSsbX3, k59x3, "04:00"},
        Shortcut{"AltShiftM", "Grupa IV", "Edit6", Qt::Key_M, Qt::AltModifier | Qt::ShiftModifier,
                 k2Mx3, kSsbX3, k59x3, "17:00"}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(QsoEntryTest, ModeShortcutStartsFromTheFirstModeWhenNoneIsSelected) {
  Confirmed("Grupa IV");
  // Index -1 leaves no mode selected, the case the shortcut must start from.
  Combo("ComboBox2")->setCurrentIndex(-1);
  Edit("Edit5")->setText("5");
  Key(Edit("Edit4"), Qt::Key_M, Qt::AltModifier);
  EXPECT_EQ(Combo("ComboBox2")->currentIndex(), 0);
  // The report is rewritten to the first mode's 59 even though it held a different text.
  EXPECT_EQ(Edit("Edit5")->text(), "59");
}

TEST_F(QsoEntryTest, OperatorsModeChoiceSetsBothReports) {
  QComboBox* mode = Combo("ComboBox2");
  Edit("Edit5")->setText("57");
  Edit("Edit7")->setText("55");
  FocusTo(mode);
  // The Down key on the focused list is an operator's choice, so it reaches the handler that sets
  // both reports and their length.
  Key(mode, Qt::Key_Down);
  EXPECT_EQ(mode->currentText(), "CW");
  for (const char* report : {"Edit5", "Edit7"}) {
    EXPECT_EQ(Edit(report)->text(), "599");
    EXPECT_EQ(Edit(report)->maxLength(), 3);
  }
  Key(mode, Qt::Key_Up);
  for (const char* report : {"Edit5", "Edit7"}) {
    EXPECT_EQ(Edit(report)->text(), "59");
    EXPECT_EQ(Edit(report)->maxLength(), 2);
  }

  // Typing into the list's text runs the handler for the selected mode.
  Edit("Edit5")->setText("57");
  Type(mode, "x");
  EXPECT_EQ(Edit("Edit5")->text(), "59");

  // A mode chosen by the program leaves the reports to the program.
  Edit("Edit5")->setText("57");
  // setCurrentIndex is the program's own choice, so the reports keep 57.
  mode->setCurrentIndex(1);
  EXPECT_EQ(Edit("Edit5")->text(), "57");
}

TEST_F(QsoEntryTest, ReportsRefuseLettersWithOneBeepEach) {
  for (const char* name : {"Edit5", "Edit7"}) {
    SCOPED_TRACE(name);
    // Beeps are reset per field so each report is counted by itself.
    platform.beeps = 0;
    QLineEdit* report = Edit(name);
    report->clear();
    FocusTo(report);
    Type(report, "5a9");
    // "5a9" loses only the letter, with one beep; "Zz" then adds two more, making three by the end
    // while "/" passes silently.
    EXPECT_EQ(report->text(), "59");
    EXPECT_EQ(platform.beeps, 1);
    report->clear();
    Type(report, "Zz/");
    EXPECT_EQ(report->text(), "/");
    report->clear();
    // No Qt::Key names the letter ą, so it travels as the event's text with Key_unknown; it is
    // accepted without a beep.
    QTest::sendKeyEvent(QTest::Click, report, Qt::Key_unknown, QString("ą"), Qt::NoModifier);
    Type(report, "/");
    EXPECT_EQ(report->text().toLower(), "ą/");
    EXPECT_EQ(platform.beeps, 3);
  }
}

}  // namespace
}  // namespace kestavola::testing

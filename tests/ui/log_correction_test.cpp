// Correcting the log from its list: the keys into the list and back, the
// window that corrects a contact, and the delete question.
#include <QCheckBox>
#include <QSignalSpy>

#include "log_correction_fixture.h"

namespace kestavola::testing {
namespace {

// The log is saved first, so the unsaved flag read later shows that moving through the list and
// clicking a line changed nothing.
TEST_F(LogCorrectionTest, UpLeadsFromTheCallFieldIntoTheListAndEscapeBack) {
  StartHfLog();
  Save();
  FocusTo(Main("Edit6"));
  // Up in the exchange field leaves the focus where it is.
  Key(Main("Edit6"), Qt::Key_Up);
  EXPECT_EQ(Focused(), Main("Edit6")) << "only the call field leads into the list";

  FocusTo(Main("Edit4"));
  // Up from the call field lands on the last line: with three contacts that is row 2, both current
  // and selected.
  Key(Main("Edit4"), Qt::Key_Up);
  EXPECT_EQ(Focused(), List());
  EXPECT_EQ(List()->currentIndex().row(), 2);
  EXPECT_TRUE(List()->selectionModel()->isRowSelected(2, {}));
  // Three Ups from row 2 go to 1, then 0, and the third stays at 0, so Up on the top line does not
  // wrap.
  Key(List(), Qt::Key_Up);
  Key(List(), Qt::Key_Up);
  Key(List(), Qt::Key_Up);
  EXPECT_EQ(List()->currentIndex().row(), 0);
  Key(List(), Qt::Key_Down);
  EXPECT_EQ(List()->currentIndex().row(), 1);
  EXPECT_TRUE(List()->selectionModel()->isRowSelected(1, {}));
  // FocusInMainWindow makes the main window active again, so the focus is read where the window
  // manager would leave it.
  Key(List(), Qt::Key_Escape);
  EXPECT_EQ(FocusInMainWindow(), Main("Edit4"));

  // A line clicked is only selected.
  Click(List()->viewport());
  // The click opened no window and asked nothing: the lines, the saved flag and the boxes are as
  // before.
  EXPECT_EQ(Log().Lines(), (std::vector<std::string>{kHf1, kHf2, kHf3}));
  EXPECT_FALSE(program->state.LogUnsaved);
  EXPECT_TRUE(Boxes().empty());

  // The list keeps its place between the header button and the band list.
  FocusTo(Find<QWidget>(program->Form1, "Button1"));
  // Tab from the header button reaches the list, and the next Tab reaches the main window's band
  // list.
  Key(Focused(), Qt::Key_Tab);
  EXPECT_EQ(Focused(), List());
  Key(Focused(), Qt::Key_Tab);
  EXPECT_EQ(Focused(), MainList("ComboBox1"));
}

TEST_F(LogCorrectionTest, UpWithAnEmptyLogStaysInTheCallField) {
  // A confirmed header with no contacts, so the list has no row to take the focus.
  StartLog(false);
  FocusTo(Main("Edit4"));
  Key(Main("Edit4"), Qt::Key_Up);
  EXPECT_EQ(FocusInMainWindow(), Main("Edit4"));
}

// The seven texts are read as Edit2, Edit3, Edit4, Edit5, Edit8, Edit7, Edit6: date, time, call,
// sent report, sent exchange, received report and received exchange.
TEST_F(LogCorrectionTest, TheWindowShowsAnHfContactsFieldsWithTheCallSelected) {
  ExpectTheWindowShows({false, {kHf1, kHf2}, {"80M", "40M"}, {"SSB", "CW"},
                        {"2024-03-05", "04:00", "Q3CCC", "59", "GD", "59", "FGH"}});
}

// A VHF log offers only 2M, so the band list is disabled, and the sent exchange is the second
// contact's serial, 2.
TEST_F(LogCorrectionTest, TheWindowShowsAVhfContactsFieldsWithTheCallSelected) {
  ExpectTheWindowShows({true, {kVhf1, kVhf2}, {"2M"}, {"SSB", "CW", "FM"},
                        {"2024-03-05", "17:00", "Q3CCC", "59", "2", "59", "012KO02MD"}});
}

// Every control that takes Tab focus and hands it to no proxy must have a name; every one that is
// not a button must also have a buddy label whose text equals that name.
TEST_F(LogCorrectionTest, EveryControlOfTheWindowIsNamedAndItsFieldsTiedToTheirLabels) {
  StartHfLog();
  SelectByKeys(0);
  WhenOpen([](TEditForm& form) {
    int fields = 0;
    for (QWidget* control : form.findChildren<QWidget*>()) {
      if (!(control->focusPolicy() & Qt::TabFocus) || control->focusProxy()) continue;
      // A button is named by its caption.
      auto* button = qobject_cast<QPushButton*>(control);
      const QString name = button ? button->text() : control->accessibleName();
      EXPECT_FALSE(name.isEmpty()) << control->objectName().toStdString();
      if (button) continue;
      ++fields;
      QLabel* label = nullptr;
      for (QLabel* l : form.findChildren<QLabel*>())
        if (l->buddy() == control) label = l;
      ASSERT_TRUE(label) << control->objectName().toStdString();
      EXPECT_EQ(label->text(), name);
    }
    // The nine fields are the two lists and the seven texts read in ExpectTheWindowShows.
    EXPECT_EQ(fields, 9);
    EXPECT_EQ(Field<QPushButton>(form, "Button1")->text(), "OK");
    EXPECT_EQ(Field<QPushButton>(form, "Button2")->text(), "Anuluj");
    // OK is the default button, which is why Enter in a field acts as OK in these tests.
    EXPECT_TRUE(Field<QPushButton>(form, "Button1")->isDefault());
    Key(Focused(), Qt::Key_Escape);
  });
  Key(List(), Qt::Key_Return);
  EXPECT_TRUE(Opened());
}

TEST_F(LogCorrectionTest, OkReplacesTheLineInPlaceAndOnlyThatRowIsRepainted) {
  StartHfLog();
  Save();
  // A serial of 9 is put in the main window so that the checks at the end can show the correction
  // left it alone.
  Main("Edit8")->setText("9");
  SelectByKeys(1);
  // The spies record the model's signals, so the test can see which rows were repainted and
  // whether the model was reset.
  QSignalSpy changed(List()->model(), &QAbstractItemModel::dataChanged);
  QSignalSpy reset(List()->model(), &QAbstractItemModel::modelReset);
  WhenOpen([&](TEditForm& form) {
    Type(Focused(), "q3cxc/p");  // over the selected call
    // Entry 1 of each list is 40M and CW, so the line takes 7000 and CW.
    Choose(Field<QComboBox>(form, "ComboBox1"), 1);
    Choose(Field<QComboBox>(form, "ComboBox2"), 1);  // CW: both reports 599, as in the main window
    Retype(form, "Edit7", "579");
    Retype(form, "Edit6", "gda/3");
    Retype(form, "Edit3", "04:17");
    Key(Focused(), Qt::Key_Return);  // Enter is OK
  });
  Key(List(), Qt::Key_Return);
  EXPECT_TRUE(Opened());
  // Traced: 7000 CW, time 0417 from 04:17, sent report 599, call Q3CXC/P, received report 579 and
  // exchange GDA/3 in capitals; rows 0 and 2 stay as they were.
  EXPECT_EQ(Log().Lines(),
            (std::vector<std::string>{
                kHf1, "QSO:  7000 CW 2024-03-05 0417 Q1AAA         599    GD Q3CXC/P       579 GDA/3 ", kHf3}));
  EXPECT_TRUE(program->state.LogUnsaved);
  EXPECT_EQ(FocusInMainWindow(), Main("Edit4"));
  EXPECT_TRUE(Boxes().empty());
  // Exactly one dataChanged signal, spanning row 1 to row 1, so the line was replaced in place.
  ASSERT_EQ(changed.size(), 1);
  EXPECT_EQ(changed[0][0].toModelIndex().row(), 1);
  EXPECT_EQ(changed[0][1].toModelIndex().row(), 1);
  EXPECT_EQ(reset.size(), 0);
  // Nothing of the entry moves: the serial number, the band, the time.
  EXPECT_EQ(Main("Edit8")->text(), "9");
  EXPECT_EQ(MainList("ComboBox1")->currentIndex(), 0);
  EXPECT_EQ(Main("Edit3")->text(), "04:00");
}

TEST_F(LogCorrectionTest, AnulujEscapeAndAnUnchangedOkChangeNothing) {
  StartHfLog();
  Save();
  // The two ways of leaving without OK, each tried after a new call and exchange have been typed.
  const std::function<void(TEditForm&)> endings[] = {
      [this](TEditForm& form) { Click(Field<QPushButton>(form, "Button2")); },
      [](TEditForm&) { Key(Focused(), Qt::Key_Escape); },
  };
  for (const auto& end : endings) {
    SelectByKeys(0);
    WhenOpen([&](TEditForm& form) {
      Type(Focused(), "Q9ZZZ");
      Retype(form, "Edit6", "XY");
      end(form);
    });
    Key(List(), Qt::Key_Return);
    EXPECT_TRUE(Opened());
    EXPECT_EQ(FocusInMainWindow(), Main("Edit4"));
  }
  // An OK with nothing edited leaves the log as it was and still marked saved.
  SelectByKeys(0);
  WhenOpen([this](TEditForm& form) { Click(Field<QPushButton>(form, "Button1")); });
  Key(List(), Qt::Key_Return);
  EXPECT_EQ(Log().Lines(), (std::vector<std::string>{kHf1, kHf2, kHf3}));
  EXPECT_FALSE(program->state.LogUnsaved);
  EXPECT_TRUE(Boxes().empty());
}

TEST_F(LogCorrectionTest, OkRefusesWhatTheMainWindowRefusesAndKeepsTheWindowOpen) {
  struct Case {
    const char* field;
    QString typed;
    QString error;
  };
  // Each case puts one bad value into one field, and the expected text is the error shown for it.
  const Case cases[] = {
      {"Edit2", "2024-3-05", "Błędny format daty!"},
      {"Edit2", "2024-03-0x", "Niewłaściwe dane w polu daty!"},
      {"Edit3", "1230", "Błędny format czasu!"},
      {"Edit3", "12:3a", "Niewłaściwe dane w polu czasu!"},
      {"Edit4", "", "Brak znaku stacji!"},
  };
  StartHfLog();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed.toStdString());
    // Boxes are cleared for each case, so the counts below belong to that case alone.
    platform.boxes.clear();
    SelectByKeys(2);
    WhenOpen([&](TEditForm& form) {
      QLineEdit* field = Field(form, c.field);
      FocusTo(field);
      // Select-all and Delete empty the field first; typing the empty text of the call case would
      // otherwise leave the old call.
      field->selectAll();
      Key(field, Qt::Key_Delete);
      Type(field, c.typed);
      Key(field, Qt::Key_Return);
      // Enter runs OK, which shows one error, keeps the window open and returns the focus to the
      // bad field.
      EXPECT_EQ(Boxes(), std::vector<AskedBox>{ErrorBox(c.error)});
      EXPECT_TRUE(form.isVisible());
      EXPECT_EQ(Focused(), field);
      // Leaving the field checks it too (the call only on OK).
      if (field != Field(form, "Edit4")) {
        // Tabbing out of a bad date or time shows a second error and keeps the focus; the call is
        // checked only on OK, so its case skips this.
        Key(field, Qt::Key_Tab);
        EXPECT_EQ(Boxes().size(), 2u);
        EXPECT_EQ(Focused(), field);
      }
      Key(Focused(), Qt::Key_Escape);
    });
    Key(List(), Qt::Key_Return);
    EXPECT_TRUE(Opened());
    // Escape closes the window with no further check: one box for the call case, two for each of
    // the others.
    EXPECT_EQ(Boxes().size(), c.field == std::string("Edit4") ? 1u : 2u) << "nothing asked on leaving";
  }
  EXPECT_EQ(Log().Lines(), (std::vector<std::string>{kHf1, kHf2, kHf3}));
}

// While "Zwiększ automatycznie" is ticked the Add takes no sent serial that is
// not a number, and neither does OK; a serial the line already held (logged
// while counting was off) may stay.
struct SerialCase {
  const char* name;
  // Whether the counting box is ticked when OK is pressed.
  bool counted;
  const char* serial;  // typed over the line's serial; nullptr: the call is changed instead
  const char* line;    // the line after OK; nullptr: refused
};

void PrintTo(const SerialCase& c, std::ostream* os) { *os << c.name; }

class CountedSerialTest : public LogCorrectionTest, public ::testing::WithParamInterface<SerialCase> {};

// The second contact is logged with counting off and serial A1; counting is then set as the case
// asks before that line is corrected.
TEST_P(CountedSerialTest, OkTakesWhatTheAddTakes) {
  const SerialCase& c = GetParam();
  const std::string logged = "QSO:144000 PH 2024-03-05 1700 Q1AAA         59     A1 Q3CCC         59  012KO02MD ";
  StartLog(true);
  Contact("q2bbb", "007 ab12cd");
  QCheckBox* counting = Find<QCheckBox>(program->Form1, "CheckBox1");
  // This click unticks the box, so the typed A1 is taken as the next contact's sent serial.
  Click(counting);  // off, so that A1 is taken
  FocusTo(Main("Edit8"));
  Main("Edit8")->selectAll();
  Type(Main("Edit8"), "A1");
  Contact("q3ccc", "012ko02md");
  ASSERT_EQ(Log().Lines(), (std::vector<std::string>{kVhf1, logged}));
  if (c.counted) Click(counting);
  ASSERT_EQ(counting->isChecked(), c.counted);
  ASSERT_TRUE(Boxes().empty());

  SelectByKeys(1);
  WhenOpen([&](TEditForm& form) {
    if (c.serial) {
      Retype(form, "Edit8", c.serial);
      // Retyping with an empty text types nothing over the selection, so Delete is what empties
      // the field.
      if (!*c.serial) Key(Field(form, "Edit8"), Qt::Key_Delete);
    } else {
      Retype(form, "Edit4", "q4ddd");
    }
    Click(Field<QPushButton>(form, "Button1"));
    // A change that is taken closes the window, so only a refused change reaches the checks below.
    if (c.line) return;
    EXPECT_EQ(Boxes(), std::vector<AskedBox>{ErrorBox("W to pole można wprowadzać tylko cyfry!\nNadany lokator będzie "
                                                      "automatycznie dodany\ndo raportu na podstawie danych \n"
                                                      "wprowadzonych w nagłówku pliku Cabrillo.")});
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(Focused(), Field(form, "Edit8"));
    Key(Focused(), Qt::Key_Escape);
  });
  Key(List(), Qt::Key_Return);
  EXPECT_TRUE(Opened());
  // A refused case leaves the line as it was logged, with A1.
  EXPECT_EQ(Log().Line(1), c.line ? std::string(c.line) : logged);
  EXPECT_EQ(Boxes().size(), c.line ? 0u : 1u);
}

// While counting: B7, an empty field and " 7" are refused and 12 is taken. With counting off, B7
// is taken. Changing only the call keeps the line's A1 even though counting is on.
INSTANTIATE_TEST_SUITE_P(
    Cases, CountedSerialTest,
    ::testing::Values(
        SerialCase{"LettersWhileCounted", true, "B7", nullptr},
        SerialCase{"NothingWhileCounted", true, "", nullptr},
        SerialCase{"ABlankWhileCounted", true, " 7", nullptr},
        SerialCase{"DigitsWhileCounted", true, "12",
                   "QSO:144000 PH 2024-03-05 1700 Q1AAA         59     12 Q3CCC         59  012KO02MD "},
        SerialCase{"LettersWhileNotCounted", false, "B7",
                   "QSO:144000 PH 2024-03-05 1700 Q1AAA         59     B7 Q3CCC         59  012KO02MD "},
        SerialCase{"TheLinesOwnSerialKept", true, nullptr,
                   "QSO:144000 PH 2024-03-05 1700 Q1AAA         59     A1 Q4DDD         59  012KO02MD "}),
    [](const auto& param) { return std::string(param.param.name); });

// A single OK carries several fields through the main window's typing rules, and the stored line
// is checked afterwards.
TEST_F(LogCorrectionTest, TheFieldsKeepTheMainWindowsInputRules) {
  StartHfLog();
  SelectByKeys(0);
  WhenOpen([&](TEditForm& form) {
    Type(Focused(), "q5eee");                   // capitals

    Retype(form, "Edit5", "5a7");               // a letter in a report: dropped, with a beep
    Retype(form, "Edit8", "po/1");              // the sent region code in capitals
    Retype(form, "Edit6", QStringLiteral("ż\u0436"));  // Polish passes, Cyrillic has no Windows-1250 byte
    Retype(form, "Edit2", " 2024-03-06 ");      // spaces removed by the date check
    EXPECT_EQ(platform.beeps, 2);
    Click(Field<QPushButton>(form, "Button1"));
  });
  Key(List(), Qt::Key_Return);
  // Traced: date 2024-03-06 with the spaces gone, sent report 57 without the letter, sent exchange
  // PO/1 and call Q5EEE.
  EXPECT_EQ(Log().Line(0), "QSO:  3500 PH 2024-03-06 0400 Q1AAA         57   PO/1 Q5EEE         59      \xAF ");
  EXPECT_TRUE(Boxes().empty());
}

TEST_F(LogCorrectionTest, ADoubleClickOpensTheLineClicked) {
  StartHfLog();
  const QRect second = List()->visualRect(List()->model()->index(1, 0));
  WhenOpen([](TEditForm& form) {
    EXPECT_EQ(Field(form, "Edit4")->text(), "Q3CCC");
    Key(Focused(), Qt::Key_Escape);
  });
  // As the system delivers a double click: press, release, the second press
  // as a double click, release.
  QTest::mouseClick(List()->viewport(), Qt::LeftButton, {}, second.center());
  // The first click only selects row 1; the double click opens the window, which shows that row's
  // call.
  QTest::mouseDClick(List()->viewport(), Qt::LeftButton, {}, second.center());
  QTest::mouseRelease(List()->viewport(), Qt::LeftButton, {}, second.center());
  EXPECT_TRUE(Opened());
  EXPECT_EQ(FocusInMainWindow(), Main("Edit4"));
}

TEST_F(LogCorrectionTest, ALineEditedByHandIsRefusedAndLeftAsItIs) {
  // The log is loaded from a file rather than added, so a line can hold what Add never writes.
  StartProgram();
  // A blank typed into the exchange, which the program never writes there.
  const std::string byHand = "QSO:  3500 PH 2024-03-05 0400 Q1AAA         59     GD Q2BBB         59    D E ";
  WriteBytes(Path("in.cbr"), CrLf({"START-OF-LOG: 2.0", "CALLSIGN: Q1AAA", "CATEGORY: Grupa I", kHf2, byHand,
                                   "END-OF-LOG:"}));
  platform.dialogAnswers.push_back(Path("in.cbr"));
  ClickLoad();
  SelectByKeys(1);
  // No window answer is queued: Enter on the hand-edited line shows only the error box that quotes
  // the line.
  Key(List(), Qt::Key_Return);
  EXPECT_EQ(Boxes(),
            std::vector<AskedBox>{ErrorBox("Tej łączności nie można poprawić:\n" + FromAnsi(byHand))});
  // After the refusal the line stays as it was loaded and the log stays saved.
  EXPECT_EQ(Log().Lines(), (std::vector<std::string>{kHf2, byHand}));
  EXPECT_FALSE(program->state.LogUnsaved);
}

TEST_F(LogCorrectionTest, ALoadedLogIsCorrectedAndSavedWithTheCorrection) {
  StartProgram();
  // A VHF log with its own locator, loaded from disk.
  WriteBytes(Path("in.cbr"),
             CrLf({"START-OF-LOG: 2.0", "CALLSIGN: Q1AAA/P", "CATEGORY: Grupa IV", "LOCATOR: JO94AA", kVhfQso1,
                   kVhfQso2, "END-OF-LOG:"}));
  platform.dialogAnswers.push_back(Path("in.cbr"));
  ClickLoad();
  ASSERT_EQ(Log().Count(), 2u);
  SelectByKeys(0);
  WhenOpen([&](TEditForm& form) {
    EXPECT_EQ(Entries(Field<QComboBox>(form, "ComboBox2")), (QStringList{"SSB", "CW", "FM"}));
    // The mode list is set from the line, so it shows CW, not its first entry.
    EXPECT_EQ(Field<QComboBox>(form, "ComboBox2")->currentText(), "CW");
    Type(Focused(), "Q2BBC");
    Retype(form, "Edit6", "007 ab12ce");
    Key(Focused(), Qt::Key_Return);
  });
  Key(List(), Qt::Key_Return);
  const std::string corrected =
      "QSO:144000 CW 2024-05-12 1705 Q1AAA         599    41 Q2BBC         579 007AB12CE ";
  // The blank typed in the exchange is gone and call and exchange are in capitals; the second
  // loaded line is untouched.
  EXPECT_EQ(Log().Lines(), (std::vector<std::string>{corrected, kVhfQso2}));
  EXPECT_TRUE(program->state.LogUnsaved);
  EXPECT_EQ(Main("Edit8")->text(), "43") << "the next serial number stays";

  platform.dialogAnswers.push_back(Path("out.cbr"));
  ClickSave();
  const std::string saved = ReadBytes(Path("out.cbr"));
  // The saved file has the corrected line in its old place, ahead of the second line and the end
  // line, with CRLF endings.
  EXPECT_NE(saved.find("\r\n" + corrected + "\r\n" + kVhfQso2 + "\r\nEND-OF-LOG:\r\n"), std::string::npos)
      << saved;
}

TEST_F(LogCorrectionTest, DeleteAsksWithNoTheDefaultAndYesRemovesTheLine) {
  StartLog(true);
  Contact("q2bbb", "007ab12cd");
  Contact("q3ccc", "012ko02md");
  Contact("q4ddd", "003ko03aa");
  Save();
  const std::string third = "QSO:144000 PH 2024-03-05 1700 Q1AAA         59      3 Q4DDD         59  003KO03AA ";
  ASSERT_EQ(Log().Lines(), (std::vector<std::string>{kVhf1, kVhf2, third}));
  const AskedBox question = DeleteQuestionBox(kVhf2);

  SelectByKeys(1);
  // With No, the question is asked once, the focus returns to the call field, and nothing is
  // removed or marked unsaved.
  platform.boxAnswers = {MsgResult::No};
  Key(List(), Qt::Key_Delete);
  EXPECT_EQ(Boxes(), std::vector<AskedBox>{question});
  EXPECT_EQ(FocusInMainWindow(), Main("Edit4"));
  EXPECT_EQ(Log().Count(), 3u);
  EXPECT_FALSE(program->state.LogUnsaved);

  SelectByKeys(1);
  QSignalSpy removed(List()->model(), &QAbstractItemModel::rowsRemoved);
  QSignalSpy reset(List()->model(), &QAbstractItemModel::modelReset);
  platform.boxAnswers = {MsgResult::Yes};
  Key(List(), Qt::Key_Delete);
  // Boxes keeps earlier questions, so the second delete shows the same question a second time.
  EXPECT_EQ(Boxes(), (std::vector<AskedBox>{question, question}));
  EXPECT_EQ(FocusInMainWindow(), Main("Edit4"));
  EXPECT_EQ(Log().Lines(), (std::vector<std::string>{kVhf1, third}));
  EXPECT_TRUE(program->state.LogUnsaved);
  ASSERT_EQ(removed.size(), 1);
  // The rowsRemoved arguments are the parent, first and last row: 1 and 1 mean that only row 1
  // went.
  EXPECT_EQ(removed[0][1].toInt(), 1);
  EXPECT_EQ(removed[0][2].toInt(), 1);
  EXPECT_EQ(reset.size(), 0);

  // Serial numbers are not given again: the next contact carries 4.
  Contact("q5eee", "004ko04aa");
  // Three serials were given and one line was removed, yet the next contact carries 4, not 3.
  EXPECT_EQ(Log().Line(2), "QSO:144000 PH 2024-03-05 1700 Q1AAA         59      4 Q5EEE         59  004KO04AA ");
}

TEST_F(LogCorrectionTest, TheRepeatMarkerAndTheSummaryFollowACorrectionAndADelete) {
  StartHfLog();
  QWidget* marker = Find<QWidget>(program->Form1, "LabelDupe");
  QLabel* summary = Find<QLabel>(program->Form1, "LabelSummary");
  // Types a call into the main call field, reads whether the repeat marker shows for it, then
  // empties the field.
  const auto repeats = [&](const QString& call) {
    Main("Edit4")->setText(call);
    const bool shown = marker->isVisible();
    Main("Edit4")->clear();
    return shown;
  };
  // Every contact here is 80M SSB and within the last hour, so the contact total fills all of
  // those places; the second number is the repeated count.
  const auto figures = [](int contacts, int repeated) {
    return QStringLiteral("Łączności: %1 · 80M SSB %1 · 80M CW 0 · 40M SSB 0 · 40M CW 0 · powtórzone: %2 · "
                          "ostatnia godzina: %1")
        .arg(contacts)
        .arg(repeated);
  };
  // Before any change Q3CCC repeats the second contact, and the summary counts 3 contacts with
  // none repeated.
  ASSERT_TRUE(repeats("Q3CCC"));
  ASSERT_EQ(summary->text(), figures(3, 0));

  // Q3CCC corrected to Q2BBB: now the first contact's repeat.
  SelectByKeys(1);
  WhenOpen([this](TEditForm&) {
    Type(Focused(), "Q2BBB");
    Key(Focused(), Qt::Key_Return);
  });
  Key(List(), Qt::Key_Return);
  // After the correction Q3CCC is no longer logged and Q2BBB is logged twice, which the summary
  // counts as one repeated contact.
  EXPECT_FALSE(repeats("Q3CCC"));
  EXPECT_TRUE(repeats("Q2BBB"));
  EXPECT_EQ(summary->text(), figures(3, 1));

  // The first Q2BBB deleted: the other one stays logged, and repeats nothing.
  SelectByKeys(0);
  platform.boxAnswers = {MsgResult::Yes};
  Key(List(), Qt::Key_Delete);
  EXPECT_TRUE(repeats("Q2BBB"));
  EXPECT_EQ(summary->text(), figures(2, 0));
  // The remaining Q2BBB, now row 0, is deleted, which leaves only Q4DDD as the one contact.
  SelectByKeys(0);
  platform.boxAnswers = {MsgResult::Yes};
  Key(List(), Qt::Key_Delete);
  EXPECT_FALSE(repeats("Q2BBB"));
  EXPECT_TRUE(repeats("Q4DDD"));
  EXPECT_EQ(summary->text(), figures(1, 0));
}

}  // namespace
}  // namespace kestavola::testing

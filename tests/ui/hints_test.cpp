// The operator's hints under "Podpowiedzi", by real keys: the window without
// them as before, the exchange pre-filled from history on HF and not on VHF,
// the partial calls as a call is typed, the contradicting exchange and its
// one alert, the unsynchronised clock, and the history files.
#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QSettings>
#include <QTimer>

#include "accessibility_events.h"
#include "log_files_fixture.h"
#include "log/qso_line.h"
#include "ui/services/hint_settings.h"
#include "ui/services/settings.h"
#include "ui/widgets/hint_strip.h"

namespace kestavola::testing {
namespace {

// An HF log of earlier years, as this program wrote it.
std::string HfLine(const char* date, const char* call, const char* exchange) {
  // Only the date, the worked call and the received exchange vary; band and mode index 0, the own
  // call Q1AAA, both reports 59 and the sent GD are fixed, and the line is built as non-VHF.
  return BuildQsoLine({.bandIndex = 0, .modeIndex = 0, .date = date, .time = "04:10", .ownCall = "Q1AAA",
                       .sentReport = "59", .sentExchange = "GD", .call = call, .receivedReport = "59",
                       .receivedExchange = exchange, .vhf = false});
}

// Each test gets three files written in SetUp: a call list, a Cabrillo log of an earlier year and
// a comma-separated history file. The helpers reach the hint box, the strip and its labels, and
// the main window's call and exchange fields by object name.
class HintsTest : public LogFilesTest {
 protected:
  void SetUp() override {
    // The base setup runs before any file is written or any setting saved.
    LogFilesTest::SetUp();
    // A call list of the test's own in place of Debian's.
    WriteBytes(Path("MASTER.SCP"), "# calls\nQ2ABC\nQ2ABD\nSP2XYZ\nDL/Q2ABF\nQ7QQQ\n");
    Settings().Save("hints/callList", Path("MASTER.SCP"));
    // This log holds one contact, Q2ABC/P with exchange GD/3 dated 2024-05-12. The tests expect it
    // listed as "GD/3 (2024)" under Q2ABC as well, matched by its base call.
    WriteBytes(Path("2024.cbr"), CrLf({"START-OF-LOG: 3.0", "CATEGORY: Grupa I",
                                       HfLine("2024-05-12", "Q2ABC/P", "GD/3"), "END-OF-LOG:"}));
    // The header names the columns after !!Order!!, and the # line is a comment. Q2ABCDEFGHIJKLM
    // is longer than the log's call column, so the partial line must never offer it.
    WriteBytes(Path("history.txt"), "!!Order!!,Call,Exch1,Loc1\n# stations\nQ2ABC,GD,KO02MD\nQ2ABE/P,KP,\n"
                                         "Q2ABCDEFGHIJKLM,KP,\n");
  }

  QCheckBox* HintsBox() { return Find<QCheckBox>(program->Form1, "CheckBoxHints"); }
  // Null while the box is unticked; several tests rely on that to check that the strip is gone.
  HintStrip* Strip() { return program->Form1->findChild<HintStrip*>(); }
  QLabel* StripLabel(const char* name) { return Find<QLabel>(Strip(), name); }
  QString HistoryLine() { return StripLabel("LabelHistory")->text(); }
  QString PartialLine() { return StripLabel("LabelPartial")->text(); }
  QLabel* ExchangeMarker() { return StripLabel("LabelExchange"); }
  QLineEdit* Call() { return Main("Edit4"); }
  QLineEdit* Exchange() { return Main("Edit6"); }

  // Ticks the box with these history files chosen, and waits until they are read.
  void TickHints(const QStringList& history = {}) {
    // The setting is saved before the click so that the strip the click creates reads exactly
    // these files.
    Settings().Save("hints/history", history);
    Click(HintsBox());
    ASSERT_TRUE(Strip());
    WaitForFiles();
  }
  void WaitForFiles() {
    // Busy stays true while history files are being read; the wait gives up after 10 s and fails.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !Strip()->Busy(); }, 10000));
  }
  void Key(QWidget* field, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(field, key, modifiers);
  }
};

TEST_F(HintsTest, UntickedAtFirstStartTheWindowIsAsBeforeAndTickedNothingMoves) {
  StartProgram();
  EXPECT_EQ(HintsBox()->text(), "Podpowiedzi");
  EXPECT_EQ(HintsBox()->accessibleName(), "Podpowiedzi");
  // The box's place is pinned so that, unticked, the window keeps its earlier size of 645×437.
  EXPECT_EQ(HintsBox()->geometry(), QRect(354, 396, 90, 17));
  EXPECT_FALSE(HintsBox()->isChecked());
  EXPECT_FALSE(Strip());
  EXPECT_EQ(program->Form1->size(), QSize(645, 437));

  // Geometries are keyed by object name so that each child can be compared after the strip is
  // added.
  std::map<QString, QRect> before;
  const auto children = [&] { return program->Form1->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly); };
  for (QWidget* child : children()) before[child->objectName()] = child->geometry();
  for (QWidget* child : children()) {
    // Only visible children are checked, because hidden ones may share the box's area without
    // covering it.
    if (child != HintsBox() && child->isVisibleTo(program->Form1)) {
      EXPECT_FALSE(child->geometry().intersects(HintsBox()->geometry())) << child->objectName().toStdString();
    }
  }

  TickHints();
  // The strip is added below the old bottom: its y of 437 equals the old height, and its 100 px
  // make the new height 537.
  EXPECT_EQ(Strip()->geometry(), QRect(0, 437, 645, 100));
  EXPECT_EQ(program->Form1->size(), QSize(645, 537));
  for (QWidget* child : children()) {
    if (child == Strip()) continue;
    EXPECT_EQ(child->geometry(), before[child->objectName()]) << child->objectName().toStdString();
    EXPECT_FALSE(child->geometry().intersects(Strip()->geometry())) << child->objectName().toStdString();
  }
  // Every control of the strip stands inside it and on no other.
  const QList<QWidget*> parts = Strip()->findChildren<QWidget*>();
  // findChildren is recursive, so nested controls are checked as well, against the strip's own
  // rectangle.
  for (QWidget* part : parts) {
    EXPECT_TRUE(Strip()->rect().contains(part->geometry())) << part->objectName().toStdString();
    for (QWidget* other : parts)
      if (other != part) {
        EXPECT_FALSE(part->geometry().intersects(other->geometry())) << part->objectName().toStdString();
      }
  }
  EXPECT_EQ(Find<QPushButton>(Strip(), "ButtonHistory")->accessibleName(), "Pliki historii");

  // Unticking removes the strip and gives back the old height; both states, ticked and unticked,
  // must survive a restart.
  Click(HintsBox());
  EXPECT_FALSE(Strip());
  EXPECT_EQ(program->Form1->size(), QSize(645, 437));
  Restart();
  EXPECT_FALSE(HintsBox()->isChecked());
  TickHints();
  Restart();
  EXPECT_TRUE(HintsBox()->isChecked());
  EXPECT_TRUE(Strip());
  EXPECT_EQ(program->Form1->size(), QSize(645, 537));
}

// On HF, leaving the call with the exchange empty puts there the region code
// last heard from the station: this log's own, else the latest history's.
TEST_F(HintsTest, OnHfTheExchangeIsPrefilledSelectedFromWhatWasLastHeard) {
  StartProgram();
  // Band index 0 is the HF case here; the VHF test passes 3.
  ConfirmThroughHeader(0, "Q1AAA", {});
  TickHints({Path("2024.cbr"), Path("history.txt")});
  FocusTo(Call());

  struct Step {
    const char* call;
    const char* history;
    const char* prefilled;
  };
  // For q2abc both sources know the station: the dated 2024 contact comes first and wins the
  // pre-fill, and history.txt's GD follows undated. For q9new neither knows it, so both the line
  // and the exchange stay empty.
  const Step steps[] = {
      {"q2abc", "Historia: GD/3 (2024), GD", "GD/3"},  // the dated contact is the later one
      {"q2abe", "Historia: KP", "KP"},                  // Q2ABE/P of the file, by its base call
      {"q9new", "", ""},
  };
  for (const Step& step : steps) {
    Type(Call(), step.call);
    EXPECT_EQ(HistoryLine(), step.history) << step.call;
    // Return in the call field moves on to the exchange. The pre-fill is left selected, so typing
    // replaces it instead of appending.
    Key(Call(), Qt::Key_Return);
    EXPECT_EQ(Exchange()->text(), step.prefilled) << step.call;
    EXPECT_EQ(Exchange()->selectedText(), step.prefilled) << step.call;
    // Escape drops the unfinished entry before the next call is typed.
    Key(Exchange(), Qt::Key_Escape);
  }

  // Typing replaces what was put there; the contact goes in as typed.
  Type(Call(), "q2abc");
  Key(Call(), Qt::Key_Return);
  Type(Exchange(), "gd");
  Key(Exchange(), Qt::Key_Return);
  ASSERT_EQ(Log().Count(), 1u);
  // From column 72 on, the line holds the received exchange, padded: "gd" typed is stored as "
  // GD ".
  EXPECT_EQ(Log().Line(0).substr(72), "   GD ");
  // Now this log heard it last, also under another call of the station.
  Type(Call(), "sp/q2abc");
  Key(Call(), Qt::Key_Return);
  EXPECT_EQ(Exchange()->text(), "GD");
  // An exchange already typed is left alone.
  FocusTo(Call());
  // The text is set directly, with focus still in the call field, so the Return sees a non-empty
  // exchange.
  Exchange()->setText("KL");
  Key(Call(), Qt::Key_Return);
  EXPECT_EQ(Exchange()->text(), "KL");
  EXPECT_TRUE(Boxes().empty());
}

// On VHF the serial number is never recalled: the locator is only shown.
TEST_F(HintsTest, OnVhfNothingIsPrefilledAndTheLocatorIsShown) {
  StartProgram();
  ConfirmThroughHeader(3, "Q1AAA", {});
  TickHints({Path("2024.cbr"), Path("history.txt")});
  FocusTo(Call());
  // The locator KO02MD comes from the Loc1 column of history.txt, matched from Q2ABC/P by the base
  // call.
  Type(Call(), "q2abc/p");
  EXPECT_EQ(HistoryLine(), "Historia: KO02MD");
  Key(Call(), Qt::Key_Return);
  EXPECT_EQ(Exchange()->text(), "");
  // On VHF the exchange is a serial number and a locator, here 7 and KO02MD.
  Type(Exchange(), "7ko02md");
  Key(Exchange(), Qt::Key_Return);
  Type(Call(), "q2abc");
  Key(Call(), Qt::Key_Return);
  // The contact just logged holds an exchange for Q2ABC, yet VHF still pre-fills nothing.
  EXPECT_EQ(Exchange()->text(), "") << "not from this log either";
}

TEST_F(HintsTest, ThePartialLineFollowsTheCallAsItIsTyped) {
  StartProgram();
  ConfirmThroughHeader(0, "Q1AAA", {});
  TickHints({Path("history.txt")});
  // This contact makes Q2ABD the only call starred, as worked on the current band.
  Contact("q2abd", "gd");  // 80 m SSB
  FocusTo(Call());
  struct Step {
    const char* what;
    std::function<void()> act;
    const char* line;
  };
  // A call too long for the log's columns is never offered.
  const std::vector<Step> steps = {
      {"one character", [&] { Type(Call(), "q"); }, ""},
      {"two", [&] { Type(Call(), "2"); }, "Podobne: Q2ABC, Q2ABD*, Q2ABE/P, DL/Q2ABF"},
      {"three", [&] { Type(Call(), "a"); }, "Podobne: Q2ABC, Q2ABD*, Q2ABE/P, DL/Q2ABF"},
      {"the whole call", [&] { Type(Call(), "bd"); }, "Podobne: Q2ABD*"},
      {"on 40 m it was not worked", [&] { Key(Call(), Qt::Key_B, Qt::AltModifier); }, "Podobne: Q2ABD"},
      {"back on 80 m", [&] { Key(Call(), Qt::Key_B, Qt::AltModifier); }, "Podobne: Q2ABD*"},
      {"a call nobody knows", [&] { Type(Call(), "x"); }, ""},
      {"back", [&] { Key(Call(), Qt::Key_Backspace); }, "Podobne: Q2ABD*"},
      {"in the middle", [&] { Call()->clear(); Type(Call(), "2x"); }, "Podobne: SP2XYZ"},
      {"emptied", [&] { Key(Call(), Qt::Key_Escape); }, ""},
  };
  // Each step acts on the field that steps before it left. Q2 matches four calls, the file's /P
  // call and the DL/ prefixed one among them; SP2XYZ is offered only once 2X is typed, so matches
  // are not anchored at the start. Alt+B changes band, and the star goes away and comes back with
  // it.
  for (const Step& step : steps) {
    step.act();
    EXPECT_EQ(PartialLine(), step.line) << step.what;
  }
  // Nothing is completed: the call is what was typed.
  Type(Call(), "q2ab");
  EXPECT_EQ(Call()->text(), "Q2AB");
  // A contact added comes into the line.
  Key(Call(), Qt::Key_Escape);
  Contact("q2abz", "kp");
  Type(Call(), "q2ab");
  // Pending events are processed so that the update after the new contact reaches the line before
  // it is read.
  QApplication::processEvents();
  EXPECT_EQ(PartialLine(), "Podobne: Q2ABC, Q2ABD*, Q2ABE/P, Q2ABZ*, DL/Q2ABF");
}

TEST_F(HintsTest, TheContradictingExchangeIsMarkedAndSpokenOnceAndNeverStopsAdd) {
  StartProgram();
  ConfirmThroughHeader(0, "Q1AAA", {});
  TickHints();
  // This becomes contact 1, and its GD is what later exchanges are compared with.
  Contact("q2abc", "gd");
  QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(ExchangeMarker());
  ASSERT_TRUE(iface);
  // AlertMessage is the accessible role given to the marker.
  EXPECT_EQ(iface->role(), QAccessible::AlertMessage);

  FocusTo(Call());
  // The log is held through the steps; each step takes the alerts queued since the one before.
  const EventLog events;
  struct Step {
    const char* what;
    std::function<void()> act;
    const char* shown;  // nullptr: hidden
    std::size_t alerts;
  };
  // "g" is a beginning of GD and passes; "gx" contradicts it and alerts once; "gxy" stays marked
  // with no new alert. Going back to "g" hides the marker, so the next contradiction, "gk", alerts
  // again.
  const std::vector<Step> steps = {
      {"the call, /P", [&] { Type(Call(), "q2abc/p"); }, nullptr, 0},
      {"pre-filled", [&] { Key(Call(), Qt::Key_Return); }, nullptr, 0},
      {"its beginning typed over it", [&] { Type(Exchange(), "g"); }, nullptr, 0},
      {"another code", [&] { Type(Exchange(), "x"); }, "Inna wymiana niż w nr 1: GD", 1},
      {"typed on, spoken once", [&] { Type(Exchange(), "y"); }, "Inna wymiana niż w nr 1: GD", 0},
      {"back to its beginning", [&] { Key(Exchange(), Qt::Key_Backspace); Key(Exchange(), Qt::Key_Backspace); }, nullptr, 0},
      {"another again", [&] { Type(Exchange(), "k"); }, "Inna wymiana niż w nr 1: GD", 1},
  };
  // The call passes through Q2ABC on its way to Q2ABC/P: the dupe marker's alerts are its own.
  const auto markerAlerts = [&] {
    // Only alerts raised by the marker are counted; alerts from other objects are left out.
    const std::vector<QObject*> alerts = EventLog::TakeAlerts();
    return std::count(alerts.begin(), alerts.end(), ExchangeMarker());
  };
  for (const Step& step : steps) {
    step.act();
    // std::count returns a signed difference type, hence the cast on the expected count.
    EXPECT_EQ(markerAlerts(), static_cast<long>(step.alerts)) << step.what;
    EXPECT_EQ(ExchangeMarker()->isVisibleTo(Strip()), step.shown != nullptr) << step.what;
    if (step.shown) {
      EXPECT_EQ(ExchangeMarker()->text(), step.shown) << step.what;
    }
  }
  EXPECT_EQ(iface->text(QAccessible::Name), "Inna wymiana niż w nr 1: GD");

  // A contradicting exchange never blocks the add: the contact is logged, no box appears, and the
  // marker is hidden without any alert.
  Key(Exchange(), Qt::Key_Return);
  ASSERT_EQ(Log().Count(), 2u) << "Add goes on";
  EXPECT_TRUE(Boxes().empty());
  EXPECT_FALSE(ExchangeMarker()->isVisibleTo(Strip()));
  EXPECT_EQ(markerAlerts(), 0) << "a contact added is no alert";

  // The station's last exchange is now GK: a correction of it back to GD follows.
  Type(Call(), "q2abc");
  Key(Call(), Qt::Key_Return);
  // Contact 2 was logged with GK, which now counts as the station's last exchange.
  EXPECT_EQ(Exchange()->text(), "GK");
  Exchange()->setText("GD");
  EXPECT_EQ(ExchangeMarker()->text(), "Inna wymiana niż w nr 2: GK");
  // With contact 2 removed, GD agrees with contact 1, so the marker goes away without any further
  // typing.
  Log().Remove(1);
  EXPECT_FALSE(ExchangeMarker()->isVisibleTo(Strip())) << "contact 2 deleted: GD agrees with contact 1";
}

TEST_F(HintsTest, OnVhfTheLocatorIsComparedNotTheSerialNumber) {
  StartProgram();
  ConfirmThroughHeader(3, "Q1AAA", {});
  TickHints();
  // The exchange holds serial 1 and the locator KO02MD; only the locator is compared.
  Contact("q2abc", "1 ko02md");
  FocusTo(Call());
  Type(Call(), "q2abc");
  Key(Call(), Qt::Key_Return);
  // "KO02" is a beginning of the logged locator, so nothing is marked; the serial 17 differs from
  // 1 and is ignored.
  Type(Exchange(), "17 ko02");
  EXPECT_FALSE(ExchangeMarker()->isVisibleTo(Strip()));
  Type(Exchange(), "me");
  EXPECT_TRUE(ExchangeMarker()->isVisibleTo(Strip()));
  EXPECT_EQ(ExchangeMarker()->text(), "Inna wymiana niż w nr 1: KO02MD");
}

TEST_F(HintsTest, TheClockLineShowsWhileTheSystemSaysTheClockIsNotSynchronised) {
  StartProgram();
  QCheckBox* utc = Find<QCheckBox>(program->Form1, "CheckBoxClock");
  // The faked platform answers the clock question with this state and counts how often it is
  // asked.
  platform.clockSync = ClockSync::NotSynchronised;
  TickHints();
  QLabel* line = StripLabel("LabelClock");
  // While the UTC clock box is unticked the platform is never asked, even with the hints on.
  EXPECT_EQ(platform.clockAsked, 0) << "not asked without the UTC clock";
  EXPECT_FALSE(line->isVisibleTo(Strip()));

  const EventLog events;
  Click(utc);
  EXPECT_TRUE(line->isVisibleTo(Strip()));
  EXPECT_EQ(line->text(), "Zegar nie jest zsynchronizowany");
  // Ticking the UTC clock raises exactly one alert, and it comes from the clock line.
  EXPECT_EQ(EventLog::TakeAlerts(), std::vector<QObject*>{line});
  EXPECT_EQ(QAccessible::queryAccessibleInterface(line)->role(), QAccessible::AlertMessage);

  // Asked again once a minute: the minutes made short here.
  auto* minute = line->findChild<QTimer*>();
  ASSERT_TRUE(minute);
  EXPECT_EQ(minute->interval(), 60 * 1000);
  // The timer is a child of the line, and its 60 s interval is cut to 5 ms. Each state is checked
  // only after a new ask, and Unknown hides the line just as Synchronised does.
  minute->setInterval(5);
  const struct {
    ClockSync state;
    bool shown;
  } states[] = {{ClockSync::Synchronised, false}, {ClockSync::NotSynchronised, true}, {ClockSync::Unknown, false}};
  for (const auto& s : states) {
    platform.clockSync = s.state;
    const int asked = platform.clockAsked;
    EXPECT_TRUE(QTest::qWaitFor([&] { return platform.clockAsked > asked; }, 30000));
    EXPECT_EQ(line->isVisibleTo(Strip()), s.shown) << static_cast<int>(s.state);
  }

  platform.clockSync = ClockSync::NotSynchronised;
  Click(utc);
  EXPECT_FALSE(line->isVisibleTo(Strip())) << "the UTC clock unticked";
  const int asked = platform.clockAsked;
  // 50 ms spans many 5 ms intervals, so a count that stays the same means no asking at all.
  ASSERT_TRUE(Moment(50).Wait());  // past the next 5 ms ask
  EXPECT_EQ(platform.clockAsked, asked) << "and no longer asked";
  Click(utc);
  EXPECT_TRUE(line->isVisibleTo(Strip()));
  // Unticking the hints stops the asking even while the UTC clock stays ticked.
  Click(HintsBox());
  const int askedLast = platform.clockAsked;
  ASSERT_TRUE(Moment(50).Wait());
  EXPECT_EQ(platform.clockAsked, askedLast) << "the hints unticked";
}

TEST_F(HintsTest, TheCheckBeforeASaveNamesAContradictingExchangeOnlyWithTheHints) {
  StartProgram();
  ConfirmThroughHeader(0, "Q1AAA", {});
  Contact("q2abc", "gd");
  // Q2ABC/P shares its base call with Q2ABC, so GX contradicts contact 1's GD.
  Contact("q2abc/p", "gx");
  const std::string second(Log().Line(1));
  platform.dialogAnswers = {Path("without.cbr")};
  ClickSave();
  EXPECT_TRUE(platform.modalWindows.empty()) << "without the hints the log is as clean as before";
  // Without the hints, the save opens no modal window and shows exactly one box.
  ASSERT_EQ(Boxes().size(), 1u);

  TickHints();
  QString findings;
  platform.modalAnswers.push_back([&](QDialog& window) {
    findings = window.findChild<QPlainTextEdit*>("MemoFindings")->toPlainText();
    Click(window.findChild<QPushButton*>("ButtonBack"));
  });
  ClickSave();
  // Each finding gives the contact number, the number and exchange it contradicts, and then the
  // whole saved line of the contact.
  EXPECT_EQ(findings, QString::fromUtf8("2: inna wymiana niż w łączności nr 1 (GD): ") + QString::fromStdString(second));
}

TEST_F(HintsTest, HistoryFilesAreChosenInTheirWindowAndWhatCannotBeReadIsNamedOnce) {
  // The header names three columns with semicolons between them. Counting the header as row 1, row
  // 3 has a space in its call and row 4 has an extra field; Q3XYZ on row 2 is kept.
  WriteBytes(Path("broken.txt"), "!!Order!!;Call;Exch1\nQ3XYZ;KP\nQ4 AAA;GD\nQ5BBB;GD;extra\n");
  StartProgram();
  ConfirmThroughHeader(0, "Q1AAA", {});
  TickHints({Path("2024.cbr")});
  platform.dialogAnswers = {Path("broken.txt"), Path("missing.txt"), Path("2024.cbr")};
  QStringList names;
  platform.modalAnswers.push_back([&](QDialog& window) {
    EXPECT_EQ(window.windowTitle(), "Pliki historii");
    for (QWidget* control : window.findChildren<QWidget*>())
      if (control->focusPolicy() != Qt::NoFocus) names << control->accessibleName();
    auto* list = window.findChild<QListWidget*>("ListFiles");
    // The three clicks pick broken.txt, missing.txt and 2024.cbr in turn; 2024.cbr is already
    // listed, so the list ends with three files.
    for (int i = 0; i < 3; ++i) Click(window.findChild<QPushButton*>("ButtonAdd"));
    EXPECT_EQ(list->count(), 3) << "a file already chosen is not added twice";
    Click(window.findChild<QPushButton*>("ButtonOk"));
  });
  Click(Find<QPushButton>(Strip(), "ButtonHistory"));
  // The order is the tab order of the window's focusable controls, each with its accessible name.
  EXPECT_EQ(names, (QStringList{"Pliki historii", "Dodaj plik historii", "Usuń plik historii", "OK", "Anuluj"}));
  WaitForFiles();

  // One box gathers every file that could not be read fully; later changes to the choice add no
  // second one.
  ASSERT_EQ(Boxes().size(), 1u);
  const QStringList message = Boxes()[0].text.split('\n');
  EXPECT_EQ(Boxes()[0].title, "Błąd");
  ASSERT_EQ(message.size(), 3);
  EXPECT_EQ(message[0], "Nie wszystko z plików historii dało się odczytać; reszta jest używana.");
  EXPECT_EQ(message[1], Path("broken.txt") + ", wiersze 3, 4: nie pasują do kolumn pliku");
  EXPECT_TRUE(message[2].startsWith(Path("missing.txt") + ": ")) << message[2].toStdString();
  // The files already chosen keep their place, and new ones follow in the order they were added.
  const QStringList chosen = {Path("2024.cbr"), Path("broken.txt"), Path("missing.txt")};
  EXPECT_EQ(HistoryFilesSetting(), chosen);

  // The rest of each file is used.
  FocusTo(Call());
  Type(Call(), "q3xyz");
  EXPECT_EQ(HistoryLine(), "Historia: KP");
  Key(Call(), Qt::Key_Escape);
  Type(Call(), "q2abc");
  // history.txt is not chosen here, so only the 2024 log speaks for Q2ABC.
  EXPECT_EQ(HistoryLine(), "Historia: GD/3 (2024)");

  // Removed in the window; cancelled, nothing changes.
  platform.modalAnswers.push_back([&](QDialog& window) {
    auto* list = window.findChild<QListWidget*>("ListFiles");
    // The higher row goes first, so that row 1 still names broken.txt when it is removed.
    list->setCurrentRow(2);
    Click(window.findChild<QPushButton*>("ButtonRemove"));
    list->setCurrentRow(1);
    Click(window.findChild<QPushButton*>("ButtonRemove"));
    Click(window.findChild<QPushButton*>("ButtonOk"));
  });
  Click(Find<QPushButton>(Strip(), "ButtonHistory"));
  WaitForFiles();
  EXPECT_EQ(HistoryFilesSetting(), QStringList{Path("2024.cbr")});
  EXPECT_EQ(Boxes().size(), 1u);
  platform.modalAnswers.push_back([&](QDialog& window) {
    // Cancel throws away whatever was removed in the window.
    Click(window.findChild<QPushButton*>("ButtonRemove"));
    Click(window.findChild<QPushButton*>("ButtonCancel"));
  });
  Click(Find<QPushButton>(Strip(), "ButtonHistory"));
  EXPECT_EQ(HistoryFilesSetting(), QStringList{Path("2024.cbr")});
}

// --history at start: the files, made absolute, and the box ticked, as kept settings.
TEST_F(HintsTest, TheStartOptionChoosesTheFilesAndTicksTheBox) {
  // nullopt is the result the test requires for existing files; the option takes effect only at
  // the next start.
  ASSERT_EQ(ApplyHistoryOption({Path("history.txt"), Path("2024.cbr")}), std::nullopt);
  Restart();
  EXPECT_TRUE(HintsBox()->isChecked());
  ASSERT_TRUE(Strip());
  // The files keep the order in which they were given, not the order of any earlier setting.
  EXPECT_EQ(Strip()->HistoryFiles(), (QStringList{Path("history.txt"), Path("2024.cbr")}));
  WaitForFiles();
  FocusTo(Call());
  Type(Call(), "q2abe");
  EXPECT_EQ(HistoryLine(), "Historia: KP");
}

}  // namespace
}  // namespace kestavola::testing

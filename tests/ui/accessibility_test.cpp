// What a screen reader gets from the windows: a Polish name for every control
// that takes the focus, the labels tied to their fields, and the repeat marker
// spoken as an alert when it appears.
#include <QAccessible>
#include <QLabel>
#include <QListView>
#include <QToolButton>

#include "accessibility_events.h"
#include "log_files_fixture.h"
#include "ui/windows/adif_window.h"
#include "ui/widgets/up_down.h"

namespace kestavola::testing {
namespace {

QString LabelOf(QAccessibleInterface* control) {
  for (const auto& [label, relation] : control->relations(QAccessible::Label))
    if (label) return label->text(QAccessible::Name);
  return {};
}

// The name a screen reader speaks for a control. On Linux Qt gives a combo box
// its current text as the name, so the label tied to it is what names it.
QString SpokenName(QWidget* control) {
  QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(control);
  if (!iface) return {};
  return iface->role() == QAccessible::ComboBox ? LabelOf(iface) : iface->text(QAccessible::Name);
}

// Every window the program has made, dialogs included; not popups or hints.
std::vector<QWidget*> Windows() {
  std::vector<QWidget*> windows;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->windowType() == Qt::Window || w->windowType() == Qt::Dialog) windows.push_back(w);
  return windows;
}

// The controls of a window that the keyboard or a click can focus; a part
// that hands its focus on (the edit line of a combo box) is named by the whole.
std::vector<QWidget*> FocusableControls(QWidget* window) {
  std::vector<QWidget*> controls;
  for (QWidget* w : window->findChildren<QWidget*>())
    if (w->window() == window && w->focusPolicy() != Qt::NoFocus && !w->focusProxy()) controls.push_back(w);
  return controls;
}

class AccessibilityTest : public LogFilesTest {
 protected:
  static QString Describe(QWidget* control) {
    return control->window()->objectName() + "." + control->objectName() + " (" +
           control->metaObject()->className() + ")";
  }
};

TEST_F(AccessibilityTest, EveryFocusableControlOfEveryWindowHasAName) {
  StartProgram();
  const std::vector<QWidget*> windows = Windows();
  std::size_t checked = 0;
  for (QWidget* window : windows) {
    EXPECT_FALSE(SpokenName(window).isEmpty()) << window->objectName().toStdString();
    for (QWidget* control : FocusableControls(window)) {
      EXPECT_FALSE(SpokenName(control).trimmed().isEmpty()) << Describe(control).toStdString();
      ++checked;
    }
  }
  // The three windows of the program at least, and all their fields and buttons.
  EXPECT_GE(windows.size(), 3u);
  EXPECT_GE(checked, 19u + 13u + 5u);
}

TEST_F(AccessibilityTest, ControlsAreNamedByTheirLabelsCaptionsAndTheLabelsAreTiedToThem) {
  struct Control {
    QWidget* window;
    const char* name;
    const char* spoken;
    const char* label;  // the caption of the label tied to it; none for buttons
  };
  QWidget* f1 = program->Form1;
  QWidget* f2 = program->Form2;
  QWidget* f3 = program->Form3;
  const std::vector<Control> controls = {
      {f1, "Edit1", "Używany znak", "Używany znak"},
      {f1, "Button1", "Nagłówek pliku Cabrillo", nullptr},
      {f1, "ListBox1", "Plik wyjściowy", "Plik wyjściowy:"},
      {f1, "ComboBox1", "Pasmo", "Pasmo"},
      {f1, "Edit2", "Data (rrrr-mm-dd)", "Data (rrrr-mm-dd)"},
      {f1, "Edit3", "Czas UTC (gg:mm)", "Czas UTC (gg:mm)"},
      {f1, "Edit4", "Znak", "Znak"},
      {f1, "Edit6", "Numer odebrany", "Numer odebrany"},
      {f1, "Button4", "Dodaj do pliku", nullptr},
      {f1, "ComboBox2", "Emisja", "Emisja"},
      {f1, "Edit7", "Rprt odebrany", "Rprt odebrany"},
      {f1, "Edit5", "Rprt nadany", "Rprt nadany"},
      {f1, "Button2", "Zapisz plik Cabrillo", nullptr},
      {f1, "Button3", "Info", nullptr},
      {f1, "Button5", "Koniec", nullptr},
      {f1, "Button6", "Ładuj plik Cabrillo", nullptr},
      {f1, "Button7", "Zapisz plik ADIF", nullptr},
      {f1, "Edit8", "Numer nadany (UKF)", "Numer nadany (UKF)"},
      {f1, "CheckBox1", "Zwiększ automatycznie", nullptr},
      {f2, "Edit1", "Używany znak", "Używany znak"},
      {f2, "ComboBox1", "Kategoria", "Kategoria"},
      {f2, "Edit9", "Nadawany raport (KF)", "Nadawany raport (KF):"},
      {f2, "Edit10", "Lokator", "Lokator"},
      {f2, "Edit2", "Imię i nazwisko", "Imię i nazwisko"},
      {f2, "Edit3", "E-mail", "E-mail"},
      {f2, "Edit7", "Liczba punktów", "Liczba punktów"},
      {f2, "Edit4", "Adres", "Adres"},
      {f2, "Edit5", "Adres, wiersz 2", nullptr},
      {f2, "Edit6", "Adres, wiersz 3", nullptr},
      {f2, "Memo1", "Dodatkowe uwagi", "Dodatkowe uwagi"},
      {f2, "Button3", "OK", nullptr},
      {f2, "Button1", "Powrót", nullptr},
      {f3, "CheckBox1", "Dodaj pole częstotliwości", nullptr},
      {f3, "Edit1", "Komentarz dla wszystkich rekordów", "Komentarz dla wszystkich rekordów:"},
      {f3, "Edit2", "Operator", "Operator:"},
      {f3, "Button1", "Zapisz", nullptr},
      {f3, "Button2", "Powrót", nullptr},
  };
  for (const Control& c : controls) {
    QWidget* control = Find<QWidget>(c.window, c.name);
    if (!control) continue;
    const std::string where = c.window->objectName().toStdString() + "." + c.name;
    EXPECT_EQ(SpokenName(control), QString(c.spoken)) << where;
    QString buddyOf;
    for (QLabel* label : c.window->findChildren<QLabel*>())
      if (label->buddy() == control) buddyOf = label->text();
    EXPECT_EQ(buddyOf, QString(c.label ? c.label : "")) << where;
    // Qt's item views report no relations; the list's own name says what it is.
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(control);
    if (iface->role() != QAccessible::List) {
      EXPECT_EQ(LabelOf(iface), QString(c.label ? c.label : "")) << where;
    }
  }

  // The arrows beside the time take no focus, but a screen reader's review still meets them.
  auto* upDown = Find<UpDown>(f1, "UpDown1");
  EXPECT_EQ(SpokenName(upDown->UpArrow()), "Czas o minutę do przodu");
  EXPECT_EQ(SpokenName(upDown->DownArrow()), "Czas o minutę do tyłu");
}

TEST_F(AccessibilityTest, RepeatMarkerIsAnAlertSpokenEachTimeItAppears) {
  StartProgram();
  QLabel* marker = Find<QLabel>(program->Form1, "LabelDupe");
  QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(marker);
  ASSERT_TRUE(iface);
  EXPECT_EQ(iface->role(), QAccessible::AlertMessage);
  EXPECT_EQ(iface->text(QAccessible::Name), "Powtórzona łączność");

  ConfirmThroughHeader(0, "Q1AAA", {});
  QLineEdit* call = Main("Edit4");
  FocusTo(call);
  Type(call, "q2bbb");
  QTest::keyClick(call, Qt::Key_Return);
  Type(Main("Edit6"), "de");

  const EventLog events;
  QTest::keyClick(Main("Edit6"), Qt::Key_Return);
  EXPECT_EQ(EventLog::TakeAlerts(), std::vector<QObject*>{}) << "a contact added is no alert";

  struct Step {
    const char* what;
    std::function<void()> act;
    bool shown;
    std::size_t alerts;
  };
  const std::vector<Step> steps = {
      {"part of the call", [&] { Type(call, "q2bb"); }, false, 0},
      {"the marker appears", [&] { Type(call, "b"); }, true, 1},
      {"it goes", [&] { Type(call, "x"); }, false, 0},
      {"it appears again", [&] { QTest::keyClick(call, Qt::Key_Backspace); }, true, 1},
      {"it stays, unspoken, as a blank is typed", [&] { Type(call, " "); }, true, 0},
      {"on 40 m it goes", [&] { QTest::keyClick(call, Qt::Key_B, Qt::AltModifier); }, false, 0},
      {"back on 80 m it appears", [&] { QTest::keyClick(call, Qt::Key_B, Qt::AltModifier); }, true, 1},
  };
  for (const Step& step : steps) {
    step.act();
    const std::vector<QObject*> alerts = EventLog::TakeAlerts();
    EXPECT_EQ(alerts.size(), step.alerts) << step.what;
    for (QObject* sender : alerts) EXPECT_EQ(sender, marker) << step.what;
    EXPECT_EQ(marker->isVisibleTo(program->Form1), step.shown) << step.what;
  }
}

// Add selects the new line while the cursor goes back to the call field; a
// screen reader must stay with the field, or it stops echoing the next call.
TEST_F(AccessibilityTest, AfterAddTheScreenReaderFollowsTheCallFieldNotTheList) {
  StartProgram();
  ConfirmThroughHeader(0, "Q1AAA", {});
  QLineEdit* call = Main("Edit4");
  auto* list = Find<QListView>(program->Form1, "ListBox1");
  const auto typeContact = [&](const QString& callSign) {
    FocusTo(call);
    Type(call, callSign);
    QTest::keyClick(call, Qt::Key_Return);
    Type(Main("Edit6"), "de");
  };
  typeContact("q2aaa");
  QTest::keyClick(Main("Edit6"), Qt::Key_Return);
  typeContact("q2bbb");

  const EventLog events;
  QTest::keyClick(Main("Edit6"), Qt::Key_Return);
  ASSERT_EQ(Log().Count(), 2u);
  EXPECT_EQ(list->currentIndex().row(), 1);
  EXPECT_EQ(EventLog::Take(QAccessible::Focus), std::vector<QObject*>{call});

  // In the list itself the rows the operator moves to are spoken as ever.
  FocusTo(list);
  EventLog::Take(QAccessible::Focus);
  QTest::keyClick(list, Qt::Key_Up);
  EXPECT_EQ(list->currentIndex().row(), 0);
  EXPECT_EQ(EventLog::Take(QAccessible::Focus), std::vector<QObject*>{list});
}

}  // namespace
}  // namespace kestavola::testing

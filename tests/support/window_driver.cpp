/*
 * Drives the real windows with synthesized Qt key and mouse events: focus moves as by Tab, text is
 * typed key by key, buttons are clicked. EnterContact and ConfirmHeader build on these to log a
 * contact and fill in the header window, finding controls by object name. Moment marks a point in
 * time with its own single-shot timer, so Wait can run the event loop until every earlier timer
 * has fired.
 */
#include "window_driver.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "log/categories.h"
#include "ui/windows/header_window.h"
#include "ui/windows/main_window/main_window.h"
#include "ui/app/program.h"

namespace kestavola::testing {

namespace {

template <typename T>
T* Control(QWidget* window, const char* name) {
  // Finds a child control by its object name; null when there is none.
  return window->findChild<T*>(QString::fromLatin1(name));
}

}  // namespace

void FocusTo(QWidget* control) {
  QApplication::setActiveWindow(control->window());
  control->setFocus(Qt::TabFocusReason);
  // Processing events here delivers the focus change, so exit handlers have run before the next
  // key arrives.
  QApplication::processEvents();
}

void Type(QWidget* control, const QString& text) {
  for (QChar c : text) {
    // ASCII is sent as real keys; other characters, with no key of their own, go as Key_unknown
    // carrying only their text.
    if (c.unicode() < 128) {
      QTest::keyClick(control, static_cast<char>(c.unicode()));
    } else {  // Polish letters and the like: a key that only carries its text
      QTest::sendKeyEvent(QTest::Press, control, Qt::Key_unknown, QString(c), Qt::NoModifier);
      QTest::sendKeyEvent(QTest::Release, control, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
  }
}

void Click(QWidget* button) { QTest::mouseClick(button, Qt::LeftButton); }

Moment::Moment(int ms, std::function<void()> at) : ms_(ms) {
  timer_.setSingleShot(true);
  timer_.setTimerType(Qt::PreciseTimer);  // a coarse timer may fire a little early
  // passed_ is set after at has run, so Wait returns only once at has read what it needs.
  QObject::connect(&timer_, &QTimer::timeout, [this, at = std::move(at)] {
    if (at) at();
    passed_ = true;
  });
  timer_.start(ms);
}

bool Moment::Wait() {
  // The ceiling is the moment itself plus 60 seconds.
  return QTest::qWaitFor([this] { return passed_; }, ms_ + 60000);
}

void EnterContact(Program& program, const QString& call, const QString& exchange) {
  auto* callField = Control<QLineEdit>(program.Form1, "Edit4");
  auto* exchangeField = Control<QLineEdit>(program.Form1, "Edit6");
  // Focus is moved only when it is elsewhere, so no exit handler runs between contacts typed one
  // after another.
  if (QApplication::focusWidget() != callField) FocusTo(callField);
  Type(callField, call);
  QTest::keyClick(callField, Qt::Key_Return);
  Type(exchangeField, exchange);
  QTest::keyClick(exchangeField, Qt::Key_Return);
}

std::string ConfirmHeader(Program& program, const HeaderEntry& entry) {
  QWidget* form1 = program.Form1;
  QWidget* form2 = program.Form2;
  Click(Control<QPushButton>(form1, "Button1"));
  if (!form2->isVisible()) return "the header window did not open";
  const auto typeInto = [form2](const char* name, const QString& text) {
    auto* field = Control<QLineEdit>(form2, name);
    FocusTo(field);
    field->selectAll();
    Type(field, text);
  };
  typeInto("Edit1", entry.call);
  typeInto("Edit2", entry.name);
  typeInto("Edit4", entry.address);

  const int index = CategoryEntryFor(entry.category);
  auto* categories = Control<QComboBox>(form2, "ComboBox1");
  categories->showPopup();
  QAbstractItemView* view = categories->view();
  // The entry is clicked at the centre of its own rectangle in the opened list, as the operator
  // would with the mouse.
  QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(view->model()->index(index, 0)).center());
  if (categories->currentIndex() != index) return "the category entry was not chosen";
  // A VHF category takes the locator in Edit10, any other the region code in Edit9.
  if (CategoryAt(index)->vhf)
    typeInto("Edit10", entry.locator);
  else
    typeInto("Edit9", entry.region);

  Click(Control<QPushButton>(form2, "Button3"));
  // Each check returns the first thing that went wrong; an empty string means the header was
  // confirmed with the intended category.
  if (!program.state.HeaderDone) return "the header was not confirmed";
  if (program.state.Category != entry.category) return "the category is " + program.state.Category;
  return {};
}

}  // namespace kestavola::testing

// What the tests of correcting the log share: a log of three contacts typed
// in, the keys into the list, the correcting window driven as it opens, and
// the delete question.
#pragma once

#include <QComboBox>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <functional>

#include "journal_fixture.h"
#include "ui/platform/ansi_codec.h"
#include "ui/windows/edit_window.h"

namespace kestavola::testing {

// The contacts of the fixture's log, as Add writes them (own call Q1AAA,
// region GD, on 2024-03-05).
inline const std::string kHf1 = "QSO:  3500 PH 2024-03-05 0400 Q1AAA         59     GD Q2BBB         59     DE ";
inline const std::string kHf2 = "QSO:  3500 PH 2024-03-05 0400 Q1AAA         59     GD Q3CCC         59    FGH ";
inline const std::string kHf3 = "QSO:  3500 PH 2024-03-05 0400 Q1AAA         59     GD Q4DDD         59     KO ";
inline const std::string kVhf1 = "QSO:144000 PH 2024-03-05 1700 Q1AAA         59      1 Q2BBB         59  007AB12CD ";
inline const std::string kVhf2 = "QSO:144000 PH 2024-03-05 1700 Q1AAA         59      2 Q3CCC         59  012KO02MD ";

// The delete question for a line, No the default.
inline AskedBox DeleteQuestionBox(const std::string& line) {
  return CautiousQuestionBox("Usunąć łączność?\n" + FromAnsi(line));
}

class LogCorrectionTest : public JournalTest {
 protected:
  QListView* List() { return Find<QListView>(program->Form1, "ListBox1"); }
  static QWidget* Focused() { return QApplication::focusWidget(); }
  static void Key(QWidget* w, Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    QTest::keyClick(w, key, mods);
  }

  // A started program with a confirmed header: HF (Grupa I) or VHF (Grupa IV).
  void StartLog(bool vhf) {
    StartProgram();
    ConfirmThroughHeader(vhf ? 3 : 0, "Q1AAA", {});
  }
  void StartHfLog() {
    StartLog(false);
    Contact("q2bbb", "de");
    Contact("q3ccc", "fgh");
    Contact("q4ddd", "ko");
    ASSERT_EQ(Log().Lines(), (std::vector<std::string>{kHf1, kHf2, kHf3}));
  }
  // Saved, so that what a correction marks unsaved shows.
  void Save() {
    platform.dialogAnswers.push_back(Path("log.cbr"));
    ClickSave();
    ASSERT_FALSE(program->state.LogUnsaved);
    platform.boxes.clear();
  }
  // The focus into the list on the given line, by the keys.
  void SelectByKeys(int row) {
    FocusInMainWindow();
    FocusTo(Main("Edit4"));
    Key(Main("Edit4"), Qt::Key_Up);
    for (int r = static_cast<int>(Log().Count()) - 1; r > row; --r) Key(List(), Qt::Key_Up);
    ASSERT_EQ(Focused(), List());
    ASSERT_EQ(List()->currentIndex().row(), row);
  }

  // The second contact's call becomes Q3CXC through the correcting window.
  void CorrectSecond() {
    SelectByKeys(1);
    WhenOpen([this](TEditForm&) {
      Type(Focused(), "q3cxc");
      Key(Focused(), Qt::Key_Return);
    });
    Key(List(), Qt::Key_Return);
    ASSERT_TRUE(Opened());
  }
  // The first contact deleted from the list, Yes to the question.
  void DeleteFirst() {
    SelectByKeys(0);
    platform.boxAnswers = {MsgResult::Yes};
    Key(List(), Qt::Key_Delete);
  }

  // Acts on the correcting window the next step opens, made the active
  // window as the window manager makes it.
  void WhenOpen(std::function<void(TEditForm&)> actions) {
    platform.modalAnswers.push_back([actions = std::move(actions)](QDialog& window) {
      auto* form = qobject_cast<TEditForm*>(&window);
      if (!form) {
        ADD_FAILURE() << "not the correcting window: " << window.windowTitle().toStdString();
        window.reject();
        return;
      }
      QApplication::setActiveWindow(form);
      actions(*form);
    });
  }
  // The window was opened, and was the last one opened.
  bool Opened() const {
    return platform.modalAnswers.empty() && !platform.modalWindows.empty() &&
           platform.modalWindows.back() == "Popraw łączność";
  }
  // Where the focus is once the main window is active again, as the window
  // manager makes it when the correcting window or a question closes.
  QWidget* FocusInMainWindow() {
    QApplication::processEvents();  // what the platform says of the closed window
    QApplication::setActiveWindow(program->Form1);
    return QApplication::focusWidget();
  }

  struct Shown {
    bool vhf;
    std::vector<std::string> lines;
    QStringList bands, modes;
    QStringList texts;  // date, time, call, reports and exchanges
  };
  // Two contacts logged, the second opened with Enter and closed with Escape.
  void ExpectTheWindowShows(const Shown& c) {
    StartLog(c.vhf);
    Contact("q2bbb", c.vhf ? "007 ab12cd" : "de");
    Contact("q3ccc", c.vhf ? "012ko02md" : "fgh");
    ASSERT_EQ(Log().Lines(), c.lines);
    SelectByKeys(1);
    WhenOpen([&](TEditForm& form) {
      EXPECT_EQ(form.windowTitle(), "Popraw łączność");
      EXPECT_EQ(Field<QLabel>(form, "LabelLine")->text(), FromAnsi(c.lines[1]));
      EXPECT_EQ(Entries(Field<QComboBox>(form, "ComboBox1")), c.bands);
      EXPECT_EQ(Field<QComboBox>(form, "ComboBox1")->currentIndex(), 0);
      EXPECT_EQ(Field<QComboBox>(form, "ComboBox1")->isEnabled(), !c.vhf);
      EXPECT_EQ(Entries(Field<QComboBox>(form, "ComboBox2")), c.modes);
      EXPECT_EQ(Field<QComboBox>(form, "ComboBox2")->currentIndex(), 0);
      QStringList texts;
      for (const char* name : {"Edit2", "Edit3", "Edit4", "Edit5", "Edit8", "Edit7", "Edit6"})
        texts << Field(form, name)->text();
      EXPECT_EQ(texts, c.texts);
      EXPECT_EQ(Focused(), Field(form, "Edit4"));
      EXPECT_EQ(Field(form, "Edit4")->selectedText(), "Q3CCC");
      Key(Focused(), Qt::Key_Escape);
    });
    Key(List(), Qt::Key_Return);
    EXPECT_TRUE(Opened());
    EXPECT_EQ(FocusInMainWindow(), Main("Edit4"));
    EXPECT_EQ(Log().Lines(), c.lines);
    EXPECT_TRUE(Boxes().empty());
  }

  template <typename T = QLineEdit>
  static T* Field(TEditForm& form, const char* name) {
    T* field = form.findChild<T*>(QString::fromLatin1(name));
    if (!field) ADD_FAILURE() << "no field " << name;
    return field;
  }
  // Selects the field's text and types over it, as the operator does.
  void Retype(TEditForm& form, const char* name, const QString& text) {
    QLineEdit* field = Field(form, name);
    FocusTo(field);
    field->selectAll();
    Type(field, text);
  }
  static QStringList Entries(QComboBox* list) {
    QStringList entries;
    for (int i = 0; i < list->count(); ++i) entries << list->itemText(i);
    return entries;
  }
  static void Choose(QComboBox* list, int entry) {
    list->showPopup();
    QAbstractItemView* view = list->view();
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(view->model()->index(entry, 0)).center());
  }
};

}  // namespace kestavola::testing

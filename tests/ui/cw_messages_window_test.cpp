// "Komunikaty CW" by real keys: editing, keeping, giving up and the defaults,
// and what the keys send after.
#include <QAccessible>
#include <QDir>
#include <QSettings>

#include "cw_fixture.h"
#include "ui/services/settings.h"

namespace kestavola::testing {
namespace {

class CwMessagesWindowTest : public CwTest {
 protected:
  QDialog* Window() { return program->Form1->findChild<QDialog*>("FormCwMessages"); }
  QLineEdit* Field(int key) { return Find<QLineEdit>(Window(), ("EditF" + std::to_string(key)).c_str()); }
  QCheckBox* Box(const char* name) { return Find<QCheckBox>(Window(), name); }
  // Opened with its button in the main window, as the operator does.
  void OpenWindow() {
    Click(Find<QPushButton>(program->Form1, "ButtonCwMessages"));
    ASSERT_TRUE(Window() && Window()->isVisible());
    ASSERT_TRUE(QTest::qWaitFor([this] { return QApplication::activeWindow() == Window(); }));
    ASSERT_EQ(QApplication::focusWidget(), Field(1));
  }
  QStringList Texts() {
    QStringList texts;
    for (int key = 1; key <= 8; ++key) texts << Field(key)->text();
    return texts;
  }
  static QStringList Defaults() {
    QStringList texts;
    for (std::string_view message : kDefaultCwMessages) texts << QString::fromLatin1(message);
    return texts;
  }
  void Key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(QApplication::focusWidget(), static_cast<Qt::Key>(key), modifiers);
  }
};

TEST_F(CwMessagesWindowTest, EditedByKeysKeptByOkAndSentByTheKeys) {
  FakeKeyer keyer;
  StartHfCwLog(keyer);
  Type(Main("Edit4"), "q2cwt");
  OpenWindow();
  EXPECT_EQ(Window()->windowTitle(), "Komunikaty CW");
  EXPECT_EQ(Texts(), Defaults());
  EXPECT_TRUE(Box("CheckBoxShortReport")->isChecked());
  EXPECT_FALSE(Box("CheckBoxShortNumber")->isChecked());
  // Every control of the window has a Polish name.
  for (QWidget* control : Window()->findChildren<QWidget*>()) {
    if (control->focusPolicy() == Qt::NoFocus) continue;
    EXPECT_FALSE(QAccessible::queryAccessibleInterface(control)->text(QAccessible::Name).isEmpty())
        << control->objectName().toStdString();
  }

  // F1 taken whole with Ctrl+A and typed anew; Tab to F2 selects it whole.
  Key(Qt::Key_A, Qt::ControlModifier);
  Type(QApplication::focusWidget(), "cq {moj} k");
  Key(Qt::Key_Tab);
  ASSERT_EQ(QApplication::focusWidget(), Field(2));
  Type(QApplication::focusWidget(), "{znak} {raport}{raport}");
  // Through F3-F8 to the short forms: the report's off, the number's on.
  for (int i = 0; i < 7; ++i) Key(Qt::Key_Tab);
  ASSERT_EQ(QApplication::focusWidget(), Box("CheckBoxShortReport"));
  Key(Qt::Key_Space);
  Key(Qt::Key_Tab);
  Key(Qt::Key_Space);
  Key(Qt::Key_Return);  // the window's default button: OK
  EXPECT_FALSE(Window()->isVisible());
  ASSERT_TRUE(QTest::qWaitFor([this] { return QApplication::activeWindow() != Window(); }));

  const CwMessageSettings kept = CwMessagesSetting();
  EXPECT_EQ(kept.messages[0], "CQ {MOJ} K");
  EXPECT_EQ(kept.messages[1], "{ZNAK} {RAPORT}{RAPORT}");
  EXPECT_EQ(kept.messages[2], "TU {MOJ}");
  EXPECT_FALSE(kept.shortForms.report);
  EXPECT_TRUE(kept.shortForms.exchange);

  FocusTo(Main("Edit4"));
  EXPECT_EQ(Sent(keyer, Qt::Key_F1, 3), Message("CQ Q1AAA K", 2));
  EXPECT_EQ(Sent(keyer, Qt::Key_F2, 3), Message("Q2CWT 599599", 3));
  EXPECT_EQ(Sent(keyer, Qt::Key_F7, 3), Message("599 ABC ABC", 4));

  // The next start shows and sends the same.
  Restart();
  OpenWindow();
  EXPECT_EQ(Field(2)->text(), "{ZNAK} {RAPORT}{RAPORT}");
  EXPECT_FALSE(Box("CheckBoxShortReport")->isChecked());
  EXPECT_TRUE(Box("CheckBoxShortNumber")->isChecked());
}

TEST_F(CwMessagesWindowTest, EscapeAndCancelKeepNothingDefaultsOnlyWithOk) {
  StartProgram();
  OpenWindow();
  Key(Qt::Key_A, Qt::ControlModifier);
  Type(QApplication::focusWidget(), "qrl?");
  Key(Qt::Key_Escape);
  EXPECT_FALSE(Window()->isVisible());
  EXPECT_EQ(CwMessagesSetting().messages[0], "CQ TEST {MOJ} {MOJ}");

  // Opened again it shows what is kept, not what was typed.
  OpenWindow();
  EXPECT_EQ(Texts(), Defaults());
  Key(Qt::Key_A, Qt::ControlModifier);
  Type(QApplication::focusWidget(), "qrl?");
  Key(Qt::Key_Return);
  ASSERT_EQ(CwMessagesSetting().messages[0], "QRL?");

  OpenWindow();
  EXPECT_EQ(Field(1)->text(), "QRL?");
  Click(Find<QPushButton>(Window(), "ButtonDefaults"));
  EXPECT_EQ(Texts(), Defaults());
  Click(Find<QPushButton>(Window(), "ButtonCancel"));
  EXPECT_FALSE(Window()->isVisible());
  EXPECT_EQ(CwMessagesSetting().messages[0], "QRL?");

  OpenWindow();
  Click(Find<QPushButton>(Window(), "ButtonDefaults"));
  Click(Find<QPushButton>(Window(), "ButtonOk"));
  EXPECT_EQ(CwMessagesSetting().messages[0], "CQ TEST {MOJ} {MOJ}");
  EXPECT_TRUE(Boxes().empty());
}

// A settings file that cannot be written: the operator is told which, and the
// window stays open with what was typed.
TEST_F(CwMessagesWindowTest, MessagesThatCannotBeKeptAreReported) {
  const QString file = OpenSettings()->fileName();
  QFile::remove(file);
  ASSERT_TRUE(QDir().mkpath(file));  // a folder where the file must go
  struct Cleanup {
    QString folder;
    ~Cleanup() { QDir(folder).removeRecursively(); }
  } cleanup{file};
  StartProgram();
  OpenWindow();
  Key(Qt::Key_A, Qt::ControlModifier);
  Type(QApplication::focusWidget(), "qrl?");
  Key(Qt::Key_Return);
  EXPECT_EQ(Boxes(), std::vector<AskedBox>{FailureBox(QStringLiteral("Nie można zapisać ustawień w pliku ") + file)});
  EXPECT_TRUE(Window()->isVisible());
  EXPECT_EQ(Field(1)->text(), "QRL?");
}

}  // namespace
}  // namespace kestavola::testing

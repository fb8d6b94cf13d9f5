// "Komunikaty CW" by real keys: editing, keeping, giving up and the defaults,
// and what the keys send after.
#include <unistd.h>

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

// Settings that stop taking choices during the run: every choice is used all
// the same, the first says once which file cannot be written and why, and the
// edited messages close their window and are sent.
struct UnwritableCase {
  const char* name;
  const char* cause;
  bool (*make)(const QString& file);
};

void PrintTo(const UnwritableCase& c, std::ostream* os) { *os << c.name; }

class UnwritableSettingsTest : public CwMessagesWindowTest, public ::testing::WithParamInterface<UnwritableCase> {};

TEST_P(UnwritableSettingsTest, ChoicesAreUsedAndTheOperatorIsToldOnce) {
  const UnwritableCase& c = GetParam();
  if (std::string_view(c.name) == "ReadOnlyFile" && ::geteuid() == 0)
    GTEST_SKIP() << "the superuser writes a read-only file";
  FakeKeyer keyer;
  StartHfCwLog(keyer);
  const QString file = Settings().FileName();
  struct Cleanup {
    QString file;
    ~Cleanup() {
      QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner);
      QDir(file).removeRecursively();
    }
  } cleanup{file};
  ASSERT_TRUE(c.make(file));

  for (int i = 0; i < 2; ++i) Press(Qt::Key_Up, Qt::ControlModifier);
  EXPECT_EQ(Status(), "CW 28 WPM");
  QCheckBox* hints = Find<QCheckBox>(program->Form1, "CheckBoxHints");
  Click(hints);
  Click(hints);
  const std::vector<AskedBox> told{FailureBox(QStringLiteral("Nie udało się zapisać ustawień:\n%1\n%2\nWybory działają "
                                                             "do końca tej pracy programu, ale nie zostaną zapamiętane.")
                                                  .arg(file, QString::fromUtf8(c.cause)))};
  EXPECT_EQ(Boxes(), told);

  OpenWindow();
  FocusTo(Field(8));
  Key(Qt::Key_A, Qt::ControlModifier);
  Type(QApplication::focusWidget(), "qrz?");
  Key(Qt::Key_Return);
  EXPECT_FALSE(Window()->isVisible());
  EXPECT_EQ(Boxes(), told);
  FocusTo(Main("Edit4"));
  EXPECT_EQ(Sent(keyer, Qt::Key_F8, 3), Message("QRZ?", 2, 28));
}

INSTANTIATE_TEST_SUITE_P(
    Causes, UnwritableSettingsTest,
    ::testing::Values(UnwritableCase{"FolderInItsPlace", "Pod tą nazwą jest folder",
                                     [](const QString& file) { return QFile::remove(file) && QDir().mkpath(file); }},
                      UnwritableCase{"ReadOnlyFile", "Brak uprawnień do zapisu",
                                     [](const QString& file) { return QFile::setPermissions(file, QFile::ReadOwner); }}),
    [](const auto& param) { return std::string(param.param.name); });

// A name the keyer does not know is named before the messages are kept, the
// cursor on it; what was kept before stays, and the message is kept once mended.
TEST_F(CwMessagesWindowTest, AnUnknownFieldIsNamedAndNothingIsKept) {
  StartProgram();
  OpenWindow();
  FocusTo(Field(5));
  Key(Qt::Key_A, Qt::ControlModifier);
  Type(QApplication::focusWidget(), "{znakk} 5nn");
  Key(Qt::Key_Return);
  EXPECT_EQ(Boxes(), std::vector<AskedBox>{ErrorBox(
                         "F5: nieznane pole {ZNAKK}.\nZnane pola: {MOJ}, {ZNAK}, {RAPORT}, {NUMER}, {OSTATNI}.")});
  EXPECT_TRUE(Window()->isVisible());
  EXPECT_EQ(QApplication::focusWidget(), Field(5));
  EXPECT_EQ(Field(5)->selectedText(), "{ZNAKK}");
  EXPECT_EQ(CwMessagesSetting().messages[4], "{ZNAK}");

  Type(QApplication::focusWidget(), "{znak}");
  Key(Qt::Key_Return);
  EXPECT_FALSE(Window()->isVisible());
  EXPECT_EQ(CwMessagesSetting().messages[4], "{ZNAK} 5NN");
  EXPECT_EQ(Boxes().size(), 1u);
}

}  // namespace
}  // namespace kestavola::testing

// Every field takes only what a log file can hold: Windows-1250 characters and
// no control characters (a pasted Ctrl+Z would end the file for the loader, a
// line break would split a header line). Refused input changes nothing and
// beeps once.
#include <QClipboard>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QPlainTextEdit>

#include "ui/adif_window.h"
#include "ui/log_files.h"
#include "ui/qt_platform.h"
#include "ui/header_window.h"
#include "ui/main_window.h"
#include "window_test.h"

namespace kestavola::testing {
namespace {

class InputRuleTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    StartProgram();
  }
  void Paste(QWidget* field, const QString& text) {
    QApplication::clipboard()->setText(text);
    QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
  }
  // The context menu's paste: no key, so no field's own key filter stands in the way.
  void MenuPaste(QLineEdit* field, const QString& text) {
    QApplication::clipboard()->setText(text);
    field->paste();
  }
  std::vector<QLineEdit*> EveryLineEdit() {
    std::vector<QLineEdit*> fields;
    for (QWidget* window : {static_cast<QWidget*>(program->Form1), static_cast<QWidget*>(program->Form2),
                            static_cast<QWidget*>(program->Form3)})
      for (QLineEdit* edit : window->findChildren<QLineEdit*>())
        if (!edit->objectName().isEmpty()) fields.push_back(edit);  // not a list's own editor
    return fields;
  }
};

TEST_F(InputRuleTest, EveryFieldRefusesWhatTheFilesCannotHold) {
  const std::vector<QLineEdit*> fields = EveryLineEdit();
  ASSERT_EQ(fields.size(), 8u + 9u + 2u);
  for (QLineEdit* field : fields) {
    SCOPED_TRACE(field->window()->objectName().toStdString() + "." + field->objectName().toStdString());
    field->window()->show();
    field->setEnabled(true);
    field->setMaxLength(32767);
    field->clear();
    FocusTo(field);
    platform.beeps = 0;
    MenuPaste(field, "ж");
    MenuPaste(field, "1\x1a" "2");
    MenuPaste(field, "1\r2");
    EXPECT_EQ(field->text(), "");
    EXPECT_EQ(platform.beeps, 3);
    MenuPaste(field, "1ż€");
    EXPECT_EQ(field->text().toLower(), "1ż€");
    EXPECT_EQ(platform.beeps, 3);
  }
}

TEST_F(InputRuleTest, RemarksTakeLineBreaksButNoOtherControlCharacters) {
  program->Form2->show();
  auto* memo = Find<QPlainTextEdit>(program->Form2, "Memo1");
  FocusTo(memo);
  Type(memo, "73 ");
  Paste(memo, "Łódź\nGdańsk");
  Paste(memo, "x\x1ay");
  Type(memo, "ж");
  EXPECT_EQ(memo->toPlainText(), "73 Łódź\nGdańsk");
  EXPECT_EQ(platform.beeps, 2);

  QTest::keyClick(memo, Qt::Key_Tab);
  EXPECT_NE(QApplication::focusWidget(), memo) << "Tab leaves the remarks";
  EXPECT_EQ(memo->toPlainText(), "73 Łódź\nGdańsk");
}

TEST_F(InputRuleTest, RemarksRefuseComposedCharactersTheFilesCannotHold) {
  program->Form2->show();
  auto* memo = Find<QPlainTextEdit>(program->Form2, "Memo1");
  FocusTo(memo);
  for (const QString& composed : {QString("ó"), QString("ж"), QString("è")}) {
    QInputMethodEvent event;
    event.setCommitString(composed);
    QApplication::sendEvent(memo, &event);
  }
  EXPECT_EQ(memo->toPlainText(), "ó");
  EXPECT_EQ(platform.beeps, 2);
}

TEST_F(InputRuleTest, AFileValueWithATabStillLeavesTheFieldUnderTheRule) {
  LoadCabrilloLog(*program, "CALLSIGN: Q1\tAAA\r\nCATEGORY: Grupa I\r\nNAME    : Jan\tKowalski\r\n");
  auto* name = Find<QLineEdit>(program->Form2, "Edit2");
  EXPECT_EQ(name->text(), "Jan Kowalski");
  EXPECT_EQ(Find<QLineEdit>(program->Form1, "Edit1")->text(), "Q1 AAA");
  program->Form2->show();
  FocusTo(name);
  name->end(false);
  platform.beeps = 0;
  Type(name, "ж");
  EXPECT_EQ(name->text(), "Jan Kowalski");
  EXPECT_EQ(platform.beeps, 1);
}

TEST(FileDialogFilters, EveryFileMeansEveryName) {
  EXPECT_EQ(NameFilters("Pliki Cabrillo|*.cbr|Wszystkie pliki|*.*"),
            (QStringList{"Pliki Cabrillo (*.cbr)", "Wszystkie pliki (*)"}));
}

}  // namespace
}  // namespace kestavola::testing

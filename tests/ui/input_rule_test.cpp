// Every field takes only what a log file can hold: Windows-1250 characters and
// no control characters (a pasted Ctrl+Z would end the file for the loader, a
// line break would split a header line). Refused input changes nothing and
// beeps once.
#include <QClipboard>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>

#include "ui/windows/adif_window.h"
#include "ui/app/log_loader.h"
#include "ui/platform/qt_platform.h"
#include "ui/windows/header_window.h"
#include "ui/windows/main_window/main_window.h"
#include "window_test.h"

namespace kestavola::testing {
namespace {

// Clipboard data whose owner answers one request and is gone, as a program
// that serves the clipboard once (xclip -loops 1) leaves it.
class OnceMimeData : public QMimeData {
 public:
  explicit OnceMimeData(const QString& text) : text_(text) {}
  bool hasFormat(const QString& type) const override { return type == "text/plain"; }
  QStringList formats() const override { return {"text/plain"}; }

 protected:
  QVariant retrieveData(const QString& type, QMetaType) const override {
    if (answered_ || !type.startsWith("text/plain")) return {};
    answered_ = true;
    return text_;
  }

 private:
  QString text_;
  mutable bool answered_ = false;
};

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
  // Ctrl+V as the window system delivers it: with its control character as
  // the key's text, which a field's key filter sees.
  void CtrlV(QWidget* field) {
    QTest::sendKeyEvent(QTest::Press, field, Qt::Key_V, QString(QChar(0x16)), Qt::ControlModifier);
    QTest::sendKeyEvent(QTest::Release, field, Qt::Key_V, QString(QChar(0x16)), Qt::ControlModifier);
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
    // The claimed score takes digits only.
    const QString storable = field == program->Form2->findChild<QLineEdit*>("Edit7") ? "12" : "1ż€";
    MenuPaste(field, storable);
    EXPECT_EQ(field->text().toLower(), storable);
    EXPECT_EQ(platform.beeps, 3);
  }
}

TEST_F(InputRuleTest, APasteTakesTheClipboardsAnswerOnceInEveryField) {
  const std::vector<QLineEdit*> edits = EveryLineEdit();
  std::vector<QWidget*> fields(edits.begin(), edits.end());
  fields.push_back(Find<QPlainTextEdit>(program->Form2, "Memo1"));
  for (QWidget* field : fields) {
    SCOPED_TRACE(field->window()->objectName().toStdString() + "." + field->objectName().toStdString());
    field->window()->show();
    field->setEnabled(true);
    auto* edit = qobject_cast<QLineEdit*>(field);
    auto* memo = qobject_cast<QPlainTextEdit*>(field);
    const QString before = edit ? edit->text() : memo->toPlainText();
    if (edit) {
      edit->setMaxLength(32767);
      edit->clear();
    }
    FocusTo(field);
    QApplication::clipboard()->setMimeData(new OnceMimeData("12"));
    CtrlV(field);
    EXPECT_EQ(edit ? edit->text() : memo->toPlainText(), "12");
    if (edit) edit->setText(before);
  }
  EXPECT_EQ(platform.beeps, 0);
}

TEST_F(InputRuleTest, TheClaimedScoreTakesAPasteOfDigitsOnly) {
  program->Form2->show();
  auto* score = Find<QLineEdit>(program->Form2, "Edit7");
  FocusTo(score);
  score->selectAll();
  QApplication::clipboard()->setText("120");
  CtrlV(score);
  EXPECT_EQ(score->text(), "120");
  QApplication::clipboard()->setText("5 pkt");
  CtrlV(score);
  MenuPaste(score, "7a");
  EXPECT_EQ(score->text(), "120") << "a paste with anything but digits is dropped whole";
  MenuPaste(score, "3");
  EXPECT_EQ(score->text(), "1203");

  // A value a load put there does not stop the operator from editing it.
  LoadCabrilloLog(*program, "CATEGORY: Grupa I\r\nCLAIMED-SCORE: ok. 300\r\n");
  EXPECT_EQ(score->text(), "ok. 300");
  FocusTo(score);
  score->end(false);
  QApplication::clipboard()->setText("5");
  CtrlV(score);
  EXPECT_EQ(score->text(), "ok. 3005");
  QTest::keyClick(score, Qt::Key_Home);
  QTest::keyClick(score, Qt::Key_Delete);
  EXPECT_EQ(score->text(), "k. 3005");
  EXPECT_EQ(platform.beeps, 0);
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

// Every caption shows whole, with room between its text and the edges it
// stands within: the windows are laid out in fixed pixels, so a caption that
// is a few pixels too long is cut or runs into a frame.
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>

#include "ui/windows/adif_window.h"
#include "ui/windows/header_window.h"
#include "ui/windows/main_window/main_window.h"
#include "window_test.h"

namespace kestavola::testing {
namespace {

// Room left free on each side of a caption.
constexpr int kRoom = 3;
// Between the caption and each edge of a button that a layout sizes.
constexpr int kLaidOutRoom = 12;

class CaptionTest : public UiTest {
 protected:
  std::vector<QWidget*> Windows() { return {program->Form1, program->Form2, program->Form3}; }
  static std::string Name(const QWidget* control) {
    return control->window()->objectName().toStdString() + "." + control->objectName().toStdString();
  }
  static int TextWidth(const QWidget* control, const QString& text) {
    return control->fontMetrics().horizontalAdvance(text);
  }
};

TEST_F(CaptionTest, ButtonCaptionsKeepClearOfTheButtonsEdges) {
  for (QWidget* window : Windows())
    for (QPushButton* button : window->findChildren<QPushButton*>()) {
      QStyleOptionButton option;
      option.initFrom(button);
      option.text = button->text();
      const QRect contents = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
      EXPECT_LE(TextWidth(button, button->text()) + 2 * kRoom, contents.width())
          << Name(button) << " \"" << button->text().toStdString() << "\"";
    }
}

// The check window's buttons stand in a layout, which would give them their
// caption's width and little more: they are as wide as the main window's
// file buttons, so a caption has the room those captions have.
TEST_F(CaptionTest, TheLogCheckWindowsButtonsGiveTheirCaptionsRoom) {
  StartProgram();
  ConfirmHeader();
  Contact("q2bbb", "");  // no received exchange: a finding, so the window opens at the save
  bool opened = false;
  platform.modalAnswers.push_back([&](QDialog& window) {
    opened = true;
    for (const char* name : {"ButtonSave", "ButtonBack"}) {
      auto* button = Find<QPushButton>(&window, name);
      const int room = (button->width() - TextWidth(button, button->text())) / 2;
      EXPECT_GE(room, kLaidOutRoom) << name << " \"" << button->text().toStdString() << "\"";
      EXPECT_GE(button->height(), 25) << name;
    }
    Click(Find<QPushButton>(&window, "ButtonBack"));
  });
  Click(Find<QPushButton>(program->Form1, "Button2"));
  EXPECT_TRUE(opened);
}

TEST_F(CaptionTest, LabelsShowTheirWholeTextInsideWhatHoldsThem) {
  for (QWidget* window : Windows())
    for (QLabel* label : window->findChildren<QLabel*>()) {
      if (label->objectName().isEmpty()) continue;
      const int right = label->x() + TextWidth(label, label->text());
      EXPECT_LE(right, label->geometry().right() + 1) << Name(label) << " is cut";
      EXPECT_LE(right + kRoom, label->parentWidget()->width()) << Name(label) << " touches its frame";
    }
}

TEST_F(CaptionTest, TheClosedCategoryListShowsEveryEntryWhole) {
  auto* list = Find<QComboBox>(program->Form2, "ComboBox1");
  for (int i = 0; i < list->count(); ++i) {
    list->setCurrentIndex(i);
    QStyleOptionComboBox option;
    option.initFrom(list);
    option.currentText = list->currentText();
    option.editable = list->isEditable();
    const QRect field =
        list->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, list);
    EXPECT_LE(TextWidth(list, list->currentText()) + kRoom, field.width()) << list->currentText().toStdString();
  }
}

}  // namespace
}  // namespace kestavola::testing

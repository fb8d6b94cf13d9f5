// The kinds of message box on the real desktop: each shows its caption, icon
// and buttons, and Escape or Enter gives the answer the windows rely on. The
// scripted platform of the window tests names the boxes by the same kinds.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include "ui/platform/qt_platform.h"

namespace kestavola::testing {
namespace {

struct KindCase {
  MsgKind kind;
  const char* title;
  QMessageBox::Icon icon;
  QMessageBox::StandardButtons buttons;
  Qt::Key key;  // pressed in the box
  MsgResult answer;
};

struct Shown {
  QString title;
  QString text;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  QMessageBox::StandardButtons buttons;
};

TEST(MessageBoxTest, EachKindHasItsCaptionIconButtonsAndSafeAnswer) {
  const KindCase cases[] = {
      {MsgKind::Error, "Błąd", QMessageBox::Critical, QMessageBox::Ok, Qt::Key_Return, MsgResult::Ok},
      {MsgKind::Failure, "Kestavola", QMessageBox::Critical, QMessageBox::Ok, Qt::Key_Escape, MsgResult::Ok},
      {MsgKind::Overwrite, "Ostrzeżenie", QMessageBox::Warning, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel,
       Qt::Key_Escape, MsgResult::Cancel},
      {MsgKind::Question, "Uwaga", QMessageBox::Question, QMessageBox::Yes | QMessageBox::No, Qt::Key_Escape,
       MsgResult::No},
      // Enter on a Yes that cannot be taken back answers No.
      {MsgKind::CautiousQuestion, "Uwaga", QMessageBox::Question, QMessageBox::Yes | QMessageBox::No,
       Qt::Key_Return, MsgResult::No},
      {MsgKind::Information, "Informacja", QMessageBox::Information, QMessageBox::Ok, Qt::Key_Return,
       MsgResult::Ok},
      {MsgKind::Notice, "Uwaga", QMessageBox::Warning, QMessageBox::Ok, Qt::Key_Return, MsgResult::Ok},
  };
  QtPlatform platform;
  for (const KindCase& c : cases) {
    SCOPED_TRACE(c.title);
    Shown shown;
    QTimer::singleShot(0, [&] {
      // Called from the box's own event loop, so the box is up.
      QMessageBox* box = nullptr;
      for (QWidget* window : QApplication::topLevelWidgets())
        if (auto* shownBox = qobject_cast<QMessageBox*>(window); shownBox && shownBox->isVisible()) box = shownBox;
      if (!box) return ADD_FAILURE() << "no message box";
      shown = {box->windowTitle(), box->text(), box->icon(), box->standardButtons()};
      QTest::keyClick(box, c.key);
    });
    EXPECT_EQ(platform.ShowBox(nullptr, c.kind, QStringLiteral("Treść")), c.answer);
    EXPECT_EQ(shown.title.toStdString(), c.title);
    EXPECT_EQ(shown.text.toStdString(), "Treść");
    EXPECT_EQ(shown.icon, c.icon);
    EXPECT_EQ(shown.buttons, c.buttons);
  }
}

}  // namespace
}  // namespace kestavola::testing

// A whole contest start as the operator does it, with the keyboard only: own
// call, the header, the category, "OK", then three contacts; the log lines are
// compared with lines laid out by hand, column by column.
#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include "ui/windows/header_window.h"
#include "ui/windows/main_window/main_window.h"
#include "window_test.h"

namespace kestavola::testing {
namespace {

std::string Blanks(int n) { return std::string(static_cast<std::size_t>(n), ' '); }

class ContestFlowTest : public UiTest {
 protected:
  QLineEdit* Main(const char* name) { return Find<QLineEdit>(program->Form1, name); }
  QLineEdit* Header(const char* name) { return Find<QLineEdit>(program->Form2, name); }
  void Key(Qt::Key key) { QTest::keyClick(QApplication::focusWidget(), key); }
  void TypeHere(const QString& text) { Type(QApplication::focusWidget(), text); }

  // Own call, leave the field, fill the header in its tab order, choose the
  // category from the drop-down list, "OK".
  void StartLog(int categoryEntry, const QString& sentExchangeField, const QString& sentExchange) {
    StartProgram();
    FocusTo(Main("Edit1"));
    TypeHere("q1aaa");
    Key(Qt::Key_Tab);
    ASSERT_TRUE(program->Form2->isVisible());
    ASSERT_EQ(Header("Edit1")->text(), "Q1AAA");

    auto* categories = Find<QComboBox>(program->Form2, "ComboBox1");
    categories->showPopup();
    QAbstractItemView* view = categories->view();
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {},
                      view->visualRect(view->model()->index(categoryEntry, 0)).center());

    FocusTo(Header(sentExchangeField.toLatin1().constData()));
    TypeHere(sentExchange);
    FocusTo(Header("Edit2"));
    TypeHere("Jan Kowalski");
    FocusTo(Header("Edit4"));
    TypeHere("ul. Morska 1");
    Click(Find<QPushButton>(program->Form2, "Button3"));
    ASSERT_TRUE(QTest::qWaitForWindowActive(program->Form1));
    ASSERT_TRUE(Boxes().empty());
    ASSERT_TRUE(program->state.HeaderDone);
    ASSERT_EQ(QApplication::focusWidget(), Main("Edit4"));
  }

  // Each contact starts where the last one left the focus: in the call field.
  void NextContact(const QString& call, const QString& exchange) {
    ASSERT_EQ(QApplication::focusWidget(), Main("Edit4"));
    Contact(call, exchange);
  }
};

TEST_F(ContestFlowTest, HfLog) {
  StartLog(1, "Edit9", "abc");  // Grupa II - pozostałe stacje
  NextContact("q2bbb", "de");
  NextContact("sp9xyz/p", "kos/12");
  NextContact("q3ccc", "g d");

  const std::string head = "QSO:  3500 PH 2024-03-05 0400 Q1AAA" + Blanks(9) + "59  " + "  ABC" + " ";
  const std::vector<std::string> expected = {
      head + "Q2BBB" + Blanks(9) + "59  " + "   DE" + " ",
      head + "SP9XYZ/P" + Blanks(6) + "59  " + "OS/12" + " ",
      head + "Q3CCC" + Blanks(9) + "59  " + "   GD" + " ",
  };
  EXPECT_EQ(program->log.Lines(), expected);
  for (const std::string& line : expected) EXPECT_EQ(line.size(), 78u);
  EXPECT_EQ(program->state.Category, "Grupa II");
  EXPECT_TRUE(program->state.LogUnsaved);
  EXPECT_TRUE(Boxes().empty());
}

TEST_F(ContestFlowTest, VhfLog) {
  StartLog(3, "Edit10", "ko01ab");  // Grupa IV - stacje UKF
  NextContact("q2bbb", "001 ko02md");
  NextContact("q3ccc", "12jo94");
  NextContact("q4ddd", "7");

  const std::string head = "QSO:144000 PH 2024-03-05 1700 Q1AAA" + Blanks(9) + "59  ";
  const std::vector<std::string> expected = {
      head + "    1" + " " + "Q2BBB" + Blanks(9) + "59  " + "001KO02MD" + " ",
      head + "    2" + " " + "Q3CCC" + Blanks(9) + "59  " + "   12JO94" + " ",
      head + "    3" + " " + "Q4DDD" + Blanks(9) + "59  " + "        7" + " ",
  };
  EXPECT_EQ(program->log.Lines(), expected);
  for (const std::string& line : expected) EXPECT_EQ(line.size(), 82u);
  EXPECT_EQ(Main("Edit8")->text(), "4");
  EXPECT_EQ(program->state.Category, "Grupa IV");
  EXPECT_TRUE(Boxes().empty());
}

}  // namespace
}  // namespace kestavola::testing

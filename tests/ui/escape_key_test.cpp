// Escape in the call or the received exchange starts the contact over.
#include <QLabel>
#include <QListView>

#include "log_files_fixture.h"
#include "ui/widgets/up_down.h"

namespace kestavola::testing {
namespace {

class EscapeKeyTest : public LogFilesTest {
 protected:
  QLineEdit* Call() { return Main("Edit4"); }
  QLineEdit* Exchange() { return Main("Edit6"); }
  // isVisibleTo keeps the check independent of whether the main window is on screen.
  bool MarkerShown() { return Find<QLabel>(program->Form1, "LabelDupe")->isVisibleTo(program->Form1); }
  // A call sign, Enter, and the start of an exchange.
  void TypeCallAndExchange() {
    FocusTo(Call());
    Type(Call(), "q2bbb");
    QTest::keyClick(Call(), Qt::Key_Return);
    Type(Exchange(), "fg");
  }
  // Everything of the window that Escape must leave as it is.
  QStringList Rest() {
    // A snapshot of the other edits, both combo indices, the UpDown position, the list row, the
    // log count and the unsaved flag; comparing it before and after Escape catches any other
    // effect.
    QStringList rest;
    for (const char* name : {"Edit1", "Edit2", "Edit3", "Edit5", "Edit7", "Edit8"}) rest << Main(name)->text();
    for (const char* name : {"ComboBox1", "ComboBox2"}) rest << QString::number(MainList(name)->currentIndex());
    rest << QString::number(Find<UpDown>(program->Form1, "UpDown1")->Position())
         << QString::number(Find<QListView>(program->Form1, "ListBox1")->currentIndex().row())
         << QString::number(Log().Count()) << QString::number(program->state.LogUnsaved);
    return rest;
  }
};

TEST_F(EscapeKeyTest, InTheCallOrTheExchangeEmptiesBothAndGoesBackToTheCall) {
  StartProgram();
  ConfirmThroughHeader(2, "Q1AAA", {});
  FocusTo(Call());
  Type(Call(), "q2bbb");
  QTest::keyClick(Call(), Qt::Key_Return);
  Type(Exchange(), "de");
  // Logging Q2BBB first makes the retyped call a repeat, so the marker shows and Escape must hide
  // it.
  QTest::keyClick(Exchange(), Qt::Key_Return);
  ASSERT_EQ(Log().Count(), 1u);

  // The exchange goes first; each round retypes the call and exchange, so both fields start from
  // the same state.
  for (const char* field : {"Edit6", "Edit4"}) {
    TypeCallAndExchange();
    ASSERT_TRUE(MarkerShown()) << "the call was logged before";
    FocusTo(Main(field));
    // Taken after the focus moves, so the focus change is not counted as Escape's effect.
    const QStringList rest = Rest();
    QTest::keyClick(Main(field), Qt::Key_Escape);
    EXPECT_EQ(Call()->text(), "") << field;
    EXPECT_EQ(Exchange()->text(), "") << field;
    EXPECT_FALSE(MarkerShown()) << field;
    EXPECT_EQ(QApplication::focusWidget(), Call()) << field;
    EXPECT_EQ(Rest(), rest) << field;
  }
  EXPECT_TRUE(Boxes().empty());
  // Escape must neither ask anything nor beep.
  EXPECT_EQ(platform.beeps, 0);
}

TEST_F(EscapeKeyTest, ElsewhereLeavesTheContactAsTyped) {
  StartProgram();
  ConfirmThroughHeader(0, "Q1AAA", {});
  TypeCallAndExchange();
  for (const char* field : {"Edit3", "Edit5", "Edit7", "Edit2"}) {
    FocusTo(Main(field));
    QTest::keyClick(Main(field), Qt::Key_Escape);
    // The lowercase input is expected back in capitals, unchanged by Escape.
    EXPECT_EQ(Call()->text(), "Q2BBB") << field;
    EXPECT_EQ(Exchange()->text(), "FG") << field;
    EXPECT_EQ(QApplication::focusWidget(), Main(field)) << field;
  }
}

}  // namespace
}  // namespace kestavola::testing

// "Klucz CW" by real keys against a receiver of the test's own: the exact
// datagrams of each key, each field, the short forms, the speed and the stop,
// and the places where no key sends anything.
#include <QListView>

#include "cw_fixture.h"
#include "ui/services/settings.h"

namespace kestavola::testing {
namespace {

using Datagrams = std::vector<std::string>;

TEST_F(CwTest, EachKeySendsItsMessageWhereverTheFocusIsInTheMainWindow) {
  FakeKeyer keyer;
  StartHfCwLog(keyer);
  Type(Main("Edit4"), "q2cwt");
  struct Case {
    int key;
    const char* text;
  };
  const std::vector<Case> cases = {
      {Qt::Key_F1, "CQ TEST Q1AAA Q1AAA"}, {Qt::Key_F2, "Q2CWT 5NN ABC"}, {Qt::Key_F3, "TU Q1AAA"},
      {Qt::Key_F4, "Q1AAA"},               {Qt::Key_F5, "Q2CWT"},         {Qt::Key_F6, "TU 5NN ABC"},
      {Qt::Key_F7, "5NN ABC ABC"},         {Qt::Key_F8, "AGN?"},
  };
  int tag = 2;
  for (const char* field : {"Edit4", "Edit6", "Edit7"}) {
    FocusTo(Main(field));
    for (const Case& c : cases) {
      EXPECT_EQ(Sent(keyer, c.key, 3), Message(c.text, tag++)) << field << " F" << c.key - Qt::Key_F1 + 1;
      ASSERT_TRUE(WaitForStatus("CW 24 WPM"));
    }
  }
  // The list and the buttons hand the keys on just the same.
  FocusTo(Find<QListView>(program->Form1, "ListBox1"));
  EXPECT_EQ(Sent(keyer, Qt::Key_F4, 3), Message("Q1AAA", tag++));
  FocusTo(Find<QPushButton>(program->Form1, "Button4"));
  EXPECT_EQ(Sent(keyer, Qt::Key_F5, 3), Message("Q2CWT", tag++));
  // The keys typed nothing and changed nothing.
  EXPECT_EQ(Main("Edit4")->text(), "Q2CWT");
  EXPECT_EQ(Main("Edit6")->text(), "");
  EXPECT_EQ(Main("Edit7")->text(), "599");
  EXPECT_EQ(Log().Count(), 0u);
  EXPECT_TRUE(Boxes().empty());
}

// Each field as it stands at the moment of the key, on HF and VHF, with and
// without the short forms.
TEST_F(CwTest, FieldsAreTakenAtTheMomentOfTheKey) {
  struct Case {
    const char* message;
    CwShortForms shortForms;
    const char* text;
  };
  const auto check = [this](FakeKeyer& keyer, int& tag, const std::vector<Case>& cases, const char* when) {
    for (const Case& c : cases) {
      CwMessageSettings messages = DefaultCwMessages();
      messages.messages[0] = c.message;
      messages.shortForms = c.shortForms;
      SaveCwMessagesSetting(messages);
      FocusTo(Main("Edit4"));
      EXPECT_EQ(Sent(keyer, Qt::Key_F1, 3), Message(c.text, tag++)) << when << ": " << c.message;
    }
  };
  const CwShortForms none{.report = false, .exchange = false};
  const CwShortForms both{.report = true, .exchange = true};

  FakeKeyer hf;
  StartHfCwLog(hf);
  int tag = 2;
  FocusTo(Main("Edit4"));
  Type(Main("Edit4"), "q2cwt/p");
  Main("Edit5")->selectAll();
  Type(Main("Edit5"), "579");
  check(hf, tag,
        {{"{MOJ}", none, "Q1AAA"},
         {"{ZNAK}", none, "Q2CWT/P"},
         {"{RAPORT}", none, "579"},
         {"{RAPORT}", {.report = true, .exchange = false}, "57N"},
         {"{NUMER}", both, "ABC"},  // the header's region code
         {"{ZNAK} {RAPORT} {NUMER}", both, "Q2CWT/P 57N ABC"}},
        "HF before the contact");
  // The call of the contact just logged, once the field is empty.
  QTest::keyClick(Main("Edit4"), Qt::Key_Return);
  Type(Main("Edit6"), "xyz");
  QTest::keyClick(Main("Edit6"), Qt::Key_Return);
  ASSERT_EQ(Log().Count(), 1u);
  check(hf, tag, {{"{OSTATNI} TU", none, "Q2CWT/P TU"}}, "HF after the contact");

  FakeKeyer vhf;
  StartWithKeyerAt(vhf.Address());
  ConfirmHeader(HeaderEntry{.category = "Grupa IV", .call = "Q1VHF", .locator = "KO02MD"});
  ToCw();
  ASSERT_TRUE(vhf.WaitFor(3));
  ASSERT_TRUE(WaitForStatus("CW 24 WPM"));
  tag = 2;
  Main("Edit8")->setText("9");
  check(vhf, tag, {{"{NUMER}", none, "9"}, {"{NUMER}", both, "N"}, {"{MOJ} {RAPORT}", both, "Q1VHF 5NN"}},
        "VHF");
  Contact("q3abc", "001ko02");
  ASSERT_EQ(Main("Edit8")->text(), "10");  // the number the next contact carries
  check(vhf, tag, {{"{NUMER}", none, "10"}, {"{NUMER}", both, "1T"}, {"{OSTATNI}", both, "Q3ABC"}},
        "VHF after the contact");
}

// A message that comes out empty (no contact logged yet) sends nothing at all.
TEST_F(CwTest, AnEmptyMessageSendsNothing) {
  FakeKeyer keyer;
  StartHfCwLog(keyer);
  CwMessageSettings messages = DefaultCwMessages();
  messages.messages[7] = "{OSTATNI}";
  SaveCwMessagesSetting(messages);
  Press(Qt::Key_F8);
  EXPECT_EQ(Sent(keyer, Qt::Key_F4, 3), Message("Q1AAA", 2));
}

// A message with a field that is empty now would go out with a hole in it
// (a report with no call before it): nothing is sent, and the status line
// names the empty field until the next message.
TEST_F(CwTest, AMessageWithAnEmptyFieldIsNotSentAndTheStatusLineSaysWhy) {
  FakeKeyer keyer;
  StartHfCwLog(keyer);
  CwMessageSettings messages = DefaultCwMessages();
  messages.messages[7] = "{OSTATNI} {ZNAK}.";
  SaveCwMessagesSetting(messages);
  FocusTo(Main("Edit4"));
  struct Case {
    int key;
    const char* status;
  };
  for (const Case& c : {Case{Qt::Key_F2, "CW 24 WPM – F2 nie nadany: puste pole {ZNAK}"},
                        Case{Qt::Key_F5, "CW 24 WPM – F5 nie nadany: puste pole {ZNAK}"},
                        Case{Qt::Key_F8, "CW 24 WPM – F8 nie nadany: puste pola {OSTATNI}, {ZNAK}"}}) {
    Press(c.key);
    EXPECT_EQ(StatusLine()->toolTip(), c.status);
    EXPECT_TRUE(StatusLine()->isVisible());
  }
  Type(Main("Edit4"), "q2cwt");
  EXPECT_EQ(Sent(keyer, Qt::Key_F5, 3), Message("Q2CWT", 2)) << "nothing went out before";
  ASSERT_TRUE(WaitForStatus("CW 24 WPM"));
}

// cwdaemon keys 256 characters of a datagram: a longer message goes in
// pieces it takes whole, in order, and the status line shows all of it.
TEST_F(CwTest, ALongMessageGoesInPiecesAndIsShownWhole) {
  FakeKeyer keyer;
  StartHfCwLog(keyer);
  CwMessageSettings messages = DefaultCwMessages();
  messages.messages[0].clear();
  std::string keyed;
  for (int i = 0; i < 25; ++i) {
    messages.messages[0] += "CQ TEST {MOJ} ";
    keyed += "CQ TEST Q1AAA ";  // 350 characters: cut after the blank at 254
  }
  SaveCwMessagesSetting(messages);
  keyer.answering = false;
  FocusTo(Main("Edit4"));
  EXPECT_EQ(Sent(keyer, Qt::Key_F1, 4),
            (Datagrams{"\x1b" "224", keyed.substr(0, 255), keyed.substr(255), "\x1b" "hkv2"}));
  EXPECT_EQ(StatusLine()->toolTip(), "CW 24 WPM, nadaję: " + QString::fromStdString(keyed));
}

TEST_F(CwTest, CtrlUpAndDownSetTheSpeedAtOnceShowItAndKeepIt) {
  FakeKeyer keyer;
  StartHfCwLog(keyer);
  EXPECT_EQ(Sent(keyer, Qt::Key_Up, 1, Qt::ControlModifier), Datagrams{"\x1b" "226"});
  EXPECT_EQ(Status(), "CW 26 WPM");
  for (const char* speed : {"\x1b" "224", "\x1b" "222", "\x1b" "220"})
    EXPECT_EQ(Sent(keyer, Qt::Key_Down, 1, Qt::ControlModifier), Datagrams{speed});
  EXPECT_EQ(Status(), "CW 20 WPM");
  EXPECT_EQ(Sent(keyer, Qt::Key_F4, 3), Message("Q1AAA", 2, 20));

  Restart();
  EXPECT_TRUE(CwBox()->isChecked());
  EXPECT_EQ(Status(), "CW 20 WPM");
}

// Escape stops what is being sent, and only that; with nothing being sent it
// does what it did before: starts the contact over, or leaves the list.
TEST_F(CwTest, EscapeStopsTheSendingFirstAndThenKeepsItsMeaning) {
  FakeKeyer keyer;
  StartHfCwLog(keyer);
  keyer.answering = false;
  Contact("q3log", "aa");
  ASSERT_EQ(Log().Count(), 1u);
  int tag = 2;
  for (const char* field : {"Edit4", "Edit6"}) {
    FocusTo(Main("Edit4"));
    Type(Main("Edit4"), "q2cwt");
    FocusTo(Main("Edit6"));
    Type(Main("Edit6"), "bb");
    FocusTo(Main(field));
    ASSERT_EQ(Sent(keyer, Qt::Key_F2, 3), Message("Q2CWT 5NN ABC", tag++));
    EXPECT_EQ(Status(), "CW 24 WPM, nadaję: Q2CWT 5NN ABC");
    EXPECT_EQ(Sent(keyer, Qt::Key_Escape, 1), Datagrams{"\x1b" "4"}) << field;
    EXPECT_EQ(Status(), "CW 24 WPM") << field;
    EXPECT_EQ(Main("Edit4")->text(), "Q2CWT") << field;
    EXPECT_EQ(Main("Edit6")->text(), "BB") << field;
    EXPECT_EQ(QApplication::focusWidget(), Main(field));

    Press(Qt::Key_Escape);
    EXPECT_EQ(Main("Edit4")->text(), "") << field;
    EXPECT_EQ(Main("Edit6")->text(), "") << field;
    EXPECT_EQ(QApplication::focusWidget(), Main("Edit4")) << field;
  }

  auto* list = Find<QListView>(program->Form1, "ListBox1");
  FocusTo(list);
  ASSERT_EQ(Sent(keyer, Qt::Key_F1, 3), Message("CQ TEST Q1AAA Q1AAA", tag++));
  EXPECT_EQ(Sent(keyer, Qt::Key_Escape, 1), Datagrams{"\x1b" "4"});
  EXPECT_EQ(QApplication::focusWidget(), list);
  Press(Qt::Key_Escape);
  EXPECT_EQ(QApplication::focusWidget(), Main("Edit4"));

  EXPECT_EQ(Sent(keyer, Qt::Key_F4, 3), Message("Q1AAA", tag++));
  EXPECT_EQ(Sent(keyer, Qt::Key_Escape, 1), Datagrams{"\x1b" "4"});
  const std::size_t sent = keyer.datagrams.size();
  Press(Qt::Key_Escape);
  EXPECT_EQ(Sent(keyer, Qt::Key_Up, 1, Qt::ControlModifier), Datagrams{"\x1b" "226"});
  EXPECT_EQ(keyer.datagrams.size(), sent + 1) << "an Escape with nothing being sent sends nothing";

  // Unticking the box stops what is being sent, and clears the status line.
  ASSERT_EQ(Sent(keyer, Qt::Key_F4, 3), Message("Q1AAA", tag++, 26));
  const std::size_t before = keyer.datagrams.size();
  Click(CwBox());
  ASSERT_TRUE(keyer.WaitFor(before + 1));
  EXPECT_EQ(keyer.From(before), Datagrams{"\x1b" "4"});
  EXPECT_EQ(Status(), "");
}

// None of the keyer's keys sends anything in SSB or FM, with the box
// unticked, or while another window has the focus; and there they keep the
// meaning they had. Each round ends with a key that does send, so a
// datagram sent before it would be seen.
TEST_F(CwTest, NothingIsSentInSsbOrFmUntickedOrFromAnotherWindow) {
  FakeKeyer keyer;
  StartWithKeyerAt(keyer.Address());
  ConfirmHeader(HeaderEntry{.category = "Grupa IV", .call = "Q1VHF", .locator = "KO02MD"});
  FocusTo(Main("Edit4"));
  Type(Main("Edit4"), "q2cwt");
  const std::vector<std::pair<int, Qt::KeyboardModifiers>> keys = {
      {Qt::Key_F1, Qt::NoModifier}, {Qt::Key_F2, Qt::NoModifier}, {Qt::Key_F3, Qt::NoModifier},
      {Qt::Key_F4, Qt::NoModifier}, {Qt::Key_F5, Qt::NoModifier}, {Qt::Key_F6, Qt::NoModifier},
      {Qt::Key_F7, Qt::NoModifier}, {Qt::Key_F8, Qt::NoModifier}, {Qt::Key_Up, Qt::ControlModifier},
      {Qt::Key_Down, Qt::ControlModifier}, {Qt::Key_F2, Qt::ShiftModifier},
  };
  const auto pressAll = [&] {
    for (const auto& [key, modifiers] : keys) Press(key, modifiers);
  };

  for (const int mode : {0, 2}) {  // SSB, FM
    ChooseMode(mode);
    FocusTo(Main("Edit4"));
    pressAll();
    EXPECT_EQ(Main("Edit4")->text(), "Q2CWT") << mode;
    EXPECT_EQ(Status(), "CW 24 WPM") << mode;
  }
  EXPECT_TRUE(keyer.datagrams.empty());

  ToCw();
  ASSERT_TRUE(keyer.WaitFor(3));
  ASSERT_TRUE(WaitForStatus("CW 24 WPM"));
  int tag = 2;
  // Another window: the header window, then the messages window.
  Click(Find<QPushButton>(program->Form1, "Button1"));
  ASSERT_TRUE(program->Form2->isVisible());
  FocusTo(Header("Edit1"));
  pressAll();
  FocusTo(Main("Edit4"));
  EXPECT_EQ(Sent(keyer, Qt::Key_F5, 3), Message("Q2CWT", tag++)) << "the header window";
  Click(Find<QPushButton>(program->Form1, "ButtonCwMessages"));
  QWidget* messages = program->Form1->findChild<QDialog*>("FormCwMessages");
  ASSERT_TRUE(messages && messages->isVisible());
  ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == messages; }));
  ASSERT_EQ(QApplication::focusWidget()->window(), messages);
  pressAll();
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
  ASSERT_FALSE(messages->isVisible());
  ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() != messages; }));
  FocusTo(Main("Edit4"));
  EXPECT_EQ(Sent(keyer, Qt::Key_F5, 3), Message("Q2CWT", tag++)) << "the messages window";

  // Unticked: nothing, and Escape empties the contact as ever.
  ASSERT_TRUE(WaitForStatus("CW 24 WPM"));
  Click(CwBox());
  ASSERT_FALSE(CwBox()->isChecked());
  EXPECT_EQ(Status(), "");
  const std::size_t sent = keyer.datagrams.size();
  FocusTo(Main("Edit4"));
  pressAll();
  EXPECT_EQ(Main("Edit4")->text(), "Q2CWT");
  Press(Qt::Key_Escape);
  EXPECT_EQ(Main("Edit4")->text(), "");
  // Ticked again, the daemon is asked again (a conversation of its own), and
  // nothing came before that.
  Click(CwBox());
  FocusTo(Main("Edit4"));
  ASSERT_TRUE(keyer.WaitFor(sent + 3));
  EXPECT_EQ(keyer.From(sent), Message(" ", 1));
  EXPECT_EQ(Sent(keyer, Qt::Key_F4, 3), Message("Q1VHF", 2));
  EXPECT_TRUE(Boxes().empty());
}

// The first start has the box unticked and no status line; ticked and
// unticked by the operator, the box is what the next start shows.
TEST_F(CwTest, TheBoxStartsUntickedAndIsRemembered) {
  StartProgram();
  EXPECT_FALSE(CwBox()->isChecked());
  EXPECT_EQ(Status(), "");
  EXPECT_EQ(CwBox()->accessibleName(), "Klucz CW");
  Click(CwBox());
  EXPECT_EQ(Status(), "CW 24 WPM");
  EXPECT_TRUE(CwBox()->toolTip().contains("127.0.0.1:6789"));
  Restart();
  EXPECT_TRUE(CwBox()->isChecked());
  EXPECT_EQ(Status(), "CW 24 WPM");
  Click(CwBox());
  Restart();
  EXPECT_FALSE(CwBox()->isChecked());

  const auto refused = ApplyCwOption("127.0.0.1");
  ASSERT_TRUE(refused);
  EXPECT_EQ(*refused, "Błędny adres klucza CW „127.0.0.1”: należy podać HOST:PORT, np. 127.0.0.1:6789");
  Restart();
  EXPECT_FALSE(CwBox()->isChecked());
  // An address that was put into the settings file by hand and is no address.
  SaveSetting("cw/address", "localhost");
  Click(CwBox());
  EXPECT_EQ(Status(), "Błędny adres klucza CW „localhost”");
  EXPECT_TRUE(Boxes().empty());
}

}  // namespace
}  // namespace kestavola::testing

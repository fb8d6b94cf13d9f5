// The "Radio" box against Hamlib's dummy radio: rigctld -m 1 on a free
// loopback port, set with rigctl as an operator turning the knobs would. The
// lists must follow it without disturbing what is being typed; a radio that
// is missing or silent must leave the window responsive and say so.
#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <functional>
#include <vector>

#include "ui/windows/header_window.h"
#include "ui/widgets/log_model.h"
#include "ui/windows/main_window/main_window.h"
#include "ui/services/rig_client.h"
#include "ui/services/rig_settings.h"
#include "window_test.h"

namespace kestavola::testing {
namespace {

constexpr int kWaitMs = 15000;  // a wait, not a timing: the radio's pace plus a busy machine

const QString kNoRadio = QStringLiteral("Brak połączenia z radiem");

quint16 FreePort() {
  QTcpServer probe;
  if (!probe.listen(QHostAddress::LocalHost, 0)) ADD_FAILURE() << "no free port";
  return probe.serverPort();
}

QString LoopbackAddress(quint16 port) { return QStringLiteral("127.0.0.1:%1").arg(port); }

// rigctld's dummy radio, listening until destroyed.
class DummyRadio {
 public:
  explicit DummyRadio(quint16 port) : port_(port) {
    daemon_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    daemon_.start(QStringLiteral("rigctld"),
                  {"-m", "1", "-T", "127.0.0.1", "-t", QString::number(port)});
    if (!daemon_.waitForStarted(kWaitMs)) {
      ADD_FAILURE() << "rigctld does not start (scripts/setup.sh installs libhamlib-utils)";
      return;
    }
    const bool listening = QTest::qWaitFor(
        [this] {
          QTcpSocket probe;
          probe.connectToHost(QHostAddress::LocalHost, port_);
          return probe.waitForConnected(200);
        },
        kWaitMs);
    if (!listening) ADD_FAILURE() << "rigctld does not accept on port " << port_;
  }
  ~DummyRadio() {
    daemon_.kill();
    daemon_.waitForFinished(kWaitMs);
  }

  // One rigctl command, e.g. Set({"F", "7020000"}).
  void Set(const QStringList& command) {
    const int exitCode = QProcess::execute(
        QStringLiteral("rigctl"), QStringList{"-m", "2", "-r", LoopbackAddress(port_)} + command);
    EXPECT_EQ(exitCode, 0) << "rigctl " << command.join(' ').toStdString();
  }
  void Tune(const char* hz, const char* mode, const char* passband) {
    Set({"F", hz});
    Set({"M", mode, passband});
  }
  quint16 Port() const { return port_; }

 private:
  quint16 port_;
  QProcess daemon_;
};

// A radio of the test's own that answers only when told to. It serves its
// socket on the window's thread, so a question reaches it only while that
// thread is free; `asked` runs at the moment each question arrives.
class HeldRadio {
 public:
  HeldRadio() {
    if (!server_.listen(QHostAddress::LocalHost, 0)) ADD_FAILURE() << "no free port";
    QObject::connect(&server_, &QTcpServer::newConnection, [this] {
      peer_ = server_.nextPendingConnection();
      QObject::connect(peer_, &QTcpSocket::readyRead, [this] { Take(); });
    });
  }
  quint16 Port() const { return server_.serverPort(); }
  void Answer(const QByteArray& bytes) { peer_->write(bytes); }

  std::vector<QByteArray> questions;
  std::function<void()> asked;

 private:
  void Take() {
    while (peer_->canReadLine()) {
      questions.push_back(peer_->readLine());
      if (asked) asked();
    }
  }

  QTcpServer server_;
  QTcpSocket* peer_ = nullptr;
};

class RadioTest : public UiTest {
 protected:
  // The settings of earlier cases of this run must not tick the box.
  void SetUp() override {
    ClearSettings();
    UiTest::SetUp();
  }
  void TearDown() override {
    UiTest::TearDown();
    ClearSettings();
  }
  static void ClearSettings() {
    QString file;
    {
      QSettings settings(QStringLiteral("Kestavola"), QStringLiteral("Kestavola"));
      settings.clear();
      file = settings.fileName();
    }
    QFile::remove(file);
    QDir(file).removeRecursively();  // left by the case of the unwritable file
  }

  QComboBox* Band() { return Find<QComboBox>(program->Form1, "ComboBox1"); }
  QComboBox* Mode() { return Find<QComboBox>(program->Form1, "ComboBox2"); }
  QLineEdit* Main(const char* name) { return Find<QLineEdit>(program->Form1, name); }
  QCheckBox* RadioBox() { return Find<QCheckBox>(program->Form1, "CheckBoxRadio"); }
  QString Status() { return Find<QLabel>(program->Form1, "LabelRadio")->text(); }
  RigClient* Client() { return program->Form1->findChild<RigClient*>(); }

  // A new run of the program, reading the settings as a start does.
  void Restart() {
    program.reset();
    program = std::make_unique<Program>(platform);
    StartProgram();
  }

  // The operator ticks "Radio" for rigctld at the address given.
  void TickRadio(const QString& address) {
    ASSERT_FALSE(ApplyRigOption(address));
    SaveRigOnSetting(false);
    ASSERT_FALSE(RadioBox()->isChecked());
    Click(RadioBox());
    ASSERT_TRUE(RadioBox()->isChecked());
  }

  bool WaitForStatus(const QString& text) {
    return QTest::qWaitFor([&] { return Status() == text; }, kWaitMs);
  }
  bool WaitForLists(const QString& band, const QString& mode) {
    return QTest::qWaitFor([&] { return Band()->currentText() == band && Mode()->currentText() == mode; },
                           kWaitMs);
  }
  // Lets the radio be asked a few more times.
  void WaitForAnswers(int count) {
    QSignalSpy answers(Client(), &RigClient::Answered);
    ASSERT_TRUE(QTest::qWaitFor([&] { return answers.count() >= count; }, kWaitMs));
  }

  // The header as the operator fills it: the header window, a category from
  // its list, the required fields, "OK".
  void StartLog(int categoryEntry, const char* sentExchangeField) {
    Click(Find<QPushButton>(program->Form1, "Button1"));
    QWidget* header = program->Form2;
    Type(Find<QLineEdit>(header, "Edit1"), "q1aaa");
    auto* categories = Find<QComboBox>(header, "ComboBox1");
    categories->showPopup();
    QAbstractItemView* view = categories->view();
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {},
                      view->visualRect(view->model()->index(categoryEntry, 0)).center());
    for (const char* field : {sentExchangeField, "Edit2", "Edit4"}) {
      FocusTo(Find<QLineEdit>(header, field));
      Type(QApplication::focusWidget(), "abc");
    }
    Click(Find<QPushButton>(header, "Button3"));
    ASSERT_TRUE(QTest::qWaitForWindowActive(program->Form1));
    ASSERT_TRUE(program->state.HeaderDone);
    ASSERT_EQ(QApplication::focusWidget(), Main("Edit4"));
  }
};

TEST_F(RadioTest, HfListsFollowTheRadioWhileTheOperatorTypes) {
  DummyRadio radio(FreePort());
  radio.Tune("3520000", "USB", "2400");
  StartProgram();
  StartLog(1, "Edit9");  // Grupa II - pozostałe stacje
  Contact("sp9", "kr");
  ASSERT_EQ(program->log.Lines().size(), 1u);
  const std::string logged = program->log.Lines()[0];
  ASSERT_EQ(logged.substr(0, 13), "QSO:  3500 PH");

  TickRadio(LoopbackAddress(radio.Port()));
  ASSERT_TRUE(WaitForStatus("3 520,0 kHz USB"));
  FocusTo(Main("Edit4"));
  Type(Main("Edit4"), "sp9");

  radio.Tune("7020000", "CW", "500");
  ASSERT_TRUE(WaitForLists("40M", "CW"));
  EXPECT_EQ(Main("Edit5")->text(), "599");
  EXPECT_EQ(Main("Edit7")->text(), "599");
  EXPECT_EQ(Status(), "7 020,0 kHz CW");
  EXPECT_EQ(QApplication::focusWidget(), Main("Edit4"));
  Type(Main("Edit4"), "xyz");
  EXPECT_EQ(Main("Edit4")->text(), "SP9XYZ");

  radio.Set({"M", "PKTLSB", "2400"});
  ASSERT_TRUE(WaitForLists("40M", "SSB"));
  EXPECT_EQ(Main("Edit5")->text(), "59");
  EXPECT_EQ(Main("Edit7")->text(), "59");

  EXPECT_EQ(program->log.Lines(), std::vector<std::string>{logged});
  EXPECT_EQ(Main("Edit4")->text(), "SP9XYZ");
  EXPECT_EQ(QApplication::focusWidget(), Main("Edit4"));
}

// The radio sets a list when its own band or mode changes, not at every
// answer: what the operator chose since stays. About 10 s: each step waits
// for two of the radio's answers, which come at the program's polling pace.
TEST_F(RadioTest, OperatorsChoiceStandsUntilTheRadioChanges) {
  DummyRadio radio(FreePort());
  radio.Tune("7020000", "CW", "500");
  StartProgram();
  StartLog(0, "Edit9");  // Grupa I
  TickRadio(LoopbackAddress(radio.Port()));
  ASSERT_TRUE(WaitForLists("40M", "CW"));
  FocusTo(Main("Edit4"));
  QTest::keyClick(Main("Edit4"), Qt::Key_B, Qt::AltModifier);
  QTest::keyClick(Main("Edit4"), Qt::Key_M, Qt::AltModifier);
  ASSERT_EQ(Band()->currentText(), "80M");
  ASSERT_EQ(Mode()->currentText(), "SSB");
  Main("Edit7")->setText("57");
  WaitForAnswers(3);
  EXPECT_EQ(Band()->currentText(), "80M");
  EXPECT_EQ(Mode()->currentText(), "SSB");

  // Another sideband is the same entry: the list and the reports stay.
  radio.Set({"M", "USB", "2400"});
  ASSERT_TRUE(WaitForStatus("7 020,0 kHz USB"));
  WaitForAnswers(2);
  EXPECT_EQ(Mode()->currentText(), "SSB");
  EXPECT_EQ(Main("Edit7")->text(), "57");

  // Out of the contest bands, and a mode the HF list does not have: the
  // status tells, the lists stay.
  radio.Tune("14074000", "FM", "15000");
  ASSERT_TRUE(WaitForStatus("14 074,0 kHz FM"));
  WaitForAnswers(2);
  EXPECT_EQ(Band()->currentText(), "80M");
  EXPECT_EQ(Mode()->currentText(), "SSB");

  // Back into a band is a change of band.
  radio.Set({"F", "7010000"});
  ASSERT_TRUE(WaitForLists("40M", "SSB"));
  EXPECT_EQ(Main("Edit7")->text(), "57");

  // While the operator is in the mode list, the radio's new mode waits.
  FocusTo(Mode());
  radio.Set({"M", "CW", "500"});
  ASSERT_TRUE(WaitForStatus("7 010,0 kHz CW"));
  WaitForAnswers(2);
  EXPECT_EQ(Mode()->currentText(), "SSB");
  FocusTo(Main("Edit4"));
  ASSERT_TRUE(WaitForLists("40M", "CW"));
  EXPECT_EQ(Main("Edit7")->text(), "599");
}

TEST_F(RadioTest, VhfBandListIsNotTheRadios) {
  DummyRadio radio(FreePort());
  radio.Tune("7020000", "CW", "500");
  StartProgram();
  TickRadio(LoopbackAddress(radio.Port()));
  ASSERT_TRUE(WaitForLists("40M", "CW"));  // the lists of the start are HF ones

  // The category makes the lists anew; the radio's mode is taken into them
  // again, the band list is left as the category made it.
  StartLog(3, "Edit10");  // Grupa IV - stacje UKF
  QSignalSpy bandChanges(Band(), &QComboBox::currentIndexChanged);
  ASSERT_TRUE(WaitForLists("2M", "CW"));
  EXPECT_EQ(Main("Edit5")->text(), "599");

  radio.Set({"M", "PKTFM", "15000"});  // answered as "FM-D"
  ASSERT_TRUE(WaitForLists("2M", "FM"));
  EXPECT_EQ(Main("Edit5")->text(), "59");
  EXPECT_EQ(Main("Edit7")->text(), "59");
  radio.Set({"F", "3520000"});
  ASSERT_TRUE(WaitForStatus("3 520,0 kHz FM-D"));
  WaitForAnswers(2);
  EXPECT_EQ(bandChanges.count(), 0);
  EXPECT_EQ(Band()->count(), 1);
  EXPECT_EQ(Band()->currentText(), "2M");
}

// Nothing listening, and a listener that never answers: the window serves
// its events all the while, says so, and tries again by itself.
TEST_F(RadioTest, MissingOrSilentRadioLeavesTheWindowResponsive) {
  QTcpServer silent;
  ASSERT_TRUE(silent.listen(QHostAddress::LocalHost, 0));
  QSignalSpy silentConnections(&silent, &QTcpServer::newConnection);
  StartProgram();
  for (const quint16 port : {FreePort(), silent.serverPort()}) {
    SCOPED_TRACE(port == silent.serverPort() ? "silent" : "nothing listening");
    Main("Edit4")->clear();
    TickRadio(LoopbackAddress(port));
    QSignalSpy lost(Client(), &RigClient::Lost);
    ASSERT_TRUE(WaitForStatus(kNoRadio));
    ASSERT_TRUE(QTest::qWaitFor([&] { return lost.count() >= 2; }, kWaitMs));
    Type(Main("Edit4"), "sp1");
    EXPECT_EQ(Main("Edit4")->text(), "SP1");
    EXPECT_EQ(Status(), kNoRadio);
    Click(RadioBox());  // off again for the next case
  }
  EXPECT_GE(silentConnections.count(), 2);
}

// A radio slow to answer: keys typed the moment its first question reaches
// it are taken while the client still awaits the answer. A client that
// waited for the answer would hold the window's thread, and with it this
// radio, until it gave up on the radio. The answer, once given, is followed.
TEST_F(RadioTest, KeysAreTakenWhileTheRadioIsSlowToAnswer) {
  HeldRadio radio;
  StartProgram();
  QSignalSpy lost(Client(), &RigClient::Lost);
  QSignalSpy answered(Client(), &RigClient::Answered);
  struct {
    QString text;
    qsizetype lost = -1, answered = -1;
  } meanwhile;
  radio.asked = [&] {
    if (radio.questions.size() != 1) return;
    Type(Main("Edit4"), "sp1");
    meanwhile = {Main("Edit4")->text(), lost.count(), answered.count()};
  };
  TickRadio(LoopbackAddress(radio.Port()));
  ASSERT_TRUE(QTest::qWaitFor([&] { return radio.questions.size() == 1; }, kWaitMs));
  EXPECT_EQ(radio.questions[0], "f\n");
  EXPECT_EQ(meanwhile.text, "SP1");
  EXPECT_EQ(meanwhile.lost, 0) << "the window waited for the radio";
  EXPECT_EQ(meanwhile.answered, 0);

  radio.Answer("7020000\n");
  ASSERT_TRUE(QTest::qWaitFor([&] { return radio.questions.size() == 2; }, kWaitMs));
  EXPECT_EQ(radio.questions[1], "m\n");
  radio.Answer("CW\n500\n");
  ASSERT_TRUE(WaitForStatus("7 020,0 kHz CW"));
  EXPECT_EQ(lost.count(), 0);
  EXPECT_EQ(Main("Edit4")->text(), "SP1");
}

// Started with --rig: the box is ticked and remembered; the radio is
// followed once it answers, lost when it stops, and followed again.
TEST_F(RadioTest, RadioComingBackIsFollowedAgain) {
  const quint16 port = FreePort();
  ASSERT_FALSE(ApplyRigOption(LoopbackAddress(port)));
  Restart();
  ASSERT_TRUE(RadioBox()->isChecked());
  ASSERT_TRUE(WaitForStatus(kNoRadio));
  {
    DummyRadio radio(port);
    radio.Tune("7020000", "CW", "500");
    ASSERT_TRUE(WaitForLists("40M", "CW"));
    EXPECT_EQ(Main("Edit5")->text(), "599");
  }
  ASSERT_TRUE(WaitForStatus(kNoRadio));
  DummyRadio radio(port);
  radio.Tune("3520000", "LSB", "2400");
  ASSERT_TRUE(WaitForLists("80M", "SSB"));
  EXPECT_EQ(Main("Edit5")->text(), "59");
  EXPECT_EQ(Status(), "3 520,0 kHz LSB");
}

TEST_F(RadioTest, BoxAndAddressAreRemembered) {
  StartProgram();
  EXPECT_FALSE(RadioBox()->isChecked());
  EXPECT_EQ(Status(), "");

  const auto refused = ApplyRigOption("127.0.0.1");
  ASSERT_TRUE(refused);
  EXPECT_EQ(*refused, "Błędny adres radia „127.0.0.1”: należy podać HOST:PORT, np. 127.0.0.1:4532");
  Restart();
  EXPECT_FALSE(RadioBox()->isChecked());

  const QString address = LoopbackAddress(FreePort());
  TickRadio(address);
  EXPECT_TRUE(RadioBox()->toolTip().contains(address));
  Restart();
  EXPECT_TRUE(RadioBox()->isChecked());
  EXPECT_TRUE(RadioBox()->toolTip().contains(address));
  ASSERT_TRUE(WaitForStatus(kNoRadio));
  EXPECT_EQ(RadioBox()->accessibleName(), "Radio");
  EXPECT_EQ(RadioBox()->accessibleDescription(), kNoRadio);

  Click(RadioBox());
  EXPECT_EQ(Status(), "");
  Restart();
  EXPECT_FALSE(RadioBox()->isChecked());
  EXPECT_EQ(Status(), "");
}

// A settings file that cannot be written: --rig is used all the same, the
// operator is told once, at the start, and the box still works for this run.
TEST_F(RadioTest, SettingsThatCannotBeSavedAreReported) {
  const QString file = QSettings(QStringLiteral("Kestavola"), QStringLiteral("Kestavola")).fileName();
  ASSERT_TRUE(QDir().mkpath(file));  // a folder where the file must go
  const QString message = QStringLiteral(
                              "Nie udało się zapisać ustawień:\n%1\nPod tą nazwą jest folder\nWybory działają do "
                              "końca tej pracy programu, ale nie zostaną zapamiętane.")
                              .arg(file);

  EXPECT_EQ(ApplyRigOption(QStringLiteral("127.0.0.1:4532")), std::nullopt);
  StartProgram();
  EXPECT_EQ(Boxes(), std::vector<AskedBox>{FailureBox(message)});
  Click(RadioBox());
  EXPECT_EQ(Boxes(), std::vector<AskedBox>{FailureBox(message)});
  EXPECT_TRUE(RadioBox()->isChecked());
  EXPECT_TRUE(QTest::qWaitFor([&] { return !Status().isEmpty(); }, kWaitMs));
}

}  // namespace
}  // namespace kestavola::testing

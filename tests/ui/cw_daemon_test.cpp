// The keyer daemon's side: a real cwdaemon keying into nothing, one that is
// not there, one that never answers, and one keying a long message. Typing
// goes on all the while.
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTimer>
#include <functional>

#include "cw_fixture.h"

namespace kestavola::testing {
namespace {

const QString kNoAnswer = QStringLiteral("CW 24 WPM – Brak odpowiedzi klucza CW");

quint16 FreeUdpPort() {
  QUdpSocket probe;
  if (!probe.bind(QHostAddress::LocalHost, 0)) ADD_FAILURE() << "no free UDP port";
  return probe.localPort();
}

// The status lines the window showed, the one of the start and then one
// sampled every 10 ms while it lives.
class StatusLog {
 public:
  explicit StatusLog(std::function<QString()> status) : seen{status()}, status_(std::move(status)) {
    QObject::connect(&timer_, &QTimer::timeout, [this] {
      if (seen.empty() || seen.back() != status_()) seen.push_back(status_());
    });
    timer_.start(10);
  }
  std::vector<QString> seen;

 private:
  std::function<QString()> status_;
  QTimer timer_;
};

// cwdaemon keying into nothing (no port, no sound) on a free local port,
// stopped when the test ends.
class RealDaemon {
 public:
  static QString Program() { return QStandardPaths::findExecutable("cwdaemon", {"/usr/sbin", "/usr/local/sbin", "/sbin"}); }

  // With a log, the daemon writes there each request it takes.
  explicit RealDaemon(quint16 port, const QString& log = {}) : port_(port) {
    daemon_.setStandardOutputFile(QProcess::nullDevice());
    daemon_.setStandardErrorFile(QProcess::nullDevice());
    QStringList arguments{"-n", "-d", "null", "-x", "n", "-p", QString::number(port)};
    if (!log.isEmpty()) arguments << "-y" << "i" << "-f" << log;
    daemon_.start(Program(), arguments);
    if (!daemon_.waitForStarted(kCwWaitMs)) ADD_FAILURE() << "cwdaemon does not start";
  }
  ~RealDaemon() { Stop(); }
  void Stop() {
    daemon_.kill();
    daemon_.waitForFinished(kCwWaitMs);
  }
  // Asks with a blank until the daemon answers: it listens from then on.
  bool Listening() {
    QUdpSocket socket;
    if (!socket.bind(QHostAddress::LocalHost, 0)) return false;
    return QTest::qWaitFor(
        [&] {
          socket.writeDatagram(QByteArray(" "), QHostAddress::LocalHost, port_);
          socket.writeDatagram(QByteArray("\x1bhready"), QHostAddress::LocalHost, port_);
          return socket.waitForReadyRead(300) && socket.receiveDatagram().data() == "hready\r\n";
        },
        kCwWaitMs);
  }

 private:
  quint16 port_;
  QProcess daemon_;
};

TEST_F(CwTest, RealDaemonKeysTheMessageAndTheStatusLineClears) {
  if (RealDaemon::Program().isEmpty()) GTEST_SKIP() << "cwdaemon is not installed (scripts/setup.sh installs it)";
  const quint16 port = FreeUdpPort();
  RealDaemon daemon(port);
  ASSERT_TRUE(daemon.Listening());
  StartWithKeyerAt(QStringLiteral("127.0.0.1:%1").arg(port));
  ConfirmHeader(HeaderEntry{.category = "Grupa I", .call = "Q1AAA", .region = "ABC"});
  ToCw();
  ASSERT_TRUE(WaitForStatus("CW 24 WPM"));
  // Quicker to key: 40 wpm.
  for (int i = 0; i < 8; ++i) Press(Qt::Key_Up, Qt::ControlModifier);
  ASSERT_EQ(Status(), "CW 40 WPM");

  StatusLog log([this] { return Status(); });
  Press(Qt::Key_F4);
  EXPECT_EQ(Status(), "CW 40 WPM, nadaję: Q1AAA");
  Type(Main("Edit4"), "q2cwt");  // typing goes on while the daemon keys
  EXPECT_EQ(Main("Edit4")->text(), "Q2CWT");
  ASSERT_TRUE(WaitForStatus("CW 40 WPM"));
  EXPECT_EQ(log.seen, (std::vector<QString>{"CW 40 WPM", "CW 40 WPM, nadaję: Q1AAA", "CW 40 WPM"}));

  // Stopped in the middle of a long one, the daemon is free for the next.
  Press(Qt::Key_F1);
  EXPECT_EQ(Status(), "CW 40 WPM, nadaję: CQ TEST Q1AAA Q1AAA");
  Press(Qt::Key_Escape);
  EXPECT_EQ(Status(), "CW 40 WPM");
  Press(Qt::Key_F5);
  EXPECT_EQ(Status(), "CW 40 WPM, nadaję: Q2CWT");
  ASSERT_TRUE(WaitForStatus("CW 40 WPM"));
  EXPECT_EQ(Main("Edit4")->text(), "Q2CWT");

  // The daemon gone: the next message is refused at once, not when its
  // answer is due (4 s on).
  daemon.Stop();
  QString refused;
  Moment threeSeconds(3000, [&] { refused = Status(); });
  Press(Qt::Key_F4);
  ASSERT_TRUE(threeSeconds.Wait());
  EXPECT_EQ(refused, "CW 40 WPM – Brak odpowiedzi klucza CW");
}

// The texts the daemon took, as its log names each request; not the probes.
std::vector<std::string> TakenTexts(const QString& log) {
  QFile file(log);
  if (!file.open(QIODevice::ReadOnly)) return {};
  std::vector<std::string> texts;
  static const QRegularExpression kRequest(QStringLiteral("^cwdaemon:II: request: \"(.*)\"$"));
  for (const QByteArray& line : file.readAll().split('\n')) {
    const QRegularExpressionMatch match = kRequest.match(QString::fromLatin1(line));
    if (match.hasMatch() && match.captured(1) != " ") texts.push_back(match.captured(1).toStdString());
  }
  return texts;
}

// A message longer than the daemon keys of one datagram reaches it whole, in
// pieces it takes each whole.
TEST_F(CwTest, RealDaemonTakesALongMessageWholeInPieces) {
  if (RealDaemon::Program().isEmpty()) GTEST_SKIP() << "cwdaemon is not installed (scripts/setup.sh installs it)";
  const QString log = Path("cwdaemon.log");
  const quint16 port = FreeUdpPort();
  RealDaemon daemon(port, log);
  ASSERT_TRUE(daemon.Listening());
  CwMessageSettings messages = DefaultCwMessages();
  messages.messages[0].clear();
  std::string keyed;
  for (int i = 0; i < 25; ++i) {
    messages.messages[0] += "CQ TEST {MOJ} ";
    keyed += "CQ TEST Q1AAA ";  // 350 characters: cut after the blank at 254
  }
  SaveCwMessagesSetting(messages);
  StartWithKeyerAt(QStringLiteral("127.0.0.1:%1").arg(port));
  ConfirmHeader(HeaderEntry{.category = "Grupa I", .call = "Q1AAA", .region = "ABC"});
  ToCw();
  ASSERT_TRUE(WaitForStatus("CW 24 WPM"));

  Press(Qt::Key_F1);
  EXPECT_EQ(StatusLine()->toolTip(), "CW 24 WPM, nadaję: " + QString::fromStdString(keyed));
  const std::vector<std::string> pieces{keyed.substr(0, 255), keyed.substr(255)};
  EXPECT_TRUE(QTest::qWaitFor([&] { return TakenTexts(log).size() >= pieces.size(); }, kCwWaitMs));
  EXPECT_EQ(TakenTexts(log), pieces);
  Press(Qt::Key_Escape);
  EXPECT_EQ(Status(), "CW 24 WPM");
}

// Nothing listening at the port, and a receiver that never answers: the
// window says so within 3 s of the first message, even a long one, and the
// operator types and logs all the while.
TEST_F(CwTest, AnAbsentOrSilentDaemonIsShownWithinThreeSeconds) {
  for (const bool listening : {false, true}) {
    SCOPED_TRACE(listening ? "a receiver that never answers" : "nothing listening");
    FakeKeyer silent;
    silent.answering = false;
    const QString address = listening ? silent.Address() : QStringLiteral("127.0.0.1:%1").arg(FreeUdpPort());
    StartWithKeyerAt(address);
    ConfirmHeader(HeaderEntry{.category = "Grupa I", .call = "Q1AAA", .region = "ABC"});
    FocusTo(Main("Edit4"));
    Type(Main("Edit4"), "q2cwt");
    ToCw();
    // The status line as it is 3 s on: a deadline of the window's own that
    // falls sooner has passed by then, however slow the machine.
    QString shown;
    Moment threeSeconds(3000, [&] { shown = Status(); });
    Press(Qt::Key_F1);
    // A closed port is refused at once: nothing is shown as being sent.
    if (listening) {
      EXPECT_EQ(Status(), "CW 24 WPM, nadaję: CQ TEST Q1AAA Q1AAA");
    }
    Contact("", "aa");
    EXPECT_EQ(Log().Count(), 1u);
    ASSERT_TRUE(threeSeconds.Wait());
    EXPECT_EQ(shown, kNoAnswer);
    if (listening) {
      EXPECT_EQ(silent.datagrams, Message(" ", 1)) << "the message waited for an answer";
    }

    // Still nothing: the next key asks again, and is told the same.
    Moment threeMore(3000, [&] { shown = Status(); });
    Press(Qt::Key_F4);
    if (listening) {
      EXPECT_EQ(Status(), "CW 24 WPM, nadaję: Q1AAA");
    }
    ASSERT_TRUE(threeMore.Wait());
    EXPECT_EQ(shown, kNoAnswer);
    EXPECT_TRUE(Boxes().empty());
  }
}

// A daemon that answers only once a long message is keyed is not absent
// however long that takes, as long as the message's time at the set speed.
TEST_F(CwTest, ADaemonKeyingALongMessageIsNotTakenForAnAbsentOne) {
  FakeKeyer keyer;
  StartHfCwLog(keyer);
  keyer.answering = false;
  // 24 wpm: about 9 s by the PARIS timing; answered after 5 s, later than
  // any fixed wait for an absent daemon would be.
  StatusLog log([this] { return Status(); });
  Press(Qt::Key_F1);
  QTimer::singleShot(5000, [&keyer] { keyer.AnswerKept(); });
  ASSERT_TRUE(QTest::qWaitFor([&] { return log.seen.size() >= 3; }, kCwWaitMs));
  EXPECT_EQ(log.seen, (std::vector<QString>{"CW 24 WPM", "CW 24 WPM, nadaję: CQ TEST Q1AAA Q1AAA", "CW 24 WPM"}));
}

}  // namespace
}  // namespace kestavola::testing

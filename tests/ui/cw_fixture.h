// What the CW keyer tests share: a UDP receiver of the test's own on a free
// loopback port that stands in for cwdaemon, and a program started with
// "Klucz CW" pointing at it.
#pragma once

#include <QAbstractItemView>
#include <QCheckBox>
#include <QLabel>
#include <QNetworkDatagram>
#include <QUdpSocket>
#include <string>
#include <vector>

#include "log_files_fixture.h"
#include "ui/services/cw_settings.h"

namespace kestavola::testing {

inline constexpr int kCwWaitMs = 15000;  // a wait, not a timing: a busy machine

// Keeps every datagram it is sent. Answering, it answers each "ESC h<tag>" at
// once with "h<tag>\r\n" as cwdaemon does once the text is keyed; silent, it
// keeps the last request for the test to answer.
class FakeKeyer {
 public:
  FakeKeyer() {
    if (!socket_.bind(QHostAddress::LocalHost, 0)) ADD_FAILURE() << "no free UDP port";
    QObject::connect(&socket_, &QUdpSocket::readyRead, [this] { Take(); });
  }

  QString Address() const { return QStringLiteral("127.0.0.1:%1").arg(socket_.localPort()); }
  bool WaitFor(std::size_t count) {
    return QTest::qWaitFor([&] { return datagrams.size() >= count; }, kCwWaitMs);
  }
  // The datagrams from the index on.
  std::vector<std::string> From(std::size_t first) const {
    return first < datagrams.size() ? std::vector<std::string>(datagrams.begin() + first, datagrams.end())
                                    : std::vector<std::string>{};
  }
  // Answers the request kept last, as cwdaemon answers once it is done.
  void AnswerKept() {
    if (kept_.isNull()) return;
    socket_.writeDatagram(kept_.makeReply("h" + kept_.data().mid(2) + "\r\n"));
    kept_.clear();
  }

  bool answering = true;
  std::vector<std::string> datagrams;

 private:
  void Take() {
    while (socket_.hasPendingDatagrams()) {
      const QNetworkDatagram datagram = socket_.receiveDatagram();
      const QByteArray bytes = datagram.data();
      datagrams.emplace_back(bytes.constData(), static_cast<std::size_t>(bytes.size()));
      if (!bytes.startsWith("\x1bh")) continue;
      kept_ = datagram;
      if (answering) AnswerKept();
    }
  }

  QUdpSocket socket_;
  QNetworkDatagram kept_;
};

// One message as the program sends it: the speed, the text, the answer request.
inline std::vector<std::string> Message(const std::string& text, int tag, int wpm = 24) {
  return {"\x1b" "2" + std::to_string(wpm), text, "\x1b" "hkv" + std::to_string(tag)};
}

class CwTest : public LogFilesTest {
 protected:
  QCheckBox* CwBox() { return Find<QCheckBox>(program->Form1, "CheckBoxCw"); }
  QLabel* StatusLine() { return Find<QLabel>(program->Form1, "LabelCw"); }
  QString Status() { return StatusLine()->isVisibleTo(program->Form1) ? StatusLine()->text() : QString(); }
  bool WaitForStatus(const QString& text, int ms = kCwWaitMs) {
    return QTest::qWaitFor([&] { return Status() == text; }, ms);
  }

  // The next start, after the operator left the program without saving.
  void Restart() {
    program->JournalLeft();
    LogFilesTest::Restart();
  }
  // The program as started with --cw HOST:PORT.
  void StartWithKeyerAt(const QString& address) {
    ASSERT_FALSE(ApplyCwOption(address));
    Restart();
    ASSERT_TRUE(CwBox()->isChecked());
  }
  // An HF log (region code ABC), the mode switched to CW with Alt+M in the
  // call field, and the keyer's first question answered.
  void StartHfCwLog(FakeKeyer& keyer) {
    StartWithKeyerAt(keyer.Address());
    ConfirmHeader(HeaderEntry{.category = "Grupa I", .call = "Q1AAA", .region = "ABC"});
    ToCw();
    ASSERT_TRUE(keyer.WaitFor(3));
    ASSERT_EQ(keyer.From(0), Message(" ", 1));
    ASSERT_TRUE(WaitForStatus("CW 24 WPM"));
  }
  // A mode chosen from the list with the mouse.
  void ChooseMode(int entry) {
    QComboBox* modes = MainList("ComboBox2");
    modes->showPopup();
    QAbstractItemView* view = modes->view();
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(view->model()->index(entry, 0)).center());
    ASSERT_EQ(modes->currentIndex(), entry);
  }
  void ToCw() {
    FocusTo(Main("Edit4"));
    for (int i = 0; i < 3 && MainList("ComboBox2")->currentText() != "CW"; ++i)
      QTest::keyClick(Main("Edit4"), Qt::Key_M, Qt::AltModifier);
    ASSERT_EQ(MainList("ComboBox2")->currentText(), "CW");
  }
  // A key pressed where the focus is.
  void Press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(QApplication::focusWidget(), static_cast<Qt::Key>(key), modifiers);
  }
  // The datagrams a key sends, once as many as expected have come.
  std::vector<std::string> Sent(FakeKeyer& keyer, int key, std::size_t expected,
                                Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    const std::size_t first = keyer.datagrams.size();
    Press(key, modifiers);
    EXPECT_TRUE(keyer.WaitFor(first + expected));
    return keyer.From(first);
  }
};

}  // namespace kestavola::testing

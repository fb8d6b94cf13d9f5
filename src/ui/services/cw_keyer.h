// Sends CW messages to cwdaemon over UDP on a socket the event loop serves:
// nothing here waits, so typing and logging go on while the daemon keys.
// The conversation (what to send, which messages are still keyed, when an
// answer is due) is the core's CwConversation; this side sends its
// datagrams, hands it the daemon's answers and the time, and tells it when
// an answer did not come in time or the socket says no daemon is there.
#pragma once

#include <QByteArray>
#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <QTimer>
#include <QUdpSocket>
#include <string>
#include <vector>

#include "log/cw_keying.h"
#include "log/rig_mapping.h"

namespace kestavola {

class CwKeyer : public QObject {
  Q_OBJECT
 public:
  explicit CwKeyer(QObject* parent);
  ~CwKeyer() override;

  // Where the daemon listens; whatever was being sent is forgotten.
  void Open(const RigAddress& address);
  // No daemon: nothing is sent until the next Open.
  void Close();
  bool IsOpen() const { return open_; }

  // The keyer taken into use: a probe when the daemon has not answered yet.
  void Begin(int wpm);
  void Send(const std::string& text, int wpm);
  // Stops the keying, when anything is being keyed.
  void Stop();
  void SetSpeed(int wpm);

  bool Busy() const { return conversation_.Busy(); }
  // The daemon did not answer the last time it was asked.
  bool Silent() const { return conversation_.DaemonPresence() == CwConversation::Presence::Silent; }
  std::vector<std::string_view> Sending() const { return conversation_.Sending(); }
  // A message the window would not send, and why, for the status line until
  // the next message, stop or address.
  void Refuse(const QString& why);
  const QString& Refusal() const { return refusal_; }

 signals:
  // What is being sent, or whether the daemon answers, has changed.
  void Changed();

 private:
  void Write(const std::vector<std::string>& datagrams);
  void Flush();
  void Read();
  void Fail();
  // The timer follows the conversation's deadline; Changed is told.
  void Settle();
  long long Now() const { return clock_.elapsed(); }

  QUdpSocket socket_;
  QTimer due_;
  QElapsedTimer clock_;
  CwConversation conversation_;
  RigAddress address_;
  bool open_ = false;
  QString refusal_;
  // Datagrams written before the socket was connected (a host name being looked up).
  std::vector<QByteArray> unsent_;
};

}  // namespace kestavola

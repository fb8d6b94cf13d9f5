// Asks rigctld for the radio's frequency and mode about twice a second, on a
// socket the event loop serves: the window never waits for the radio. One
// question is out at a time; a question unanswered for 1.5 s, an error answer
// or a lost connection count as the radio gone, and the client connects anew
// 3 s after its last attempt began, for as long as it runs.
#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTcpSocket>
#include <QTimer>

#include "log/rig_mapping.h"

namespace kestavola {

class RigClient : public QObject {
  Q_OBJECT
 public:
  static constexpr int kPollMs = 500;
  static constexpr int kAnswerMs = 1500;
  static constexpr int kRetryMs = 3000;

  explicit RigClient(QObject* parent);
  // Quiet: the socket's closing must not report a lost radio to a window being destroyed.
  ~RigClient() override;

  void Start(const RigAddress& address);
  void Stop();

 signals:
  // Every poll answered.
  void Answered(const kestavola::RigReading& reading);
  // Every failed attempt or poll; the client tries again by itself.
  void Lost();

 private:
  void Connect();
  void Ask();
  void Send();
  void Take();
  void Fail();

  QTcpSocket socket_;
  QTimer nextPoll_, answerDue_, retry_;
  QElapsedTimer attempt_;
  RigPoll poll_;
  RigAddress address_;
  bool running_ = false;
};

}  // namespace kestavola

/*
 * Polls rigctld through RigPoll, which decides what to send and when an answer is complete. A poll
 * begins when the socket connects or nextPoll_ fires, and Answered is emitted when RigPoll reports
 * Done. Three single-shot timers chain the cycle: nextPoll_ schedules the next question,
 * answerDue_ bounds both connecting and answering, and retry_ reconnects. Fail gathers every
 * failure into one retry and one Lost.
 */
#include "ui/services/rig_client.h"

#include <algorithm>

namespace kestavola {

RigClient::RigClient(QObject* parent) : QObject(parent), socket_(this) {
  // Single-shot: each timer runs only when a step starts it, so the next poll can never overlap a
  // question still out.
  for (QTimer* timer : {&nextPoll_, &answerDue_, &retry_}) timer->setSingleShot(true);
  nextPoll_.setInterval(kPollMs);
  answerDue_.setInterval(kAnswerMs);
  connect(&nextPoll_, &QTimer::timeout, this, &RigClient::Ask);
  connect(&answerDue_, &QTimer::timeout, this, &RigClient::Fail);
  connect(&retry_, &QTimer::timeout, this, &RigClient::Connect);
  connect(&socket_, &QTcpSocket::connected, this, &RigClient::Ask);
  connect(&socket_, &QTcpSocket::readyRead, this, &RigClient::Take);
  connect(&socket_, &QTcpSocket::errorOccurred, this, &RigClient::Fail);
  connect(&socket_, &QTcpSocket::disconnected, this, &RigClient::Fail);
}

RigClient::~RigClient() { Stop(); }

void RigClient::Start(const RigAddress& address) {
  // A restart with a new address first drops the old socket and timers.
  Stop();
  address_ = address;
  running_ = true;
  Connect();
}

void RigClient::Stop() {
  running_ = false;
  for (QTimer* timer : {&nextPoll_, &answerDue_, &retry_}) timer->stop();
  socket_.abort();
}

void RigClient::Connect() {
  attempt_.start();
  answerDue_.start();  // a connection that never completes is a silent radio too
  socket_.connectToHost(QString::fromStdString(address_.host), address_.port);
}

void RigClient::Ask() {
  poll_.Begin();
  Send();
}

void RigClient::Send() {
  const std::string_view request = poll_.Request();
  socket_.write(request.data(), static_cast<qint64>(request.size()));
  answerDue_.start();
}

void RigClient::Take() {
  const QByteArray bytes = socket_.readAll();
  // Bytes may arrive in pieces: Waiting means RigPoll needs more, Send means it has a further
  // request.
  switch (poll_.Feed(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())))) {
    case RigPoll::Step::Waiting:
      return;
    case RigPoll::Step::Send:
      Send();
      return;
    case RigPoll::Step::Done:
      answerDue_.stop();
      nextPoll_.start();
      emit Answered(poll_.Reading());
      return;
    case RigPoll::Step::Failed:
      Fail();
      return;
  }
}

void RigClient::Fail() {
  // One failure can arrive as several signals (an error, then the disconnection).
  if (!running_ || retry_.isActive()) return;
  nextPoll_.stop();
  answerDue_.stop();
  // Waits what remains of kRetryMs since the attempt began: failed after 1000 ms, it retries in
  // 2000 ms; failed after 3500 ms, it retries at once.
  retry_.start(static_cast<int>(std::clamp<qint64>(kRetryMs - attempt_.elapsed(), 0, kRetryMs)));
  socket_.abort();
  emit Lost();
}

}  // namespace kestavola

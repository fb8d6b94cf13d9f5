#include "ui/services/cw_keyer.h"

#include <QNetworkDatagram>
#include <algorithm>

namespace kestavola {

CwKeyer::CwKeyer(QObject* parent) : QObject(parent), socket_(this) {
  clock_.start();
  due_.setSingleShot(true);
  due_.setTimerType(Qt::PreciseTimer);
  connect(&due_, &QTimer::timeout, this, &CwKeyer::Fail);
  connect(&socket_, &QUdpSocket::connected, this, &CwKeyer::Flush);
  connect(&socket_, &QUdpSocket::readyRead, this, &CwKeyer::Read);
  connect(&socket_, &QUdpSocket::errorOccurred, this, [this] {
    if (conversation_.Busy()) Fail();
  });
}

// Quiet: nothing is told to a window being destroyed.
CwKeyer::~CwKeyer() {
  due_.stop();
  socket_.blockSignals(true);
  socket_.abort();
}

void CwKeyer::Open(const RigAddress& address) {
  Close();
  address_ = address;
  open_ = true;
  conversation_ = CwConversation();
  Settle();
}

void CwKeyer::Close() {
  open_ = false;
  refusal_.clear();
  conversation_ = CwConversation();
  unsent_.clear();
  socket_.abort();
  Settle();
}

void CwKeyer::Begin(int wpm) {
  if (!open_) return;
  Write(conversation_.Begin(wpm, Now()));
  Settle();
}

void CwKeyer::Send(const std::string& text, int wpm) {
  if (!open_) return;
  refusal_.clear();
  Write(conversation_.Send(text, wpm, Now()));
  Settle();
}

void CwKeyer::Stop() {
  if (!open_) return;
  refusal_.clear();
  Write(conversation_.Stop());
  Settle();
}

void CwKeyer::Refuse(const QString& why) {
  refusal_ = why;
  emit Changed();
}

void CwKeyer::SetSpeed(int wpm) {
  if (!open_) return;
  Write({CwSpeedRequest(wpm)});
}

void CwKeyer::Write(const std::vector<std::string>& datagrams) {
  if (datagrams.empty()) return;
  for (const std::string& datagram : datagrams)
    unsent_.emplace_back(datagram.data(), static_cast<qsizetype>(datagram.size()));
  if (socket_.state() == QAbstractSocket::UnconnectedState)
    socket_.connectToHost(QString::fromStdString(address_.host), address_.port);
  Flush();
}

// A daemon that is not there is known at once where the host says so (a
// closed port on a reachable host): the host's refusal makes the next write
// fail, or wakes the socket with nothing to read. Elsewhere the missing
// answer tells.
void CwKeyer::Flush() {
  if (socket_.state() != QAbstractSocket::ConnectedState) return;
  const std::vector<QByteArray> datagrams = std::move(unsent_);
  unsent_.clear();
  for (const QByteArray& datagram : datagrams)
    if (socket_.write(datagram) < 0) return Fail();
}

void CwKeyer::Read() {
  if (!socket_.hasPendingDatagrams()) {
    char none;
    socket_.read(&none, 1);  // takes the refusal, so that the socket wakes for the next answer
    if (conversation_.Busy()) Fail();
    return;
  }
  while (socket_.hasPendingDatagrams()) {
    const QNetworkDatagram datagram = socket_.receiveDatagram();
    if (!datagram.isValid()) break;
    const QByteArray bytes = datagram.data();
    Write(conversation_.Take(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())), Now()));
  }
  Settle();
}

void CwKeyer::Fail() {
  conversation_.Fail();
  unsent_.clear();
  Settle();
}

void CwKeyer::Settle() {
  if (const std::optional<long long> due = conversation_.DueMs())
    due_.start(static_cast<int>(std::clamp<long long>(*due - Now(), 0, 24LL * 3600 * 1000)));
  else
    due_.stop();
  emit Changed();
}

}  // namespace kestavola

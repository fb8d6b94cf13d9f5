#include "ui/widgets/exchange_marker.h"

#include <QLabel>

#include "log/call_sign.h"
#include "log/exchange_rule.h"
#include "ui/platform/ansi_codec.h"

namespace kestavola {

ExchangeMarker::ExchangeMarker(QLabel* label, ContestLog& log, const LogStations& stations)
    : QObject(label), label_(label), log_(log), stations_(stations) {
  label_->hide();
  log_.AddObserver(this);
}

ExchangeMarker::~ExchangeMarker() { log_.RemoveObserver(this); }

void ExchangeMarker::SetEntry(const std::string& call, const std::string& exchange, bool vhf) {
  call_ = CompareForm(call);
  exchange_ = NormalExchange(exchange, vhf);
  vhf_ = vhf;
  Update();
}

void ExchangeMarker::ContactsChanged(const ContactChange& change) {
  // As the dupe marker: Add appends while the fields still hold the contact,
  // so an added contact is looked at once the handler is through.
  if (change.kind == ContactChange::Kind::Appended)
    QMetaObject::invokeMethod(this, [this] { Update(); }, Qt::QueuedConnection);
  else
    Update();
}

void ExchangeMarker::Update() {
  std::optional<LogStations::Gave> gave;
  if (!call_.empty() && !exchange_.empty()) gave = stations_.LastExchange(call_, vhf_);
  if (!gave || !ContradictsWhileTyped(exchange_, gave->exchange)) {
    label_->hide();
    return;
  }
  // A new text while shown is not spoken again: the marker is announced as it appears.
  label_->setText(QStringLiteral("Inna wymiana niż w nr %1: %2").arg(gave->contact).arg(FromAnsi(gave->exchange)));
  label_->show();
}

}  // namespace kestavola

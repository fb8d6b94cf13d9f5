// The red "Inna wymiana niż w nr K: GD" among the operator's hints: shown
// while the exchange being typed for a call cannot become the one the same
// call (as logged) gave in its last contact of the log with an exchange, K. It only informs; Add goes on as ever. A screen reader speaks
// it once as it appears (AlertLabel), as the dupe marker.
#pragma once

#include <QObject>
#include <string>

#include "log/contest_log.h"
#include "log/log_stations.h"

class QLabel;

namespace kestavola {

class ExchangeMarker : public QObject, private LogObserver {
 public:
  // Lives as long as its label, which owns it; made after the stations it
  // reads, so they have taken each change of the log before it looks.
  ExchangeMarker(QLabel* label, ContestLog& log, const LogStations& stations);
  ~ExchangeMarker() override;

  // The contact being typed: the call and the received exchange as typed.
  void SetEntry(const std::string& call, const std::string& exchange, bool vhf);

 private:
  void ContactsChanged(const ContactChange& change) override;
  void Update();

  QLabel* label_;
  ContestLog& log_;
  const LogStations& stations_;
  std::string call_;
  std::string exchange_;
  bool vhf_ = false;
};

}  // namespace kestavola

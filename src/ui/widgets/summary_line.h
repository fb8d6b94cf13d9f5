// The line under the buttons that tells how the contest goes: the contacts,
// by band and mode, the repeated ones and those of the last hour. Kept up to
// date from the log's own changes, one line at a time.
#pragma once

#include <QObject>

#include "log/contest_log.h"
#include "log/log_summary.h"

class QLabel;

namespace kestavola {

class SummaryLine : public QObject, private LogObserver {
 public:
  // Lives as long as its label, which owns it.
  SummaryLine(QLabel* label, ContestLog& log);
  ~SummaryLine() override;

  // Writes the line for the figures as they stand and the category of the
  // log's header (band and mode on HF, the modes alone on VHF), in shorter
  // words when the full ones would not fit the label; then the full line is its hint.
  void Show();

 private:
  void ContactsChanged(const ContactChange&) override { Show(); }

  QLabel* label_;
  ContestLog& log_;
  // Made before this line observes the log, so it has counted each change
  // by the time the line is written.
  LogSummary summary_;
};

}  // namespace kestavola

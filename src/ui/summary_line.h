// The line under the buttons that tells how the contest goes: the contacts,
// by band and mode, the repeated ones and those of the last hour. Kept up to
// date from the log's own changes, one line at a time.
#pragma once

#include <QObject>

#include "log/log_summary.h"

namespace kestavola {

class TForm1;
struct SharedState;

class SummaryLine : public QObject {
 public:
  // Lives as long as the main window, which owns it.
  SummaryLine(TForm1& form, const SharedState& state);

  // Writes the line for the figures as they stand and the log's category
  // (band and mode on HF, the modes alone on VHF).
  void Show();
  // The figures as counted so far, the repeated contacts among them.
  const LogSummary& Figures() const { return summary_; }

 private:
  void Rebuild();

  TForm1& form_;
  const SharedState& state_;
  LogSummary summary_;
};

}  // namespace kestavola

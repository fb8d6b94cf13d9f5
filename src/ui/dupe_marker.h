// The red "Powtórzona łączność" under the call field: shown while the call
// being typed, with the band and mode selected, would repeat a logged contact.
// It only informs; Add goes on as ever.
#pragma once

#include <QObject>

#include "log/log_summary.h"

namespace kestavola {

class TForm1;
struct SharedState;

class DupeMarker : public QObject {
 public:
  // Lives as long as the main window, which owns it. The contacts are looked
  // up in the log's figures, which must follow the log's changes before the
  // marker does.
  DupeMarker(TForm1& form, const SharedState& state, const LogSummary& logFigures);

  // Shows or hides the label for the fields as they stand.
  void Update();

 private:
  TForm1& form_;
  const SharedState& state_;
  const LogSummary& log_;
};

}  // namespace kestavola

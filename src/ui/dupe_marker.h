// The red "Powtórzona łączność" under the call field: shown while the call
// being typed, with the band and mode selected, would repeat a logged contact.
// It only informs; Add goes on as ever.
#pragma once

#include <QObject>

#include "log/dupe_index.h"

namespace kestavola {

class TForm1;
struct SharedState;

class DupeMarker : public QObject {
 public:
  // Lives as long as the main window, which owns it.
  DupeMarker(TForm1& form, const SharedState& state);

  // Shows or hides the label for the fields as they stand.
  void Update();

 private:
  void Rebuild();

  TForm1& form_;
  const SharedState& state_;
  DupeIndex index_;
};

}  // namespace kestavola

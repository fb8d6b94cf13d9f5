// What the windows' handlers share: whether the header is confirmed, whether
// the log has changes not yet saved, the Page keys just pressed, and the
// log's category. The program owns it; each window is handed it.
#pragma once

#include <string>

namespace kestavola {

struct SharedState {
  explicit SharedState(std::string& category) : Category(category) {}
  bool HeaderDone = false;
  bool LogUnsaved = false;
  bool PageUpPressed = false;
  bool PageDownPressed = false;
  // The log header's category (Windows-1250 bytes): one text, whoever names it.
  std::string& Category;
};

}  // namespace kestavola

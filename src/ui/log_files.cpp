// Saving and loading the Cabrillo log.
#include "ui/main_window.h"

namespace kestavola {

bool TForm1::Button2Click() {
  if (RefuseWithoutHeader()) return false;
  return false;
}

void TForm1::Button6Click() {}

}  // namespace kestavola

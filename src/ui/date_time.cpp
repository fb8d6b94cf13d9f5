// The date and UTC time fields, their checks and their minute steps.
#include "ui/main_window.h"

namespace kestavola {

void TForm1::Edit2Exit() {}
void TForm1::Edit3Exit() {}
void TForm1::UpDown1Click(UpDown::Button) {}
void TForm1::StepTimeByPageKey() {}

}  // namespace kestavola

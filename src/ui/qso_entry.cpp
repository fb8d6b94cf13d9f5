// The main window's contact fields and the Add button.
#include "ui/main_window.h"

namespace kestavola {

void TForm1::ComboBox2Change() {}
void TForm1::Edit4KeyDown(int, Qt::KeyboardModifiers) {}
void TForm1::Edit6KeyDown(int, Qt::KeyboardModifiers) {}
void TForm1::Edit4KeyPress(QChar&) {}
void TForm1::Edit6KeyPress(QChar&) {}
void TForm1::Edit5KeyPress(QChar&) {}
void TForm1::Edit7KeyPress(QChar&) {}
void TForm1::Edit6Exit() {}
void TForm1::Edit8Change() {}
void TForm1::Button4Click() {}

}  // namespace kestavola

#include "ui/adif_window.h"

#include <QCloseEvent>

#include "ui/ansi_text.h"
#include "ui/guard.h"
#include "ui/main_window.h"
#include "ui/program.h"
#include "ui_adif_window.h"
#include "ui_main_window.h"

namespace kestavola {

TForm3::TForm3(Program& program) : ui(std::make_unique<Ui::TForm3>()), program_(program) {
  ui->setupUi(this);
  for (QLineEdit* edit : {ui->Edit1, ui->Edit2}) GuardField(edit, program.platform);
  connect(ui->Button1, &QPushButton::clicked, this, Guarded([this] { Button1Click(); }));
  connect(ui->Button2, &QPushButton::clicked, this, Guarded([this] { Button2Click(); }));
  FormCreate();
}

TForm3::~TForm3() = default;

void TForm3::FormCreate() {}

void TForm3::Button1Click() {}

void TForm3::ShowMainWindow() {
  TForm1& form1 = *program_.Form1;
  form1.show();
  form1.raise();
  form1.activateWindow();
}

void TForm3::Button2Click() {
  ShowMainWindow();
  hide();
}

bool TForm3::FormCloseQuery() {
  ShowMainWindow();
  return true;
}

void TForm3::closeEvent(QCloseEvent* event) {
  event->ignore();
  Guarded([this, event] {
    if (FormCloseQuery()) event->accept();
  })();
}

void TForm1::Button7Click() {}

}  // namespace kestavola

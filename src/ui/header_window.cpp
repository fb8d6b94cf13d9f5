#include "ui/header_window.h"

#include <QCloseEvent>

#include "ui/ansi_text.h"
#include "ui/guard.h"
#include "ui/application.h"
#include "ui/field_events.h"
#include "ui/main_window.h"
#include "ui/program.h"
#include "ui_header_window.h"
#include "ui_main_window.h"

namespace kestavola {

TForm2::TForm2(Program& program) : ui(std::make_unique<Ui::TForm2>()), program_(program) {
  ui->setupUi(this);
  move(196, 235);
  Platform& platform = program.platform;
  for (QLineEdit* edit : {ui->Edit2, ui->Edit3, ui->Edit4, ui->Edit5, ui->Edit6, ui->Edit7})
    GuardField(edit, platform);
  for (QLineEdit* edit : {ui->Edit1, ui->Edit9, ui->Edit10}) GuardField(edit, platform, true);
  ui->Memo1->SetPlatform(platform);
  ConnectHandlers();
  FormCreate();
}

TForm2::~TForm2() = default;

void TForm2::ConnectHandlers() {
  connect(ui->Button1, &QPushButton::clicked, this, Guarded([this] { Button1Click(); }));
  connect(ui->Button3, &QPushButton::clicked, this, Guarded([this] { Button3Click(); }));
  // Only the operator's choices; the loader calls the handler itself.
  connect(ui->ComboBox1, &QComboBox::activated, this, Guarded([this] { ComboBox1Change(); }));
  HookField(ui->ComboBox1, {.keyPress = [this](QChar& c) { ComboBox1KeyPress(c); }});
  HookField(ui->Edit7, {.keyPress = [this](QChar& c) { Edit7KeyPress(c); }});
}

void TForm2::FormCreate() { ApplyHintTiming(this); }

void TForm2::ComboBox1Change() {}

void TForm2::ComboBox1KeyPress(QChar&) {}

void TForm2::Edit7KeyPress(QChar&) {}

void TForm2::Button3Click() {}

void TForm2::Button1Click() { hide(); }

bool TForm2::FormCloseQuery() {
  TForm1& form1 = *program_.Form1;
  form1.show();
  form1.raise();
  form1.activateWindow();
  return true;
}

void TForm2::closeEvent(QCloseEvent* event) {
  event->ignore();
  Guarded([this, event] {
    if (FormCloseQuery()) event->accept();
  })();
}

}  // namespace kestavola

/*
 * TForm3 is the ADIF export window. The main window's Button7Click hides the main window, presets
 * this window's comment and operator fields, and shows TForm3 centred over the main window.
 * Button1 asks for a file name, gathers export settings from the main window, the header window
 * and this window's fields, and writes the ADIF file atomically. Button2 and closing the window
 * both bring back the main window with focus on its call field.
 */
#include "ui/adif_window.h"

#include <QCloseEvent>

#include "log/adif.h"
#include "log/file_name.h"
#include "log/qso_line.h"
#include "ui/ansi_text.h"
#include "ui/application.h"
#include "ui/file_io.h"
#include "ui/guard.h"
#include "ui/header_window.h"
#include "ui/log_model.h"
#include "ui/main_window.h"
#include "ui/platform.h"
#include "ui/program.h"
#include "ui_adif_window.h"
#include "ui_header_window.h"
#include "ui_main_window.h"

namespace kestavola {

TForm3::TForm3(Program& program) : ui(std::make_unique<Ui::TForm3>()), program_(program) {
  ui->setupUi(this);
  // Both text fields get the shared input rule, so characters a log file cannot hold are refused
  // while typing.
  for (QLineEdit* edit : {ui->Edit1, ui->Edit2}) GuardField(edit, program.platform);
  connect(ui->Button1, &QPushButton::clicked, this, Guarded([this] { Button1Click(); }));
  connect(ui->Button2, &QPushButton::clicked, this, Guarded([this] { Button2Click(); }));
  FormCreate();
}

TForm3::~TForm3() = default;

void TForm3::FormCreate() {}

void TForm3::ShowOverMainWindow() {
  if (!placed_) {
    // The frame is not known before the first show; centring the inner areas
    // centres the frames too, as both windows have the same decoration.
    QRect inner = geometry();
    inner.moveCenter(program_.Form1->geometry().center());
    setGeometry(inner);
    // placed_ makes the centring happen once only; later shows keep whatever position the window
    // has.
    placed_ = true;
  }
  ShowWindow(this);
}

void TForm3::Button1Click() {
  TForm1& form1 = *program_.Form1;
  TForm2& form2 = *program_.Form2;
  const std::string ownCall = ToAnsi(form1.ui->Edit1->text());
  const std::optional<QString> name = AskSaveName(program_.platform, this, FromAnsi(ProposeFileName(ownCall, ".adi")),
                                                  QStringLiteral("Pliki ADIF|*.adi|Wszystkie pliki|*.*"));
  // A cancelled dialog writes nothing and shows no message.
  if (!name) return;
  const AdifExportSettings settings{.vhf = IsVhfCategory(program_.state.Category),
                                    .sentRegion = ToAnsi(form2.ui->Edit9->text()),
                                    .sentLocator = ToAnsi(form2.ui->Edit10->text()),
                                    .frequency = ui->CheckBox1->isChecked(),
                                    .comment = ToAnsi(ui->Edit1->text()),
                                    .operatorCall = ToAnsi(ui->Edit2->text()),
                                    .ownCall = ownCall};
  WriteFileAtomically(*name, BuildAdifFile(form1.Log().Lines(), settings));
  program_.platform.MessageBox(this, QStringLiteral("Plik ADIF został zapisany!"), QStringLiteral("Informacja"),
                               MsgIcon::Information, MsgButtons::Ok);
}

void TForm3::ShowMainWindow() {
  TForm1& form1 = *program_.Form1;
  ShowWindow(&form1);
  form1.FocusCallField();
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
  // The event starts as ignored, so the window closes only when FormCloseQuery returns true inside
  // the guarded call.
  event->ignore();
  Guarded([this, event] {
    if (FormCloseQuery()) event->accept();
  })();
}

void TForm1::Button7Click() {
  if (RefuseWithoutHeader()) {
    FocusCallField();
    return;
  }
  hide();
  TForm3& form3 = *program_.Form3;
  // What was typed at an earlier opening does not carry over.
  form3.ui->Edit1->setText(QStringLiteral("Kestavola ") + QString::number(platform_.Today().year()));
  // The operator call starts as the main window's own call sign.
  form3.ui->Edit2->setText(ui->Edit1->text());
  form3.ShowOverMainWindow();
}

}  // namespace kestavola

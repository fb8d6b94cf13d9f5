// The main window's "Radio" box: band and mode follow the radio through
// rigctld. The radio moves a list only when its own band or mode changes, so
// a choice the operator makes by hand stands until the radio is retuned; it
// never moves the focus, the call or exchange being typed, or a logged line.
#include <QAbstractItemView>
#include <QComboBox>

#include "log/rig_mapping.h"
#include "ui/platform/ansi_codec.h"
#include "ui/platform/guard.h"
#include "ui/windows/main_window/main_window.h"
#include "ui/services/rig_client.h"
#include "ui/services/rig_settings.h"
#include "ui_main_window.h"

namespace kestavola {

namespace {

// The operator is choosing in the list; the radio's entry waits for its next answer.
bool InUse(const QComboBox* list) {
  return list->hasFocus() || (list->lineEdit() && list->lineEdit()->hasFocus()) ||
         list->view()->isVisible();
}

}  // namespace

void TForm1::ConnectRadio() {
  rig_ = new RigClient(this);
  connect(rig_, &RigClient::Answered, this, Guarded([this](const RigReading& reading) { RigAnswered(reading); }));
  connect(rig_, &RigClient::Lost, this, Guarded([this] { RigLost(); }));
  connect(ui->CheckBoxRadio, &QCheckBox::clicked, this, Guarded([this] { CheckBoxRadioClick(); }));
  // Lists made anew (a category chosen, a log loaded) take the radio's band and mode again.
  for (const QComboBox* list : {ui->ComboBox1, ui->ComboBox2})
    connect(list->model(), &QAbstractItemModel::rowsInserted, this, [this] {
      radioBand_.reset();
      radioMode_.reset();
    });
  ui->CheckBoxRadio->setChecked(RigOnSetting());
  UseRadio(ui->CheckBoxRadio->isChecked());
}

// The radio is used even when the choice cannot be remembered; the error box says that.
void TForm1::CheckBoxRadioClick() {
  UseRadio(ui->CheckBoxRadio->isChecked());
  SaveRigOnSetting(ui->CheckBoxRadio->isChecked());
}

void TForm1::UseRadio(bool on) {
  rig_->Stop();
  radioBand_.reset();
  radioMode_.reset();
  ShowRadioStatus(QString());
  if (!on) return;
  const QString address = RigAddressSetting();
  ui->CheckBoxRadio->setToolTip(QStringLiteral("Pasmo i emisja z radia przez rigctld (%1)").arg(address));
  if (const std::optional<RigAddress> parsed = ParseRigAddress(address.toStdString()))
    rig_->Start(*parsed);
  else
    ShowRadioStatus(QStringLiteral("Błędny adres radia „%1”").arg(address));
}

void TForm1::RigAnswered(const RigReading& reading) {
  ShowRadioStatus(FromAnsi(RigStatusText(reading)));
  FollowRadioBand(BandForFrequency(reading.hz));
  FollowRadioMode(ModeForRigMode(reading.mode));
}

void TForm1::RigLost() {
  // When the radio answers again, its band and mode are taken as they are then.
  radioBand_.reset();
  radioMode_.reset();
  ShowRadioStatus(QStringLiteral("Brak połączenia z radiem"));
}

void TForm1::ShowRadioStatus(const QString& text) {
  if (ui->LabelRadio->text() == text) return;
  ui->LabelRadio->setText(text);
  ui->CheckBoxRadio->setAccessibleDescription(text);
}

// Only a band the list holds: the VHF list's one band is never the radio's to change.
void TForm1::FollowRadioBand(const char* band) {
  const std::string entry = band ? band : "";
  if (radioBand_ == entry || InUse(ui->ComboBox1)) return;
  radioBand_ = entry;
  const int index = band ? ui->ComboBox1->findText(QString::fromLatin1(band)) : -1;
  if (index >= 0) ui->ComboBox1->setCurrentIndex(index);
}

// A new mode sets the reports as the operator's choice of it would.
void TForm1::FollowRadioMode(const char* mode) {
  const std::string entry = mode ? mode : "";
  if (radioMode_ == entry || InUse(ui->ComboBox2)) return;
  radioMode_ = entry;
  const int index = mode ? ui->ComboBox2->findText(QString::fromLatin1(mode)) : -1;
  if (index < 0 || index == ui->ComboBox2->currentIndex()) return;
  ui->ComboBox2->setCurrentIndex(index);
  ComboBox2Change();
}

}  // namespace kestavola

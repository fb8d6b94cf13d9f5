// The main window's "Podpowiedzi" box: the strip of the operator's hints
// under the window's own controls, and the choice of history files. Nothing
// of the window's own controls moves; unticked, the strip is gone and
// the window has its own size again.
#include <QCheckBox>

#include "log/contest_log.h"
#include "log/qso_line.h"
#include "ui/platform/guard.h"
#include "ui/platform/platform.h"
#include "ui/services/hint_settings.h"
#include "ui/widgets/hint_strip.h"
#include "ui/windows/history_window.h"
#include "ui/windows/main_window/main_window.h"
#include "ui/windows/shared_state.h"
#include "ui_main_window.h"

namespace kestavola {

namespace {

// The window's own height; the strip stands below it.
constexpr int kWindowHeight = 437;

}  // namespace

void TForm1::ConnectHints() {
  connect(ui->CheckBoxHints, &QCheckBox::clicked, this, Guarded([this] { CheckBoxHintsClick(); }));
  ui->CheckBoxHints->setChecked(HintsOnSetting());
  UseHints(ui->CheckBoxHints->isChecked());
}

bool TForm1::HintsOn() const { return ui->CheckBoxHints->isChecked(); }

// The hints are used even when the choice cannot be remembered; the error box says that.
void TForm1::CheckBoxHintsClick() {
  UseHints(HintsOn());
  SaveHintsOnSetting(HintsOn());
}

void TForm1::UseHints(bool on) {
  if (on == (hints_ != nullptr)) return;
  if (!on) {
    delete hints_;
    hints_ = nullptr;
    if (height() > kWindowHeight) resize(width(), kWindowHeight);
    return;
  }
  hints_ = new HintStrip(this, log_, platform_,
                         {.call = ui->Edit4,
                          .exchange = ui->Edit6,
                          .band = ui->ComboBox1,
                          .mode = ui->ComboBox2,
                          .clock = ui->CheckBoxClock,
                          .vhf = [this] { return IsVhfCategory(state_.Category); }});
  connect(hints_, &HintStrip::HistoryFilesAsked, this, Guarded([this] { ChooseHistoryFiles(); }));
  hints_->move(0, kWindowHeight);
  hints_->show();
  if (height() < kWindowHeight + hints_->height()) resize(width(), kWindowHeight + hints_->height());
  hints_->SetHistoryFiles(HistoryFilesSetting());
}

void TForm1::ChooseHistoryFiles() {
  if (!hints_) return;
  HistoryWindow window(hints_->HistoryFiles(), platform_, this);
  if (platform_.RunModal(window) != QDialog::Accepted) return;
  hints_->SetHistoryFiles(window.Files());
  SaveHistoryFilesSetting(window.Files());
}

}  // namespace kestavola

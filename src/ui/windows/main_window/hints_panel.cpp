#include "ui/windows/main_window/hints_panel.h"

#include <QCheckBox>
#include <QWidget>

#include "ui/platform/guard.h"
#include "ui/platform/platform.h"
#include "ui/services/hint_service.h"
#include "ui/services/hint_settings.h"
#include "ui/windows/history_window.h"

namespace kestavola {

namespace {

// The window's own height; the strip stands below it.
constexpr int kWindowHeight = 437;

}  // namespace

HintsPanel::HintsPanel(QWidget* window, QCheckBox* box, HintFields fields, HintService& service, ContestLog& log,
                       Platform& platform)
    : QObject(window),
      window_(window),
      box_(box),
      fields_(std::move(fields)),
      service_(service),
      log_(log),
      platform_(platform) {
  connect(box_, &QCheckBox::clicked, this, Guarded([this] { CheckBoxHintsClick(); }));
  connect(&service_, &HintService::FilesNotWhole, this,
          Guarded([this](const QStringList& problems) { ShowProblems(problems); }));
  box_->setChecked(HintsOnSetting());
  UseHints(box_->isChecked());
}

// The strip goes before the service is off: it shows what the service keeps.
HintsPanel::~HintsPanel() {
  delete strip_;
  service_.Stop();
}

bool HintsPanel::HintsOn() const { return box_->isChecked(); }

// The hints are used even when the choice cannot be remembered; the error box says that.
void HintsPanel::CheckBoxHintsClick() {
  UseHints(HintsOn());
  SaveHintsOnSetting(HintsOn());
}

// Unticked, a read under way is given up on: nothing here waits for it.
void HintsPanel::UseHints(bool on) {
  if (on == (strip_ != nullptr)) return;
  if (!on) {
    delete strip_;
    strip_ = nullptr;
    service_.Stop();
    if (window_->height() > kWindowHeight) window_->resize(window_->width(), kWindowHeight);
    return;
  }
  service_.Start(HistoryFilesSetting(), CallListSetting());
  strip_ = new HintStrip(window_, service_, log_, platform_, fields_);
  connect(strip_, &HintStrip::HistoryFilesAsked, this, Guarded([this] { ChooseHistoryFiles(); }));
  strip_->move(0, kWindowHeight);
  strip_->show();
  if (window_->height() < kWindowHeight + strip_->height())
    window_->resize(window_->width(), kWindowHeight + strip_->height());
}

void HintsPanel::ChooseHistoryFiles() {
  if (!strip_) return;
  HistoryWindow window(service_.HistoryFiles(), platform_, window_);
  if (platform_.RunModal(window) != QDialog::Accepted) return;
  service_.SetHistoryFiles(window.Files());
  SaveHistoryFilesSetting(window.Files());
}

void HintsPanel::ShowProblems(const QStringList& problems) {
  platform_.ShowBox(window_, MsgKind::Error,
                    QStringLiteral("Nie wszystko z plików historii dało się odczytać; reszta jest używana.\n") +
                        problems.join(QLatin1Char('\n')));
}

}  // namespace kestavola

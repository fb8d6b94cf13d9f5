#include "ui/widgets/hint_strip.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QLineEdit>

#include "log/qso_line.h"
#include "ui/platform/ansi_codec.h"
#include "ui/platform/guard.h"
#include "ui/services/hint_service.h"
#include "ui/widgets/clock_line.h"
#include "ui/widgets/exchange_marker.h"
#include "ui_hint_strip.h"

namespace kestavola {

namespace {

// The line's name is what it is ("Historia stacji", "Podobne znaki"); what
// it shows is its description, so a screen reader gets both (a label has no
// text of its own for it). A changed description is told to the screen
// reader by Qt: politely, not as an alert breaking into what is spoken.
void Show(QLabel* label, const QString& text, const QString& description) {
  if (label->text() == text) return;
  label->setText(text);
  if (label->accessibleDescription() != description) label->setAccessibleDescription(description);
}

}  // namespace

HintStrip::HintStrip(QWidget* parent, HintService& service, ContestLog& log, Platform& platform, HintFields fields)
    : QWidget(parent), ui(std::make_unique<Ui::HintStrip>()), service_(service), fields_(std::move(fields)) {
  ui->setupUi(this);
  marker_ = new ExchangeMarker(ui->LabelExchange, log, *service_.Stations());
  clock_ = new ClockLine(ui->LabelClock, platform);
  connect(&service_, &HintService::FilesRead, this, Guarded([this] { ShowCall(); }));
  connect(&service_, &HintService::LogCallsChanged, this, Guarded([this] { ShowPartialCalls(); }));
  connect(ui->ButtonHistory, &QPushButton::clicked, this, &HintStrip::HistoryFilesAsked);
  connect(fields_.call, &QLineEdit::textChanged, this, Guarded([this] { ShowCall(); }));
  connect(fields_.exchange, &QLineEdit::textChanged, this, Guarded([this] { ShowExchangeMarker(); }));
  for (QComboBox* list : {fields_.band, fields_.mode})
    connect(list, &QComboBox::currentIndexChanged, this, Guarded([this] { ShowPartialCalls(); }));
  connect(fields_.clock, &QCheckBox::toggled, this, Guarded([this] { FollowClock(); }));
  // A filter of this strip's own, which goes with it when the hints are unticked.
  fields_.call->installEventFilter(this);
  FollowClock();
  ShowCall();
}

HintStrip::~HintStrip() = default;

const QStringList& HintStrip::HistoryFiles() const { return service_.HistoryFiles(); }

bool HintStrip::Busy() const { return service_.Busy(); }

void HintStrip::ShowCall() {
  const std::string known = service_.History(ToAnsi(fields_.call->text()), fields_.vhf());
  const QString history = known.empty() ? QString() : QStringLiteral("Historia: ") + FromAnsi(known);
  // Told once a station: another call of the same station shows the same line.
  Show(ui->LabelHistory, history, history);
  ShowPartialCalls();
  ShowExchangeMarker();
}

void HintStrip::ShowPartialCalls() {
  const std::vector<PartialCall> found =
      service_.PartialCalls(ToAnsi(fields_.call->text()), FrequencyColumns(fields_.band->currentIndex(), fields_.vhf()),
                            ModeColumns(fields_.mode->currentIndex()));
  QString text;
  bool worked = false;
  for (const PartialCall& c : found) {
    text += text.isEmpty() ? QStringLiteral("Podobne: ") : QStringLiteral(", ");
    text += FromAnsi(c.call);
    if (c.worked) text += QLatin1Char('*');
    worked = worked || c.worked;
  }
  Show(ui->LabelPartial, text,
       worked ? text + QStringLiteral(". Gwiazdka: stacja zrobiona już na tym paśmie i emisji") : text);
}

void HintStrip::ShowExchangeMarker() {
  marker_->SetEntry(ToAnsi(fields_.call->text()), ToAnsi(fields_.exchange->text()), fields_.vhf());
}

void HintStrip::FollowClock() { clock_->Watch(fields_.clock->isChecked()); }

bool HintStrip::eventFilter(QObject* watched, QEvent* event) {
  // Leaving the call for another control of the window, not the window itself.
  if (watched == fields_.call && event->type() == QEvent::FocusOut) {
    const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
    if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) Guarded([this] { PrefillExchange(); })();
  }
  return QWidget::eventFilter(watched, event);
}

// On VHF the serial number changes from contact to contact: the locator is
// only shown in the history line.
void HintStrip::PrefillExchange() {
  if (fields_.vhf() || !fields_.exchange->text().isEmpty()) return;
  const std::optional<std::string> last = service_.LastRegion(ToAnsi(fields_.call->text()));
  if (!last) return;
  fields_.exchange->setText(FromAnsi(*last));
  fields_.exchange->selectAll();
}

}  // namespace kestavola

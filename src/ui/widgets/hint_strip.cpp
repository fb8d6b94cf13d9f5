#include "ui/widgets/hint_strip.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QLineEdit>

#include "log/call_history.h"
#include "log/partial_calls.h"
#include "log/qso_line.h"
#include "ui/platform/ansi_codec.h"
#include "ui/platform/guard.h"
#include "ui/platform/platform.h"
#include "ui/services/hint_settings.h"
#include "ui/services/hint_sources.h"
#include "ui/widgets/clock_line.h"
#include "ui/widgets/exchange_marker.h"
#include "ui_hint_strip.h"

namespace kestavola {

namespace {

// Calls logged since the last index are searched one by one; past this many
// they are indexed anew.
constexpr std::size_t kPendingCalls = 4096;

}  // namespace

HintStrip::HintStrip(QWidget* parent, ContestLog& log, Platform& platform, HintFields fields)
    : QWidget(parent),
      ui(std::make_unique<Ui::HintStrip>()),
      log_(log),
      platform_(platform),
      fields_(std::move(fields)),
      stations_(log),
      sources_(new HintSources(CallListSetting(), this)) {
  ui->setupUi(this);
  marker_ = new ExchangeMarker(ui->LabelExchange, log_, stations_);
  clock_ = new ClockLine(ui->LabelClock, platform_);
  // After the stations, so they have taken each change before this looks at them.
  log_.AddObserver(this);
  connect(sources_, &HintSources::Loaded, this, Guarded([this](std::shared_ptr<const FileHints> hints) {
            FilesLoaded(std::move(hints));
          }));
  connect(sources_, &HintSources::LogIndexed, this,
          Guarded([this](std::shared_ptr<const CallIndex> index, quint64 tag) { LogIndexed(std::move(index), tag); }));
  connect(ui->ButtonHistory, &QPushButton::clicked, this, &HintStrip::HistoryFilesAsked);
  connect(fields_.call, &QLineEdit::textChanged, this, Guarded([this] { ShowCall(); }));
  connect(fields_.exchange, &QLineEdit::textChanged, this, Guarded([this] { ShowExchangeMarker(); }));
  for (QComboBox* list : {fields_.band, fields_.mode})
    connect(list, &QComboBox::currentIndexChanged, this, Guarded([this] { ShowPartialCalls(); }));
  connect(fields_.clock, &QCheckBox::toggled, this, Guarded([this] { FollowClock(); }));
  // A filter of this strip's own, which goes with it when the hints are unticked.
  fields_.call->installEventFilter(this);
  IndexLog(stations_.TakeNewCalls());
  FollowClock();
  ShowCall();
}

HintStrip::~HintStrip() { log_.RemoveObserver(this); }

void HintStrip::SetHistoryFiles(const QStringList& files) {
  historyFiles_ = files;
  reading_ = true;
  sources_->Load(files);
}

void HintStrip::FilesLoaded(std::shared_ptr<const FileHints> hints) {
  files_ = std::move(hints);
  reading_ = false;
  ShowCall();
  if (files_->problems.isEmpty()) return;
  platform_.ShowBox(window(), MsgKind::Error,
                    QStringLiteral("Nie wszystko z plików historii dało się odczytać; reszta jest używana.\n") +
                        files_->problems.join(QLatin1Char('\n')));
}

void HintStrip::IndexLog(std::vector<std::string> calls) {
  pending_ = std::move(calls);
  logIndex_.reset();
  indexing_ = !pending_.empty();
  indexed_ = pending_.size();
  if (indexing_) sources_->IndexLog(pending_, stations_.Resets());
}

void HintStrip::LogIndexed(std::shared_ptr<const CallIndex> index, quint64 tag) {
  if (!indexing_ || tag != stations_.Resets()) return;  // the log was loaded anew since
  logIndex_ = std::move(index);
  pending_.erase(pending_.begin(), pending_.begin() + static_cast<std::ptrdiff_t>(indexed_));
  indexing_ = false;
  indexed_ = 0;
}

void HintStrip::ContactsChanged(const ContactChange& change) {
  if (change.kind == ContactChange::Kind::Reset) {
    IndexLog(stations_.TakeNewCalls());
  } else {
    std::vector<std::string> added = stations_.TakeNewCalls();
    pending_.insert(pending_.end(), std::make_move_iterator(added.begin()), std::make_move_iterator(added.end()));
    if (pending_.size() > kPendingCalls && !indexing_) {
      indexing_ = true;
      indexed_ = pending_.size();
      sources_->IndexLog(stations_.Calls(), stations_.Resets());
    }
  }
  // Add changes the log while the call is still in the field; the line is
  // written anew once its handler is through.
  QMetaObject::invokeMethod(this, Guarded([this] { ShowPartialCalls(); }), Qt::QueuedConnection);
}

void HintStrip::ShowCall() {
  const std::string call = ToAnsi(fields_.call->text());
  const std::string base = BaseCall(call);
  QString history;
  if (files_ && !base.empty())
    if (const std::string known = files_->history.Describe(base, fields_.vhf()); !known.empty())
      history = QStringLiteral("Historia: ") + FromAnsi(known);
  if (ui->LabelHistory->text() != history) ui->LabelHistory->setText(history);
  ShowPartialCalls();
  ShowExchangeMarker();
}

void HintStrip::ShowPartialCalls() {
  const bool vhf = fields_.vhf();
  const std::vector<PartialCall> found = FindPartialCalls(
      ToAnsi(fields_.call->text()),
      {.files = files_ ? &files_->calls : nullptr, .logIndex = logIndex_.get(), .newCalls = &pending_, .log = &stations_},
      FrequencyColumns(fields_.band->currentIndex(), vhf), ModeColumns(fields_.mode->currentIndex()));
  QString text;
  for (const PartialCall& c : found) {
    text += text.isEmpty() ? QStringLiteral("Podobne: ") : QStringLiteral(", ");
    text += FromAnsi(c.call);
    if (c.worked) text += QLatin1Char('*');
  }
  if (ui->LabelPartial->text() != text) ui->LabelPartial->setText(text);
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
  const std::string base = BaseCall(ToAnsi(fields_.call->text()));
  if (base.empty()) return;
  std::optional<std::string> last;
  if (const std::optional<LogStations::Gave> gave = stations_.LastExchange(base, false)) last = gave->exchange;
  if (!last && files_) last = files_->history.Last(base, false);
  if (!last) return;
  fields_.exchange->setText(FromAnsi(*last));
  fields_.exchange->selectAll();
}

}  // namespace kestavola

#include "ui/widgets/summary_line.h"

#include <QLabel>

#include "log/qso_line.h"
#include "ui/platform/ansi_codec.h"

namespace kestavola {

SummaryLine::SummaryLine(QLabel* label, ContestLog& log)
    : QObject(label), label_(label), log_(log), summary_(log) {
  log_.AddObserver(this);
  Show();
}

SummaryLine::~SummaryLine() { log_.RemoveObserver(this); }

void SummaryLine::Show() {
  const bool vhf = IsVhfCategory(log_.Header()[HeaderField::Category]);
  const QString full = FromAnsi(summary_.Text(vhf));
  // The first wording whose line fits the label; the figures are never cut.
  QString shown = full;
  for (const SummaryWording wording : {SummaryWording::Short, SummaryWording::Shortest}) {
    if (label_->fontMetrics().horizontalAdvance(shown) <= label_->contentsRect().width()) break;
    shown = FromAnsi(summary_.Text(vhf, wording));
  }
  label_->setText(shown);
  // The words in full for a hint and a screen reader while the line is shortened.
  const QString hint = shown == full ? QString() : full;
  if (label_->toolTip() != hint) {
    label_->setToolTip(hint);
    label_->setAccessibleDescription(hint);
  }
}

}  // namespace kestavola

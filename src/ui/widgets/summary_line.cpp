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

void SummaryLine::Show() { label_->setText(FromAnsi(summary_.Text(IsVhfCategory(log_.Header()[HeaderField::Category])))); }

}  // namespace kestavola

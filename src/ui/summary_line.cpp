/*
 * Keeps a LogSummary in step with the log model and writes its text to the main window's summary
 * label. Inserted rows are added, rows about to go are taken out while their lines can still be
 * read, a replaced line swaps its old text for its new one, and a reset recounts every line; each
 * path ends in Show.
 */
#include "ui/summary_line.h"

#include <QLabel>

#include "log/qso_line.h"
#include "ui/ansi_text.h"
#include "ui/log_model.h"
#include "ui/main_window.h"
#include "ui/program.h"
#include "ui_main_window.h"

namespace kestavola {

SummaryLine::SummaryLine(TForm1& form, const SharedState& state) : QObject(&form), form_(form), state_(state) {
  const LogModel* log = &form.Log();
  connect(log, &LogModel::rowsInserted, this, [this, log](const QModelIndex&, int first, int last) {
    for (int row = first; row <= last; ++row) summary_.Add(log->Line(static_cast<std::size_t>(row)));
    Show();
  });
  // A corrected or deleted contact is taken back before it goes.
  connect(log, &LogModel::rowsAboutToBeRemoved, this, [this, log](const QModelIndex&, int first, int last) {
    for (int row = first; row <= last; ++row) summary_.Remove(log->Line(static_cast<std::size_t>(row)));
  });
  // The lines were already taken out before they went, so only the label is redrawn here.
  connect(log, &LogModel::rowsRemoved, this, [this] { Show(); });
  connect(log, &LogModel::LineReplaced, this, [this, log](int row, const std::string& before) {
    summary_.Remove(before);
    summary_.Add(log->Line(static_cast<std::size_t>(row)));
    Show();
  });
  connect(log, &LogModel::modelReset, this, [this] {
    Rebuild();
    Show();
  });
  Rebuild();
  Show();
}

void SummaryLine::Rebuild() {
  summary_.Clear();
  for (const std::string& line : form_.Log().Lines()) summary_.Add(line);
}

void SummaryLine::Show() {
  form_.ui->LabelSummary->setText(FromAnsi(summary_.Text(IsVhfCategory(state_.Category))));
}

}  // namespace kestavola

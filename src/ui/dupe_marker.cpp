#include "ui/dupe_marker.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include "log/qso_line.h"
#include "ui/ansi_text.h"
#include "ui/log_model.h"
#include "ui/main_window.h"
#include "ui/program.h"
#include "ui_main_window.h"

namespace kestavola {

DupeMarker::DupeMarker(TForm1& form, const SharedState& state, const LogSummary& logFigures)
    : QObject(&form), form_(form), state_(state), log_(logFigures) {
  Ui::TForm1& ui = *form.ui;
  const LogModel* log = &form.Log();
  // Add appends the contact while its call is still in the field and empties
  // the field after; looking at once would show the marker for that instant,
  // and a screen reader would announce every contact as a repeat. So the
  // marker is looked at again when the handler is through.
  connect(log, &LogModel::rowsInserted, this,
          [this] { QMetaObject::invokeMethod(this, [this] { Update(); }, Qt::QueuedConnection); });
  connect(log, &LogModel::modelReset, this, [this] { Update(); });
  connect(log, &LogModel::rowsRemoved, this, [this] { Update(); });
  connect(log, &LogModel::LineReplaced, this, [this] { Update(); });
  connect(ui.Edit4, &QLineEdit::textChanged, this, [this] { Update(); });
  connect(ui.ComboBox1, &QComboBox::currentIndexChanged, this, [this] { Update(); });
  connect(ui.ComboBox2, &QComboBox::currentIndexChanged, this, [this] { Update(); });
  ui.LabelDupe->hide();
}

void DupeMarker::Update() {
  const Ui::TForm1& ui = *form_.ui;
  // The frequency and mode columns as Add would write them for this call.
  const std::string candidate = BuildQsoLine({.bandIndex = ui.ComboBox1->currentIndex(),
                                              .modeIndex = ui.ComboBox2->currentIndex(),
                                              .date = "0000-00-00",
                                              .time = "00:00",
                                              .sentReport = "59",
                                              .call = ToAnsi(ui.Edit4->text()),
                                              .receivedReport = "59",
                                              .vhf = IsVhfCategory(state_.Category)});
  ui.LabelDupe->setVisible(log_.Repeats(candidate));
}

}  // namespace kestavola

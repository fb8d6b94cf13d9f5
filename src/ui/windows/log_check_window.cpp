/*
 * The log check runs before a save: LogCheckAllowsSave asks for the findings on the log's
 * contacts, using the category's VHF flag and whether hints are on. With none it allows the save
 * at once; otherwise the dialog shows them in a fixed-pitch font, one per line, and the save goes
 * ahead only when "Zapisz mimo to" accepts it.
 */
#include "ui/windows/log_check_window.h"

#include "log/log_check.h"
#include "log/qso_line.h"
#include "ui/platform/ansi_codec.h"
#include "ui/widgets/log_model.h"
#include "ui/windows/main_window/hints_panel.h"
#include "ui/windows/main_window/main_window.h"
#include "ui/platform/platform.h"
#include "ui_log_check_window.h"

namespace kestavola {

LogCheckWindow::LogCheckWindow(const QStringList& findings, QWidget* parent)
    : QDialog(parent), ui(std::make_unique<Ui::LogCheckWindow>()) {
  ui->setupUi(this);
  // The lines are fixed-column contacts, as in the log list.
  QFont fixed = ui->MemoFindings->font();
  fixed.setFamily(QStringLiteral("Courier New"));
  fixed.setStyleHint(QFont::TypeWriter);
  fixed.setFixedPitch(true);
  ui->MemoFindings->setFont(fixed);
  ui->MemoFindings->setPlainText(findings.join(QLatin1Char('\n')));
  connect(ui->ButtonSave, &QPushButton::clicked, this, &QDialog::accept);
  connect(ui->ButtonBack, &QPushButton::clicked, this, &QDialog::reject);
  // Going back is the safe answer, so it has the focus and Enter.
  ui->ButtonBack->setFocus();
}

LogCheckWindow::~LogCheckWindow() = default;

bool TForm1::LogCheckAllowsSave() {
  const std::vector<std::string> findings =
      DescribeFindings(log_.Contacts(), IsVhfCategory(state_.Category), hints_->HintsOn());
  // An empty check shows no window at all.
  if (findings.empty()) return true;
  QStringList texts;
  texts.reserve(static_cast<qsizetype>(findings.size()));
  for (const std::string& finding : findings) texts << FromAnsi(finding);
  // The dialog lives on the stack for the modal run; any way of closing it other than the save
  // button counts as going back.
  LogCheckWindow window(texts, this);
  return platform_.RunModal(window) == QDialog::Accepted;
}

}  // namespace kestavola

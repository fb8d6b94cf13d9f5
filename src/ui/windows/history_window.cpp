/*
 * The dialog edits a list of history file paths: the constructor fills the list, "Dodaj" appends a
 * file picked through the platform's open dialog unless it is already listed, "Usuń" deletes the
 * selected row, and Files() reads the rows back in order once the dialog is accepted.
 */
#include "ui/windows/history_window.h"

#include "ui/platform/guard.h"
#include "ui/platform/platform.h"
#include "ui_history_window.h"

namespace kestavola {

HistoryWindow::HistoryWindow(const QStringList& files, Platform& platform, QWidget* parent)
    : QDialog(parent), ui(std::make_unique<Ui::HistoryWindow>()), platform_(platform) {
  ui->setupUi(this);
  ui->ListFiles->addItems(files);
  // The first row is selected so that removing works without a click first.
  if (!files.isEmpty()) ui->ListFiles->setCurrentRow(0);
  connect(ui->ButtonAdd, &QPushButton::clicked, this, Guarded([this] { AddFile(); }));
  connect(ui->ButtonRemove, &QPushButton::clicked, this, Guarded([this] { RemoveFile(); }));
  connect(ui->ButtonOk, &QPushButton::clicked, this, &QDialog::accept);
  connect(ui->ButtonCancel, &QPushButton::clicked, this, &QDialog::reject);
}

HistoryWindow::~HistoryWindow() = default;

QStringList HistoryWindow::Files() const {
  QStringList files;
  for (int i = 0; i < ui->ListFiles->count(); ++i) files << ui->ListFiles->item(i)->text();
  return files;
}

void HistoryWindow::AddFile() {
  const std::optional<QString> file = platform_.OpenFileName(
      this, QStringLiteral("Logi i pliki historii|*.cbr;*.log;*.txt|Wszystkie pliki|*.*"), 1);
  // A cancelled dialog gives no value; a path already listed, by exact text, is not added twice.
  if (!file || Files().contains(*file)) return;
  ui->ListFiles->addItem(*file);
  ui->ListFiles->setCurrentRow(ui->ListFiles->count() - 1);
}

// With no current row, takeItem(-1) returns nullptr, and deleting that does nothing.
void HistoryWindow::RemoveFile() { delete ui->ListFiles->takeItem(ui->ListFiles->currentRow()); }

}  // namespace kestavola

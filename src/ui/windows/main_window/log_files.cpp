// Saving and loading the Cabrillo log, and opening the ADIF export.
#include <QListView>

#include "log/file_name.h"
#include "log/qso_line.h"
#include "ui/platform/ansi_codec.h"
#include "ui/services/file_io.h"
#include "ui/windows/save_dialog.h"
#include "ui/widgets/log_model.h"
#include "ui/windows/main_window/main_window.h"
#include "ui/platform/platform.h"
#include "ui_main_window.h"

namespace kestavola {

void TForm1::ContinueLog(const ContactContinuation& next) {
  ui->ListBox1->setCurrentIndex(model_->index(model_->rowCount() - 1));
  if (next.bandIndex >= 0) ui->ComboBox1->setCurrentIndex(next.bandIndex);
  ui->ComboBox2->setCurrentIndex(next.modeIndex);
  ui->Edit2->setText(FieldText(next.date));
  if (next.time) ui->Edit3->setText(FieldText(*next.time));
  if (next.minute) ui->UpDown1->SetPosition(*next.minute);
  if (next.nextSerial) ui->Edit8->setText(QString::number(*next.nextSerial));
}

bool TForm1::Button2Click() {
  const CallFieldAfter back{*this};
  if (RefuseWithoutHeader()) return false;
  if (!LogCheckAllowsSave()) return false;
  const ContestLog& log = log_;
  const std::optional<QString> name =
      AskSaveName(platform_, this, FromAnsi(ProposeFileName(log.Header()[HeaderField::CallSign], ".cbr")),
                  QStringLiteral("Pliki Cabrillo|*.cbr|Wszystkie pliki|*.*"));
  if (!name) return false;
  // Replaced only once the new file is whole; a failure keeps the old one and the unsaved mark.
  const std::string file = BuildCabrilloFile(log.Header(), log.Contacts());
  WriteFileAtomically(*name, file);
  state_.LogUnsaved = false;
  emit LogSaved(file);
  platform_.ShowBox(this, MsgKind::Information, QStringLiteral("Plik Cabrillo został zapisany!"));
  return true;
}

namespace {

const QString kUnsavedBeforeLoad = QStringLiteral("Plik Cabrillo nie został zapisany!\nZapisać?");

}  // namespace

void TForm1::Button6Click() {
  const CallFieldAfter back{*this};
  // Unsaved contacts are offered a save before a load replaces them; a save
  // that was not carried out stops the load.
  if (!AskToSaveBeforeLeaving(kUnsavedBeforeLoad)) return;
  const std::optional<QString> name =
      platform_.OpenFileName(this, QStringLiteral("Cabrillo files|*.cbr|All files|*.*"), 1);
  if (!name) return;
  LoadNamedFile(*name);
}

void TForm1::OpenLogFile(const QString& path) {
  const CallFieldAfter back{*this};
  // Only a log restored at start can be unsaved here: it gets the same offer.
  if (!AskToSaveBeforeLeaving(kUnsavedBeforeLoad)) return;
  LoadNamedFile(path);
}

void TForm1::LoadNamedFile(const QString& path) {
  std::string bytes;
  try {
    bytes = ReadWholeFile(path);
  } catch (const NotRegularFileError&) {
    // A device or a pipe is no log; it is not read.
  }
  LoadedCabrillo log = ReadCabrilloLog(std::move(bytes));
  if (!log.IsLog()) {
    platform_.ShowBox(this, MsgKind::Failure, QStringLiteral("Plik nie jest logiem Cabrillo:\n") + path);
    return;
  }
  // The log is the file's now, saved as it stands; the journal is written clean.
  state_.LogUnsaved = false;
  emit LogRead(log);
}

void TForm1::Button7Click() {
  if (RefuseWithoutHeader()) {
    FocusCallField();
    return;
  }
  hide();
  emit AdifExportWanted(QStringLiteral("Kestavola ") + QString::number(platform_.Today().year()), ui->Edit1->text());
}

}  // namespace kestavola

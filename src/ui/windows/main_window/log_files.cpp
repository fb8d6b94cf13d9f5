// Saving and loading the Cabrillo log, and opening the ADIF export.
#include "ui/windows/main_window/log_files.h"

#include <QListView>

#include "log/file_name.h"
#include "log/qso_line.h"
#include "ui/windows/adif_window.h"
#include "ui/platform/ansi_codec.h"
#include "ui/services/file_io.h"
#include "ui/windows/save_dialog.h"
#include "ui/windows/header_window.h"
#include "ui/widgets/log_model.h"
#include "ui/windows/main_window/main_window.h"
#include "ui/platform/platform.h"
#include "ui/app/program.h"
#include "ui_main_window.h"

namespace kestavola {

void LoadCabrilloLog(Program& program, std::string_view fileBytes) {
  LoadCabrilloLog(program, ReadCabrilloLog(fileBytes));
}

void LoadCabrilloLog(Program& program, LoadedCabrillo file) {
  SharedState& state = program.state;
  const std::string category = file[HeaderField::Category].value_or(state.Category);
  std::optional<ContactContinuation> next;
  if (!file.contacts.empty()) next = ContinueFrom(std::string(file.contacts.back()), IsVhfCategory(category));

  TForm1& form1 = *program.Form1;
  TForm2& form2 = *program.Form2;
  form2.TakeLoadedHeader(file);
  // The journal takes the loaded log whole from here. A log without contacts
  // leaves the entry fields as they were.
  program.log.Load(std::move(file.contacts), std::move(file.contactKeys));
  if (next) form1.ContinueLog(*next);

  form1.FocusCallField();
  state.HeaderDone = true;
  form1.LockOwnCall();
  form2.LockAfterLoad();
  form1.ComboBox2Change();
  form1.ShowClock();
}

void TForm1::ContinueLog(const ContactContinuation& next) {
  ui->ListBox1->setCurrentIndex(log_->index(log_->rowCount() - 1));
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
  const ContestLog& log = program_.log;
  const std::optional<QString> name =
      AskSaveName(platform_, this, FromAnsi(ProposeFileName(log.Header()[HeaderField::CallSign], ".cbr")),
                  QStringLiteral("Pliki Cabrillo|*.cbr|Wszystkie pliki|*.*"));
  if (!name) return false;
  // Replaced only once the new file is whole; a failure keeps the old one and the unsaved mark.
  const std::string file = BuildCabrilloFile(log.Header(), log.Contacts());
  WriteFileAtomically(*name, file);
  state_.LogUnsaved = false;
  program_.JournalSaved(file);
  platform_.MessageBox(this, QStringLiteral("Plik Cabrillo został zapisany!"), QStringLiteral("Informacja"),
                       MsgIcon::Information, MsgButtons::Ok);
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
    platform_.MessageBox(this, QStringLiteral("Plik nie jest logiem Cabrillo:\n") + path, kAppTitle,
                         MsgIcon::Error, MsgButtons::Ok);
    return;
  }
  // The log is the file's now, saved as it stands; the journal is written clean.
  state_.LogUnsaved = false;
  LoadCabrilloLog(program_, std::move(log));
}

void TForm1::Button7Click() {
  if (RefuseWithoutHeader()) {
    FocusCallField();
    return;
  }
  hide();
  program_.Form3->OpenForExport(QStringLiteral("Kestavola ") + QString::number(platform_.Today().year()),
                                ui->Edit1->text());
}

}  // namespace kestavola

// Saving and loading the Cabrillo log.
#include "ui/log_files.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListView>

#include "log/file_name.h"
#include "log/qso_line.h"
#include "ui/ansi_text.h"
#include "ui/file_io.h"
#include "ui/header_window.h"
#include "ui/log_model.h"
#include "ui/main_window.h"
#include "ui/platform.h"
#include "ui/program.h"
#include "ui_header_window.h"
#include "ui_main_window.h"

namespace kestavola {

namespace {

// One-line fields hold no control characters, so a tab inside a value read
// from a file becomes a blank rather than a text the field refuses. A value
// is kept whole however long it is, so a load and a save give the file back:
// a longer one raises the field's length limit to its own length.
void SetFileValue(QLineEdit* edit, const std::string& value) {
  const QString text = FieldText(value);
  if (text.size() > edit->maxLength()) edit->setMaxLength(static_cast<int>(text.size()));
  edit->setText(text);
}

void SetIfRead(QLineEdit* edit, const std::optional<std::string>& value) {
  if (value) SetFileValue(edit, *value);
}

}  // namespace

CabrilloHeader GatherCabrilloHeader(Program& program) {
  const Ui::TForm1& f1 = *program.Form1->ui;
  const Ui::TForm2& f2 = *program.Form2->ui;
  CabrilloHeader h;
  h.callSign = ToAnsi(f1.Edit1->text());
  h.locator = ToAnsi(f2.Edit10->text());
  h.category = program.state.Category;
  h.province = ToAnsi(f2.Edit9->text());
  h.claimedScore = ToAnsi(f2.Edit7->text());
  h.name = ToAnsi(f2.Edit2->text());
  h.email = ToAnsi(f2.Edit3->text());
  h.address = {ToAnsi(f2.Edit4->text()), ToAnsi(f2.Edit5->text()), ToAnsi(f2.Edit6->text())};
  // The lines as typed, not as the memo wraps them on screen.
  h.remarks = SplitRemarks(ToAnsi(f2.Memo1->toPlainText()));
  return h;
}

void LoadCabrilloLog(Program& program, std::string_view fileBytes) {
  LoadCabrilloLog(program, ReadCabrilloLog(fileBytes));
}

void LoadCabrilloLog(Program& program, LoadedCabrillo log) {
  SharedState& state = program.state;
  const std::string category = log.category.value_or(state.Category);
  std::optional<ContactContinuation> next;
  if (!log.contacts.empty()) next = ContinueFrom(log.contacts.back(), IsVhfCategory(category));

  TForm1& form1 = *program.Form1;
  TForm2& form2 = *program.Form2;
  Ui::TForm1& f1 = *form1.ui;
  Ui::TForm2& f2 = *form2.ui;

  f2.Memo1->SetText(FromAnsi(JoinRemarks(log.remarks)));
  if (log.callSign) {
    SetFileValue(f2.Edit1, *log.callSign);
    SetFileValue(f1.Edit1, *log.callSign);
  }
  if (log.category) {
    f2.ComboBox1->setCurrentIndex(CategoryEntryFor(*log.category));
    state.Category = *log.category;
    form2.ComboBox1Change();
  }
  SetIfRead(f2.Edit9, log.province);
  SetIfRead(f2.Edit10, log.locator);
  SetIfRead(f2.Edit7, log.claimedScore);
  SetIfRead(f2.Edit2, log.name);
  SetIfRead(f2.Edit4, log.address[0]);
  SetIfRead(f2.Edit5, log.address[1]);
  SetIfRead(f2.Edit6, log.address[2]);
  SetIfRead(f2.Edit3, log.email);

  const std::size_t count = log.contacts.size();
  form1.Log().Replace(std::move(log.contacts));
  // A log without contacts leaves the entry fields as they were.
  if (next) {
    f1.ListBox1->setCurrentIndex(form1.Log().index(static_cast<int>(count) - 1));
    if (next->bandIndex >= 0) f1.ComboBox1->setCurrentIndex(next->bandIndex);
    f1.ComboBox2->setCurrentIndex(next->modeIndex);
    f1.Edit2->setText(FieldText(next->date));
    if (next->time) f1.Edit3->setText(FieldText(*next->time));
    if (next->minute) f1.UpDown1->SetPosition(*next->minute);
    if (next->nextSerial) f1.Edit8->setText(QString::number(*next->nextSerial));
  }

  f1.Edit4->setFocus();
  state.HeaderDone = true;
  for (QLineEdit* edit : {f1.Edit1, f2.Edit1, f2.Edit9, f2.Edit10}) edit->setReadOnly(true);
  form2.ComboBox1Change();
  f2.ComboBox1->setEnabled(false);
  form1.ComboBox2Change();
  form1.ShowClock();
  program.JournalWhole();
}

bool TForm1::Button2Click() {
  const CallFieldAfter back{*this};
  if (RefuseWithoutHeader()) return false;
  if (!LogCheckAllowsSave()) return false;
  const std::optional<QString> name =
      AskSaveName(platform_, this, FromAnsi(ProposeFileName(ToAnsi(ui->Edit1->text()), ".cbr")),
                  QStringLiteral("Pliki Cabrillo|*.cbr|Wszystkie pliki|*.*"));
  if (!name) return false;
  // Replaced only once the new file is whole; a failure keeps the old one and the unsaved mark.
  const std::string file = BuildCabrilloFile(GatherCabrilloHeader(program_), log_->Lines());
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
  LoadedCabrillo log = ReadCabrilloLog(ReadWholeFile(path));
  if (!log.IsLog()) {
    platform_.MessageBox(this, QStringLiteral("Plik nie jest logiem Cabrillo:\n") + path, kAppTitle,
                         MsgIcon::Error, MsgButtons::Ok);
    return;
  }
  LoadCabrilloLog(program_, std::move(log));
}

}  // namespace kestavola

#include "ui/app/log_loader.h"

#include "log/qso_line.h"
#include "ui/app/program.h"
#include "ui/windows/header_window.h"
#include "ui/windows/main_window/main_window.h"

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
  if (const std::optional<std::string>& call = file[HeaderField::CallSign]) form1.TakeLoadedCall(*call);
  // The journal takes the loaded log whole from here. A log without contacts
  // leaves the entry fields as they were.
  program.log.Load(std::move(file.contacts), std::move(file.contactKeys));
  if (next) form1.ContinueLog(*next);

  // Confirmed before the focus moves: under a window manager the focus leaves
  // the own-call field at once, and leaving it with a call in it unconfirmed
  // asks for the header.
  state.HeaderDone = true;
  form1.LockOwnCall();
  form1.FocusCallField();
  form2.LockAfterLoad();
  form1.ComboBox2Change();
  form1.ShowClock();
}

}  // namespace kestavola

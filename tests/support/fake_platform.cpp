/*
 * Records each message box, file dialog and modal window the program asks for, then answers it
 * from its queue, then from a catch-all answer, and otherwise reports it through unexpected and
 * returns a cautious default. Box builds the box a kind should produce, so tests compare whole
 * AskedBox values, and operator<< prints one for failure messages.
 */
#include "fake_platform.h"

namespace kestavola::testing {

AskedBox Box(MsgKind kind, const QString& text) {
  const MsgStyle style = StyleOf(kind);
  return {text, style.title, style.icon, style.buttons};
}

std::ostream& operator<<(std::ostream& os, const AskedBox& box) {
  // Both tables are indexed by the enum's integer value, so their order must follow the
  // declaration order of MsgIcon and MsgButtons.
  static const char* const kIcons[] = {"no icon", "error", "warning", "question", "information"};
  static const char* const kButtons[] = {"OK", "Yes/No", "Yes/No/Cancel", "Yes/No, No the default"};
  return os << '[' << box.title.toStdString() << ", " << kIcons[static_cast<int>(box.icon)] << ", "
            << kButtons[static_cast<int>(box.buttons)] << "] \"" << box.text.toStdString() << '"';
}

MsgResult FakePlatform::MessageBox(QWidget*, const QString& text, const QString& title, MsgIcon icon,
                                   MsgButtons buttons) {
  // Every box is recorded; an OK-only box answers Ok without taking a queued answer.
  boxes.push_back({text, title, icon, buttons});
  if (buttons == MsgButtons::Ok) return MsgResult::Ok;
  if (!boxAnswers.empty()) {
    const MsgResult answer = boxAnswers.front();
    boxAnswers.pop_front();
    return answer;
  }
  if (anyQuestion) return anyQuestion(boxes.back());
  unexpected("unexpected question: " + text.toStdString());
  // With nothing scripted, the answer that commits to nothing: Cancel where it is offered, No
  // otherwise.
  return buttons == MsgButtons::YesNoCancel ? MsgResult::Cancel : MsgResult::No;
}

std::optional<QString> FakePlatform::SaveFileName(QWidget*, const QString& presetName, const QString& filter,
                                                  int filterIndex) {
  dialogs.push_back({true, presetName, filter, filterIndex});
  return NextDialogAnswer();
}

std::optional<QString> FakePlatform::OpenFileName(QWidget*, const QString& filter, int filterIndex) {
  // An open dialog has no preset name, so an empty QString is recorded.
  dialogs.push_back({false, QString(), filter, filterIndex});
  return NextDialogAnswer();
}

std::optional<QString> FakePlatform::NextDialogAnswer() {
  if (!dialogAnswers.empty()) {
    // Taken apart, as GCC's optimiser sees an uninitialised QString in a copied optional.
    const bool chosen = dialogAnswers.front().has_value();
    const QString name = chosen ? *dialogAnswers.front() : QString();
    dialogAnswers.pop_front();
    // A queued nullopt stands for a cancelled dialog.
    if (!chosen) return std::nullopt;
    return name;
  }
  if (anyFile) return anyFile;
  unexpected("unexpected file dialog");
  return std::nullopt;
}

int FakePlatform::RunModal(QDialog& window) {
  modalWindows.push_back(window.windowTitle());
  // anyModalResult answers only once the queue is empty, and the window is then never shown.
  if (modalAnswers.empty() && anyModalResult) return *anyModalResult;
  if (modalAnswers.empty()) {
    unexpected("unexpected window: " + window.windowTitle().toStdString());
    return QDialog::Rejected;
  }
  const auto answer = std::move(modalAnswers.front());
  modalAnswers.pop_front();
  // With the result reset to -1, a window the script left without accepting or rejecting returns
  // -1 and not an earlier result.
  window.setResult(-1);
  window.show();
  answer(window);
  // A script must close the window through its own buttons; one left visible is reported and
  // hidden.
  if (window.isVisible()) {
    unexpected("the window stayed open: " + window.windowTitle().toStdString());
    window.hide();
  }
  return window.result();
}

int FakePlatform::Errors() const {
  int errors = 0;
  for (const AskedBox& box : boxes) errors += box.icon == MsgIcon::Error;
  return errors;
}

}  // namespace kestavola::testing

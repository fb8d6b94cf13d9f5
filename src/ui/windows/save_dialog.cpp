/*
 * Opens the save dialog with the proposed name and loops until it yields an answer. A name not on
 * disk is taken at once. An existing one needs Yes to the overwrite question, Cancel gives
 * nothing, and any other answer opens the dialog again.
 */
#include "ui/windows/save_dialog.h"

#include "ui/platform/platform.h"
#include "ui/services/file_io.h"

namespace kestavola {

std::optional<QString> AskSaveName(Platform& platform, QWidget* owner, const QString& proposedName,
                                   const QString& filter) {
  for (;;) {
    const std::optional<QString> name = platform.SaveFileName(owner, proposedName, filter, 1);
    if (!name) return std::nullopt;
    if (!FileExists(*name)) return name;
    const MsgResult answer = platform.ShowBox(
        owner, MsgKind::Overwrite,
        QStringLiteral("Plik ") + *name + QStringLiteral(" istnieje.\nCzy zastąpić istniejący plik?"));
    if (answer == MsgResult::Yes) return name;
    if (answer == MsgResult::Cancel) return std::nullopt;
  }
}

}  // namespace kestavola

// The save dialog shared by the Cabrillo save and the ADIF export.
#pragma once

#include <QString>
#include <optional>

class QWidget;

namespace kestavola {

class Platform;

// The save dialog with the proposed name, then the overwrite question for an
// existing file: Yes takes the name, No asks again with the proposal, Cancel
// (or a cancelled dialog) gives nothing.
std::optional<QString> AskSaveName(Platform& platform, QWidget* owner, const QString& proposedName,
                                   const QString& filter);

}  // namespace kestavola

// Where the program keeps its own files, as each system expects them. The
// recovery journal needs nothing here: Qt's application data folder is the
// right place on both (~/.local/share/Kestavola, %APPDATA%\Kestavola).
#pragma once

#include <QSettings>
#include <QString>

namespace kestavola {

// The form of the settings file: Qt's native one on Linux (a text file under
// ~/.config/Kestavola); on Windows an INI file under %APPDATA%\Kestavola
// rather than the registry, so that a settings write that fails is seen as on
// Linux and the operator can copy the file to another computer.
QSettings::Format SettingsFormat();

// The shared call list read when the settings name none: on Linux where
// Debian's hamradio-files puts it; on Windows MASTER.SCP in the program's
// application data folder, where the operator can put one.
QString SystemCallListPath();

}  // namespace kestavola

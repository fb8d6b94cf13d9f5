/*
 * Picks the settings file format and the shared call list's path for each system: Windows is
 * chosen at build time by _WIN32, and every other system gets the Linux choices.
 */
#include "ui/platform/system_places.h"

#include <QStandardPaths>

namespace kestavola {

#ifdef _WIN32

QSettings::Format SettingsFormat() { return QSettings::IniFormat; }

QString SystemCallListPath() {
  return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/MASTER.SCP");
}

#else

QSettings::Format SettingsFormat() { return QSettings::NativeFormat; }

QString SystemCallListPath() { return QStringLiteral("/usr/share/hamradio-files/MASTER.SCP"); }

#endif

}  // namespace kestavola

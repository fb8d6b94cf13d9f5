#include "ui/services/settings.h"

#include <QSettings>

namespace kestavola {

std::unique_ptr<QSettings> OpenSettings() {
  return std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope,
                                     QStringLiteral("Kestavola"), QStringLiteral("Kestavola"));
}

}  // namespace kestavola

#include "ui/rig_settings.h"

#include <QSettings>

#include "log/rig_mapping.h"

namespace kestavola {

namespace {

const QString kOnKey = QStringLiteral("radio/on");
const QString kAddressKey = QStringLiteral("radio/address");

// Named in full: the application sets no organisation, and setting one would
// move its data folder (the recovery journal).
class Settings : public QSettings {
 public:
  Settings() : QSettings(QStringLiteral("Kestavola"), QStringLiteral("Kestavola")) {}
};

}  // namespace

bool RigOnSetting() { return Settings().value(kOnKey, false).toBool(); }

void SaveRigOnSetting(bool on) { Settings().setValue(kOnKey, on); }

QString RigAddressSetting() {
  return Settings().value(kAddressKey, QString::fromLatin1(kDefaultRigAddress)).toString();
}

std::optional<QString> ApplyRigOption(const QString& value) {
  if (!ParseRigAddress(value.toStdString()))
    return QStringLiteral("Błędny adres radia „%1”: należy podać HOST:PORT, np. %2")
        .arg(value, QString::fromLatin1(kDefaultRigAddress));
  Settings settings;
  settings.setValue(kAddressKey, value);
  settings.setValue(kOnKey, true);
  return std::nullopt;
}

}  // namespace kestavola

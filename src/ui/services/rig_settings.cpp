#include "ui/services/rig_settings.h"

#include <QSettings>

#include "log/rig_mapping.h"
#include "log/text.h"
#include "ui/platform/ansi_codec.h"

namespace kestavola {

namespace {

const QString kOnKey = QStringLiteral("radio/on");
const QString kAddressKey = QStringLiteral("radio/address");

// Named in full: the application sets no organisation, and setting one would
// move its data folder (the recovery journal).
class Settings : public QSettings {
 public:
  Settings() : QSettings(QStringLiteral("Kestavola"), QStringLiteral("Kestavola")) {}

  // Written to the file now; a setting that would be lost at the next start is an error.
  void Save(const QString& key, const QVariant& value) {
    setValue(key, value);
    sync();
    if (status() != QSettings::NoError)
      throw IoError(ToAnsi(QStringLiteral("Nie można zapisać ustawień w pliku %1").arg(fileName())));
  }
};

}  // namespace

bool RigOnSetting() { return Settings().value(kOnKey, false).toBool(); }

void SaveRigOnSetting(bool on) { Settings().Save(kOnKey, on); }

QString RigAddressSetting() {
  return Settings().value(kAddressKey, QString::fromLatin1(kDefaultRigAddress)).toString();
}

std::optional<QString> ApplyRigOption(const QString& value) {
  if (!ParseRigAddress(value.toStdString()))
    return QStringLiteral("Błędny adres radia „%1”: należy podać HOST:PORT, np. %2")
        .arg(value, QString::fromLatin1(kDefaultRigAddress));
  try {
    Settings settings;
    settings.Save(kAddressKey, value);
    settings.Save(kOnKey, true);
  } catch (const IoError& error) {
    return FromAnsi(error.what());
  }
  return std::nullopt;
}

}  // namespace kestavola

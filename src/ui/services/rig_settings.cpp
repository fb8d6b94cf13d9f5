#include "ui/services/rig_settings.h"

#include "log/rig_mapping.h"
#include "log/text.h"
#include "ui/platform/ansi_codec.h"
#include "ui/services/settings.h"

namespace kestavola {

namespace {

const QString kOnKey = QStringLiteral("radio/on");
const QString kAddressKey = QStringLiteral("radio/address");

}  // namespace

bool RigOnSetting() { return Settings().Value(kOnKey, false).toBool(); }

void SaveRigOnSetting(bool on) { Settings().Save(kOnKey, on); }

QString RigAddressSetting() {
  return Settings().Value(kAddressKey, QString::fromLatin1(kDefaultRigAddress)).toString();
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

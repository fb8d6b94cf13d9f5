/*
 * Keeps whether the radio is followed and rigctld's address in the shared settings store. The
 * --rig option goes through ApplyAddressOption, which saves the address and the tick together, and
 * only for a value that parses as HOST:PORT.
 */
#include "ui/services/rig_settings.h"

#include <QSettings>

#include "log/rig_mapping.h"
#include "ui/services/settings.h"

namespace kestavola {

namespace {

const QString kOnKey = QStringLiteral("radio/on");
const QString kAddressKey = QStringLiteral("radio/address");

}  // namespace

// Unticked until saved otherwise.
bool RigOnSetting() { return OpenSettings()->value(kOnKey, false).toBool(); }

void SaveRigOnSetting(bool on) { SaveSetting(kOnKey, on); }

QString RigAddressSetting() {
  return OpenSettings()->value(kAddressKey, QString::fromLatin1(kDefaultRigAddress)).toString();
}

std::optional<QString> ApplyRigOption(const QString& value) {
  return ApplyAddressOption(value, kAddressKey, kOnKey,
                            QStringLiteral("Błędny adres radia „%1”: należy podać HOST:PORT, np. %2")
                                .arg(value, QString::fromLatin1(kDefaultRigAddress)));
}

}  // namespace kestavola

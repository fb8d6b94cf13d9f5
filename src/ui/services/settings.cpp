#include "ui/services/settings.h"

#include <QSettings>

#include "log/rig_mapping.h"
#include "log/text.h"
#include "ui/platform/ansi_codec.h"

namespace kestavola {

std::unique_ptr<QSettings> OpenSettings() {
  return std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope,
                                     QStringLiteral("Kestavola"), QStringLiteral("Kestavola"));
}

void SaveSetting(const QString& key, const QVariant& value) {
  const std::unique_ptr<QSettings> settings = OpenSettings();
  settings->setValue(key, value);
  settings->sync();
  if (settings->status() != QSettings::NoError)
    throw IoError(ToAnsi(QStringLiteral("Nie można zapisać ustawień w pliku %1").arg(settings->fileName())));
}

std::optional<QString> ApplyAddressOption(const QString& value, const QString& addressKey, const QString& onKey,
                                          const QString& refusal) {
  if (!ParseRigAddress(value.toStdString())) return refusal;
  try {
    SaveSetting(addressKey, value);
    SaveSetting(onKey, true);
  } catch (const IoError& error) {
    return FromAnsi(error.what());
  }
  return std::nullopt;
}

}  // namespace kestavola

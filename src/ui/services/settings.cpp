#include "ui/services/settings.h"

#include "log/rig_mapping.h"
#include "log/text.h"
#include "ui/platform/ansi_codec.h"
#include "ui/platform/system_places.h"

namespace kestavola {

// Named in full: the application sets no organisation, and setting one would
// move its data folder (the recovery journal).
Settings::Settings()
    : store_(SettingsFormat(), QSettings::UserScope, QStringLiteral("Kestavola"), QStringLiteral("Kestavola")) {}

QVariant Settings::Value(const QString& key, const QVariant& fallback) const { return store_.value(key, fallback); }

void Settings::Save(const QString& key, const QVariant& value) {
  store_.setValue(key, value);
  store_.sync();
  if (store_.status() != QSettings::NoError)
    throw IoError(ToAnsi(QStringLiteral("Nie można zapisać ustawień w pliku %1").arg(FileName())));
}

void Settings::Clear() { store_.clear(); }

void SaveSetting(const QString& key, const QVariant& value) { Settings().Save(key, value); }

std::optional<QString> ApplyAddressOption(const QString& value, const QString& addressKey, const QString& onKey,
                                          const QString& refusal) {
  if (!ParseRigAddress(value.toStdString())) return refusal;
  try {
    Settings settings;
    settings.Save(addressKey, value);
    settings.Save(onKey, true);
  } catch (const IoError& error) {
    return FromAnsi(error.what());
  }
  return std::nullopt;
}

}  // namespace kestavola

#include "ui/services/settings.h"

#include "log/text.h"
#include "ui/platform/ansi_codec.h"

namespace kestavola {

// Named in full: the application sets no organisation, and setting one would
// move its data folder (the recovery journal).
Settings::Settings()
    : store_(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Kestavola"), QStringLiteral("Kestavola")) {}

QVariant Settings::Value(const QString& key, const QVariant& fallback) const { return store_.value(key, fallback); }

void Settings::Save(const QString& key, const QVariant& value) {
  store_.setValue(key, value);
  store_.sync();
  if (store_.status() != QSettings::NoError)
    throw IoError(ToAnsi(QStringLiteral("Nie można zapisać ustawień w pliku %1").arg(FileName())));
}

void Settings::Clear() { store_.clear(); }

}  // namespace kestavola

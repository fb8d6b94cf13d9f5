#include "ui/services/hint_settings.h"

#include <QFileInfo>
#include <QSettings>

#include "log/text.h"
#include "ui/platform/ansi_codec.h"
#include "ui/services/hint_sources.h"
#include "ui/services/settings.h"

namespace kestavola {

namespace {

const QString kOnKey = QStringLiteral("hints/on");
const QString kFilesKey = QStringLiteral("hints/history");
const QString kCallListKey = QStringLiteral("hints/callList");

// Written to the file now; a choice that would be lost at the next start is an error.
void Save(const QString& key, const QVariant& value) {
  const std::unique_ptr<QSettings> settings = OpenSettings();
  settings->setValue(key, value);
  settings->sync();
  if (settings->status() != QSettings::NoError)
    throw IoError(ToAnsi(QStringLiteral("Nie można zapisać ustawień w pliku %1").arg(settings->fileName())));
}

}  // namespace

bool HintsOnSetting() { return OpenSettings()->value(kOnKey, false).toBool(); }

void SaveHintsOnSetting(bool on) { Save(kOnKey, on); }

QStringList HistoryFilesSetting() { return OpenSettings()->value(kFilesKey).toStringList(); }

void SaveHistoryFilesSetting(const QStringList& files) { Save(kFilesKey, files); }

QString CallListSetting() { return OpenSettings()->value(kCallListKey, DefaultCallListPath()).toString(); }

std::optional<QString> ApplyHistoryOption(const QStringList& files) {
  QStringList absolute;
  for (const QString& file : files) absolute << QFileInfo(file).absoluteFilePath();
  try {
    SaveHistoryFilesSetting(absolute);
    SaveHintsOnSetting(true);
  } catch (const IoError& error) {
    return FromAnsi(error.what());
  }
  return std::nullopt;
}

}  // namespace kestavola

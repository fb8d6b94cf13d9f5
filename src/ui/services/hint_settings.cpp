/*
 * Reads and saves the hint choices under the "hints/" keys: whether hints are on (off by default),
 * the history files (none by default) and the call list (DefaultCallListPath until one is saved).
 */
#include "ui/services/hint_settings.h"

#include <QFileInfo>

#include "log/text.h"
#include "ui/platform/ansi_codec.h"
#include "ui/services/hint_sources.h"
#include "ui/services/settings.h"

namespace kestavola {

namespace {

const QString kOnKey = QStringLiteral("hints/on");
const QString kFilesKey = QStringLiteral("hints/history");
const QString kCallListKey = QStringLiteral("hints/callList");

}  // namespace

bool HintsOnSetting() { return Settings().Value(kOnKey, false).toBool(); }

void SaveHintsOnSetting(bool on) { SaveSetting(kOnKey, on); }

QStringList HistoryFilesSetting() { return Settings().Value(kFilesKey, {}).toStringList(); }

void SaveHistoryFilesSetting(const QStringList& files) { SaveSetting(kFilesKey, files); }

QString CallListSetting() { return Settings().Value(kCallListKey, DefaultCallListPath()).toString(); }

std::optional<QString> ApplyHistoryOption(const QStringList& files) {
  QStringList absolute;
  // Names given relative to the folder at start-up are made absolute, so the saved list still
  // finds the same files from another working folder.
  for (const QString& file : files) absolute << QFileInfo(file).absoluteFilePath();
  try {
    SaveSettings({{kFilesKey, absolute}, {kOnKey, true}});
  } catch (const IoError& error) {
    // The failure is handed back as the operator's text rather than thrown.
    return FromAnsi(error.what());
  }
  return std::nullopt;
}

}  // namespace kestavola

#include "ui/services/settings.h"

#include <QDateTime>
#include <QFileInfo>
#include <QVariantMap>
#include <exception>
#include <mutex>
#include <utility>
#include <variant>

#include "files/file_system.h"
#include "log/rig_mapping.h"
#include "log/text.h"
#include "ui/platform/ansi_codec.h"
#include "ui/platform/system_places.h"
#include "ui/services/file_io.h"

namespace kestavola {

namespace {

// What this run knows beyond the file: choices it could not write, whether
// the operator was told so, and what is still to be told.
struct Run {
  std::mutex mutex;
  bool looked = false;
  bool fileUnusable = false;  // unreadable and could not be put aside: never read nor written
  bool told = false;
  QVariantMap unsaved;
  QStringList notices;
};

Run& TheRun() {
  static Run run;
  return run;
}

// Named in full: the application sets no organisation, and setting one would
// move its data folder (the recovery journal).
QString SettingsPath() {
  return QSettings(SettingsFormat(), QSettings::UserScope, QStringLiteral("Kestavola"),
                   QStringLiteral("Kestavola"))
      .fileName();
}

const QString kNotRemembered = QStringLiteral("Wybory działają do końca tej pracy programu, ale nie zostaną zapamiętane.");

// Why the file cannot be written, found by the steps a write of it takes: the
// name itself, the file opened for writing, a new file beside it.
QString WriteCause(const QString& path) {
  FileSystem& files = Files();
  const std::string name = SystemPath(path);
  FileInfo info;
  if (!files.InfoOf(name, info)) {
    if (info.kind == FileKind::Folder) return FileErrorText({FileCause::IsFolder, 0}, true);
    if (info.kind != FileKind::Regular) return FileErrorText({FileCause::NotRegular, 0}, true);
    FileHandle file = kNoFile;
    if (const FileError error = files.Open(name, OpenMode::Write, file)) return FileErrorText(error, true);
    files.Close(file);
  }
  const std::string beside = name + std::string(kTemporarySuffix);
  FileHandle file = kNoFile;
  if (const FileError error = files.Open(beside, OpenMode::WriteCreate, file)) return FileErrorText(error, true);
  files.Close(file);
  files.Remove(beside);
  return QStringLiteral("Przyczyna nieznana");
}

bool HoldsNul(const QString& path) {
  try {
    return ReadWholeFile(path).find('\0') != std::string::npos;
  } catch (const IoError&) {
    return false;  // what QSettings read stands
  }
}

// The file moved to a free dated name beside it, as the recovery journal's
// are: Kestavola-2026-12-17-0412.conf. Returns the new name, or the cause.
std::variant<QString, FileError> PutAside(const QString& path) {
  FileSystem& files = Files();
  const QFileInfo file(path);
  const QString stem = file.absolutePath() + QLatin1Char('/') + file.completeBaseName() + QLatin1Char('-') +
                       file.lastModified().toUTC().toString(QStringLiteral("yyyy-MM-dd-HHmm"));
  const QString suffix = QLatin1Char('.') + file.suffix();
  for (int n = 1; n < 1000; ++n) {
    const QString to = n == 1 ? stem + suffix : stem + QLatin1Char('-') + QString::number(n) + suffix;
    const FileError error = files.Rename(SystemPath(path), SystemPath(to), false);
    if (!error) return to;
    if (error.cause != FileCause::Exists) return error;
  }
  return FileError{FileCause::Exists, 0};
}

// Once a run, before the file is first opened: a file that cannot be read is
// put aside, so the defaults are used and the next choice starts a new file.
bool LookAtFileOnce() {
  Run& run = TheRun();
  const std::lock_guard lock(run.mutex);
  if (run.looked) return true;
  run.looked = true;
  const QString path = SettingsPath();
  FileInfo info;
  if (Files().InfoOf(SystemPath(path), info)) return true;  // no file yet
  QString cause;
  if (info.kind != FileKind::Regular) {
    cause = FileErrorText({info.kind == FileKind::Folder ? FileCause::IsFolder : FileCause::NotRegular, 0}, false);
  } else {
    FileHandle file = kNoFile;
    if (const FileError error = Files().Open(SystemPath(path), OpenMode::Read, file)) {
      cause = FileErrorText(error, false);
    } else {
      Files().Close(file);
      // Text, as the store writes it: a NUL byte says some other file took its place.
      const QSettings reading(path, SettingsFormat());
      if (reading.status() == QSettings::NoError && !HoldsNul(path)) return true;
      cause = QStringLiteral("To nie jest plik ustawień");
    }
    const std::variant<QString, FileError> aside = PutAside(path);
    if (const QString* to = std::get_if<QString>(&aside)) {
      run.notices << QStringLiteral("Nie udało się odczytać ustawień:\n%1\n%2\nPlik odłożono jako:\n%3\n"
                                    "Używane są ustawienia domyślne.")
                         .arg(path, cause, *to);
      return true;
    }
    cause += QStringLiteral("; nie udało się go odłożyć: ") + FileErrorText(std::get<FileError>(aside), true);
  }
  run.fileUnusable = true;
  run.told = true;
  run.notices << QStringLiteral("Nie udało się odczytać ustawień:\n%1\n%2\nUżywane są ustawienia domyślne. %3")
                     .arg(path, cause, kNotRemembered);
  return true;
}

}  // namespace

Settings::Settings()
    : looked_(LookAtFileOnce()),
      store_(SettingsFormat(), QSettings::UserScope, QStringLiteral("Kestavola"), QStringLiteral("Kestavola")) {}

QVariant Settings::Value(const QString& key, const QVariant& fallback) const {
  Run& run = TheRun();
  {
    const std::lock_guard lock(run.mutex);
    if (const auto kept = run.unsaved.constFind(key); kept != run.unsaved.constEnd()) return *kept;
    if (run.fileUnusable) return fallback;
  }
  return store_.value(key, fallback);
}

void Settings::Save(const QString& key, const QVariant& value) {
  Run& run = TheRun();
  {
    const std::lock_guard lock(run.mutex);
    run.unsaved.insert(key, value);
    if (run.fileUnusable) return;
  }
  store_.setValue(key, value);
  store_.sync();
  // A file read with faults in it is written all the same (FormatError):
  // only a failed write means the choice is not remembered.
  const bool written = store_.status() != QSettings::AccessError;
  const std::lock_guard lock(run.mutex);
  if (written) {
    run.unsaved.remove(key);
    return;
  }
  if (std::exchange(run.told, true)) return;
  throw IoError(ToAnsi(QStringLiteral("Nie udało się zapisać ustawień:\n%1\n%2\n%3")
                           .arg(FileName(), WriteCause(FileName()), kNotRemembered)));
}

void Settings::Clear() {
  store_.clear();
  store_.sync();
  Run& run = TheRun();
  const std::lock_guard lock(run.mutex);
  run.looked = false;
  run.fileUnusable = false;
  run.told = false;
  run.unsaved.clear();
  run.notices.clear();
}

void SaveSetting(const QString& key, const QVariant& value) { Settings().Save(key, value); }

void SaveSettings(const std::vector<std::pair<QString, QVariant>>& choices) {
  Settings settings;
  std::exception_ptr failure;
  for (const auto& [key, value] : choices) {
    try {
      settings.Save(key, value);
    } catch (const IoError&) {
      failure = std::current_exception();
    }
  }
  if (failure) std::rethrow_exception(failure);
}

std::optional<QString> TakeSettingsNotice() {
  Run& run = TheRun();
  const std::lock_guard lock(run.mutex);
  if (run.notices.isEmpty()) return std::nullopt;
  const QString text = run.notices.join(QStringLiteral("\n\n"));
  run.notices.clear();
  return text;
}

void KeepSettingsNotice(const QString& text) {
  Run& run = TheRun();
  const std::lock_guard lock(run.mutex);
  run.notices << text;
}

std::optional<QString> ApplyAddressOption(const QString& value, const QString& addressKey, const QString& onKey,
                                          const QString& refusal) {
  if (!ParseRigAddress(value.toStdString())) return refusal;
  try {
    SaveSettings({{addressKey, value}, {onKey, true}});
  } catch (const IoError& error) {
    KeepSettingsNotice(FromAnsi(error.what()));
  }
  return std::nullopt;
}

}  // namespace kestavola

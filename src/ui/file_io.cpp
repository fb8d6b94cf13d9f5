#include "ui/file_io.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <algorithm>

#include "log/text.h"
#include "ui/ansi_text.h"
#include "ui/platform.h"

namespace kestavola {

namespace {

[[noreturn]] void Fail(const QFileDevice& file) {
  if (file.error() == QFileDevice::PermissionsError) throw IoError("File access denied");
  throw IoError(ToAnsi(QStringLiteral("I/O error: ") + file.errorString()));
}

}  // namespace

bool FileExists(const QString& path) {
  const QFileInfo info(path);
  return info.exists() && !info.isDir();
}

void WriteFileAtomically(const QString& path, const std::string& bytes) {
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) Fail(file);
  if (file.write(bytes.data(), static_cast<qint64>(bytes.size())) != static_cast<qint64>(bytes.size()))
    Fail(file);
  // commit() does not notice a failure of its own final flush and would put a
  // cut file in place of the old one, so the bytes are flushed here first.
  if (!file.flush()) Fail(file);
  if (!file.commit()) Fail(file);
}

std::string ReadWholeFile(const QString& path) {
  const QFileInfo info(path);
  if (!info.exists()) throw IoError("File not found");
  if (info.isDir()) throw IoError("File access denied");
  QFile file(path);
  // Unbuffered, the bytes go straight into the text instead of through a
  // buffer and a copy of the whole file.
  if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) Fail(file);
  std::string bytes(static_cast<std::size_t>(std::max<qint64>(file.size(), 0)), '\0');
  std::size_t read = 0;
  for (;;) {
    // A file that grew since its size was taken, or that tells no size,
    // is read on to its end.
    if (read == bytes.size()) bytes.resize(std::max<std::size_t>(2 * bytes.size(), 64 * 1024));
    const qint64 got = file.read(bytes.data() + read, static_cast<qint64>(bytes.size() - read));
    if (got < 0) Fail(file);
    if (got == 0) break;
    read += static_cast<std::size_t>(got);
  }
  bytes.resize(read);
  return bytes;
}

std::optional<QString> AskSaveName(Platform& platform, QWidget* owner, const QString& proposedName,
                                   const QString& filter) {
  for (;;) {
    const std::optional<QString> name = platform.SaveFileName(owner, proposedName, filter, 1);
    if (!name) return std::nullopt;
    if (!FileExists(*name)) return name;
    const MsgResult answer = platform.MessageBox(
        owner, QStringLiteral("Plik ") + *name + QStringLiteral(" istnieje.\nCzy zastąpić istniejący plik?"),
        QStringLiteral("Ostrzeżenie"), MsgIcon::Warning, MsgButtons::YesNoCancel);
    if (answer == MsgResult::Yes) return name;
    if (answer == MsgResult::Cancel) return std::nullopt;
  }
}

}  // namespace kestavola

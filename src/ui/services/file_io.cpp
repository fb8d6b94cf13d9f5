#include "ui/services/file_io.h"

#include <QFileInfo>

#include "log/text.h"
#include "ui/platform/ansi_codec.h"

namespace kestavola {

namespace {

struct Cause {
  FileCause cause;
  const char* writing;
  const char* reading;  // nullptr: as when writing
};

// What the operator can act on, in their words; any other cause is given in
// the system's own text.
constexpr Cause kCauses[] = {
    {FileCause::NoSpace, "Brak miejsca na dysku", nullptr},
    {FileCause::OverQuota, "Przekroczony limit miejsca na dysku", nullptr},
    {FileCause::NoAccess, "Brak uprawnień do zapisu", "Brak uprawnień do odczytu"},
    {FileCause::ReadOnlyDisk, "Dysk tylko do odczytu", nullptr},
    {FileCause::DeviceError, "Błąd wejścia/wyjścia", nullptr},
    {FileCause::NotFound, "Folder nie istnieje", "Plik nie istnieje"},
    {FileCause::IsFolder, "Pod tą nazwą jest folder", nullptr},
    {FileCause::NotFolder, "Część ścieżki nie jest folderem", nullptr},
    {FileCause::TooLarge, "Plik jest za duży", nullptr},
    {FileCause::NameTooLong, "Nazwa pliku jest za długa", nullptr},
    {FileCause::Locked, "Ten plik zapisuje właśnie inna kopia programu", nullptr},
};

QString CauseText(const FileError& error, bool writing) {
  for (const Cause& cause : kCauses)
    if (cause.cause == error.cause)
      return QString::fromUtf8(!writing && cause.reading ? cause.reading : cause.writing);
  return QString::fromUtf8(SystemText(error));
}

[[noreturn]] void Fail(bool writing, const QString& path, const FileError& error) {
  const QString what = writing ? QStringLiteral("Nie udało się zapisać pliku:\n")
                               : QStringLiteral("Nie udało się odczytać pliku:\n");
  throw IoError(ToAnsi(what + path + QLatin1Char('\n') + CauseText(error, writing)));
}

std::string FolderOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

// The temporary file, locked against another running copy saving the same
// file at this moment. A leftover of a write that was cut off has the same
// name and is taken over.
FileError OpenTemporary(FileSystem& files, const std::string& temp, FileHandle& file) {
  for (int attempt = 0; attempt < 3; ++attempt) {
    if (const FileError error = files.Open(temp, OpenMode::WriteCreate, file)) return error;
    if (const FileError error = files.Lock(file)) {
      files.Close(file);
      return error;
    }
    // The other copy may have renamed it into place between our open and our
    // lock: then this is its finished file, and another try begins.
    FileInfo held, named;
    if (!files.Info(file, held) && !files.InfoOf(temp, named) && SameFile(held, named)) return {};
    files.Close(file);
  }
  return {FileCause::Locked, 0};
}

}  // namespace

std::string SystemPath(const QString& path) { return path.toUtf8().toStdString(); }

bool FileExists(const QString& path) {
  const QFileInfo info(path);
  return info.exists() && !info.isDir();
}

FileError ReplaceFile(const QString& path, std::initializer_list<std::string_view> pieces, bool sync) {
  // Empty pieces are passed over, as an empty one ends the pieces asked for.
  const std::string_view* next = pieces.begin();
  return ReplaceFileFrom(
      path,
      [&next, &pieces]() -> std::string_view {
        while (next != pieces.end() && next->empty()) ++next;
        return next == pieces.end() ? std::string_view() : *next++;
      },
      sync);
}

FileError ReplaceFileFrom(const QString& path, const std::function<std::string_view()>& nextPiece, bool sync) {
  const QFileInfo info(path);
  if (info.isDir()) return {FileCause::IsFolder, 0};
  const std::string target = SystemPath(info.isSymLink() && info.exists() ? info.canonicalFilePath() : path);
  const std::string temp = target + std::string(kTemporarySuffix);
  FileSystem& files = Files();

  FileHandle file = kNoFile;
  if (const FileError error = OpenTemporary(files, temp, file)) return error;
  // A file the operator made private stays private.
  FileInfo old;
  if (!files.InfoOf(target, old)) files.SetPermissions(file, old.permissions);

  std::uint64_t at = 0;
  FileError error = files.Truncate(file, 0);
  for (std::string_view piece = error ? std::string_view() : nextPiece(); !error && !piece.empty();
       piece = nextPiece()) {
    error = files.WriteAt(file, piece, at);
    at += piece.size();
  }
  if (!error && sync) error = files.Sync(file);
  if (!error) error = files.Rename(temp, target, true);
  if (error) {
    files.Remove(temp);
    files.Close(file);
    return error;
  }
  // Held open up to here, so no other copy's write could use the name meanwhile.
  if (sync) error = files.SyncFolder(FolderOf(target));
  const FileError closed = files.Close(file);
  return error ? error : closed;
}

void WriteFileAtomically(const QString& path, std::string_view bytes) {
  if (const FileError error = ReplaceFile(path, {bytes})) Fail(true, path, error);
}

void WriteFileAtomically(const QString& path, const std::function<std::string_view()>& nextPiece) {
  if (const FileError error = ReplaceFileFrom(path, nextPiece)) Fail(true, path, error);
}

std::string ReadWholeFile(const QString& path) {
  FileSystem& files = Files();
  FileHandle file = kNoFile;
  if (const FileError error = files.Open(SystemPath(path), OpenMode::Read, file)) Fail(false, path, error);
  struct Closer {
    FileSystem& files;
    FileHandle file;
    ~Closer() { files.Close(file); }
  } closer{files, file};
  FileInfo info;
  if (const FileError error = files.Info(file, info)) Fail(false, path, error);
  if (info.kind == FileKind::Folder) Fail(false, path, {FileCause::IsFolder, 0});
  // The size known before reading: no buffer grows, nothing is copied. Bytes a
  // writer adds meanwhile are not taken; a file that shrank ends where it ends.
  std::string bytes(static_cast<std::size_t>(info.size), '\0');
  std::size_t read = 0;
  while (read < bytes.size()) {
    std::size_t got = 0;
    if (const FileError error = files.Read(file, bytes.data() + read, bytes.size() - read, got))
      Fail(false, path, error);
    if (got == 0) break;
    read += got;
  }
  bytes.resize(read);
  return bytes;
}

}  // namespace kestavola

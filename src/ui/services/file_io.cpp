#include "ui/services/file_io.h"

#include <QFileInfo>
#include <cerrno>

#include "log/text.h"
#include "ui/platform/ansi_codec.h"

namespace kestavola {

namespace {

struct Cause {
  FileCause cause;
  const char* writing;
  const char* reading;  // nullptr: as when writing
};

// What the operator can act on, in their words, whatever language the system
// speaks; any other cause is given in the system's own text.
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
    {FileCause::LinkLoop, "Dowiązania symboliczne w ścieżce tworzą pętlę", nullptr},
    {FileCause::NotRegular, "Pod tą nazwą jest urządzenie, potok lub gniazdo, a nie plik", nullptr},
    {FileCause::NoNewFiles, "W tym folderze nie można tworzyć plików", nullptr},
};

#ifndef _WIN32
// Causes the file layer leaves to the system's words, which follow the
// system's language: the ones an operator may meet, in Polish all the same.
struct SystemCause {
  int code;
  const char* text;
};
constexpr SystemCause kSystemCauses[] = {
    {EOVERFLOW, "Plik jest za duży"},
    {EMFILE, "Za dużo otwartych plików"},
    {ENFILE, "Za dużo otwartych plików w systemie"},
    {ENOMEM, "Brak pamięci"},
    {ETXTBSY, "Plik jest w użyciu"},
    {EBUSY, "Plik lub urządzenie jest zajęte"},
    {EINVAL, "System plików nie przyjmuje tej nazwy lub tego działania"},
    {EOPNOTSUPP, "System plików nie obsługuje tego działania"},
    {ENXIO, "Urządzenie nie jest dostępne"},
    {ENODEV, "Urządzenie nie jest dostępne"},
    {ESTALE, "Plik na dysku sieciowym przestał być dostępny"},
    {ETIMEDOUT, "Dysk sieciowy nie odpowiada"},
};
#endif

[[noreturn]] void Fail(bool writing, const QString& path, const FileError& error) {
  const QString what = writing ? QStringLiteral("Nie udało się zapisać pliku:\n")
                               : QStringLiteral("Nie udało się odczytać pliku:\n");
  const std::string text = ToAnsi(what + path + QLatin1Char('\n') + FileErrorText(error, writing));
  if (error.cause == FileCause::NotRegular) throw NotRegularFileError(text);
  throw IoError(text);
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
    const FileError looked = files.Info(file, held);
    if (!looked && held.kind != FileKind::Regular) {
      files.Close(file);
      return {FileCause::NotRegular, 0};
    }
    if (!looked && !files.InfoOf(temp, named) && SameFile(held, named)) return {};
    files.Close(file);
  }
  return {FileCause::Locked, 0};
}

// A name the folder will not take though the folder is there: the proc file
// system answers "no such entry" for any new file.
FileError CreateCause(FileSystem& files, const FileError& error, const std::string& target) {
  FileInfo folder;
  if (error.cause == FileCause::NotFound && !files.InfoOf(FolderOf(target), folder) && folder.kind == FileKind::Folder)
    return {FileCause::NoNewFiles, error.code};
  return error;
}

}  // namespace

QString FileErrorText(const FileError& error, bool writing) {
  for (const Cause& cause : kCauses)
    if (cause.cause == error.cause)
      return QString::fromUtf8(!writing && cause.reading ? cause.reading : cause.writing);
#ifndef _WIN32
  for (const SystemCause& cause : kSystemCauses)
    if (cause.code == error.code) return QString::fromUtf8(cause.text);
#endif
  return QString::fromUtf8(SystemText(error));
}

std::string SystemPath(const QString& path) { return path.toUtf8().toStdString(); }

bool FileExists(const QString& path) {
  FileInfo info;
  return !Files().InfoOf(SystemPath(path), info) && info.kind == FileKind::Regular;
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
  FileSystem& files = Files();
  // Only a regular file is ever replaced: a rename over a device node or a
  // pipe would take its name from it.
  FileInfo named;
  if (!files.InfoOf(SystemPath(path), named) && named.kind != FileKind::Regular)
    return {named.kind == FileKind::Folder ? FileCause::IsFolder : FileCause::NotRegular, 0};
  const QFileInfo info(path);
  const std::string target = SystemPath(info.isSymLink() && info.exists() ? info.canonicalFilePath() : path);
  const std::string temp = target + std::string(kTemporarySuffix);

  FileHandle file = kNoFile;
  if (const FileError error = OpenTemporary(files, temp, file)) return CreateCause(files, error, target);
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
  // A device is not even opened (an open may act on it); what took the name
  // meanwhile is opened without waiting and looked at before a byte is read.
  FileInfo info;
  if (!files.InfoOf(SystemPath(path), info) && info.kind != FileKind::Regular)
    Fail(false, path, {info.kind == FileKind::Folder ? FileCause::IsFolder : FileCause::NotRegular, 0});
  FileHandle file = kNoFile;
  if (const FileError error = files.Open(SystemPath(path), OpenMode::Read, file)) Fail(false, path, error);
  struct Closer {
    FileSystem& files;
    FileHandle file;
    ~Closer() { files.Close(file); }
  } closer{files, file};
  if (const FileError error = files.Info(file, info)) Fail(false, path, error);
  if (info.kind != FileKind::Regular)
    Fail(false, path, {info.kind == FileKind::Folder ? FileCause::IsFolder : FileCause::NotRegular, 0});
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

#include "ui/services/file_io.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFileInfo>
#include <cerrno>
#include <cstring>

#include "log/text.h"
#include "ui/platform/ansi_codec.h"
#include "ui/services/file_system.h"

namespace kestavola {

namespace {

struct Cause {
  int error;
  const char* writing;
  const char* reading;  // nullptr: as when writing
};

// What the operator can act on, in their words; any other cause is given in
// the system's own text.
constexpr Cause kCauses[] = {
    {ENOSPC, "Brak miejsca na dysku", nullptr},
    {EDQUOT, "Przekroczony limit miejsca na dysku", nullptr},
    {EACCES, "Brak uprawnień do zapisu", "Brak uprawnień do odczytu"},
    {EPERM, "Brak uprawnień do zapisu", "Brak uprawnień do odczytu"},
    {EROFS, "Dysk tylko do odczytu", nullptr},
    {EIO, "Błąd wejścia/wyjścia", nullptr},
    {ENOENT, "Folder nie istnieje", "Plik nie istnieje"},
    {EISDIR, "Pod tą nazwą jest folder", nullptr},
    {ENOTDIR, "Część ścieżki nie jest folderem", nullptr},
    {EFBIG, "Plik jest za duży", nullptr},
    {ENAMETOOLONG, "Nazwa pliku jest za długa", nullptr},
    {EWOULDBLOCK, "Ten plik zapisuje właśnie inna kopia programu", nullptr},
};

QString CauseText(int error, bool writing) {
  for (const Cause& cause : kCauses)
    if (cause.error == error) return QString::fromUtf8(!writing && cause.reading ? cause.reading : cause.writing);
  return QString::fromLocal8Bit(std::strerror(error));
}

[[noreturn]] void Fail(bool writing, const QString& path, int error) {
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
// name and is taken over. Sets errno and returns -1 on failure.
int OpenTemporary(FileSystem& files, const std::string& temp) {
  for (int attempt = 0; attempt < 3; ++attempt) {
    const int fd = files.Open(temp, O_WRONLY | O_CREAT, 0666);
    if (fd < 0) return -1;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
      const int error = errno;
      files.Close(fd);
      errno = error;
      return -1;
    }
    // The other copy may have renamed it into place between our open and our
    // lock: then this is its finished file, and another try begins.
    struct stat held {}, named {};
    if (::fstat(fd, &held) == 0 && ::stat(temp.c_str(), &named) == 0 && held.st_dev == named.st_dev &&
        held.st_ino == named.st_ino)
      return fd;
    files.Close(fd);
  }
  errno = EWOULDBLOCK;
  return -1;
}

}  // namespace

bool FileExists(const QString& path) {
  const QFileInfo info(path);
  return info.exists() && !info.isDir();
}

int ReplaceFile(const QString& path, std::initializer_list<std::string_view> pieces, bool sync) {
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

int ReplaceFileFrom(const QString& path, const std::function<std::string_view()>& nextPiece, bool sync) {
  const QFileInfo info(path);
  if (info.isDir()) return EISDIR;
  const std::string target = NativePath(info.isSymLink() && info.exists() ? info.canonicalFilePath() : path);
  const std::string temp = target + std::string(kTemporarySuffix);
  FileSystem& files = Files();

  const int fd = OpenTemporary(files, temp);
  if (fd < 0) return errno;
  // A file the operator made private stays private.
  struct stat old {};
  if (::stat(target.c_str(), &old) == 0) ::fchmod(fd, old.st_mode & 07777);

  off_t at = 0;
  bool ok = files.Truncate(fd, 0) == 0;
  for (std::string_view piece = ok ? nextPiece() : std::string_view(); ok && !piece.empty(); piece = nextPiece()) {
    ok = files.WriteAt(fd, piece.data(), piece.size(), at) >= 0;
    at += static_cast<off_t>(piece.size());
  }
  ok = ok && (!sync || files.Sync(fd) == 0) && files.Rename(temp, target, true) == 0;
  if (!ok) {
    const int error = errno;
    files.Remove(temp);
    files.Close(fd);
    return error;
  }
  // Held open up to here, so no other copy's write could use the name meanwhile.
  ok = (!sync || files.SyncFolder(FolderOf(target)) == 0);
  int error = errno;
  if (files.Close(fd) != 0 && ok) {
    ok = false;
    error = errno;
  }
  return ok ? 0 : error;
}

void WriteFileAtomically(const QString& path, std::string_view bytes) {
  if (const int error = ReplaceFile(path, {bytes})) Fail(true, path, error);
}

void WriteFileAtomically(const QString& path, const std::function<std::string_view()>& nextPiece) {
  if (const int error = ReplaceFileFrom(path, nextPiece)) Fail(true, path, error);
}

std::string ReadWholeFile(const QString& path) {
  const std::string native = NativePath(path);
  const int fd = ::open(native.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) Fail(false, path, errno);
  struct Closer {
    int fd;
    ~Closer() { ::close(fd); }
  } closer{fd};
  struct stat info {};
  if (::fstat(fd, &info) != 0) Fail(false, path, errno);
  if (S_ISDIR(info.st_mode)) Fail(false, path, EISDIR);
  // The size known before reading: no buffer grows, nothing is copied. Bytes a
  // writer adds meanwhile are not taken; a file that shrank ends where it ends.
  std::string bytes(static_cast<std::size_t>(info.st_size), '\0');
  std::size_t read = 0;
  while (read < bytes.size()) {
    const ssize_t got = ::read(fd, bytes.data() + read, bytes.size() - read);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) Fail(false, path, errno);
    if (got == 0) break;
    read += static_cast<std::size_t>(got);
  }
  bytes.resize(read);
  return bytes;
}

}  // namespace kestavola

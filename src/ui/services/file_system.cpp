/*
 * The system's own file layer: each method calls the POSIX function it is named after and hands
 * back its result, with a failure's cause left in errno. Files() returns whichever layer is
 * current, this one unless a FileSystemOverride has put another in place. Each override restores
 * the pointer it found, so overrides must end in the reverse order of their making.
 */
#include "ui/services/file_system.h"

#include <fcntl.h>
#include <stdio.h>
#include <unistd.h>

#include <QFile>
#include <QString>
#include <cerrno>

namespace kestavola {

namespace {

FileSystem systemLayer;
FileSystem* current = &systemLayer;

}  // namespace

int FileSystem::Open(const std::string& path, int flags, mode_t mode) {
  int fd;
  // O_CLOEXEC is added to every open so that a process started later does not inherit the
  // descriptor; an open cut short by a signal is tried again.
  do fd = ::open(path.c_str(), flags | O_CLOEXEC, mode);
  while (fd < 0 && errno == EINTR);
  return fd;
}

ssize_t FileSystem::WriteAt(int fd, const char* data, std::size_t size, off_t offset) {
  std::size_t done = 0;
  while (done < size) {
    const ssize_t n = ::pwrite(fd, data + done, size - done, offset + static_cast<off_t>(done));
    if (n < 0) {
      if (errno == EINTR) continue;
      return -1;
    }
    // A pwrite that writes nothing would repeat this loop for ever, so it is reported as EIO
    // instead.
    if (n == 0) {
      errno = EIO;
      return -1;
    }
    done += static_cast<std::size_t>(n);
  }
  return static_cast<ssize_t>(done);
}

int FileSystem::Truncate(int fd, off_t size) { return ::ftruncate(fd, size); }

int FileSystem::Sync(int fd) { return ::fdatasync(fd); }

int FileSystem::Close(int fd) { return ::close(fd); }

int FileSystem::Rename(const std::string& from, const std::string& to, bool replace) {
  if (replace) return ::rename(from.c_str(), to.c_str());
  if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return 0;
  // EINVAL or ENOSYS means the file system or kernel has no RENAME_NOREPLACE; any other cause,
  // such as EEXIST, is returned as it is.
  if (errno != EINVAL && errno != ENOSYS) return -1;
  // A file system without the no-replace rename: a second name, then the first removed.
  if (::link(from.c_str(), to.c_str()) != 0) return -1;
  return ::unlink(from.c_str());
}

int FileSystem::SyncFolder(const std::string& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return -1;
  const int result = ::fsync(fd);
  // Saved across close, so the caller sees fsync's cause and not close's.
  const int error = errno;
  ::close(fd);
  errno = error;
  return result;
}

int FileSystem::Remove(const std::string& path) { return ::unlink(path.c_str()); }

std::string NativePath(const QString& path) { return QFile::encodeName(path).toStdString(); }

FileSystem& Files() { return *current; }

FileSystemOverride::FileSystemOverride(FileSystem& layer) : previous_(current) { current = &layer; }

FileSystemOverride::~FileSystemOverride() { current = previous_; }

}  // namespace kestavola

// The file layer on POSIX systems: descriptors, pwrite, fdatasync, flock and
// the folder's own sync.
#include <fcntl.h>
#include <stdio.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "files/file_system.h"

namespace kestavola {

namespace {

// A handle from Open is an int descriptor stored in an intptr_t, so narrowing it back gives the
// same descriptor.
int Fd(FileHandle file) { return static_cast<int>(file); }

// Must run right after the failing call, before anything else, such as close, can overwrite errno.
FileError LastError() { return SystemError(errno); }

FileInfo InfoFrom(const struct stat& status) {
  FileInfo info;
  info.kind = S_ISREG(status.st_mode) ? FileKind::Regular : S_ISDIR(status.st_mode) ? FileKind::Folder : FileKind::Other;
  info.size = static_cast<std::uint64_t>(status.st_size);
  info.modified = static_cast<std::int64_t>(status.st_mtime);
  info.device = static_cast<std::uint64_t>(status.st_dev);
  info.id = static_cast<std::uint64_t>(status.st_ino);
  // Keeps the permission, setuid, setgid and sticky bits and drops the file-type bits, in the form
  // SetPermissions takes.
  info.permissions = static_cast<std::uint32_t>(status.st_mode & 07777);
  return info;
}

}  // namespace

// Looks the number up in a fixed table; an unlisted number, such as EBADF, gives Other with the
// number kept, so SystemText can still word it.
FileError SystemError(int code) {
  struct Pair {
    int code;
    FileCause cause;
  };
  // EACCES and EPERM both become NoAccess; EWOULDBLOCK is what flock with LOCK_NB reports when
  // another open holds the lock, hence Locked.
  static constexpr Pair kCauses[] = {
      {ENOSPC, FileCause::NoSpace},      {EDQUOT, FileCause::OverQuota},   {EACCES, FileCause::NoAccess},
      {EPERM, FileCause::NoAccess},      {EROFS, FileCause::ReadOnlyDisk}, {EIO, FileCause::DeviceError},
      {ENOENT, FileCause::NotFound},     {EISDIR, FileCause::IsFolder},    {ENOTDIR, FileCause::NotFolder},
      {EFBIG, FileCause::TooLarge},      {ENAMETOOLONG, FileCause::NameTooLong},
      {EWOULDBLOCK, FileCause::Locked},  {EEXIST, FileCause::Exists},      {ELOOP, FileCause::LinkLoop},
  };
  for (const Pair& pair : kCauses)
    if (pair.code == code) return {pair.cause, code};
  return {FileCause::Other, code};
}

std::string SystemText(const FileError& error) { return std::strerror(error.code); }

FileError FileSystem::Open(const std::string& path, OpenMode mode, FileHandle& file) {
  // Neither Write nor WriteCreate truncates, so writes land in place; a created file gets 0666
  // narrowed by the umask.
  const int flags = mode == OpenMode::Read ? O_RDONLY : mode == OpenMode::Write ? O_WRONLY : O_WRONLY | O_CREAT;
  int fd;
  // Not waiting: a pipe under the name would hold the open until a writer or
  // reader came. It is refused below, as a device or a socket is.
  do fd = ::open(path.c_str(), flags | O_CLOEXEC | O_NONBLOCK, 0666);
  while (fd < 0 && errno == EINTR);
  // The handle is set to kNoFile before any failure return, so a caller never keeps a descriptor
  // that was closed here.
  file = kNoFile;
  if (fd < 0) return LastError();
  struct stat status {};
  if (::fstat(fd, &status) != 0) {
    // errno is taken before close, which could change it.
    const FileError error = LastError();
    ::close(fd);
    return error;
  }
  // Folders pass: a read-only open of one succeeds, and a write mode on one already failed with
  // EISDIR.
  if (!S_ISREG(status.st_mode) && !S_ISDIR(status.st_mode)) {
    ::close(fd);
    return {FileCause::NotRegular, 0};
  }
  // With the type known, O_NONBLOCK is cleared again so later reads and writes wait as usual.
  const int status_flags = ::fcntl(fd, F_GETFL);
  if (status_flags < 0 || ::fcntl(fd, F_SETFL, status_flags & ~O_NONBLOCK) != 0) {
    const FileError error = LastError();
    ::close(fd);
    return error;
  }
  file = fd;
  return {};
}

FileError FileSystem::Info(FileHandle file, FileInfo& info) {
  struct stat status {};
  if (::fstat(Fd(file), &status) != 0) return LastError();
  info = InfoFrom(status);
  return {};
}

FileError FileSystem::InfoOf(const std::string& path, FileInfo& info) {
  struct stat status {};
  if (::stat(path.c_str(), &status) != 0) return LastError();
  info = InfoFrom(status);
  return {};
}

FileError FileSystem::Read(FileHandle file, char* data, std::size_t size, std::size_t& got) {
  ssize_t n;
  // Retried only on EINTR; a short read is returned as it is, and got 0 means the end of the file.
  do n = ::read(Fd(file), data, size);
  while (n < 0 && errno == EINTR);
  got = n < 0 ? 0 : static_cast<std::size_t>(n);
  return n < 0 ? LastError() : FileError();
}

FileError FileSystem::WriteAt(FileHandle file, std::string_view bytes, std::uint64_t offset) {
  std::size_t done = 0;
  // pwrite may write fewer bytes than asked, so the rest goes on from offset plus done: 10 bytes
  // at 100 with 4 written, then 6 at 104.
  while (done < bytes.size()) {
    const ssize_t n =
        ::pwrite(Fd(file), bytes.data() + done, bytes.size() - done, static_cast<off_t>(offset + done));
    if (n < 0) {
      if (errno == EINTR) continue;
      return LastError();
    }
    // A write of zero bytes with bytes left would loop forever, so it is reported as EIO, a
    // DeviceError.
    if (n == 0) return SystemError(EIO);
    done += static_cast<std::size_t>(n);
  }
  return {};
}

FileError FileSystem::Truncate(FileHandle file, std::uint64_t size) {
  return ::ftruncate(Fd(file), static_cast<off_t>(size)) == 0 ? FileError() : LastError();
}

FileError FileSystem::Sync(FileHandle file) { return ::fdatasync(Fd(file)) == 0 ? FileError() : LastError(); }

FileError FileSystem::Close(FileHandle file) { return ::close(Fd(file)) == 0 ? FileError() : LastError(); }

// LOCK_NB makes a held lock fail at once rather than wait; the lock belongs to the open file, so a
// second open in this process is refused too.
FileError FileSystem::Lock(FileHandle file) {
  return ::flock(Fd(file), LOCK_EX | LOCK_NB) == 0 ? FileError() : LastError();
}

FileError FileSystem::SetPermissions(FileHandle file, std::uint32_t permissions) {
  return ::fchmod(Fd(file), static_cast<mode_t>(permissions & 07777)) == 0 ? FileError() : LastError();
}

FileError FileSystem::Rename(const std::string& from, const std::string& to, bool replace) {
  if (replace) return ::rename(from.c_str(), to.c_str()) == 0 ? FileError() : LastError();
#ifdef RENAME_NOREPLACE
  // With RENAME_NOREPLACE a taken name fails with EEXIST; EINVAL or ENOSYS mean the kernel or file
  // system lacks the flag, and the link route below runs instead.
  if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return {};
  if (errno != EINVAL && errno != ENOSYS) return LastError();
#endif
  // A system or file system without the no-replace rename: a second name,
  // which is never made over an existing one, then the first removed.
  if (::link(from.c_str(), to.c_str()) != 0) return LastError();
  // link fails with EEXIST on a taken name; if unlink then fails, both names stay and that error
  // is returned.
  return ::unlink(from.c_str()) == 0 ? FileError() : LastError();
}

FileError FileSystem::SyncFolder(const std::string& folder) {
  // O_DIRECTORY makes a path that is not a folder fail with ENOTDIR; fsync on the folder writes
  // its names, so a rename or new file in it reaches the disk.
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return LastError();
  // The sync's result is kept and the close's is not.
  const FileError result = ::fsync(fd) == 0 ? FileError() : LastError();
  ::close(fd);
  return result;
}

FileError FileSystem::Remove(const std::string& path) {
  return ::unlink(path.c_str()) == 0 ? FileError() : LastError();
}

}  // namespace kestavola

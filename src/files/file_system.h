// The file operations on which the safety of the operator's files rests:
// every write that must survive (the Cabrillo save, the ADIF export, the
// recovery journal) and the lock that tells a second running copy go through
// this one layer, and nothing else in the program calls the system for them.
//
// Plain C++ without Qt, in two forms chosen at build time: the POSIX one
// (posix_file_system.cpp) and the Windows one (windows_file_system.cpp).
// Paths are UTF-8, which both take whole (Windows gets them as UTF-16).
// Files are bytes only: what is written is what lands on the disk, so the
// CR LF of a log line is the program's own, never a text mode's.
//
// Each operation returns a FileError, empty on success. Tests put a layer of
// their own in place of the system's, to make any step fail or to forget, at a
// simulated power cut, what was never synced.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace kestavola {

// Why an operation failed, in terms both systems share; the error box words
// each of these. Other: one without words of ours, told in the system's text.
enum class FileCause : std::uint8_t {
  None,
  NoSpace,
  OverQuota,
  NoAccess,
  ReadOnlyDisk,
  DeviceError,
  NotFound,
  IsFolder,
  NotFolder,
  TooLarge,
  NameTooLong,
  Locked,  // another open file holds the lock
  Exists,  // a name that must not be replaced is taken
  NotRegular,  // a device, a pipe or a socket holds the name
  NoNewFiles,  // the folder is there but takes no new file (the proc file system)
  LinkLoop,    // symbolic links in the path lead round in a circle
  Other,
};

struct FileError {
  FileCause cause = FileCause::None;
  // The system's own number: errno, or GetLastError() on Windows; 0 for a
  // failure the program found itself.
  int code = 0;
  explicit operator bool() const { return cause != FileCause::None; }
};

// The failure behind a system's number (errno, or GetLastError() on Windows).
FileError SystemError(int code);
// The system's own words for a failure, as UTF-8.
std::string SystemText(const FileError& error);

// An open file: a descriptor, or a Windows HANDLE.
using FileHandle = std::intptr_t;
inline constexpr FileHandle kNoFile = -1;

enum class OpenMode : std::uint8_t {
  Read,         // an existing file, for reading
  Write,        // an existing file, for writing in place
  WriteCreate,  // for writing, made empty when missing
};

enum class FileKind : std::uint8_t { Regular, Folder, Other };

struct FileInfo {
  FileKind kind = FileKind::Other;
  std::uint64_t size = 0;
  // Last written, in seconds since 1970-01-01 00:00 UTC.
  std::int64_t modified = 0;
  // Which file it is, whatever its name: two infos of the same file match.
  std::uint64_t device = 0;
  std::uint64_t id = 0;
  // Who may read and write it (POSIX mode bits; 0 on Windows).
  std::uint32_t permissions = 0;
};

inline bool SameFile(const FileInfo& a, const FileInfo& b) { return a.device == b.device && a.id == b.id; }

class FileSystem {
 public:
  virtual ~FileSystem() = default;

  virtual FileError Open(const std::string& path, OpenMode mode, FileHandle& file);
  virtual FileError Info(FileHandle file, FileInfo& info);
  // The file a path names, links followed.
  virtual FileError InfoOf(const std::string& path, FileInfo& info);
  // Up to size bytes from where the last read ended; got 0 at the end.
  virtual FileError Read(FileHandle file, char* data, std::size_t size, std::size_t& got);
  // All the bytes at offset; a short write is carried on within.
  virtual FileError WriteAt(FileHandle file, std::string_view bytes, std::uint64_t offset);
  virtual FileError Truncate(FileHandle file, std::uint64_t size);
  // The file's bytes on the disk before it returns.
  virtual FileError Sync(FileHandle file);
  virtual FileError Close(FileHandle file);
  // Holds the file against every other open of it, in this process or
  // another, without waiting: Locked when one holds it already. Readers are
  // never kept out. The system lets go at Close or however the process ends.
  virtual FileError Lock(FileHandle file);
  // The permissions of another file (a file the operator made private stays
  // private when it is replaced). Windows: nothing; the replacing file takes
  // its folder's access rules as any file saved there does.
  virtual FileError SetPermissions(FileHandle file, std::uint32_t permissions);
  // With replace false an existing `to` is never replaced: Exists.
  virtual FileError Rename(const std::string& from, const std::string& to, bool replace);
  // The folder's names on the disk, so a rename or a new file survives a
  // power cut. Windows has no such sync: there the rename itself is written
  // through before it returns, and this only checks that the folder is there.
  virtual FileError SyncFolder(const std::string& folder);
  virtual FileError Remove(const std::string& path);
};

// The layer in use: the system itself unless a test put another in place.
FileSystem& Files();

// Puts a layer in place for as long as it lives.
class FileSystemOverride {
 public:
  explicit FileSystemOverride(FileSystem& layer);
  ~FileSystemOverride();
  FileSystemOverride(const FileSystemOverride&) = delete;
  FileSystemOverride& operator=(const FileSystemOverride&) = delete;

 private:
  FileSystem* previous_;
};

}  // namespace kestavola

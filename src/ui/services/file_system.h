// The file operations on which the safety of the operator's files rests:
// every write that must survive (the Cabrillo save, the ADIF export, the
// recovery journal) goes through this one layer. Each behaves as the system
// call it is named after: a negative result is a failure, with its cause in
// errno. Tests put a layer of their own in its place, to make any step fail
// or to forget, at a simulated power cut, what was never synced.
#pragma once

#include <sys/types.h>

#include <cstddef>
#include <string>

class QString;

namespace kestavola {

// A path as the system names it: the bytes the layer below takes.
std::string NativePath(const QString& path);

class FileSystem {
 public:
  virtual ~FileSystem() = default;

  // Paths are the system's own bytes (QFile::encodeName).
  virtual int Open(const std::string& path, int flags, mode_t mode);
  // All the bytes at offset, or -1; a short write is retried within.
  virtual ssize_t WriteAt(int fd, const char* data, std::size_t size, off_t offset);
  virtual int Truncate(int fd, off_t size);
  // The file's bytes on the disk (fdatasync).
  virtual int Sync(int fd);
  virtual int Close(int fd);
  // With replace false an existing `to` is never replaced: EEXIST.
  virtual int Rename(const std::string& from, const std::string& to, bool replace);
  // The folder's names on the disk, so a rename or a new file survives a power cut.
  virtual int SyncFolder(const std::string& folder);
  virtual int Remove(const std::string& path);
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

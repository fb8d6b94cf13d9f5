// File layers the tests put under the program's writes: one that makes a
// chosen step fail, and one that forgets at a simulated power cut whatever
// was not synced (after LevelDB's fault-injection test environment).
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "files/file_system.h"

namespace kestavola::testing {

enum class FileStep { Open, Truncate, Write, Sync, Close, Rename, SyncFolder, Lock, Read };

// Fails every call of one step on a path that contains `where` (for a rename,
// the new name) with the cause given as the system's number (errno); records
// each call as "<step> <path>".
class FailingFiles : public FileSystem {
 public:
  struct Failure {
    FileStep step;
    int error;
    std::string where;
  };
  std::optional<Failure> failure;
  std::vector<std::string> calls;
  // The bytes each path was given, in order.
  std::map<std::string, std::string> written;

  FileError Open(const std::string& path, OpenMode mode, FileHandle& file) override;
  FileError Read(FileHandle file, char* data, std::size_t size, std::size_t& got) override;
  FileError WriteAt(FileHandle file, std::string_view bytes, std::uint64_t offset) override;
  FileError Truncate(FileHandle file, std::uint64_t size) override;
  FileError Sync(FileHandle file) override;
  FileError Close(FileHandle file) override;
  FileError Lock(FileHandle file) override;
  FileError Rename(const std::string& from, const std::string& to, bool replace) override;
  FileError SyncFolder(const std::string& folder) override;

 private:
  FileError Fails(FileStep step, const std::string& path);
  std::map<FileHandle, std::string> paths_;
};

// The disk as a power cut leaves it: a file's bytes are those of its last
// sync (none for a file never synced), and a folder holds the names of its
// last sync (with the files they named then). Watches the folders given;
// what they hold when it is made counts as on the disk.
class PowerCutFiles : public FileSystem {
 public:
  explicit PowerCutFiles(std::vector<std::string> folders);

  // The power fails and comes back: every watched folder is put back as the
  // disk holds it. The program must be gone by then.
  void Cut();

  FileError Open(const std::string& path, OpenMode mode, FileHandle& file) override;
  FileError Sync(FileHandle file) override;
  FileError SyncFolder(const std::string& folder) override;

 private:
  using Inode = std::pair<std::uint64_t, std::uint64_t>;
  // The file behind an inode; a file this layer did not see made is taken
  // as on the disk with what it holds.
  int IdOf(const Inode& inode, const std::string& path);
  std::map<std::string, int> NamesIn(const std::string& folder);
  void TakeAllAsOnDisk();

  std::vector<std::string> folders_;
  std::map<std::string, std::map<std::string, int>> names_;  // folder: name -> file
  std::map<Inode, int> ids_;
  std::map<int, std::string> bytes_;  // file -> its bytes on the disk
  int next_ = 0;
};

}  // namespace kestavola::testing

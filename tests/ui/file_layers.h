// File layers the tests put under the program's writes: one that makes a
// chosen step fail, and one that forgets at a simulated power cut whatever
// was not synced (after LevelDB's fault-injection test environment).
#pragma once

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "ui/services/file_system.h"

namespace kestavola::testing {

enum class FileStep { Open, Truncate, Write, Sync, Close, Rename, SyncFolder, Remove };

// Fails every call of one step on a path that contains `where` (for a rename,
// the new name) with the cause given; records each call as "<step> <path>".
// Passes the rest to the layer below: the system, or another test layer.
class FailingFiles : public FileSystem {
 public:
  FailingFiles() : below_(system_) {}
  explicit FailingFiles(FileSystem* below) : below_(*below) {}
  FailingFiles(const FailingFiles&) = delete;
  FailingFiles& operator=(const FailingFiles&) = delete;

  struct Failure {
    FileStep step;
    int error;
    std::string where;
  };
  std::optional<Failure> failure;
  std::vector<std::string> calls;
  // The bytes each path was given, in order.
  std::map<std::string, std::string> written;

  int Open(const std::string& path, int flags, mode_t mode) override;
  ssize_t WriteAt(int fd, const char* data, std::size_t size, off_t offset) override;
  int Truncate(int fd, off_t size) override;
  int Sync(int fd) override;
  int Close(int fd) override;
  int Rename(const std::string& from, const std::string& to, bool replace) override;
  int SyncFolder(const std::string& folder) override;
  int Remove(const std::string& path) override;

 private:
  bool Fails(FileStep step, const std::string& path);
  FileSystem system_;
  FileSystem& below_;
  std::map<int, std::string> paths_;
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

  int Open(const std::string& path, int flags, mode_t mode) override;
  int Sync(int fd) override;
  int SyncFolder(const std::string& folder) override;

 private:
  using Inode = std::pair<unsigned long, unsigned long>;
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

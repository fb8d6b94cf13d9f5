#include "file_layers.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <sstream>

namespace kestavola::testing {

namespace {

const char* const kStepNames[] = {"open", "truncate", "write", "sync", "close", "rename", "sync-folder", "remove"};

std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

}  // namespace

bool FailingFiles::Fails(FileStep step, const std::string& path) {
  calls.push_back(std::string(kStepNames[static_cast<int>(step)]) + " " + path);
  if (!failure || failure->step != step || path.find(failure->where) == std::string::npos) return false;
  errno = failure->error;
  return true;
}

int FailingFiles::Open(const std::string& path, int flags, mode_t mode) {
  if (Fails(FileStep::Open, path)) return -1;
  const int fd = below_.Open(path, flags, mode);
  if (fd >= 0) paths_[fd] = path;
  return fd;
}

ssize_t FailingFiles::WriteAt(int fd, const char* data, std::size_t size, off_t offset) {
  if (Fails(FileStep::Write, paths_[fd])) return -1;
  written[paths_[fd]].append(data, size);
  return below_.WriteAt(fd, data, size, offset);
}

int FailingFiles::Truncate(int fd, off_t size) {
  return Fails(FileStep::Truncate, paths_[fd]) ? -1 : below_.Truncate(fd, size);
}

int FailingFiles::Sync(int fd) { return Fails(FileStep::Sync, paths_[fd]) ? -1 : below_.Sync(fd); }

int FailingFiles::Close(int fd) {
  const std::string path = paths_[fd];
  paths_.erase(fd);
  const int result = below_.Close(fd);
  return Fails(FileStep::Close, path) ? -1 : result;
}

int FailingFiles::Rename(const std::string& from, const std::string& to, bool replace) {
  return Fails(FileStep::Rename, to) ? -1 : below_.Rename(from, to, replace);
}

int FailingFiles::SyncFolder(const std::string& folder) {
  return Fails(FileStep::SyncFolder, folder) ? -1 : below_.SyncFolder(folder);
}

int FailingFiles::Remove(const std::string& path) {
  return Fails(FileStep::Remove, path) ? -1 : below_.Remove(path);
}

PowerCutFiles::PowerCutFiles(std::vector<std::string> folders) : folders_(std::move(folders)) { TakeAllAsOnDisk(); }

int PowerCutFiles::IdOf(const Inode& inode, const std::string& path) {
  const auto [at, added] = ids_.try_emplace(inode, 0);
  if (added) {
    at->second = ++next_;
    bytes_[at->second] = ReadAll(path);
  }
  return at->second;
}

std::map<std::string, int> PowerCutFiles::NamesIn(const std::string& folder) {
  std::map<std::string, int> names;
  DIR* dir = ::opendir(folder.c_str());
  if (!dir) return names;
  while (const dirent* entry = ::readdir(dir)) {
    const std::string path = folder + "/" + entry->d_name;
    struct stat info {};
    if (::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode))
      names[entry->d_name] = IdOf({info.st_dev, info.st_ino}, path);
  }
  ::closedir(dir);
  return names;
}

void PowerCutFiles::TakeAllAsOnDisk() {
  ids_.clear();
  bytes_.clear();
  for (const std::string& folder : folders_) names_[folder] = NamesIn(folder);
}

int PowerCutFiles::Open(const std::string& path, int flags, mode_t mode) {
  struct stat before {};
  const bool existed = ::stat(path.c_str(), &before) == 0;
  const int fd = FileSystem::Open(path, flags, mode);
  struct stat info {};
  if (fd >= 0 && !existed && ::fstat(fd, &info) == 0) {
    // A new file: nothing of it is on the disk yet.
    const int id = ++next_;
    ids_[{info.st_dev, info.st_ino}] = id;
    bytes_[id].clear();
  }
  return fd;
}

int PowerCutFiles::Sync(int fd) {
  const int result = FileSystem::Sync(fd);
  struct stat info {};
  if (result != 0 || ::fstat(fd, &info) != 0) return result;
  // The program's descriptor may be write-only: the file is read anew.
  std::string bytes = ReadAll("/proc/self/fd/" + std::to_string(fd));
  const auto [at, added] = ids_.try_emplace({info.st_dev, info.st_ino}, 0);
  if (added) at->second = ++next_;
  bytes_[at->second] = std::move(bytes);
  return result;
}

int PowerCutFiles::SyncFolder(const std::string& folder) {
  const int result = FileSystem::SyncFolder(folder);
  if (result == 0 && names_.count(folder)) names_[folder] = NamesIn(folder);
  return result;
}

void PowerCutFiles::Cut() {
  for (const std::string& folder : folders_) {
    for (const auto& [name, id] : NamesIn(folder)) ::unlink((folder + "/" + name).c_str());
    for (const auto& [name, id] : names_[folder]) {
      std::ofstream out(folder + "/" + name, std::ios::binary);
      out << bytes_[id];
    }
  }
  TakeAllAsOnDisk();
}

}  // namespace kestavola::testing

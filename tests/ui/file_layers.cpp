/*
 * Provides two FileSystem layers that tests slot under the program's file calls. FailingFiles
 * records each call as its step name and path, and returns an injected SystemError when the armed
 * failure's step matches and its `where` occurs in the path; otherwise it passes the call through.
 * It maps each handle to its path on open, so later handle-based calls match by path too.
 * PowerCutFiles keeps a model of the disk: for each watched folder a map of names to file ids, and
 * for each id, keyed by device and inode, the bytes of its last sync. Sync refreshes one file's
 * bytes and SyncFolder refreshes one folder's names; Cut writes the model back onto the folders
 * and takes the result as the new on-disk state.
 */
#include "file_layers.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

namespace kestavola::testing {

namespace {

// Indexed by the FileStep value, so the order must stay that of the enum.
const char* const kStepNames[] = {"open", "truncate", "write", "sync", "close", "rename", "sync-folder", "lock", "read"};

std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

}  // namespace

// The call is recorded before the match test, so failed calls are listed too; an empty `where` is
// found in every path, so it fails each call of the step.
FileError FailingFiles::Fails(FileStep step, const std::string& path) {
  calls.push_back(std::string(kStepNames[static_cast<int>(step)]) + " " + path);
  // The empty FileError returned here is what callers take as success.
  if (!failure || failure->step != step || path.find(failure->where) == std::string::npos) return {};
  return SystemError(failure->error);
}

// An injected failure sets kNoFile and never reaches the real open; a path is remembered only for
// a handle actually opened.
FileError FailingFiles::Open(const std::string& path, OpenMode mode, FileHandle& file) {
  if (FileError error = Fails(FileStep::Open, path)) {
    file = kNoFile;
    return error;
  }
  const FileError error = FileSystem::Open(path, mode, file);
  if (!error) paths_[file] = path;
  return error;
}

FileError FailingFiles::Read(FileHandle file, char* data, std::size_t size, std::size_t& got) {
  // operator[] on a handle this layer never opened inserts an empty path, which matches only an
  // empty `where`.
  if (FileError error = Fails(FileStep::Read, paths_[file])) {
    got = 0;
    return error;
  }
  return FileSystem::Read(file, data, size, got);
}

FileError FailingFiles::WriteAt(FileHandle file, std::string_view bytes, std::uint64_t offset) {
  if (FileError error = Fails(FileStep::Write, paths_[file])) return error;
  // Bytes are recorded before the real write, in call order and whatever the offset, so a later
  // failing real write still shows here.
  written[paths_[file]].append(bytes);
  return FileSystem::WriteAt(file, bytes, offset);
}

FileError FailingFiles::Truncate(FileHandle file, std::uint64_t size) {
  if (FileError error = Fails(FileStep::Truncate, paths_[file])) return error;
  return FileSystem::Truncate(file, size);
}

FileError FailingFiles::Sync(FileHandle file) {
  if (FileError error = Fails(FileStep::Sync, paths_[file])) return error;
  return FileSystem::Sync(file);
}

// The real close always runs and the handle's path is dropped first, so the handle is freed even
// when a failure is injected; the injected error replaces the real result.
FileError FailingFiles::Close(FileHandle file) {
  const std::string path = paths_[file];
  paths_.erase(file);
  const FileError result = FileSystem::Close(file);
  const FileError error = Fails(FileStep::Close, path);
  return error ? error : result;
}

FileError FailingFiles::Lock(FileHandle file) {
  if (FileError error = Fails(FileStep::Lock, paths_[file])) return error;
  return FileSystem::Lock(file);
}

FileError FailingFiles::Rename(const std::string& from, const std::string& to, bool replace) {
  // Matching uses the target name, not the source.
  if (FileError error = Fails(FileStep::Rename, to)) return error;
  return FileSystem::Rename(from, to, replace);
}

FileError FailingFiles::SyncFolder(const std::string& folder) {
  if (FileError error = Fails(FileStep::SyncFolder, folder)) return error;
  return FileSystem::SyncFolder(folder);
}

// Whatever the watched folders already hold counts as synced.
PowerCutFiles::PowerCutFiles(std::vector<std::string> folders) : folders_(std::move(folders)) { TakeAllAsOnDisk(); }

// On first sight of an inode, its current content is taken as on the disk; later sightings keep
// the stored bytes, so two hard links share one id.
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
  // The . and .. entries and subfolders are skipped by the S_ISREG test; stat follows symbolic
  // links.
  while (const dirent* entry = ::readdir(dir)) {
    const std::string path = folder + "/" + entry->d_name;
    struct stat info {};
    if (::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode))
      names[entry->d_name] = IdOf({info.st_dev, info.st_ino}, path);
  }
  ::closedir(dir);
  return names;
}

// Clearing ids_ and bytes_ first makes NamesIn give every file a fresh id read from its current
// content; next_ keeps counting, so ids are never reused.
void PowerCutFiles::TakeAllAsOnDisk() {
  ids_.clear();
  bytes_.clear();
  for (const std::string& folder : folders_) names_[folder] = NamesIn(folder);
}

FileError PowerCutFiles::Open(const std::string& path, OpenMode mode, FileHandle& file) {
  struct stat before {};
  // Checked before the open, so a file the open itself creates can be told apart.
  const bool existed = ::stat(path.c_str(), &before) == 0;
  const FileError error = FileSystem::Open(path, mode, file);
  FileInfo info;
  // Info returning no error means it filled `info`; a created file gets an id with no bytes, and
  // its name joins names_ only at the next SyncFolder.
  if (!error && !existed && !FileSystem::Info(file, info)) {
    // A new file: nothing of it is on the disk yet.
    const int id = ++next_;
    ids_[{info.device, info.id}] = id;
    bytes_[id].clear();
  }
  return error;
}

FileError PowerCutFiles::Sync(FileHandle file) {
  const FileError error = FileSystem::Sync(file);
  FileInfo info;
  // On a failed sync, or when the inode cannot be read, the model keeps its old bytes.
  if (error || FileSystem::Info(file, info)) return error;
  // The program's descriptor may be write-only: the file is read anew.
  std::string bytes = ReadAll("/proc/self/fd/" + std::to_string(file));
  // An inode not seen before, such as one opened without this layer, gets its id here.
  const auto [at, added] = ids_.try_emplace({info.device, info.id}, 0);
  if (added) at->second = ++next_;
  bytes_[at->second] = std::move(bytes);
  return error;
}

FileError PowerCutFiles::SyncFolder(const std::string& folder) {
  const FileError error = FileSystem::SyncFolder(folder);
  // Folders that are not watched are synced but not modelled.
  if (!error && names_.count(folder)) names_[folder] = NamesIn(folder);
  return error;
}

void PowerCutFiles::Cut() {
  for (const std::string& folder : folders_) {
    // Every regular file is removed first, so files that were never synced into a folder's names
    // disappear; two names with one id come back as two separate copies of the same bytes.
    for (const auto& [name, id] : NamesIn(folder)) ::unlink((folder + "/" + name).c_str());
    for (const auto& [name, id] : names_[folder]) {
      std::ofstream out(folder + "/" + name, std::ios::binary);
      out << bytes_[id];
    }
  }
  // The restored folders become the new baseline for the next cut.
  TakeAllAsOnDisk();
}

}  // namespace kestavola::testing

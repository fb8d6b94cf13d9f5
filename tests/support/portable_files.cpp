/*
 * Gives the window tests file-system probes in each system's own terms: Win32 calls on Windows,
 * stat, link and resource limits elsewhere. ChangeTime returns {-1, -1} when the file cannot be
 * examined. FileSizeLimit lowers the process's file-size limit for its lifetime and restores it
 * when destroyed.
 */
#include "portable_files.h"

#include <QFile>

#ifdef _WIN32
#include <windows.h>
#else
#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace kestavola::testing {

#ifdef _WIN32

ChangeStamp ChangeTime(const QString& path) {
  // FILE_FLAG_BACKUP_SEMANTICS lets a folder be opened as well; the sharing flags deny no other
  // opener while the attributes are read.
  const HANDLE file = CreateFileW(reinterpret_cast<const wchar_t*>(path.utf16()), FILE_READ_ATTRIBUTES,
                                  FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                  OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (file == INVALID_HANDLE_VALUE) return {-1, -1};
  FILE_BASIC_INFO info{};
  const bool read = GetFileInformationByHandleEx(file, FileBasicInfo, &info, sizeof info);
  CloseHandle(file);
  // Windows keeps the change time as one 64-bit count, so the second element is always 0.
  return read ? ChangeStamp{info.ChangeTime.QuadPart, 0} : ChangeStamp{-1, -1};
}

bool HardLink(const QString& existing, const QString& newName) {
  // CreateHardLinkW takes the new name first, the reverse of POSIX link.
  return CreateHardLinkW(reinterpret_cast<const wchar_t*>(newName.utf16()),
                         reinterpret_cast<const wchar_t*>(existing.utf16()), nullptr);
}

FileSizeLimit::FileSizeLimit(std::int64_t) {}
FileSizeLimit::~FileSizeLimit() = default;
bool FileSizeLimit::Works() { return false; }

#else

ChangeStamp ChangeTime(const QString& path) {
  struct stat info {};
  if (::stat(QFile::encodeName(path).constData(), &info) != 0) return {-1, -1};
  return {info.st_ctim.tv_sec, info.st_ctim.tv_nsec};
}

bool HardLink(const QString& existing, const QString& newName) {
  return ::link(QFile::encodeName(existing).constData(), QFile::encodeName(newName).constData()) == 0;
}

FileSizeLimit::FileSizeLimit(std::int64_t bytes) {
  // With SIGXFSZ ignored, a write past the limit fails with an error instead of ending the
  // process.
  std::signal(SIGXFSZ, SIG_IGN);
  rlimit limit{};
  getrlimit(RLIMIT_FSIZE, &limit);
  // Only the soft limit is changed; its old value is kept for the destructor to restore, and the
  // hard limit is left alone.
  old_ = static_cast<std::int64_t>(limit.rlim_cur);
  limit.rlim_cur = static_cast<rlim_t>(bytes);
  setrlimit(RLIMIT_FSIZE, &limit);
}

FileSizeLimit::~FileSizeLimit() {
  rlimit limit{};
  getrlimit(RLIMIT_FSIZE, &limit);
  limit.rlim_cur = static_cast<rlim_t>(old_);
  setrlimit(RLIMIT_FSIZE, &limit);
}

bool FileSizeLimit::Works() { return true; }

#endif

}  // namespace kestavola::testing

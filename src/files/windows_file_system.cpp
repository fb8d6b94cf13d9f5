// The file layer on Windows: handles from CreateFileW, writes at an offset,
// FlushFileBuffers, MoveFileExW written through, LockFileEx. Paths come as
// UTF-8 and go to the system as UTF-16, so any letter of a name arrives whole.
#include <windows.h>

#include <climits>

#include "files/file_system.h"

namespace kestavola {

namespace {

HANDLE Handle(FileHandle file) { return reinterpret_cast<HANDLE>(file); }

FileError LastError() { return SystemError(static_cast<int>(::GetLastError())); }

// False with the system's error set when the bytes are no UTF-8.
bool Wide(const std::string& path, std::wstring& wide) {
  if (path.size() > static_cast<std::size_t>(INT_MAX)) {
    ::SetLastError(ERROR_FILENAME_EXCED_RANGE);
    return false;
  }
  const int size = static_cast<int>(path.size());
  const int length = ::MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, path.data(), size, nullptr, 0);
  if (length <= 0 && size > 0) return false;
  wide.assign(static_cast<std::size_t>(length), L'\0');
  if (length > 0) ::MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, path.data(), size, wide.data(), length);
  return true;
}

std::uint64_t Join(DWORD high, DWORD low) { return (static_cast<std::uint64_t>(high) << 32) | low; }

// FILETIME counts 100 ns steps from 1601-01-01.
std::int64_t UnixSeconds(const FILETIME& time) {
  constexpr std::int64_t k1601To1970 = 11644473600LL;
  return static_cast<std::int64_t>(Join(time.dwHighDateTime, time.dwLowDateTime) / 10000000ULL) - k1601To1970;
}

// ERROR_DISK_QUOTA_EXCEEDED, which not every set of headers has.
constexpr DWORD kDiskQuotaExceeded = 1295;

constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

// The lock is one byte far past any file the program writes, so that it
// keeps other openers from taking it but never a reader from the bytes
// (Windows locks keep other handles from the bytes they cover).
constexpr DWORD kLockOffsetHigh = 0x40000000;  // 2^62

}  // namespace

FileError SystemError(int code) {
  struct Pair {
    DWORD code;
    FileCause cause;
  };
  static constexpr Pair kCauses[] = {
      {ERROR_DISK_FULL, FileCause::NoSpace},
      {ERROR_HANDLE_DISK_FULL, FileCause::NoSpace},
      {kDiskQuotaExceeded, FileCause::OverQuota},
      {ERROR_ACCESS_DENIED, FileCause::NoAccess},
      {ERROR_WRITE_PROTECT, FileCause::ReadOnlyDisk},
      {ERROR_CRC, FileCause::DeviceError},
      {ERROR_IO_DEVICE, FileCause::DeviceError},
      {ERROR_READ_FAULT, FileCause::DeviceError},
      {ERROR_WRITE_FAULT, FileCause::DeviceError},
      {ERROR_GEN_FAILURE, FileCause::DeviceError},
      {ERROR_FILE_NOT_FOUND, FileCause::NotFound},
      {ERROR_PATH_NOT_FOUND, FileCause::NotFound},
      {ERROR_INVALID_DRIVE, FileCause::NotFound},
      {ERROR_BAD_NETPATH, FileCause::NotFound},
      {ERROR_DIRECTORY, FileCause::NotFolder},
      {ERROR_FILE_TOO_LARGE, FileCause::TooLarge},
      {ERROR_FILENAME_EXCED_RANGE, FileCause::NameTooLong},
      {ERROR_LOCK_VIOLATION, FileCause::Locked},
      {ERROR_FILE_EXISTS, FileCause::Exists},
      {ERROR_ALREADY_EXISTS, FileCause::Exists},
  };
  for (const Pair& pair : kCauses)
    if (pair.code == static_cast<DWORD>(code)) return {pair.cause, code};
  return {FileCause::Other, code};
}

std::string SystemText(const FileError& error) {
  wchar_t* text = nullptr;
  const DWORD length = ::FormatMessageW(
      FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr,
      static_cast<DWORD>(error.code), 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
  std::wstring wide(text ? text : L"", length);
  ::LocalFree(text);
  // The system's texts end in a full stop and a line end; the error box adds its own.
  while (!wide.empty() && (wide.back() == L'\n' || wide.back() == L'\r' || wide.back() == L' ' || wide.back() == L'.'))
    wide.pop_back();
  if (wide.empty()) return "Windows error " + std::to_string(error.code);
  const int wideSize = static_cast<int>(wide.size());
  const int size = ::WideCharToMultiByte(CP_UTF8, 0, wide.data(), wideSize, nullptr, 0, nullptr, nullptr);
  std::string utf8(static_cast<std::size_t>(size > 0 ? size : 0), '\0');
  if (size > 0) ::WideCharToMultiByte(CP_UTF8, 0, wide.data(), wideSize, utf8.data(), size, nullptr, nullptr);
  return utf8;
}

FileError FileSystem::Open(const std::string& path, OpenMode mode, FileHandle& file) {
  file = kNoFile;
  std::wstring wide;
  if (!Wide(path, wide)) return LastError();
  const DWORD access = mode == OpenMode::Read ? GENERIC_READ : GENERIC_READ | GENERIC_WRITE;
  const DWORD disposition = mode == OpenMode::WriteCreate ? OPEN_ALWAYS : OPEN_EXISTING;
  // Shared for deletion too, so a file held open can still be renamed into place.
  const HANDLE handle =
      ::CreateFileW(wide.c_str(), access, kShareAll, nullptr, disposition, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (handle == INVALID_HANDLE_VALUE) {
    const DWORD error = ::GetLastError();
    // A folder cannot be opened as a file; say so, as POSIX systems do.
    const DWORD attributes = ::GetFileAttributesW(wide.c_str());
    if (error == ERROR_ACCESS_DENIED && attributes != INVALID_FILE_ATTRIBUTES &&
        (attributes & FILE_ATTRIBUTE_DIRECTORY))
      return {FileCause::IsFolder, static_cast<int>(error)};
    return SystemError(static_cast<int>(error));
  }
  file = reinterpret_cast<FileHandle>(handle);
  return {};
}

FileError FileSystem::Info(FileHandle file, FileInfo& info) {
  info = FileInfo();
  ::SetLastError(NO_ERROR);
  const DWORD type = ::GetFileType(Handle(file));
  if (type == FILE_TYPE_UNKNOWN && ::GetLastError() != NO_ERROR) return LastError();
  if (type != FILE_TYPE_DISK) return {};  // a pipe or a device: FileKind::Other
  BY_HANDLE_FILE_INFORMATION about{};
  if (!::GetFileInformationByHandle(Handle(file), &about)) return LastError();
  info.kind = (about.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) ? FileKind::Folder : FileKind::Regular;
  info.size = Join(about.nFileSizeHigh, about.nFileSizeLow);
  info.modified = UnixSeconds(about.ftLastWriteTime);
  info.device = about.dwVolumeSerialNumber;
  info.id = Join(about.nFileIndexHigh, about.nFileIndexLow);
  return {};
}

FileError FileSystem::InfoOf(const std::string& path, FileInfo& info) {
  std::wstring wide;
  if (!Wide(path, wide)) return LastError();
  // Attributes only, which a folder or a file open elsewhere gives too.
  const HANDLE handle = ::CreateFileW(wide.c_str(), FILE_READ_ATTRIBUTES, kShareAll, nullptr, OPEN_EXISTING,
                                      FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (handle == INVALID_HANDLE_VALUE) return LastError();
  const FileError result = Info(reinterpret_cast<FileHandle>(handle), info);
  ::CloseHandle(handle);
  return result;
}

FileError FileSystem::Read(FileHandle file, char* data, std::size_t size, std::size_t& got) {
  DWORD n = 0;
  const DWORD chunk = static_cast<DWORD>(size < (1u << 30) ? size : (1u << 30));
  const bool ok = ::ReadFile(Handle(file), data, chunk, &n, nullptr);
  got = ok ? n : 0;
  return ok ? FileError() : LastError();
}

FileError FileSystem::WriteAt(FileHandle file, std::string_view bytes, std::uint64_t offset) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    // On a handle opened for plain writing the offset is taken from here
    // and the call returns once written.
    OVERLAPPED at{};
    const std::uint64_t position = offset + done;
    at.Offset = static_cast<DWORD>(position);
    at.OffsetHigh = static_cast<DWORD>(position >> 32);
    const std::size_t left = bytes.size() - done;
    const DWORD chunk = static_cast<DWORD>(left < (1u << 30) ? left : (1u << 30));
    DWORD n = 0;
    if (!::WriteFile(Handle(file), bytes.data() + done, chunk, &n, &at)) return LastError();
    if (n == 0) return SystemError(ERROR_WRITE_FAULT);
    done += n;
  }
  return {};
}

FileError FileSystem::Truncate(FileHandle file, std::uint64_t size) {
  FILE_END_OF_FILE_INFO end{};
  end.EndOfFile.QuadPart = static_cast<LONGLONG>(size);
  return ::SetFileInformationByHandle(Handle(file), FileEndOfFileInfo, &end, sizeof end) ? FileError() : LastError();
}

FileError FileSystem::Sync(FileHandle file) {
  return ::FlushFileBuffers(Handle(file)) ? FileError() : LastError();
}

FileError FileSystem::Close(FileHandle file) { return ::CloseHandle(Handle(file)) ? FileError() : LastError(); }

FileError FileSystem::Lock(FileHandle file) {
  OVERLAPPED at{};
  at.OffsetHigh = kLockOffsetHigh;
  return ::LockFileEx(Handle(file), LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0, &at)
             ? FileError()
             : LastError();
}

FileError FileSystem::SetPermissions(FileHandle, std::uint32_t) { return {}; }

FileError FileSystem::Rename(const std::string& from, const std::string& to, bool replace) {
  std::wstring wideFrom, wideTo;
  if (!Wide(from, wideFrom) || !Wide(to, wideTo)) return LastError();
  // Written through: the new name is on the disk before the call returns,
  // which stands in for the folder sync Windows does not have.
  const DWORD flags = MOVEFILE_WRITE_THROUGH | (replace ? MOVEFILE_REPLACE_EXISTING : 0);
  return ::MoveFileExW(wideFrom.c_str(), wideTo.c_str(), flags) ? FileError() : LastError();
}

FileError FileSystem::SyncFolder(const std::string& folder) {
  std::wstring wide;
  if (!Wide(folder, wide)) return LastError();
  const DWORD attributes = ::GetFileAttributesW(wide.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES) return LastError();
  if (!(attributes & FILE_ATTRIBUTE_DIRECTORY)) return SystemError(ERROR_DIRECTORY);
  return {};
}

FileError FileSystem::Remove(const std::string& path) {
  std::wstring wide;
  if (!Wide(path, wide)) return LastError();
  return ::DeleteFileW(wide.c_str()) ? FileError() : LastError();
}

}  // namespace kestavola

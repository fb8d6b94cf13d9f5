// What the window tests ask of the file system beyond Qt, in the form of the
// system they run on (Linux, or Windows under Wine).
#pragma once

#include <QString>
#include <cstdint>
#include <utility>

namespace kestavola::testing {

// When a file's entry (its name, links or attributes) last changed, to the
// finest step the system keeps: POSIX's status change time, Windows's
// change time. Only compared for equality.
using ChangeStamp = std::pair<std::int64_t, std::int64_t>;
ChangeStamp ChangeTime(const QString& path);

// A second name for an existing file (a hard link).
bool HardLink(const QString& existing, const QString& newName);

// While it lives, the process cannot write a file longer than the limit,
// even as root: the disk "refuses the bytes midway". Windows has no such
// limit; there Works() is false and nothing is limited.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(std::int64_t bytes);
  ~FileSizeLimit();
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;
  static bool Works();

 private:
  std::int64_t old_ = -1;
};

}  // namespace kestavola::testing

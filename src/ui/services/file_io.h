// Files as the log needs them: whole byte strings in and out, a file replaced
// only once its new content is safely on the disk, failures told in Polish
// with the file's name, and the save-name questions shared by the Cabrillo
// save and the ADIF export.
#pragma once

#include <QString>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include "files/file_system.h"
#include "log/text.h"

namespace kestavola {

// A path as the file layer takes it: UTF-8, which is also what Qt gives the
// system for a file name on Linux.
std::string SystemPath(const QString& path);


// A file read or written that is a device, a pipe or a socket (the cause
// FileCause::NotRegular); the loaders take it for a file that is no log.
class NotRegularFileError : public IoError {
 public:
  using IoError::IoError;
};

// The cause of a failed file step in the operator's words, as the error boxes
// and the command line name it.
QString FileErrorText(const FileError& error, bool writing);

// A regular file, or a link to one, by that name: the one thing a save asks
// to replace. A folder, a device, a pipe or a socket is refused by the write.
bool FileExists(const QString& path);

// Puts the pieces, one after the other, in place of the file (a link is
// written through): they go to a temporary file of this program's own beside
// it, are synced to the disk, renamed over the file, and the rename is synced
// too. Returns no error, or the cause of the step that failed; then the old
// file is as it was, unless only the last sync failed, and no temporary file
// stays. A name held by a folder (IsFolder) or by anything else that is not a
// regular file (NotRegular) is never replaced. sync false skips both
// syncs (benchmarks of the journal without them).
FileError ReplaceFile(const QString& path, std::initializer_list<std::string_view> pieces, bool sync = true);
// The same with the pieces asked for one at a time until an empty one comes,
// so that a long file is never held whole.
FileError ReplaceFileFrom(const QString& path, const std::function<std::string_view()>& nextPiece,
                          bool sync = true);

// The same for the operator's files: a failure throws IoError naming the file
// and the cause, for the error box.
void WriteFileAtomically(const QString& path, std::string_view bytes);
void WriteFileAtomically(const QString& path, const std::function<std::string_view()>& nextPiece);

// The whole file as bytes, read at its size in one pass; throws IoError
// naming the file and the cause when it cannot be opened or read, and
// NotRegularFileError, at once, for a device, a pipe or a socket (which a
// read could wait on for ever).
std::string ReadWholeFile(const QString& path);

// The temporary file a write of `path` uses: the name, then this suffix.
inline constexpr std::string_view kTemporarySuffix = ".kestavola.tmp";

}  // namespace kestavola

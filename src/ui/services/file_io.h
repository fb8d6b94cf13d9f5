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

namespace kestavola {

// A path as the file layer takes it: UTF-8, which is also what Qt gives the
// system for a file name on Linux.
std::string SystemPath(const QString& path);


// An existing entry that is not a folder.
bool FileExists(const QString& path);

// Puts the pieces, one after the other, in place of the file (a link is
// written through): they go to a temporary file of this program's own beside
// it, are synced to the disk, renamed over the file, and the rename is synced
// too. Returns no error, or the cause of the step that failed; then the old
// file is as it was, unless only the last sync failed, and no temporary file
// stays. sync false skips both syncs (benchmarks of the journal without them).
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
// naming the file and the cause when it cannot be opened or read.
std::string ReadWholeFile(const QString& path);

// The temporary file a write of `path` uses: the name, then this suffix.
inline constexpr std::string_view kTemporarySuffix = ".kestavola.tmp";

}  // namespace kestavola

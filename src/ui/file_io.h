// Files as the log needs them: whole byte strings in and out, a file replaced
// only once its new content is safely written, and the save-name questions
// shared by the Cabrillo save and the ADIF export.
#pragma once

#include <QString>
#include <optional>
#include <string>

class QWidget;

namespace kestavola {

class Platform;

// An existing entry that is not a folder.
bool FileExists(const QString& path);

// Replaces the file atomically; throws IoError and leaves any old file intact
// when anything fails.
void WriteFileAtomically(const QString& path, const std::string& bytes);

// The whole file as bytes; throws IoError when it cannot be opened or read.
std::string ReadWholeFile(const QString& path);

// The save dialog with the proposed name, then the overwrite question for an
// existing file: Yes takes the name, No asks again with the proposal, Cancel
// (or a cancelled dialog) gives nothing.
std::optional<QString> AskSaveName(Platform& platform, QWidget* owner, const QString& proposedName,
                                   const QString& filter);

}  // namespace kestavola

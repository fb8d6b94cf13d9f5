// The history files and the shared call list read into what the hints use.
// The hint service does it off the typing path.
#pragma once

#include <QStringList>
#include <memory>
#include <string>
#include <vector>

#include "log/call_history.h"
#include "log/call_index.h"

namespace kestavola {

// What the files give: the history, every call of the history and the call
// list for the partial calls, and what could not be read, one line each in
// Polish (the file, the line numbers, the cause).
struct FileHints {
  CallHistory history;
  CallIndex calls;
  QStringList problems;
};

// The call list read when the settings name none: the system's place for it
// (ui/platform/system_places.h).
QString DefaultCallListPath();

// Reads the files now, in the calling thread; a call list that is missing is
// left out without a word. Nothing when stop said so between two lines.
std::shared_ptr<const FileHints> ReadFileHints(const QStringList& historyFiles, const QString& callListPath,
                                               const StopAsked& stop = {});

}  // namespace kestavola

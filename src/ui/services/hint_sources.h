// The history files and the shared call list, read off the typing path: in a
// thread of their own, the result handed back to the window's thread by a
// queued call, so that a key in the call field never waits for a file. The
// log's calls are indexed there too, after a load.
#pragma once

#include <QObject>
#include <QStringList>
#include <QThread>
#include <atomic>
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
// left out without a word.
std::shared_ptr<const FileHints> ReadFileHints(const QStringList& historyFiles, const QString& callListPath);

class HintSources : public QObject {
  Q_OBJECT
 public:
  explicit HintSources(QString callListPath = DefaultCallListPath(), QObject* parent = nullptr);
  ~HintSources() override;

  // Reads the files in the thread; Loaded comes with them. A later request
  // makes an earlier one's result void.
  void Load(const QStringList& historyFiles);
  // Makes an index of these calls in the thread; LogIndexed comes with it and the tag.
  void IndexLog(std::vector<std::string> calls, quint64 tag);

 signals:
  void Loaded(std::shared_ptr<const FileHints> hints);
  void LogIndexed(std::shared_ptr<const CallIndex> index, quint64 tag);

 private:
  QString callListPath_;
  QThread thread_;
  QObject* worker_;
  std::atomic<quint64> loads_{0};
  std::atomic<quint64> indexes_{0};
};

}  // namespace kestavola

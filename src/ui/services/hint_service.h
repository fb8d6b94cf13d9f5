// The operator's hints as the program keeps them, made once and living as
// long as the program: the history files and the shared call list read, the
// log's stations and calls followed, and what the hint strip asks of them.
// Files are read and calls indexed by one worker thread of the service's
// own, which asks between two lines whether the reading is still wanted, so
// unticking the box, choosing other files or ending the program never waits
// for a read: nothing waits for the worker, and what it finds for a request
// given up on is dropped.
#pragma once

#include <QObject>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "log/call_history.h"
#include "log/contest_log.h"
#include "log/log_stations.h"
#include "log/partial_calls.h"

namespace kestavola {

class CallIndex;
struct FileHints;

class HintService : public QObject, private LogObserver {
  Q_OBJECT
 public:
  // What reads the files in the worker; ReadFileHints unless a test puts
  // another there.
  using Reader =
      std::function<std::shared_ptr<const FileHints>(const QStringList& files, const QString& callList, const StopAsked&)>;

  explicit HintService(ContestLog& log, QObject* parent = nullptr);
  // Never waits: a read under way is given up on and ends on its own.
  ~HintService() override;

  // On: the log's stations followed, its calls indexed and these files read,
  // with the shared call list. Off: all of it dropped, a read under way given up on.
  void Start(const QStringList& historyFiles, const QString& callListPath);
  void Stop();
  bool On() const { return stations_ != nullptr; }
  // Other files read anew; the read under way is given up on.
  void SetHistoryFiles(const QStringList& files);
  const QStringList& HistoryFiles() const { return historyFiles_; }
  // The files asked for are still being read, or the log's calls indexed.
  bool Busy() const { return reading_ || indexing_; }
  void SetReader(Reader reader) { reader_ = std::move(reader); }

  // What the hints show, while on. The history's values of the station
  // ("GD/3 (2024), GD"; empty when it knows none).
  std::string History(std::string_view call, bool vhf) const;
  std::vector<PartialCall> PartialCalls(std::string_view typed, std::string_view frequency, std::string_view mode) const;
  // The region code last heard from the call: this log's last contact with
  // it as typed, else with its station, else the history's latest.
  std::optional<std::string> LastRegion(std::string_view call) const;
  // The log's stations, for the exchange marker; null while off.
  const LogStations* Stations() const { return stations_.get(); }

 signals:
  // The files asked for are read: what the history knows may have changed.
  void FilesRead();
  // What of them could not be read, one line each in Polish, once a reading.
  void FilesNotWhole(const QStringList& problems);
  // The log's calls changed, once the change is through.
  void LogCallsChanged();

 private:
  struct Worker;
  void ContactsChanged(const ContactChange& change) override;
  void Read();
  void FilesLoaded(std::shared_ptr<const FileHints> hints, std::uint64_t load);
  // The log's calls after a load, indexed in the worker; those logged
  // meanwhile wait in pending_, and an index of calls is made anew past a
  // number of them.
  void IndexLog(std::vector<std::string> calls);
  void Index(std::vector<std::string> calls);
  void LogIndexed(std::shared_ptr<const CallIndex> index, std::uint64_t job, std::uint64_t tag);

  ContestLog& log_;
  QString callListPath_;
  std::shared_ptr<Worker> worker_;
  Reader reader_;
  std::unique_ptr<LogStations> stations_;
  QStringList historyFiles_;
  bool reading_ = false;
  std::shared_ptr<const FileHints> files_;
  std::shared_ptr<const CallIndex> logIndex_;
  std::vector<std::string> pending_;
  bool indexing_ = false;
  std::size_t indexed_ = 0;  // of pending_, the first calls the index under way holds
};

}  // namespace kestavola

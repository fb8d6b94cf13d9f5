// The operator's hints, a strip under the main window's own controls while
// "Podpowiedzi" is ticked: the exchange that contradicts the station's earlier
// one, the unsynchronised clock, what the call history knows of the station
// being typed, the calls that contain what has been typed, and the button to
// choose the history files. Leaving the call field with the exchange empty
// puts the region code last heard from the station there on HF, selected.
// Files are read in a thread of their own; the keys never wait for them.
#pragma once

#include <QWidget>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "log/contest_log.h"
#include "log/log_stations.h"

class QCheckBox;
class QComboBox;
class QLineEdit;

namespace Ui {
class HintStrip;
}

namespace kestavola {

class CallIndex;
class ClockLine;
class ExchangeMarker;
class HintSources;
class Platform;
struct FileHints;

// The main window's entry fields the hints follow.
struct HintFields {
  QLineEdit* call;
  QLineEdit* exchange;
  QComboBox* band;
  QComboBox* mode;
  QCheckBox* clock;  // "Zegar UTC"
  std::function<bool()> vhf;
};

class HintStrip : public QWidget, private LogObserver {
  Q_OBJECT
 public:
  HintStrip(QWidget* parent, ContestLog& log, Platform& platform, HintFields fields);
  ~HintStrip() override;

  // The history files, read anew in the thread; what cannot be read is
  // named in one message once they are.
  void SetHistoryFiles(const QStringList& files);
  const QStringList& HistoryFiles() const { return historyFiles_; }
  // The files asked for are still being read, or the log's calls indexed.
  bool Busy() const { return reading_ || indexing_; }

 signals:
  // The operator pressed "Pliki historii…".
  void HistoryFilesAsked();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void ContactsChanged(const ContactChange& change) override;
  void FilesLoaded(std::shared_ptr<const FileHints> hints);
  void LogIndexed(std::shared_ptr<const CallIndex> index, quint64 tag);
  // The log's calls indexed in the thread; those logged meanwhile wait in pending_.
  void IndexLog(std::vector<std::string> calls);
  void ShowCall();
  void ShowPartialCalls();
  void ShowExchangeMarker();
  void FollowClock();
  void PrefillExchange();

  std::unique_ptr<Ui::HintStrip> ui;
  ContestLog& log_;
  Platform& platform_;
  HintFields fields_;
  LogStations stations_;
  ExchangeMarker* marker_;
  ClockLine* clock_;
  HintSources* sources_;  // a child, so its thread is waited for when the strip goes
  QStringList historyFiles_;
  bool reading_ = false;
  std::shared_ptr<const FileHints> files_;
  std::shared_ptr<const CallIndex> logIndex_;
  std::vector<std::string> pending_;
  bool indexing_ = false;
  std::size_t indexed_ = 0;  // of pending_, the first calls the index under way holds
};

}  // namespace kestavola

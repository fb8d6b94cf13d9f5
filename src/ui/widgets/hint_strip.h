// The operator's hints, a strip under the main window's own controls while
// "Podpowiedzi" is ticked: the exchange that contradicts the call's earlier
// one, the unsynchronised clock, what the call history knows of the station
// being typed, the calls that contain what has been typed, and the button to
// choose the history files. Leaving the call field with the exchange empty
// puts the region code last heard from the station there on HF, selected.
// A view of the hint service, made while it is on: it reads nothing itself.
#pragma once

#include <QWidget>
#include <functional>
#include <memory>

#include "log/contest_log.h"

class QCheckBox;
class QComboBox;
class QLineEdit;

namespace Ui {
class HintStrip;
}

namespace kestavola {

class ClockLine;
class ExchangeMarker;
class HintService;
class Platform;

// The main window's entry fields the hints follow.
struct HintFields {
  QLineEdit* call;
  QLineEdit* exchange;
  QComboBox* band;
  QComboBox* mode;
  QCheckBox* clock;  // "Zegar UTC"
  std::function<bool()> vhf;
};

class HintStrip : public QWidget {
  Q_OBJECT
 public:
  // The service must be on for as long as the strip is there.
  HintStrip(QWidget* parent, HintService& service, ContestLog& log, Platform& platform, HintFields fields);
  ~HintStrip() override;

  const QStringList& HistoryFiles() const;
  // The files asked for are still being read, or the log's calls indexed.
  bool Busy() const;

 signals:
  // The operator pressed "Pliki historii…".
  void HistoryFilesAsked();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void ShowCall();
  void ShowPartialCalls();
  void ShowExchangeMarker();
  void FollowClock();
  void PrefillExchange();

  std::unique_ptr<Ui::HintStrip> ui;
  HintService& service_;
  HintFields fields_;
  ExchangeMarker* marker_;
  ClockLine* clock_;
};

}  // namespace kestavola

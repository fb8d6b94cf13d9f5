// The main window's "Podpowiedzi" box: ticked, the hint service on and the
// strip of its hints under the window's own controls (the window grows to
// hold it); unticked, the service off, the strip gone and the window its own
// size again. Nothing of the window's own controls moves. Both the box and
// the history files are kept between runs.
#pragma once

#include <QObject>

#include "ui/widgets/hint_strip.h"

class QCheckBox;
class QWidget;

namespace kestavola {

class ContestLog;
class HintService;
class Platform;

class HintsPanel : public QObject {
  Q_OBJECT
 public:
  // The window the strip stands in, its box, and the fields the hints follow.
  HintsPanel(QWidget* window, QCheckBox* box, HintFields fields, HintService& service, ContestLog& log,
             Platform& platform);
  ~HintsPanel() override;

  bool HintsOn() const;
  void CheckBoxHintsClick();
  // "Pliki historii…": the files chosen in their window.
  void ChooseHistoryFiles();

 private:
  void UseHints(bool on);
  void ShowProblems(const QStringList& problems);

  QWidget* window_;
  QCheckBox* box_;
  HintFields fields_;
  HintService& service_;
  ContestLog& log_;
  Platform& platform_;
  HintStrip* strip_ = nullptr;
};

}  // namespace kestavola

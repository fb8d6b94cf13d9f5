// Rules of the main window's contact fields that the window correcting a
// logged contact applies to its own fields as well.
#pragma once

#include <QChar>
#include <QString>
#include <optional>

class QLineEdit;

namespace kestavola {

// The date check: spaces are removed from the field first; gives the error
// box's text, empty when the date passes.
QString CheckDateField(QLineEdit& edit);
// The time check, the same way.
QString CheckTimeField(QLineEdit& edit);

// A letter typed into a report is refused (with a beep).
bool IsRefusedInReport(QChar c);

// While "Zwiększ automatycznie" counts the VHF sent serial on, the field
// holds digits only: the error box's text for a serial with anything else in
// it, or with nothing in it when it is taken whole (not while it is typed),
// empty otherwise.
QString CheckCountedSerial(const QString& serial, bool whole);

// What choosing a mode puts into both reports, and their maximum length;
// nothing when no mode is chosen.
struct ModeReports {
  QString report;
  int maxLength;
};
std::optional<ModeReports> ReportsForMode(int modeIndex);
// Both reports become the mode's, with its length; nothing for no mode.
void SetReportsForMode(int modeIndex, QLineEdit& received, QLineEdit& sent);

}  // namespace kestavola

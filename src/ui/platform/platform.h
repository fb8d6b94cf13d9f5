// What the windows ask of the desktop: message boxes, file dialogs, the beep,
// the help text viewer, today's date, the UTC clock, modal windows and ending
// the program. Tests replace it with a scripted fake.
#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <optional>

class QDialog;
class QWidget;

namespace kestavola {

enum class MsgIcon { None, Error, Warning, Question, Information };
// YesNoDefaultNo: Yes and No with No the default (Enter), for a question
// whose Yes cannot be taken back.
enum class MsgButtons { Ok, YesNo, YesNoCancel, YesNoDefaultNo };
enum class MsgResult { Ok, Yes, No, Cancel };

// What the system says of its clock: kept synchronised (by NTP, say), not,
// or nothing it can tell.
enum class ClockSync { Synchronised, NotSynchronised, Unknown };

// The application title: the caption of error boxes and of the plain message dialog.
inline const QString kAppTitle = QStringLiteral("Kestavola");

class Platform {
 public:
  virtual ~Platform() = default;

  // A modal message box; returns the button pressed.
  virtual MsgResult MessageBox(QWidget* owner, const QString& text, const QString& title,
                               MsgIcon icon, MsgButtons buttons) = 0;
  // The plain message dialog: the application title as caption, no icon, OK.
  virtual void ShowMessage(QWidget* owner, const QString& text) = 0;
  // File dialogs. filter holds "description|pattern" pairs separated by "|";
  // filterIndex counts from 1. No overwrite question, no default extension.
  // An empty result means the dialog was cancelled.
  virtual std::optional<QString> SaveFileName(QWidget* owner, const QString& presetName,
                                              const QString& filter, int filterIndex) = 0;
  virtual std::optional<QString> OpenFileName(QWidget* owner, const QString& filter,
                                              int filterIndex) = 0;
  virtual void Beep() = 0;
  // Opens a text file in the desktop's text viewer; the result is not checked.
  virtual void OpenTextFile(const QString& path) = 0;
  virtual QDate Today() = 0;
  // The computer's clock, in UTC.
  virtual QDateTime UtcNow() = 0;
  // Whether the system keeps that clock synchronised; asked once a minute.
  virtual ClockSync ClockSynchronisation() { return ClockSync::Unknown; }
  // Runs a window of the program modally until one of its buttons closes it;
  // returns the window's result (QDialog::Accepted or Rejected).
  virtual int RunModal(QDialog& window) = 0;
  // Tells the application to end once the current event is done.
  virtual void Quit() = 0;
};

}  // namespace kestavola

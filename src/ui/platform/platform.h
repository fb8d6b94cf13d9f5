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

// The application title: the caption of failure boxes and of the plain message dialog.
inline const QString kAppTitle = QStringLiteral("Kestavola");

// The kinds of message box the program shows; each kind has one caption, icon
// and set of buttons wherever it is shown.
enum class MsgKind {
  Error,             // "Błąd": an entry or a step refused
  Failure,           // the application title: a failed file operation or conversion
  Overwrite,         // "Ostrzeżenie", Yes/No/Cancel: replace an existing file?
  Question,          // "Uwaga", Yes/No
  CautiousQuestion,  // "Uwaga", Yes/No with No the default: a Yes that cannot be taken back
  Information,       // "Informacja": a file written
  Notice,            // "Uwaga", a warning with OK: this running copy keeps no journal
};

struct MsgStyle {
  QString title;
  MsgIcon icon;
  MsgButtons buttons;
};

MsgStyle StyleOf(MsgKind kind);

class Platform {
 public:
  virtual ~Platform() = default;

  // A modal message box; returns the button pressed.
  virtual MsgResult MessageBox(QWidget* owner, const QString& text, const QString& title,
                               MsgIcon icon, MsgButtons buttons) = 0;
  // The same for a box of one of the program's kinds.
  MsgResult ShowBox(QWidget* owner, MsgKind kind, const QString& text) {
    const MsgStyle style = StyleOf(kind);
    return MessageBox(owner, text, style.title, style.icon, style.buttons);
  }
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

// Where text crosses between the controls and the core: Windows-1250 bytes on
// the core's side, QString on Qt's. Also the input rule shared by every field:
// a character the log files cannot hold is refused when typed or pasted.
#pragma once

#include <QPlainTextEdit>
#include <QString>
#include <QValidator>
#include <string>
#include <string_view>

class QLineEdit;

namespace kestavola {

class Platform;

std::string ToAnsi(const QString& text);
QString FromAnsi(std::string_view bytes);
// A value from a file for a one-line field, which holds no control
// characters: each becomes a blank.
QString FieldText(const std::string& bytes);
// Letters made capitals, as a capitals-only field shows them; only where the
// capital has a Windows-1250 byte too.
QString ToUpperAnsi(QString text);
// Shows a value read from a file in a one-line field as FieldText gives it,
// whole however long it is: a longer one raises the field's length limit to
// its own length, so a load and a save give the file back.
void SetFileValue(QLineEdit* edit, const std::string& value);
// True when every character of the text has a Windows-1250 byte.
bool IsAnsi(const QString& text);
// True when the text can stand in a log file's field: Windows-1250 and no
// control characters, which would break or end the file's lines (a pasted
// Ctrl+Z ends the file for the loader). Remarks may hold line breaks and tabs.
bool IsStorable(const QString& text, bool lineBreaks);

// Refuses edits that bring in characters a log file cannot hold (one beep)
// and, for upper-case fields, turns typed letters into capitals.
class FieldValidator : public QValidator {
 public:
  FieldValidator(Platform& platform, bool upperCase, QObject* parent);
  State validate(QString& input, int& pos) const override;

 private:
  Platform& platform_;
  bool upperCase_;
};

// Installs the rule on a field; upperCase makes it a capitals-only field.
void GuardField(QLineEdit* edit, Platform& platform, bool upperCase = false);

// A multi-line field under the same rule; the designer places it by class name.
class AnsiMemo : public QPlainTextEdit {
 public:
  explicit AnsiMemo(QWidget* parent = nullptr);
  void SetPlatform(Platform& platform) { platform_ = &platform; }
  // The whole text at once, as a load sets it.
  void SetText(const QString& text);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void inputMethodEvent(QInputMethodEvent* event) override;
  void insertFromMimeData(const QMimeData* source) override;

 private:
  void Refuse();
  Platform* platform_ = nullptr;
};

}  // namespace kestavola

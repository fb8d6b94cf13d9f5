// The input rule shared by every field: a character the log files cannot hold
// is refused when typed or pasted.
#pragma once

#include <QPlainTextEdit>
#include <QString>
#include <QValidator>
#include <string>

#include "ui/platform/ansi_codec.h"

class QLineEdit;

namespace kestavola {

class Platform;

// Shows a value read from a file in a one-line field as FieldText gives it,
// whole however long it is: a longer one raises the field's length limit to
// its own length, so a load and a save give the file back.
void SetFileValue(QLineEdit* edit, const std::string& value);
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

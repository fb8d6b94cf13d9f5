#include "ui/widgets/ansi_text.h"

#include <QLineEdit>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QPlainTextEdit>

#include "ui/platform/ansi_codec.h"
#include "ui/platform/platform.h"

namespace kestavola {

void SetFileValue(QLineEdit* edit, const std::string& value) {
  const QString text = FieldText(value);
  if (text.size() > edit->maxLength()) edit->setMaxLength(static_cast<int>(text.size()));
  edit->setText(text);
}

FieldValidator::FieldValidator(Platform& platform, bool upperCase, QObject* parent)
    : QValidator(parent), platform_(platform), upperCase_(upperCase) {}

QValidator::State FieldValidator::validate(QString& input, int&) const {
  if (!IsStorable(input, false)) {
    platform_.Beep();
    return Invalid;
  }
  if (upperCase_) input = ToUpperAnsi(input);
  return Acceptable;
}

void GuardField(QLineEdit* edit, Platform& platform, bool upperCase) {
  edit->setValidator(new FieldValidator(platform, upperCase, edit));
}

namespace {

// Wrapping at word boundaries measures a whole word before it breaks a line,
// so a run of a megabyte without a blank took minutes to lay out. A text
// with a run longer than any word is wrapped anywhere, as such a run would be.
constexpr qsizetype kLongestWord = 10000;

bool HasUnbrokenRun(const QString& text) {
  qsizetype run = 0;
  for (QChar c : text) {
    run = c.isSpace() ? 0 : run + 1;
    if (run > kLongestWord) return true;
  }
  return false;
}

}  // namespace

AnsiMemo::AnsiMemo(QWidget* parent) : QPlainTextEdit(parent) {}

void AnsiMemo::SetText(const QString& text) {
  setWordWrapMode(HasUnbrokenRun(text) ? QTextOption::WrapAnywhere : QTextOption::WrapAtWordBoundaryOrAnywhere);
  setPlainText(text);
}

void AnsiMemo::keyPressEvent(QKeyEvent* event) {
  // Enter, Backspace and the like carry control text; only what they would type matters.
  if (!IsAnsi(event->text())) {
    Refuse();
    return;
  }
  QPlainTextEdit::keyPressEvent(event);
}

void AnsiMemo::inputMethodEvent(QInputMethodEvent* event) {
  // Composed characters (dead keys, input methods) arrive here, not as key presses.
  if (!IsStorable(event->commitString(), true)) {
    Refuse();
    QInputMethodEvent withoutCommit(event->preeditString(), event->attributes());
    QPlainTextEdit::inputMethodEvent(&withoutCommit);
    return;
  }
  QPlainTextEdit::inputMethodEvent(event);
}

void AnsiMemo::insertFromMimeData(const QMimeData* source) {
  // The clipboard's owner may answer a single request and vanish, and with it
  // the data handed in: the text is asked for once, and only that copy is
  // looked at and inserted.
  const QString text = source->text();
  if (text.isEmpty()) return;
  if (!IsStorable(text, true)) {
    Refuse();
    return;
  }
  if (HasUnbrokenRun(text)) setWordWrapMode(QTextOption::WrapAnywhere);
  QMimeData copy;
  copy.setText(text);
  QPlainTextEdit::insertFromMimeData(&copy);
}

void AnsiMemo::Refuse() {
  if (platform_) platform_->Beep();
}

}  // namespace kestavola

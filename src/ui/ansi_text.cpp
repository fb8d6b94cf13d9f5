#include "ui/ansi_text.h"

#include <QLineEdit>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTextCodec>
#include <bitset>

#include "ui/platform.h"

namespace kestavola {

namespace {

QTextCodec& Codec() {
  static QTextCodec* codec = QTextCodec::codecForName("Windows-1250");
  Q_ASSERT(codec);
  return *codec;
}

// Asking the codec opens a converter for every character, and a field's
// whole text is checked at every edit: a value of a megabyte read from a file
// took seconds. The characters that have a byte are the 256 that the bytes
// decode to, so they are looked up in a table made once.
bool IsAnsiChar(QChar c) {
  static const std::bitset<65536> table = [] {
    std::bitset<65536> encodable;
    for (int b = 0; b < 256; ++b) {
      const char byte = static_cast<char>(b);
      const QString decoded = Codec().toUnicode(&byte, 1);
      if (decoded.size() == 1 && Codec().canEncode(decoded.front())) encodable.set(decoded.front().unicode());
    }
    return encodable;
  }();
  return table.test(c.unicode());
}

}  // namespace

QString ToUpperAnsi(QString text) {
  for (QChar& c : text) {
    const QChar upper = c.toUpper();
    if (upper != c && IsAnsiChar(upper)) c = upper;
  }
  return text;
}

std::string ToAnsi(const QString& text) {
  const QByteArray bytes = Codec().fromUnicode(text);
  return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

QString FromAnsi(std::string_view bytes) {
  return Codec().toUnicode(bytes.data(), static_cast<int>(bytes.size()));
}

bool IsAnsi(const QString& text) {
  for (QChar c : text)
    if (!IsAnsiChar(c)) return false;
  return true;
}

QString FieldText(const std::string& bytes) {
  QString text = FromAnsi(bytes);
  for (QChar& c : text)
    if (c.unicode() < 32 || c.unicode() == 127) c = QLatin1Char(' ');
  return text;
}

void SetFileValue(QLineEdit* edit, const std::string& value) {
  const QString text = FieldText(value);
  if (text.size() > edit->maxLength()) edit->setMaxLength(static_cast<int>(text.size()));
  edit->setText(text);
}

bool IsStorable(const QString& text, bool lineBreaks) {
  for (QChar c : text) {
    const char16_t u = c.unicode();
    const bool control = u < 32 || u == 127;
    if (control && !(lineBreaks && (u == '\n' || u == '\r' || u == '\t'))) return false;
    if (!IsAnsiChar(c)) return false;
  }
  return true;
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

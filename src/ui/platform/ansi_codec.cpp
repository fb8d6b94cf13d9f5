#include "ui/platform/ansi_codec.h"

#include <QTextCodec>
#include <bitset>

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
// decode to, so they are looked up in a table made once: the 256 bytes
// decoded in one call and encoded back in another (a converter opened twice,
// not 512 times, which was felt at start-up), a character counting when it
// comes back as its own byte.
bool IsAnsiChar(QChar c) {
  static const std::bitset<65536> table = [] {
    std::bitset<65536> encodable;
    char bytes[256];
    for (int b = 0; b < 256; ++b) bytes[b] = static_cast<char>(b);
    const QString decoded = Codec().toUnicode(bytes, 256);
    const QByteArray back = Codec().fromUnicode(decoded);
    if (decoded.size() != 256 || back.size() != 256) {
      // A decoding that is not one character a byte: asked byte by byte.
      for (int b = 0; b < 256; ++b) {
        const QString one = Codec().toUnicode(&bytes[b], 1);
        if (one.size() == 1 && Codec().canEncode(one.front())) encodable.set(one.front().unicode());
      }
      return encodable;
    }
    for (int b = 0; b < 256; ++b)
      if (back[b] == bytes[b]) encodable.set(decoded[b].unicode());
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

bool IsStorable(const QString& text, bool lineBreaks) {
  for (QChar c : text) {
    const char16_t u = c.unicode();
    const bool control = u < 32 || u == 127;
    if (control && !(lineBreaks && (u == '\n' || u == '\r' || u == '\t'))) return false;
    if (!IsAnsiChar(c)) return false;
  }
  return true;
}

}  // namespace kestavola

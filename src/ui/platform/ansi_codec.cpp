#include "ui/platform/ansi_codec.h"

#include "log/windows1250.h"

#include <array>
#include <cstdint>
#include <utility>

namespace kestavola {

namespace {


// The byte of each character up to the last one the table holds; 0 where
// there is none (the character 0 is ASCII and never asked here).
constexpr char16_t kLastMapped = 0x2122;
constexpr auto kByteOf = [] {
  std::array<std::uint8_t, kLastMapped + 1> bytes{};
  for (std::size_t i = 0; i < kWindows1250UpperHalf.size(); ++i)
    bytes[kWindows1250UpperHalf[i]] = static_cast<std::uint8_t>(0x80 + i);
  return bytes;
}();

// Marks with no byte that a conversion leaves out rather than writing "?":
// invisible format characters (zero-width spaces and joiners, direction marks,
// variation selectors, the byte order mark), as the conversion of the earlier
// versions left them out, so their files stay the same.
constexpr std::pair<char32_t, char32_t> kDropped[] = {
    {0x034F, 0x034F}, {0x061C, 0x061C}, {0x115F, 0x1160}, {0x17B4, 0x17B5},
    {0x180B, 0x180F}, {0x200B, 0x200F}, {0x202A, 0x202E}, {0x2060, 0x206F},
    {0x3164, 0x3164}, {0xFE00, 0xFE0F}, {0xFEFF, 0xFEFF}, {0xFFA0, 0xFFA0},
    {0xFFF0, 0xFFF8}, {0x1BCA0, 0x1BCA3}, {0x1D173, 0x1D17A}, {0xE0000, 0xE0FFF},
};

bool IsDropped(char32_t c) {
  for (const auto& [first, last] : kDropped)
    if (c >= first && c <= last) return true;
  return false;
}

bool IsAnsiChar(QChar c) {
  const char16_t u = c.unicode();
  return u < 0x80 || (u <= kLastMapped && kByteOf[u] != 0);
}

void Append(std::string& out, char32_t c) {
  if (c < 0x80)
    out += static_cast<char>(c);
  else if (c <= kLastMapped && kByteOf[c] != 0)
    out += static_cast<char>(kByteOf[c]);
  else if (!IsDropped(c))
    out += '?';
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
  std::string out;
  out.reserve(static_cast<std::size_t>(text.size()));
  const qsizetype n = text.size();
  for (qsizetype i = 0; i < n; ++i) {
    const QChar c = text[i];
    if (!c.isSurrogate()) {
      Append(out, c.unicode());
    } else if (c.isHighSurrogate() && i + 1 < n && text[i + 1].isLowSurrogate()) {
      Append(out, QChar::surrogateToUcs4(c, text[i + 1]));
      ++i;
    } else if (!(c.isHighSurrogate() && i + 1 == n)) {
      // A half pair stands for a character it cannot tell; a first half at
      // the very end is left out, as the earlier conversion did.
      out += '?';
    }
  }
  return out;
}

QString FromAnsi(std::string_view bytes) {
  QString text(static_cast<qsizetype>(bytes.size()), Qt::Uninitialized);
  QChar* out = text.data();
  for (const char b : bytes) {
    const auto u = static_cast<unsigned char>(b);
    *out++ = QChar(u < 0x80 ? char16_t{u} : kWindows1250UpperHalf[u - 0x80]);
  }
  return text;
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

#include "ui/platform/ansi_codec.h"

#include <array>
#include <cstdint>
#include <utility>

namespace kestavola {

namespace {

// The characters of the bytes 0x80-0xFF (the lower half is ASCII). The five
// bytes the code page leaves free (81, 83, 88, 90, 98) stand for the C1
// control of the same number, as Windows reads them, so that every byte of a
// file comes back as itself when the file is written again.
constexpr std::array<char16_t, 128> kUpperHalf = {
    0x20AC, 0x0081, 0x201A, 0x0083, 0x201E, 0x2026, 0x2020, 0x2021,  // 80
    0x0088, 0x2030, 0x0160, 0x2039, 0x015A, 0x0164, 0x017D, 0x0179,  // 88
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90
    0x0098, 0x2122, 0x0161, 0x203A, 0x015B, 0x0165, 0x017E, 0x017A,  // 98
    0x00A0, 0x02C7, 0x02D8, 0x0141, 0x00A4, 0x0104, 0x00A6, 0x00A7,  // A0
    0x00A8, 0x00A9, 0x015E, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x017B,  // A8
    0x00B0, 0x00B1, 0x02DB, 0x0142, 0x00B4, 0x00B5, 0x00B6, 0x00B7,  // B0
    0x00B8, 0x0105, 0x015F, 0x00BB, 0x013D, 0x02DD, 0x013E, 0x017C,  // B8
    0x0154, 0x00C1, 0x00C2, 0x0102, 0x00C4, 0x0139, 0x0106, 0x00C7,  // C0
    0x010C, 0x00C9, 0x0118, 0x00CB, 0x011A, 0x00CD, 0x00CE, 0x010E,  // C8
    0x0110, 0x0143, 0x0147, 0x00D3, 0x00D4, 0x0150, 0x00D6, 0x00D7,  // D0
    0x0158, 0x016E, 0x00DA, 0x0170, 0x00DC, 0x00DD, 0x0162, 0x00DF,  // D8
    0x0155, 0x00E1, 0x00E2, 0x0103, 0x00E4, 0x013A, 0x0107, 0x00E7,  // E0
    0x010D, 0x00E9, 0x0119, 0x00EB, 0x011B, 0x00ED, 0x00EE, 0x010F,  // E8
    0x0111, 0x0144, 0x0148, 0x00F3, 0x00F4, 0x0151, 0x00F6, 0x00F7,  // F0
    0x0159, 0x016F, 0x00FA, 0x0171, 0x00FC, 0x00FD, 0x0163, 0x02D9,  // F8
};

// The byte of each character up to the last one the table holds; 0 where
// there is none (the character 0 is ASCII and never asked here).
constexpr char16_t kLastMapped = 0x2122;
constexpr auto kByteOf = [] {
  std::array<std::uint8_t, kLastMapped + 1> bytes{};
  for (std::size_t i = 0; i < kUpperHalf.size(); ++i)
    bytes[kUpperHalf[i]] = static_cast<std::uint8_t>(0x80 + i);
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
    *out++ = QChar(u < 0x80 ? char16_t{u} : kUpperHalf[u - 0x80]);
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

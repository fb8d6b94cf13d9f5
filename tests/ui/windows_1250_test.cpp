// The program's Windows-1250 table against the system's own conversion (iconv
// on Linux, the code page of Windows, or of Wine, on Windows), and what it
// writes for characters the code page lacks.
#include <gtest/gtest.h>

#include <QString>
#include <optional>
#include <string>

#include "ui/platform/ansi_codec.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <iconv.h>
#endif

namespace kestavola {
namespace {

// The system's character for one byte; nothing where the system has none.
std::optional<char16_t> SystemReading(unsigned char byte) {
#ifdef _WIN32
  const char in = static_cast<char>(byte);
  wchar_t out[2] = {};
  if (MultiByteToWideChar(1250, MB_ERR_INVALID_CHARS, &in, 1, out, 2) != 1) return std::nullopt;
  return static_cast<char16_t>(out[0]);
#else
  const iconv_t cd = iconv_open("UTF-16LE", "CP1250");
  if (cd == reinterpret_cast<iconv_t>(-1)) ADD_FAILURE() << "iconv has no CP1250";
  char in = static_cast<char>(byte);
  unsigned char out[4] = {};
  char* inPtr = &in;
  char* outPtr = reinterpret_cast<char*>(out);
  std::size_t inLeft = 1, outLeft = sizeof out;
  const std::size_t done = iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft);
  iconv_close(cd);
  if (done == static_cast<std::size_t>(-1) || outLeft != 2) return std::nullopt;
  return static_cast<char16_t>(out[0] | out[1] << 8);
#endif
}

// The bytes the code page leaves free.
bool IsFree(unsigned char byte) {
  return byte == 0x81 || byte == 0x83 || byte == 0x88 || byte == 0x90 || byte == 0x98;
}

TEST(Windows1250, EveryByteReadsAsTheSystemReadsItAndWritesBackAsItself) {
  int free = 0;
  for (int b = 0; b < 256; ++b) {
    const auto byte = static_cast<unsigned char>(b);
    const std::string one(1, static_cast<char>(byte));
    const QString text = FromAnsi(one);
    ASSERT_EQ(text.size(), 1) << "byte " << b;
    const std::optional<char16_t> system = SystemReading(byte);
    if (IsFree(byte)) {
      // iconv refuses them and Windows reads them as the C1 control of the
      // same number; the program reads them as Windows does, so a file
      // holding one is written back unchanged.
      ++free;
      EXPECT_EQ(text[0].unicode(), char16_t{byte}) << "byte " << b;
      if (system) {
        EXPECT_EQ(*system, char16_t{byte}) << "byte " << b;
      }
    } else {
      ASSERT_TRUE(system.has_value()) << "byte " << b;
      EXPECT_EQ(text[0].unicode(), *system) << "byte " << b;
    }
    EXPECT_EQ(ToAnsi(text), one) << "byte " << b;
    EXPECT_TRUE(IsAnsi(text)) << "byte " << b;
  }
  EXPECT_EQ(free, 5);

  std::string all;
  for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
  EXPECT_EQ(ToAnsi(FromAnsi(all)), all) << "a whole run of bytes at once";
}

// Characters without a byte, written as the earlier versions of the program
// wrote them: "?" for each character (a pair of surrogates is one), nothing
// for invisible format marks and for a first half of a pair at the very end.
TEST(Windows1250, CharactersWithoutAByte) {
  struct Case {
    std::u16string text;
    std::string bytes;
    const char* what;
  };
  const Case cases[] = {
      {u"\u0100", "?", "a Latin letter of another code page"},
      {u"\u00E6\u00C5", "??", "Western letters missing from Central Europe's page"},
      {u"\u4E00x", "?x", "a CJK character"},
      {u"\u0080\u009F", "??", "C1 controls that have no free byte"},
      {u"\uFF21", "?", "a full-width letter, no near match taken"},
      {u"a\U0001F600b", "a?b", "a character outside the basic plane: one ?"},
      {u"\u200Bx\u200Dy\uFEFF", "xy", "zero-width space, joiner, byte order mark"},
      {u"\u202Eab\u202C", "ab", "direction overrides"},
      {u"\uFE0F\U000E0001", "", "variation selector, language tag"},
      {u"A\xD800", "A", "a first half at the end"},
      {u"A\xD800" u"B", "A?B", "a first half alone"},
      {u"\xDC00" u"A", "?A", "a second half alone"},
      {u"\xD800\xD83D\xDE00", "??", "a first half, then a whole pair"},
      {u"\u0105\u0119\u0107\u0142\u0144\u00F3\u015B\u017A\u017C",
       "\xB9\xEA\xE6\xB3\xF1\xF3\x9C\x9F\xBF", "the Polish letters"},
      {u"\u0104\u0118\u0106\u0141\u0143\u00D3\u015A\u0179\u017B",
       "\xA5\xCA\xC6\xA3\xD1\xD3\x8C\x8F\xAF", "the Polish capitals"},
  };
  for (const Case& c : cases) {
    const QString text = QString::fromStdU16String(c.text);
    EXPECT_EQ(ToAnsi(text), c.bytes) << c.what;
  }
}

TEST(Windows1250, CapitalsOnlyWhereTheCodePageHasThem) {
  // ÿ's capital Ÿ and ß's capital ẞ have no byte: the letters stay small.
  EXPECT_EQ(ToUpperAnsi(QStringLiteral("sp\u0105\u017a\u00df\u00ff")),
            QStringLiteral("SP\u0104\u0179\u00df\u00ff"));
  EXPECT_FALSE(IsAnsi(QStringLiteral("\u0178")));
  EXPECT_FALSE(IsAnsi(QString(QChar(0xD800))));
}

}  // namespace
}  // namespace kestavola

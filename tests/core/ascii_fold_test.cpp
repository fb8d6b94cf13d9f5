#include "log/ascii_fold.h"

#include <gtest/gtest.h>

#include <string>

namespace kestavola {
namespace {

std::string ToAscii(std::string text) {
  for (char& c : text) c = AsciiOf(c);
  return text;
}

TEST(AsciiFold, LettersBecomeTheirBaseLettersAndTheRestAQuestionMark) {
  const struct {
    std::string text;
    std::string ascii;
  } cases[] = {
      // ĄĆĘŁŃÓŚŹŻ ąćęłńóśźż
      {"\xA5\xC6\xCA\xA3\xD1\xD3\x8C\x8F\xAF \xB9\xE6\xEA\xB3\xF1\xF3\x9C\x9F\xBF", "ACELNOSZZ acelnoszz"},
      // Czech, Slovak, Hungarian, German, Romanian: ČŘŠŽŤĎŇŮÝ ľĺŕőűäöüş
      {"\xC8\xD8\x8A\x8E\x8D\xCF\xD2\xD9\xDD \xBE\xE5\xE0\xF5\xFB\xE4\xF6\xFC\xBA", "CRSZTDNUY llrouaous"},
      // signs and punctuation: € „ ” – ° § × ß µ, a no-break space, an unused code
      {"\x80\x84\x94\x96\xB0\xA7\xD7\xDF\xB5\xA0\x81", "???????????"},
      // control characters, the line ends and Ctrl+Z among them
      {std::string("\0\t\n\r\x1A\x1F\x7F", 7), "???????"},
      // printable ASCII stays as it is
      {" !\"<>?@AZaz09~/_", " !\"<>?@AZaz09~/_"},
  };
  for (const auto& c : cases) EXPECT_EQ(ToAscii(c.text), c.ascii) << c.ascii;
}

TEST(AsciiFold, EveryByteHasOnePrintableStandIn) {
  for (int byte = 0; byte < 256; ++byte) {
    const char ascii = AsciiOf(static_cast<char>(byte));
    EXPECT_TRUE(ascii >= 32 && ascii <= 126) << "byte " << byte;
  }
}

}  // namespace
}  // namespace kestavola

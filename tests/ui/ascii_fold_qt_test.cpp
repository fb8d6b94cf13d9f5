// The core's ASCII folding table against a second, independent source: Qt's
// reading of Windows-1250 and the Unicode decomposition of each character.
#include <gtest/gtest.h>

#include <QString>
#include <map>

#include "log/ascii_fold.h"
#include "ui/platform/ansi_codec.h"

namespace kestavola {
namespace {

// A letter whose decomposition begins with an ASCII letter becomes that
// letter; the barred letters, which do not decompose, their letter without
// the bar; every other character "?".
TEST(AsciiFoldTable, AgreesWithWindows1250AndUnicodeDecomposition) {
  const std::map<char16_t, char> barred = {{u'\u0141', 'L'}, {u'\u0142', 'l'}, {u'\u0110', 'D'}, {u'\u0111', 'd'}};
  int letters = 0;
  for (int byte = 128; byte < 256; ++byte) {
    const QString character = FromAnsi(std::string(1, static_cast<char>(byte)));
    ASSERT_EQ(character.size(), 1) << byte;
    char expected = '?';
    if (character[0].isLetter()) {
      const QChar base = character.normalized(QString::NormalizationForm_D)[0];
      if (base.unicode() < 128 && base.isLetter())
        expected = base.toLatin1();
      else if (const auto bar = barred.find(character[0].unicode()); bar != barred.end())
        expected = bar->second;
    }
    if (expected != '?') ++letters;
    EXPECT_EQ(AsciiOf(static_cast<char>(byte)), expected)
        << "byte " << byte << ", " << character.toStdString();
  }
  EXPECT_EQ(letters, 80) << "every Windows-1250 letter with an ASCII base letter";
}

}  // namespace
}  // namespace kestavola

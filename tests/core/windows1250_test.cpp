// UTF-8 text taken into the log's encoding: what counts as UTF-8 beyond
// ASCII, and what Windows-1250 can hold.
#include "log/windows1250.h"

#include <gtest/gtest.h>

namespace kestavola {
namespace {

// Only well-formed UTF-8 with at least one non-ASCII character counts, so pure ASCII gives false.
// An overlong form, a surrogate, a value past U+10FFFF, a sequence cut off at the end and a lone
// continuation byte all give false, and a four-byte sequence gives true.
TEST(Windows1250, OnlyWellFormedUtf8WithLettersBeyondAsciiIsTakenAsUtf8) {
  const struct {
    const char* what;
    std::string bytes;
    bool utf8;
  } cases[] = {
      {"ASCII only", "Q2ABC,GD", false},
      {"Polish letters", "Q2ABC,\xC5\x9A\x4C", true},
      {"Windows-1250 letters", "Q2ABC,\x8CL \xB9", false},
      {"overlong slash", "\xC0\xAF", false},
      {"a surrogate", "\xED\xA0\x80", false},
      {"past U+10FFFF", "\xF4\x90\x80\x80", false},
      {"cut at the end", "Q2ABC,\xC5", false},
      {"a lone continuation byte", "\x9A", false},
      {"four bytes", "\xF0\x9F\x98\x80", true},
  };
  for (const auto& c : cases) EXPECT_EQ(IsUtf8BeyondAscii(c.bytes), c.utf8) << c.what;
}

// Any character without a Windows-1250 byte, or input that is not UTF-8, makes the whole result
// nullopt rather than substituting a byte.
TEST(Windows1250, EachCharacterItHoldsBecomesItsByteAndNoOtherIsGuessed) {
  const struct {
    const char* what;
    std::string utf8;
    std::optional<std::string> bytes;
  } cases[] = {
      {"ASCII", "GD/3", "GD/3"},
      {"the Polish capitals", "\xC4\x84\xC4\x86\xC4\x98\xC5\x81\xC5\x83\xC3\x93\xC5\x9A\xC5\xB9\xC5\xBB",
       "\xA5\xC6\xCA\xA3\xD1\xD3\x8C\x8F\xAF"},
      {"the Polish small letters", "\xC4\x85\xC4\x87\xC4\x99\xC5\x82\xC5\x84\xC3\xB3\xC5\x9B\xC5\xBA\xC5\xBC",
       "\xB9\xE6\xEA\xB3\xF1\xF3\x9C\x9F\xBF"},
      {"the euro sign and a dot above", "\xE2\x82\xAC\xCB\x99", "\x80\xFF"},
      {"Greek omega", "\xCE\xA9", std::nullopt},
      {"a C1 control with no byte", "\xC2\x81", std::nullopt},
      {"an emoji", "\xF0\x9F\x98\x80", std::nullopt},
      {"not UTF-8", "\x8CL", std::nullopt},
  };
  // Comparing the optionals matches both the bytes and the case where both sides are empty.
  for (const auto& c : cases) EXPECT_EQ(Utf8ToWindows1250(c.utf8), c.bytes) << c.what;
}

}  // namespace
}  // namespace kestavola

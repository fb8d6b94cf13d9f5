// Byte-level text helpers. Every std::string here holds Windows-1250 bytes,
// one byte per character, so positions and lengths are plain byte counts.
#pragma once

#include <stdexcept>
#include <string>

namespace kestavola {

// A text that is not a whole number. The message is the one the operator sees.
class ConversionError : public std::runtime_error {
 public:
  explicit ConversionError(const std::string& text)
      : std::runtime_error("'" + text + "' is not a valid integer value") {}
};

// A file that could not be created, written, opened or read.
class IoError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// n characters from the 1-based position pos; fewer when the text is shorter,
// empty when pos lies past its end.
std::string Copy(const std::string& s, long pos, long n);

// Removes every leading and trailing character whose code is 32 or less.
// Codes from 128 on (the Polish letters) are kept.
std::string Trim(const std::string& s);

// Removes every blank (code 32).
std::string RemoveBlanks(const std::string& s);

// Removes the leftmost blank, if there is one.
std::string RemoveFirstBlank(const std::string& s);

// A whole number in -2147483648..2147483647, optionally signed, with leading
// blanks allowed; anything else throws ConversionError naming the text.
int StrToInt(const std::string& s);

}  // namespace kestavola

/*
 * Folds a text to printable ASCII byte by byte through AsciiOf, keeping its length.
 */
#include "log/ascii_fold.h"

namespace kestavola {

std::string ToAscii(std::string_view text) {
  // Sized to the input up front, since each byte maps to exactly one character.
  std::string ascii(text.size(), ' ');
  for (std::size_t i = 0; i < text.size(); ++i) ascii[i] = AsciiOf(text[i]);
  return ascii;
}

}  // namespace kestavola

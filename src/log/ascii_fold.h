// ADIF text is printable ASCII (codes 32-126) only: logbook programs refuse or
// garble anything else. Every Windows-1250 byte has one stand-in, so a folded
// text keeps its length.
#pragma once

#include <array>
#include <cstddef>

namespace kestavola {

namespace ascii_fold {

// Bytes 128-255, sixteen to a row: a letter's base letter, "?" for whatever
// has no obvious ASCII letter (signs, punctuation, unused codes, ß, µ).
inline constexpr char kHighHalf[] =
    "??????????S?STZZ"   // 80  € · ‚ · „ … † ‡ · ‰ Š ‹ Ś Ť Ž Ź
    "??????????s?stzz"   // 90  · ‘ ’ “ ” • – — · ™ š › ś ť ž ź
    "???L?A????S????Z"   // A0  nbsp ˇ ˘ Ł ¤ Ą ¦ § ¨ © Ş « ¬ shy ® Ż
    "???l?????as?L?lz"   // B0  ° ± ˛ ł ´ µ ¶ · ¸ ą ş » Ľ ˝ ľ ż
    "RAAAALCCCEEEEIID"   // C0  Ŕ Á Â Ă Ä Ĺ Ć Ç Č É Ę Ë Ě Í Î Ď
    "DNNOOOO?RUUUUYT?"   // D0  Đ Ń Ň Ó Ô Ő Ö × Ř Ů Ú Ű Ü Ý Ţ ß
    "raaaalccceeeeiid"   // E0  ŕ á â ă ä ĺ ć ç č é ę ë ě í î ď
    "dnnoooo?ruuuuyt?";  // F0  đ ń ň ó ô ő ö ÷ ř ů ú ű ü ý ţ ˙
static_assert(sizeof(kHighHalf) == 128 + 1);

// Printable ASCII stays; control characters become "?" too.
inline constexpr std::array<char, 256> kTable = [] {
  std::array<char, 256> table{};
  for (std::size_t c = 0; c < 128; ++c) table[c] = c >= 32 && c <= 126 ? static_cast<char>(c) : '?';
  for (std::size_t c = 128; c < 256; ++c) table[c] = kHighHalf[c - 128];
  return table;
}();

}  // namespace ascii_fold

inline char AsciiOf(char c) { return ascii_fold::kTable[static_cast<unsigned char>(c)]; }

}  // namespace kestavola

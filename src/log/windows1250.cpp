/*
 * Decodes UTF-8 one character at a time and maps each non-ASCII character to a Windows-1250 byte
 * by its index in kWindows1250UpperHalf. Decode rejects bad lead bytes, truncated or broken
 * continuation bytes, overlong forms, surrogates and values past U+10FFFF. Both public functions
 * give up at the first such failure.
 */
#include "log/windows1250.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace kestavola {

namespace {

// The character starting at bytes[at] and its length in bytes, or nothing
// for a sequence that is not well-formed.
std::optional<std::pair<char32_t, std::size_t>> Decode(std::string_view bytes, std::size_t at) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(bytes[i]); };
  const unsigned char lead = byte(at);
  if (lead < 0x80) return std::pair{char32_t{lead}, std::size_t{1}};
  std::size_t length = 0;
  char32_t c = 0, least = 0;
  // Leads 0xC0 and 0xC1 could only begin overlong forms, and leads above 0xF4 only values past
  // U+10FFFF, so they fail in the else branch.
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2, c = lead & 0x1Fu, least = 0x80;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3, c = lead & 0x0Fu, least = 0x800;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4, c = lead & 0x07u, least = 0x10000;
  } else {
    return std::nullopt;
  }
  if (at + length > bytes.size()) return std::nullopt;
  for (std::size_t i = 1; i < length; ++i) {
    if ((byte(at + i) & 0xC0u) != 0x80u) return std::nullopt;
    c = (c << 6) | (byte(at + i) & 0x3Fu);
  }
  // least is the smallest value that needs this many bytes. E0 80 80 decodes to 0, below 0x800, so
  // it is refused as overlong.
  if (c < least || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return std::nullopt;
  return std::pair{c, length};
}

}  // namespace

bool IsUtf8BeyondAscii(std::string_view bytes) {
  bool beyond = false;
  for (std::size_t at = 0; at < bytes.size();) {
    if (static_cast<unsigned char>(bytes[at]) < 0x80) {
      ++at;
      continue;
    }
    const auto decoded = Decode(bytes, at);
    // A high byte that does not decode means the text is not UTF-8, so the answer is false however
    // much decoded before it.
    if (!decoded) return false;
    beyond = true;
    at += decoded->second;
  }
  return beyond;
}

std::optional<std::string> Utf8ToWindows1250(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  for (std::size_t at = 0; at < utf8.size();) {
    const auto decoded = Decode(utf8, at);
    if (!decoded) return std::nullopt;
    at += decoded->second;
    const char32_t c = decoded->first;
    if (c < 0x80) {
      out += static_cast<char>(c);
      continue;
    }
    // The five free bytes' C1 controls are no text a file of calls holds.
    const auto& half = kWindows1250UpperHalf;
    const auto found = std::find(half.begin(), half.end(), c);
    if (c > 0xFFFF || c < 0xA0 || found == half.end()) return std::nullopt;
    // The byte is 0x80 plus the character's index in the table, so an entry at index 5 becomes
    // byte 0x85.
    out += static_cast<char>(0x80 + (found - half.begin()));
  }
  return out;
}

}  // namespace kestavola

// Text from UTF-8 files made into the log's own encoding, Windows-1250, one
// byte a character. A character the encoding has no byte for cannot be
// logged; it is never replaced by a look-alike.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kestavola {

// Every byte sequence is a well-formed UTF-8 character (no overlong form, no
// surrogate, nothing past U+10FFFF) and at least one byte is 128 or more: a
// text that is hardly Windows-1250 (whose letters would not form UTF-8).
bool IsUtf8BeyondAscii(std::string_view bytes);

// The UTF-8 text in Windows-1250, or nothing when it is not well-formed or
// holds a character Windows-1250 has no byte for.
std::optional<std::string> Utf8ToWindows1250(std::string_view utf8);

}  // namespace kestavola

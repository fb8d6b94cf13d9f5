// Call signs as the log, the history and the ADIF export compare them, and
// the ASCII character tests they are written with. Bytes from 128 on (the
// Polish letters of Windows-1250) are neither digits nor letters here and
// keep their case.
#pragma once

#include <string>
#include <string_view>

namespace kestavola {

constexpr bool IsAsciiDigit(char c) { return c >= '0' && c <= '9'; }
constexpr bool IsAsciiLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
constexpr char AsciiUpper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }
constexpr char AsciiLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// Blanks removed and ASCII letters in capitals, as a call or an exchange is
// compared.
std::string CompareForm(std::string_view text);

// The station behind a call sign: of the parts between slashes the one that
// is the call itself (Q2ABC of Q2ABC/P, SP/Q2ABC, Q2ABC/3 or SP9/Q2A), in
// capitals, blanks removed. A part with a digit beats one without, a longer
// one a shorter, one ending in a letter one ending in a digit (a prefix such
// as SP9), and then the first. Empty for a call of blanks.
std::string BaseCall(std::string_view call);

// A Maidenhead locator of four or six characters, of either case: a field of
// two letters A-R, a square of two digits, then maybe a subsquare of two
// letters A-X.
bool IsLocator(std::string_view s);

}  // namespace kestavola

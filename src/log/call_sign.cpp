/*
 * Compares call signs and locators by their ASCII form. CompareForm drops only the space character
 * and capitalizes ASCII letters. BaseCall trims bytes up to 32 from both ends, then scores each
 * slash-separated part to pick the station. IsLocator checks Maidenhead ranges by position.
 */
#include "log/call_sign.h"

#include <algorithm>
#include <array>

namespace kestavola {

std::string CompareForm(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text)
    if (c != ' ') out += AsciiUpper(c);
  return out;
}

std::string BaseCall(std::string_view call) {
  // The cast keeps bytes from 128 on from counting as blanks.
  const auto blank = [](char c) { return static_cast<unsigned char>(c) <= 32; };
  while (!call.empty() && blank(call.front())) call.remove_prefix(1);
  while (!call.empty() && blank(call.back())) call.remove_suffix(1);
  const std::string cleaned = CompareForm(call);
  std::string_view best;
  // The array compares element by element: digit first, then length, then a final letter. "SP9"
  // gives {1,3,0} and "Q2A" gives {1,3,1}, so Q2A wins.
  const auto rank = [](std::string_view part) {
    const bool digit = std::any_of(part.begin(), part.end(), IsAsciiDigit);
    return std::array<std::size_t, 3>{digit, part.size(), !part.empty() && IsAsciiLetter(part.back())};
  };
  std::string_view rest = cleaned;
  for (;;) {
    const std::size_t slash = rest.find('/');
    const std::string_view part = rest.substr(0, slash);
    // Only a strictly higher rank replaces best, so ties keep the earlier part.
    if (best.empty() || rank(part) > rank(best)) best = part;
    if (slash == std::string_view::npos) break;
    rest.remove_prefix(slash + 1);
  }
  return std::string(best);
}

bool IsLocator(std::string_view s) {
  const auto letter = [](char c, char last) {
    c = AsciiUpper(c);
    return c >= 'A' && c <= last;
  };
  // The length is checked first so that the indexing below stays in range.
  if (s.size() != 4 && s.size() != 6) return false;
  return letter(s[0], 'R') && letter(s[1], 'R') && IsAsciiDigit(s[2]) && IsAsciiDigit(s[3]) &&
         (s.size() == 4 || (letter(s[4], 'X') && letter(s[5], 'X')));
}

}  // namespace kestavola

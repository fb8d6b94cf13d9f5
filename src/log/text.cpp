/*
 * Small byte-string helpers: a 1-based substring whose position is clamped, trimming of codes 32
 * and below, blank removal, and a strict integer parser that throws ConversionError instead of
 * returning a partial value.
 */
#include "log/text.h"

#include <algorithm>
#include <climits>

namespace kestavola {

std::string Copy(const std::string& s, long pos, long n) {
  // A position below 1 counts as 1, so Copy(s, 0, 3) gives the first three bytes.
  if (pos < 1) pos = 1;
  const auto start = static_cast<std::size_t>(pos - 1);
  if (n <= 0 || start >= s.size()) return {};
  return s.substr(start, static_cast<std::size_t>(n));
}

namespace {
bool IsTrimmed(char c) { return static_cast<unsigned char>(c) <= 32; }
}  // namespace

std::string Trim(const std::string& s) {
  const auto first = std::find_if_not(s.begin(), s.end(), IsTrimmed);
  // base() points one past the last kept byte. On an all-blank text, first ends up after last,
  // which gives an empty result.
  const auto last = std::find_if_not(s.rbegin(), s.rend(), IsTrimmed).base();
  return first < last ? std::string(first, last) : std::string();
}

std::string RemoveBlanks(const std::string& s) {
  std::string out;
  out.reserve(s.size());
  for (char c : s)
    if (c != ' ') out += c;
  return out;
}

std::string RemoveFirstBlank(const std::string& s) {
  std::string out = s;
  if (const auto at = out.find(' '); at != std::string::npos) out.erase(at, 1);
  return out;
}

int StrToInt(const std::string& s) {
  std::size_t i = 0;
  while (i < s.size() && s[i] == ' ') ++i;
  bool negative = false;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';
  if (i == s.size()) throw ConversionError(s);
  long long value = 0;
  for (; i < s.size(); ++i) {
    if (s[i] < '0' || s[i] > '9') throw ConversionError(s);
    value = value * 10 + (s[i] - '0');
    // The loop stops at INT_MAX + 1, which keeps long digit runs from overflowing and still lets
    // "-2147483648" through. For "2147483648" without a sign, the check below throws.
    if (value > static_cast<long long>(INT_MAX) + 1) throw ConversionError(s);
  }
  if (negative) value = -value;
  if (value > INT_MAX || value < INT_MIN) throw ConversionError(s);
  return static_cast<int>(value);
}

}  // namespace kestavola

/*
 * Fills brace-delimited field names in CW message templates from the contact's values, and turns
 * the result into keyable capitals. ForEachName finds the brace-delimited names; KnownField
 * matches them against kCwFieldNames, ignoring case. UnknownCwField and EmptyCwFields use this to
 * check a template, and ExpandCwMessage substitutes the values, optionally with short figures. It
 * then drops control characters and '^' and maps bytes from 128 on through AsciiOf.
 */
#include "log/cw_messages.h"

#include <algorithm>

#include "log/ascii_fold.h"

namespace kestavola {

namespace {

char Upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

// Only the text is uppercased; the token is matched as it stands.
bool SameName(std::string_view text, std::string_view token) {
  if (text.size() != token.size()) return false;
  for (std::size_t i = 0; i < text.size(); ++i)
    if (Upper(text[i]) != token[i]) return false;
  return true;
}

// 9 becomes N, and 0 becomes T when zeroToo is set: "599" gives "5NN", and exchange "001" gives
// "TT1".
std::string Shortened(std::string text, bool zeroToo) {
  for (char& c : text) {
    if (c == '9') c = 'N';
    if (zeroToo && c == '0') c = 'T';
  }
  return text;
}

// Each name in braces: a "{", then a "}" before any other "{". The rest are
// lone braces, which the expansion leaves as written too.
template <typename Visit>
void ForEachName(std::string_view message, Visit visit) {
  // In "{A{B}" the "{A" is skipped because another '{' comes before any '}', and "{B}" is visited.
  for (std::size_t i = message.find('{'); i != std::string_view::npos; i = message.find('{', i + 1)) {
    const std::size_t end = message.find_first_of("{}", i + 1);
    if (end == std::string_view::npos) return;
    if (message[end] == '}') visit(message.substr(i, end - i + 1));
  }
}

std::optional<std::size_t> KnownField(std::string_view name) {
  for (std::size_t i = 0; i < kCwFieldNames.size(); ++i)
    if (SameName(name, kCwFieldNames[i].token)) return i;
  return std::nullopt;
}

// The value of a field name with its braces, or nullptr for a name the list does not know.
const std::string* FieldValue(std::string_view name, const CwFields& fields, const std::string& report,
                              const std::string& exchange) {
  // The entries pair with kCwFieldNames by index; the assert checks only their count.
  const std::string* values[] = {&fields.ownCall, &fields.call, &report, &exchange, &fields.lastCall};
  static_assert(std::size(values) == kCwFieldNames.size());
  const std::optional<std::size_t> field = KnownField(name);
  return field ? values[*field] : nullptr;
}

}  // namespace

std::optional<std::string> UnknownCwField(std::string_view message) {
  std::optional<std::string> unknown;
  ForEachName(message, [&](std::string_view name) {
    if (!unknown && !KnownField(name)) unknown = std::string(name);
  });
  return unknown;
}

std::vector<std::string_view> EmptyCwFields(std::string_view message, const CwFields& fields) {
  // Report and exchange are checked as typed, before any short form.
  const std::string* values[] = {&fields.ownCall, &fields.call, &fields.report, &fields.exchange, &fields.lastCall};
  std::vector<std::string_view> empty;
  ForEachName(message, [&](std::string_view name) {
    const std::optional<std::size_t> field = KnownField(name);
    if (!field || !values[*field]->empty()) return;
    const std::string_view token = kCwFieldNames[*field].token;
    if (std::find(empty.begin(), empty.end(), token) == empty.end()) empty.push_back(token);
  });
  return empty;
}

std::string ExpandCwMessage(std::string_view message, const CwFields& fields, CwShortForms shortForms) {
  const std::string report = shortForms.report ? Shortened(fields.report, false) : fields.report;
  const std::string exchange = shortForms.exchange ? Shortened(fields.exchange, true) : fields.exchange;
  std::string filled;
  for (std::size_t i = 0; i < message.size();) {
    // The name runs to the next '}' even past another '{'. "{A{B}" is not known, so its '{' is
    // copied and the scan goes on to reach "{B}".
    const std::size_t close = message[i] == '{' ? message.find('}', i) : std::string_view::npos;
    if (close != std::string_view::npos) {
      if (const std::string* value = FieldValue(message.substr(i, close - i + 1), fields, report, exchange)) {
        filled += *value;
        i = close + 1;
        continue;
      }
    }
    filled += message[i++];
  }
  std::string keyed;
  keyed.reserve(filled.size());
  for (char c : filled) {
    const auto code = static_cast<unsigned char>(c);
    // Control characters, DEL and '^' are not keyed.
    if (code < 32 || code == 127 || c == '^') continue;
    if (code >= 128) {
      c = AsciiOf(c);
      if (c == '?') continue;  // a sign with no letter: no Morse character stands for it
    }
    keyed += Upper(c);
  }
  return keyed;
}

}  // namespace kestavola

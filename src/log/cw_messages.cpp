#include "log/cw_messages.h"

#include "log/ascii_fold.h"
#include "log/call_sign.h"

namespace kestavola {

namespace {

bool SameName(std::string_view text, std::string_view token) {
  if (text.size() != token.size()) return false;
  for (std::size_t i = 0; i < text.size(); ++i)
    if (AsciiUpper(text[i]) != token[i]) return false;
  return true;
}

std::string Shortened(std::string text, bool zeroToo) {
  for (char& c : text) {
    if (c == '9') c = 'N';
    if (zeroToo && c == '0') c = 'T';
  }
  return text;
}

// The value of a field name with its braces, or nullptr for a name the list does not know.
const std::string* FieldValue(std::string_view name, const CwFields& fields, const std::string& report,
                              const std::string& exchange) {
  const std::string* values[] = {&fields.ownCall, &fields.call, &report, &exchange, &fields.lastCall};
  static_assert(std::size(values) == kCwFieldNames.size());
  for (std::size_t i = 0; i < kCwFieldNames.size(); ++i)
    if (SameName(name, kCwFieldNames[i].token)) return values[i];
  return nullptr;
}

}  // namespace

std::string ExpandCwMessage(std::string_view message, const CwFields& fields, CwShortForms shortForms) {
  const std::string report = shortForms.report ? Shortened(fields.report, false) : fields.report;
  const std::string exchange = shortForms.exchange ? Shortened(fields.exchange, true) : fields.exchange;
  std::string filled;
  for (std::size_t i = 0; i < message.size();) {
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
    if (code < 32 || code == 127 || c == '^') continue;
    if (code >= 128) {
      c = AsciiOf(c);
      if (c == '?') continue;  // a sign with no letter: no Morse character stands for it
    }
    keyed += AsciiUpper(c);
  }
  return keyed;
}

}  // namespace kestavola

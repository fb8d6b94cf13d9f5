#include "log/exchange_rule.h"

#include <algorithm>
#include <unordered_map>

#include "log/call_history.h"
#include "log/qso_layout.h"
#include "log/qso_line.h"

namespace kestavola {

namespace {

// A line's call and received exchange where its own reports put them (a short
// sent report moves both to the left); a line that cannot be read back, at
// the columns where the Add puts them.
struct CallAndExchange {
  std::string_view call, exchange;
};

CallAndExchange ReadCallAndExchange(std::string_view line, bool vhf) {
  QsoFieldViews fields;
  if (ReadQsoLineViews(line, fields)) return {fields.call, fields.receivedExchange};
  return {ColumnText(line, LineField::Call), ColumnText(line, LineField::ReceivedExchange, vhf)};
}

}  // namespace

std::string CompareForm(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text)
    if (c != ' ') out += c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
  return out;
}

std::string NormalExchange(std::string_view exchange, bool vhf) {
  std::string normal = CompareForm(exchange);
  if (vhf) normal.erase(0, std::min(normal.find_first_not_of("0123456789"), normal.size()));
  return normal;
}

std::string ExchangeOfLine(std::string_view line, bool vhf) {
  return NormalExchange(ReadCallAndExchange(line, vhf).exchange, vhf);
}

std::string CallOfLine(std::string_view line) { return CompareForm(ReadCallAndExchange(line, false).call); }

bool ContradictsWhileTyped(std::string_view typed, std::string_view earlier) {
  return !typed.empty() && !earlier.empty() && earlier.substr(0, typed.size()) != typed;
}

std::vector<ExchangeConflict> FindExchangeConflicts(const QsoLines& qsoLines, bool vhf) {
  struct Last {
    std::size_t contact;
    std::string exchange;
  };
  std::unordered_map<std::string, Last> last;
  std::vector<ExchangeConflict> conflicts;
  for (std::size_t i = 0; i < qsoLines.size(); ++i) {
    const std::string_view line = qsoLines[i];
    std::string exchange = ExchangeOfLine(line, vhf);
    if (exchange.empty()) continue;
    std::string base = BaseCall(CallOfLine(line));
    if (base.empty()) continue;
    const auto [it, first] = last.try_emplace(std::move(base), Last{i + 1, exchange});
    if (first) continue;
    if (it->second.exchange != exchange) conflicts.push_back({i + 1, it->second.contact});
    it->second = {i + 1, std::move(exchange)};
  }
  return conflicts;
}

}  // namespace kestavola

#include "log/exchange_rule.h"

#include <algorithm>
#include <unordered_map>

#include "log/call_history.h"

namespace kestavola {

namespace {

std::string_view Columns(std::string_view line, std::size_t from, std::size_t count) {
  return from - 1 < line.size() ? line.substr(from - 1, count) : std::string_view();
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

std::string ExchangeOfLine(std::string_view line, bool vhf) { return NormalExchange(Columns(line, 73, vhf ? 9 : 5), vhf); }

std::string CallOfLine(std::string_view line) { return CompareForm(Columns(line, 55, 14)); }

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

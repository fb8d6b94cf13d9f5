/*
 * Reduces received exchanges and calls of contact lines to one comparable form, and finds contacts
 * whose exchange differs from the one the same call gave last. FindExchangeConflicts reads the
 * lines once, holding for each call the number and exchange of its latest contact with both fields
 * non-empty; each such line is compared with that entry and then replaces it, so each conflict
 * names the call's immediately preceding contact.
 */
#include "log/exchange_rule.h"

#include <algorithm>
#include <unordered_map>

#include "log/call_sign.h"
#include "log/qso_line.h"

namespace kestavola {

std::string NormalExchange(std::string_view exchange, bool vhf) {
  std::string normal = CompareForm(exchange);
  // On VHF the leading digits go, so only the locator after the serial stays; an exchange of
  // digits alone becomes empty, because npos is capped at the size.
  if (vhf) normal.erase(0, std::min(normal.find_first_not_of("0123456789"), normal.size()));
  return normal;
}

// Where the line's own reports put them: a short sent report moves both left.
std::string ExchangeOfLine(std::string_view line, bool vhf) {
  QsoFieldViews fields;
  ReadQsoLineOrColumns(line, vhf, fields);
  return NormalExchange(fields.receivedExchange, vhf);
}

std::string CallOfLine(std::string_view line) {
  QsoFieldViews fields;
  ReadQsoLineOrColumns(line, false, fields);
  return CompareForm(fields.call);
}

bool ContradictsWhileTyped(std::string_view typed, std::string_view earlier) {
  // With earlier "KO02", typed "KO" does not contradict it yet, but "KP" or "KO021" does.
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
    // Lines with no exchange or no call neither conflict nor replace their call's last entry.
    if (exchange.empty()) continue;
    std::string call = CallOfLine(line);
    if (call.empty()) continue;
    const auto [it, first] = last.try_emplace(std::move(call), Last{i + 1, exchange});
    if (first) continue;
    if (it->second.exchange != exchange) conflicts.push_back({i + 1, it->second.contact});
    it->second = {i + 1, std::move(exchange)};
  }
  return conflicts;
}

}  // namespace kestavola

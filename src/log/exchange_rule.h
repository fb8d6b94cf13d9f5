// The exchange a station gives in this contest, and the rule that it gives
// the same one all contest long: on HF its region code, on VHF its locator
// (the serial number in front of it changes from contact to contact). A
// received exchange that differs from the one the same call gave earlier in
// the log is probably busted, in one of the two. The call is compared as
// logged: Q2ABC/P or SP/Q2ABC may well be in another region than Q2ABC.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "log/qso_lines.h"

namespace kestavola {

// The received exchange as the rule compares it: in compare form, and on VHF
// without the serial number in front of the locator.
std::string NormalExchange(std::string_view exchange, bool vhf);

// Of a contact line: the received exchange and the call, each in the form
// above, read where the line's own reports put them.
std::string ExchangeOfLine(std::string_view line, bool vhf);
std::string CallOfLine(std::string_view line);

// A typed exchange contradicts the earlier one once it cannot become it any
// more: it is not empty and not its beginning.
bool ContradictsWhileTyped(std::string_view typed, std::string_view earlier);

// Each contact whose exchange is not the one its call gave last before it
// (both not empty), with the number of that contact; numbers count from 1.
struct ExchangeConflict {
  std::size_t contact;
  std::size_t earlier;
};
std::vector<ExchangeConflict> FindExchangeConflicts(const QsoLines& qsoLines, bool vhf);

}  // namespace kestavola

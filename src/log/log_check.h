// The log checked before it goes to the contest: the faults that log checkers
// reject and the contest's rules strike. Each line is read as the correction
// window reads it, so a field stands where the line's own reports put it; a
// line that reading cannot give back is named, and read at the columns where
// the Add puts each field. Texts are Windows-1250 bytes.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "log/qso_lines.h"

namespace kestavola {

enum class LogFault {
  NotInColumns,       // the fields cannot be read back from their columns (a field
                      // ran past its columns, or the line was written elsewhere)
  BadDate,            // not yyyy-mm-dd, or no day of the calendar
  BadTime,            // not hhmm of a day
  EarlierThanBefore,  // earlier than the contact before it with a good date and time
  NoExchange,         // the received exchange is empty
  RepeatedContact,    // the call, band and mode of an earlier contact
  RepeatedSerial,     // VHF: the sent serial number of an earlier contact
  OtherExchange,      // not the region code (VHF: locator) its station gave before; only on request
};

struct LogFinding {
  std::size_t contact;    // its position in the log, counted from 1
  LogFault fault;
  std::size_t other = 0;  // the earlier contact it is compared with or repeats; 0 for none
};

// The findings in log order, a contact's own in the order of LogFault. On VHF
// the received exchange is nine columns wide and sent serials must not repeat.
std::vector<LogFinding> CheckLog(const QsoLines& qsoLines, bool vhf);

// "N: reason: line", the reason in Polish.
std::string DescribeFinding(const LogFinding& finding, const QsoLines& qsoLines);

// Every finding described, in order; with exchanges, also the contacts whose
// exchange contradicts the one their station gave before (the operator's
// hints are on).
std::vector<std::string> DescribeFindings(const QsoLines& qsoLines, bool vhf, bool exchanges = false);

// A file is a log when the loader finds in it a header line it reads or a
// contact line; the command line refuses what the window refuses.
bool IsCabrilloLog(std::string_view fileBytes);

}  // namespace kestavola

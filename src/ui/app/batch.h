// The program's work without windows, for the command line: the log check and
// the ADIF export of a saved log. Reasons and findings are written as UTF-8.
#pragma once

#include <QString>
#include <iosfwd>

namespace kestavola {

// Writes the log check's findings of a Cabrillo log to out, one a line, as the
// check window lists them. Returns 0 when there are none, 1 when there are,
// and 2, with the reason on err, when the file cannot be read or is not a log.
int RunCheck(const QString& logPath, std::ostream& out, std::ostream& err);

// Writes the ADIF file that the ADIF window writes for the log once it is
// loaded into a freshly started program: the comment "Kestavola " and the
// year, the log's call sign as operator, the frequency field when asked for.
// Returns 0 when written, 2 with the reason on err when not.
int RunAdifExport(const QString& logPath, const QString& adifPath, bool frequency, int year,
                  std::ostream& err);

}  // namespace kestavola

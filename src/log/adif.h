// The ADIF export: one record per QSO line, read from the line's fixed
// columns and from the station data the export window gathers. Every text in
// the file is printable ASCII (see ascii_fold.h), as logbook programs need.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "log/log_header.h"
#include "log/qso_lines.h"

namespace kestavola {

// Gathered from the windows (or the command line) when the export runs; the
// same for every record. Texts are Windows-1250 bytes.
struct AdifExportSettings {
  bool vhf = false;              // IsVhfCategory of the log's category
  std::string sentRegion;        // HF: STX, or STX_STRING when not a whole number
  std::string sentLocator;       // VHF: MY_GRIDSQUARE, left out when empty
  bool frequency = false;        // records carry a FREQ field
  std::string comment;           // left out when empty
  std::string operatorCall;      // left out when empty
  std::string ownCall;           // STATION_CALLSIGN, left out when empty
};

// The settings of an export of a log with this header: the category, the
// sent region code, the sent locator and the own call are the header's.
AdifExportSettings AdifSettingsFor(const CabrilloHeader& header, bool frequency, std::string comment,
                                   std::string operatorCall);

// The record for one log line, without its line end; nothing when the line
// does not begin exactly "QSO:". Every field's length is the number of bytes
// written after it, so even a short loaded line gives a record readers parse.
std::optional<std::string> BuildAdifRecord(const std::string& line, const AdifExportSettings& settings);

// The lines before the records, the last one "<EOH>".
const std::vector<std::string>& AdifHeaderLines();

// The whole file: the header lines, then a record for every QSO line, each
// line ended by CR LF. The export window writes this; any other export (the
// command line) calls it too, so the files agree to the byte.
std::string BuildAdifFile(const QsoLines& logLines, const AdifExportSettings& settings);

// The file of BuildAdifFile a piece at a time, so that the export of a long
// log never holds the whole file: the header lines and the records of as
// many lines as fill about pieceBytes, then the next; an empty piece at the
// end. The lines and settings must stay while it is used.
class AdifFileWriter {
 public:
  AdifFileWriter(const QsoLines& logLines, const AdifExportSettings& settings, std::size_t pieceBytes = 1 << 20);
  std::string_view Next();

 private:
  const QsoLines& lines_;
  const AdifExportSettings& settings_;
  std::size_t pieceBytes_;
  std::size_t next_ = 0;
  bool headerDone_ = false;
  std::string piece_;
};

}  // namespace kestavola

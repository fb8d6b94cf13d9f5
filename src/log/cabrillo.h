// The Cabrillo log file: the lines the save writes, and the reading of a file
// back into a header, remarks and contact lines. All texts are Windows-1250
// bytes.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "log/log_header.h"
#include "log/qso_lines.h"

namespace kestavola {

// The lines of the file, in order, without line ends.
std::vector<std::string> BuildCabrilloLines(const CabrilloHeader& header, const QsoLines& qsoLines);
// The whole file: every line followed by CR LF.
std::string BuildCabrilloFile(const CabrilloHeader& header, const QsoLines& qsoLines);

// The remark lines of a memo text: split at every line break (CR LF, CR or
// LF); a last empty line (the text ends in a line break) does not count.
std::vector<std::string> SplitRemarks(const std::string& memoText);
// The memo text whose SplitRemarks gives the lines back, with LF breaks.
std::string JoinRemarks(const std::vector<std::string>& remarks);

// The lines of a file's bytes: a line ends at CR LF, a lone CR or a lone LF;
// a Ctrl+Z (code 26) reads as a blank. A last line without a line end counts
// when it is not empty.
std::vector<std::string> SplitFileLines(std::string_view bytes);

// What one file line means to the loader: a header field (an address line
// names the first address field; the loader places it by its order), a
// remark, a contact taken as it is, or nothing.
struct CabrilloLineReading {
  std::optional<HeaderField> field;
  bool remark = false;
  std::string value;     // the tag's value, trimmed
  bool contact = false;  // a QSO line, to be taken as it is
};

// A line is tested against the marks of the header-field table and the
// remark's mark, in their read order, only in its tag part:
// the line up to and including its first colon, or the whole line when it has
// none. The first tag found decides; its value is the text after that colon
// (the whole line without a colon), trimmed. A line that matched no tag and
// begins with "QSO:" is a contact.
CabrilloLineReading ReadCabrilloLine(const std::string& line);

// A whole file as the loader takes it. Fields without a line stay empty
// (std::nullopt) so that the windows keep what they had.
struct LoadedCabrillo {
  // The last line's value for each field; for the addresses the first and
  // second lines, then the last of the later ones. The category is the last
  // "CATEGORY:" line's value; a log without one belongs to the group of its
  // last contact: "Grupa IV" for VHF, otherwise "Grupa I".
  std::array<std::optional<std::string>, kHeaderFieldCount> fields;
  // The "SOAPBOX:" values, the program's own credit line left out.
  std::vector<std::string> remarks;
  QsoLines contacts;
  // The repeat key of each contact (DupeKeyOfLine), taken while its line is
  // read, so the log's index need not read the lines again.
  std::vector<std::uint64_t> contactKeys;
  bool tagged = false;  // some line held a tag

  std::optional<std::string>& operator[](HeaderField f) { return fields[static_cast<std::size_t>(f)]; }
  const std::optional<std::string>& operator[](HeaderField f) const { return fields[static_cast<std::size_t>(f)]; }

  // A file with neither a tag nor a contact line is something else
  // (empty, binary, another encoding) and must not be taken for a log.
  bool IsLog() const { return tagged || !contacts.empty(); }
};

// A Ctrl+Z reads as a blank: the save never writes one, so one in the middle
// of a file is no end of the log, and nothing after it is dropped. The file's
// bytes given whole become the text the contact lines are kept in.
LoadedCabrillo ReadCabrilloLog(std::string&& bytes);
LoadedCabrillo ReadCabrilloLog(std::string_view bytes);

// What the entry fields continue with after a load, read from the last contact.
// A value that cannot be read is left out, and its field keeps what it had:
// the continuation is a convenience, the contacts are what the load is for.
struct ContactContinuation {
  int bandIndex = -1;  // 0 for 80 m, 1 for 40 m, -1 to leave the band alone
  int modeIndex = 0;   // 0 for "PH", 1 for any other mode
  std::string date;
  std::optional<std::string> time;  // hh:mm, when the minutes are a number
  std::optional<int> minute;
  std::optional<int> nextSerial;  // VHF only: the last sent serial plus one
};

ContactContinuation ContinueFrom(const std::string& lastContact, bool vhf);

}  // namespace kestavola

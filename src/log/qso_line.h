// The QSO line: one contact as one fixed-column Cabrillo line, laid out as
// qso_layout.h says.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kestavola {

// True when the category contains "UKF" anywhere or equals "Grupa IV".
bool IsVhfCategory(const std::string& category);

struct QsoFields {
  int bandIndex = 0;  // 0 = 80 m, 1 = 40 m, anything else = none
  int modeIndex = 0;  // 0 = SSB, 1 = CW, 2 = FM, anything else = none
  std::string date;   // yyyy-mm-dd
  std::string time;   // hh:mm
  std::string ownCall;
  std::string sentReport;
  std::string sentExchange;  // VHF: sent serial number; HF: sent region code
  std::string call;
  std::string receivedReport;
  std::string receivedExchange;
  bool vhf = false;
};

// The frequency's columns (qso_layout.h) as the builder writes them: "144000"
// on VHF, "  3500" or "  7000" for the HF band; empty for any other band
// index (the builder then writes no frequency).
std::string_view FrequencyColumns(int bandIndex, bool vhf);
// The mode's columns: "PH", "CW" or "FM"; empty for any other mode index.
std::string_view ModeColumns(int modeIndex);

// Builds the line; never fails, whatever the fields hold.
std::string BuildQsoLine(const QsoFields& f);

// The fields of a line read back from its columns, such that BuildQsoLine
// gives the very same bytes again; nothing when the line is not one the
// builder makes from a ten-character date and an hh:mm time (a line edited
// by hand, say). Exchanges come without their filling blanks, call signs
// without their trailing ones; vhf follows the frequency "144000".
std::optional<QsoFields> ReadQsoLine(std::string_view line);

// The same reading as views of the line's own bytes, for a reader of every
// line of a long log (the check before a save); the time is its hhmm columns.
// False when the line cannot be read back; fields then holds no reading.
struct QsoFieldViews {
  int bandIndex = -1;
  int modeIndex = -1;
  bool vhf = false;
  std::string_view date;
  std::string_view time;
  std::string_view ownCall;
  std::string_view sentReport;
  std::string_view sentExchange;
  std::string_view call;
  std::string_view receivedReport;
  std::string_view receivedExchange;
};
bool ReadQsoLineViews(std::string_view line, QsoFieldViews& fields);
// The same, but a line that cannot be read back gives the text of the columns
// where the Add puts each field (and false), for readers that take every line.
bool ReadQsoLineOrColumns(std::string_view line, bool vhf, QsoFieldViews& fields);

}  // namespace kestavola

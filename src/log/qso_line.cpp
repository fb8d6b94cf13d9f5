#include "log/qso_line.h"

#include "log/text.h"

namespace kestavola {

bool IsVhfCategory(const std::string& category) {
  return category.find("UKF") != std::string::npos || category == "Grupa IV";
}

namespace {

constexpr std::string_view kHfFrequency[] = {"  3500", "  7000"};
constexpr std::string_view kMode[] = {"PH", "CW", "FM"};

// Keeps the last n characters of blanks + text, so short texts are right-aligned.
std::string RightAligned(const std::string& text, int blanks, long n) {
  const std::string padded = std::string(static_cast<std::size_t>(blanks), ' ') + text;
  const long length = static_cast<long>(padded.size());
  return Copy(padded, length - n + 1, n);
}

// A two-character report keeps a blank behind it in its three columns.
void AppendReport(std::string& s, const std::string& report) {
  s += report;
  s += report.size() == 2 ? "  " : " ";
}

void CutTo(std::string& s, std::size_t n) {
  if (s.size() > n) s.resize(n);
}

}  // namespace

std::string_view FrequencyColumns(int bandIndex, bool vhf) {
  if (vhf) return "144000";
  if (bandIndex == 0 || bandIndex == 1) return kHfFrequency[bandIndex];
  return {};
}

std::string_view ModeColumns(int modeIndex) {
  if (modeIndex >= 0 && modeIndex <= 2) return kMode[modeIndex];
  return {};
}

std::string BuildQsoLine(const QsoFields& f) {
  std::string s = "QSO:";
  s += FrequencyColumns(f.bandIndex, f.vhf);
  if (const std::string_view mode = ModeColumns(f.modeIndex); !mode.empty()) s.append(" ").append(mode).append(" ");
  s += f.date + " ";
  s += Copy(f.time, 1, 2) + Copy(f.time, 4, 2) + " ";
  s += f.ownCall + std::string(40, ' ');
  CutTo(s, 44);
  AppendReport(s, f.sentReport);
  s += RightAligned(f.sentExchange, 8, 5);
  s += " " + f.call + std::string(15, ' ');
  CutTo(s, 68);
  AppendReport(s, f.receivedReport);
  s += RightAligned(RemoveBlanks(f.receivedExchange), 11, f.vhf ? 9 : 5);
  s += ' ';
  return s;
}

}  // namespace kestavola

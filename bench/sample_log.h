// A generated contest log of any size: HF and VHF contacts mixed, Polish
// letters in the remarks, as an operator's file would hold them.
#pragma once

#include <string>
#include <vector>

#include "log/adif.h"
#include "log/cabrillo.h"
#include "log/qso_line.h"

namespace kestavola::bench {

inline QsoFields SampleContact(std::size_t i) {
  static const char* const kRegions[] = {"ABC", "GDA", "SZC", "KOS/12", "WAW"};
  static const char* const kLocators[] = {"KO02MD", "JO94AB", "KO11XX", "JO82LL"};
  const bool vhf = i % 3 == 0;
  QsoFields f;
  f.vhf = vhf;
  f.bandIndex = static_cast<int>(i % 2);
  f.modeIndex = static_cast<int>(i % (vhf ? 3 : 2));
  f.date = "2024-06-01";
  const std::size_t minute = i % 1440;
  f.time = std::string(1, static_cast<char>('0' + minute / 600)) +
           static_cast<char>('0' + minute / 60 % 10) + ":" +
           static_cast<char>('0' + minute % 60 / 10) + static_cast<char>('0' + minute % 10);
  f.ownCall = "Q1AAA";
  f.sentReport = f.modeIndex == 1 ? "599" : "59";
  f.sentExchange = vhf ? std::to_string(i % 10000 + 1) : kRegions[i % 5];
  f.call = "Q" + std::to_string(i % 10) + "X" + std::to_string(i % 997);
  f.receivedReport = f.sentReport;
  f.receivedExchange = vhf ? std::to_string(i % 999) + " " + kLocators[i % 4] : kRegions[(i + 2) % 5];
  return f;
}

// The sample contacts as the log keeps them.
inline QsoLines SampleQsoLines(std::size_t count);

inline std::vector<std::string> SampleLines(std::size_t count) {
  std::vector<std::string> lines;
  lines.reserve(count);
  for (std::size_t i = 0; i < count; ++i) lines.push_back(BuildQsoLine(SampleContact(i)));
  return lines;
}

// Remarks with Polish letters, in Windows-1250 bytes.
inline std::vector<std::string> SampleRemarks() {
  return {"Zawody w \xB3" "adnej pogodzie, du\xBF" "o stacji z powiat\xF3w nadmorskich.",
          "Sprz\xEAt: 100 W, antena dipol; \xA3\xF3" "d\xBC, \x8C" "l\xB9sk."};
}

// A VHF category, so the load continues the serial number too.
inline CabrilloHeader SampleHeader() {
  CabrilloHeader h;
  using F = HeaderField;
  h[F::CallSign] = "Q1AAA";
  h[F::Locator] = "JO94AA";
  h[F::Category] = "Grupa IV";
  h[F::ClaimedScore] = "1200";
  h[F::Name] = "J\xF3" "zef B\xB9k";
  h[F::Email] = "q1aaa@example.pl";
  h[F::Address1] = "ul. D\xB3uga 5";
  h[F::Address2] = "80-001 Gda\xF1sk";
  h[F::Address3] = "Polska";
  h.remarks = SampleRemarks();
  return h;
}

// What the export window gathers for the sample log, with its defaults.
inline AdifExportSettings SampleAdifSettings() {
  return {.vhf = true,
          .sentRegion = "",
          .sentLocator = "JO94AA",
          .frequency = true,
          .comment = "Kestavola 2024",
          .operatorCall = "Q1AAA",
          .ownCall = "Q1AAA"};
}

inline QsoLines SampleQsoLines(std::size_t count) {
  QsoLines lines;
  lines.Reserve(count, count * 82);
  for (std::size_t i = 0; i < count; ++i) lines.push_back(BuildQsoLine(SampleContact(i)));
  return lines;
}

inline std::string SampleCabrilloFile(std::size_t count) {
  return BuildCabrilloFile(SampleHeader(), SampleQsoLines(count));
}

}  // namespace kestavola::bench

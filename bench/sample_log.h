// A generated contest log of any size, Polish letters in its remarks, as an
// operator's file would hold them.
#pragma once

#include <chrono>
#include <string>
#include <vector>

#include "log/adif.h"
#include "log/cabrillo.h"
#include "log/qso_line.h"

namespace kestavola::bench {

// A VHF log (the longer lines): contact i is made in the minute i / 20
// after 00:00 on 2024-06-01, with a call and a serial number of its own, and
// the modes in turn. The check before a save finds nothing wrong with it, as
// with an operator's log.
inline QsoFields SampleContact(std::size_t i) {
  static const char* const kLocators[] = {"KO02MD", "JO94AB", "KO11XX", "JO82LL"};
  QsoFields f;
  f.vhf = true;
  f.modeIndex = static_cast<int>(i % 3);
  const std::size_t minutes = i / 20;
  const std::chrono::year_month_day day{std::chrono::sys_days{std::chrono::year{2024} / 6 / 1} +
                                        std::chrono::days{static_cast<int>(minutes / 1440)}};
  const auto twoDigits = [](unsigned n) { return std::string{static_cast<char>('0' + n / 10), static_cast<char>('0' + n % 10)}; };
  f.date = std::to_string(static_cast<int>(day.year())) + "-" + twoDigits(static_cast<unsigned>(day.month())) + "-" +
           twoDigits(static_cast<unsigned>(day.day()));
  const auto minute = static_cast<unsigned>(minutes % 1440);
  f.time = twoDigits(minute / 60) + ":" + twoDigits(minute % 60);
  f.ownCall = "Q1AAA";
  f.sentReport = f.modeIndex == 1 ? "599" : "59";
  f.sentExchange = std::to_string(i + 1);
  f.call = "Q" + std::to_string(i % 10);
  for (std::size_t n = i / 10;; n /= 26) {
    f.call += static_cast<char>('A' + n % 26);
    if (n < 26) break;
  }
  f.receivedReport = f.sentReport;
  f.receivedExchange = std::to_string(i % 999) + " " + kLocators[i % 4];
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

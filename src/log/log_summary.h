// The running figures of a log shown under the list: the contacts, by band
// and mode, the repeated ones and those of the last hour. Adding or removing
// a line costs the same however long the log is: counters, not a scan.
#pragma once

#include <array>
#include <cstddef>
#include <map>
#include <string>

#include "log/dupe_index.h"

namespace kestavola {

class LogSummary {
 public:
  void Add(const std::string& qsoLine);
  // Takes back a line added before, as for a contact edited or deleted.
  void Remove(const std::string& qsoLine);
  void Clear();

  std::size_t Contacts() const { return contacts_; }
  // Contacts that repeat an earlier one (same frequency, mode and call).
  std::size_t Repeated() const { return repeated_; }
  // Contacts in the 60 minutes up to the latest date and time in the log:
  // its minute and the 59 before. The latest, not the last added, so a
  // contact logged late with an earlier time does not restart the count.
  std::size_t LastHour() const;
  // Whether a contact would repeat one of the log (the repeat marker asks).
  bool Repeats(const std::string& qsoLine) const { return dupes_.Repeats(qsoLine); }

  // "Łączności: N · 80M SSB a · ..." in Windows-1250 bytes: band and mode on
  // HF, the modes alone on VHF.
  std::string Text(bool vhf) const;

 private:
  void Count(const std::string& qsoLine, bool add);

  std::size_t contacts_ = 0;
  std::size_t repeated_ = 0;
  // By band (80 m, 40 m, 2 m) and mode (SSB, CW, FM); other lines count only in all.
  std::array<std::array<std::size_t, 3>, 3> byBandAndMode_{};
  DupeIndex dupes_;
  // Contacts per minute of UTC time; lines without a real date and time are
  // left out. Keyed by minute, so the last hour is at most 60 entries.
  std::map<long long, std::size_t> perMinute_;
};

}  // namespace kestavola

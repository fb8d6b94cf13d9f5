// The running figures of a log shown under the list: the contacts, by band
// and mode, the repeated ones and those of the last hour. They follow every
// change of the log, and a change costs the same however long the log is:
// counters, not a scan. The repeated contacts are the log's own count.
#pragma once

#include <array>
#include <cstddef>
#include <map>
#include <string>
#include <string_view>

#include "log/contest_log.h"

namespace kestavola {

// The words of the summary line: in full, and two shorter forms with the same
// figures for a line that would not fit ("powt.: ", "ost. godz.: "; then
// "QSO: ", "powt. ", "godz. ").
enum class SummaryWording { Full, Short, Shortest };

class LogSummary : private LogObserver {
 public:
  explicit LogSummary(ContestLog& log);
  ~LogSummary();
  LogSummary(const LogSummary&) = delete;
  LogSummary& operator=(const LogSummary&) = delete;

  std::size_t Contacts() const { return contacts_; }
  // Contacts that repeat an earlier one (same frequency, mode and call).
  std::size_t Repeated() const { return log_.Repeated(); }
  // Contacts in the 60 minutes up to the latest date and time in the log:
  // its minute and the 59 before. The latest, not the last added, so a
  // contact logged late with an earlier time does not restart the count.
  std::size_t LastHour() const;

  // "Łączności: N · 80M SSB a · ..." in Windows-1250 bytes: band and mode on
  // HF, the modes alone on VHF.
  std::string Text(bool vhf, SummaryWording wording = SummaryWording::Full) const;

 private:
  void ContactsWillChange(const ContactChange& change) override;
  void ContactsChanged(const ContactChange& change) override;
  void Count(std::string_view qsoLine, bool add);
  void Recount();

  ContestLog& log_;
  std::size_t contacts_ = 0;
  // By band (80 m, 40 m, 2 m) and mode (SSB, CW, FM); other lines count only in all.
  std::array<std::array<std::size_t, 3>, 3> byBandAndMode_{};
  // Contacts per minute of UTC time; lines without a real date and time are
  // left out. Keyed by minute, so the last hour is at most 60 entries.
  std::map<long long, std::size_t> perMinute_;
};

}  // namespace kestavola

// What the log says of each station, kept in step with every change of the
// log (added, corrected, deleted, loaded) as its observer: the band and mode
// each station (by base call) was worked on, the calls as logged, and the
// exchange a station gave last. Made only while the operator's hints are on;
// the log itself never needs it.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "log/contest_log.h"

namespace kestavola {

class LogStations : private LogObserver {
 public:
  explicit LogStations(ContestLog& log);
  ~LogStations();
  LogStations(const LogStations&) = delete;
  LogStations& operator=(const LogStations&) = delete;

  // The station has a contact with these frequency and mode columns (as the
  // line has them: "  3500" and "PH", say).
  bool Worked(std::string_view baseCall, std::string_view frequency, std::string_view mode) const;
  // Some contact of the log has this call, as logged (compare form).
  bool Logged(std::string_view call) const;

  // The last contact with a received exchange of this call as logged
  // (compare form), or of any call of the station (by base call): its number
  // (from 1) and the exchange in its compare form.
  struct Gave {
    std::size_t contact;
    std::string exchange;
  };
  std::optional<Gave> LastExchange(std::string_view call, bool vhf) const;
  std::optional<Gave> LastStationExchange(std::string_view baseCall, bool vhf) const;

  // Every call of the log, each once.
  std::vector<std::string> Calls() const;
  // The calls that came into the log since the last call of this, each once
  // (a call may have gone again since); after a load, all of them.
  std::vector<std::string> TakeNewCalls() { return std::exchange(newCalls_, {}); }
  // Counts the loads and emptyings of the log: the calls taken before one are stale.
  std::uint64_t Resets() const { return resets_; }

 private:
  static constexpr std::uint32_t kNone = UINT32_MAX;
  // Four frequencies (3500, 7000, 144000, another) by four modes (PH, CW, FM, another).
  static constexpr std::size_t kSlots = 16;
  struct Station {
    std::uint32_t contacts = 0;
    std::array<std::uint16_t, kSlots> worked{};
  };

  void ContactsWillChange(const ContactChange& change) override;
  void ContactsChanged(const ContactChange& change) override;
  std::uint32_t Take(std::string_view line);
  void Drop(std::string_view line, std::uint32_t station);
  void Rebuild();
  template <typename Same>
  std::optional<Gave> LastExchangeOf(std::string_view baseCall, bool vhf, Same&& same) const;

  ContestLog& log_;
  std::unordered_map<std::string, std::uint32_t> ids_;  // by base call
  std::vector<Station> stations_;
  std::vector<std::uint32_t> stationOf_;  // of each contact
  std::unordered_map<std::string, std::uint32_t> calls_;  // contacts by call as logged
  std::vector<std::string> newCalls_;
  std::uint64_t resets_ = 0;
};

}  // namespace kestavola

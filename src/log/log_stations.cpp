/*
 * Keeps per-station counts in step with a ContestLog. The constructor counts every contact; then
 * the observer hooks drop a line before it changes and take it again afterwards. Each contact's
 * station id is kept in stationOf_, so Drop undoes what Take added, and LastExchangeOf can walk
 * the log backwards by station.
 */
#include "log/log_stations.h"

#include <algorithm>
#include <utility>

#include "log/call_sign.h"
#include "log/exchange_rule.h"
#include "log/qso_layout.h"

namespace kestavola {

namespace {

// A text missing from its table gets the table's size, 3, which serves as "another". For example,
// "  7000" and "CW" give 1*4+1 = 5, and an unknown frequency with "FM" gives 3*4+2 = 14, always
// below 16.
std::size_t SlotOf(std::string_view frequency, std::string_view mode) {
  const auto index = [](const auto& texts, std::string_view text) {
    return static_cast<std::size_t>(std::find(texts.begin(), texts.end(), text) - texts.begin());
  };
  return index(kFrequencyTexts, frequency) * 4 + index(kModeTexts, mode);
}

std::size_t SlotOfLine(std::string_view line) {
  return SlotOf(ColumnText(line, LineField::Frequency), ColumnText(line, LineField::Mode));
}

}  // namespace

LogStations::LogStations(ContestLog& log) : log_(log) {
  Rebuild();
  log_.AddObserver(this);
}

LogStations::~LogStations() { log_.RemoveObserver(this); }

// The line's contact counted in; the station it belongs to, or none for a
// contact without a call.
std::uint32_t LogStations::Take(std::string_view line) {
  std::string call = CallOfLine(line);
  if (call.empty()) return kNone;
  // Stations are keyed by base call, so calls with the same base share one Station; a new station
  // takes the next index in stations_.
  const auto [id, newStation] = ids_.try_emplace(BaseCall(call), static_cast<std::uint32_t>(stations_.size()));
  if (newStation) stations_.emplace_back();
  Station& station = stations_[id->second];
  ++station.contacts;
  std::uint16_t& worked = station.worked[SlotOfLine(line)];
  // The count stops at UINT16_MAX, and Drop leaves a slot at that value as it is, because its true
  // count is lost.
  if (worked < UINT16_MAX) ++worked;
  // A call enters newCalls_ only when its count goes from 0 to 1, so a call that is dropped and
  // logged again is listed again.
  if (++calls_[call] == 1) newCalls_.push_back(std::move(call));
  return id->second;
}

void LogStations::Drop(std::string_view line, std::uint32_t id) {
  if (id == kNone) return;
  Station& station = stations_[id];
  --station.contacts;
  std::uint16_t& worked = station.worked[SlotOfLine(line)];
  if (worked > 0 && worked < UINT16_MAX) --worked;
  const auto call = calls_.find(CallOfLine(line));
  if (call != calls_.end() && --call->second == 0) calls_.erase(call);
}

void LogStations::Rebuild() {
  ids_.clear();
  stations_.clear();
  calls_.clear();
  newCalls_.clear();
  stationOf_.clear();
  // Ids restart from 0, and the rise in resets_ tells holders of earlier calls that those calls
  // are stale.
  ++resets_;
  stationOf_.reserve(log_.Count());
  for (std::string_view line : log_.Contacts()) stationOf_.push_back(Take(line));
}

void LogStations::ContactsWillChange(const ContactChange& change) {
  using Kind = ContactChange::Kind;
  // Lines that are going or changing are dropped now, while log_.Line(i) still returns their old
  // text.
  if (change.kind == Kind::Replaced || change.kind == Kind::Removed)
    for (std::size_t i = change.first; i < change.first + change.count; ++i) Drop(log_.Line(i), stationOf_[i]);
}

void LogStations::ContactsChanged(const ContactChange& change) {
  using Kind = ContactChange::Kind;
  const auto first = static_cast<std::ptrdiff_t>(change.first);
  switch (change.kind) {
    case Kind::Appended:
      for (std::size_t i = change.first; i < change.first + change.count; ++i) stationOf_.push_back(Take(log_.Line(i)));
      return;
    case Kind::Replaced:
      for (std::size_t i = change.first; i < change.first + change.count; ++i) stationOf_[i] = Take(log_.Line(i));
      return;
    case Kind::Removed:
      // Only the ids are erased; the stations keep their entries, with the counts Drop lowered, so
      // the remaining ids stay valid.
      stationOf_.erase(stationOf_.begin() + first, stationOf_.begin() + first + static_cast<std::ptrdiff_t>(change.count));
      return;
    case Kind::Reset:
      Rebuild();
      return;
  }
}

bool LogStations::Worked(std::string_view baseCall, std::string_view frequency, std::string_view mode) const {
  const auto id = ids_.find(std::string(baseCall));
  return id != ids_.end() && stations_[id->second].worked[SlotOf(frequency, mode)] > 0;
}

bool LogStations::Logged(std::string_view call) const { return calls_.contains(std::string(call)); }

template <typename Same>
std::optional<LogStations::Gave> LogStations::LastExchangeOf(std::string_view baseCall, bool vhf, Same&& same) const {
  const auto id = ids_.find(std::string(baseCall));
  if (id == ids_.end() || stations_[id->second].contacts == 0) return std::nullopt;
  // Walks from the newest contact and returns the first one of this station that passes same and
  // has a non-empty exchange; its number is i + 1.
  for (std::size_t i = stationOf_.size(); i-- > 0;) {
    if (stationOf_[i] != id->second || !same(log_.Line(i))) continue;
    if (std::string exchange = ExchangeOfLine(log_.Line(i), vhf); !exchange.empty()) return Gave{i + 1, std::move(exchange)};
  }
  return std::nullopt;
}

std::optional<LogStations::Gave> LogStations::LastExchange(std::string_view call, bool vhf) const {
  if (!Logged(call)) return std::nullopt;
  return LastExchangeOf(BaseCall(call), vhf, [call](std::string_view line) { return CallOfLine(line) == call; });
}

std::optional<LogStations::Gave> LogStations::LastStationExchange(std::string_view baseCall, bool vhf) const {
  return LastExchangeOf(baseCall, vhf, [](std::string_view) { return true; });
}

std::vector<std::string> LogStations::Calls() const {
  std::vector<std::string> calls;
  calls.reserve(calls_.size());
  for (const auto& [call, contacts] : calls_) calls.push_back(call);
  return calls;
}

}  // namespace kestavola

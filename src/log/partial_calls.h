// The partial-call line: the calls that contain what has been typed into the
// call field, from the log, the call history and the shared call list, the
// ones worked on this band and mode marked. Nothing is completed: the
// operator reads them and types on.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "log/call_index.h"
#include "log/log_stations.h"

namespace kestavola {

struct PartialCall {
  std::string call;
  bool worked = false;  // its station is in the log on this band and mode
  bool operator==(const PartialCall&) const = default;
};

// Where the calls come from; any may be missing. The log's calls stand in an
// index made when the log was loaded (or grew much) and in the list of calls
// logged since; of those only calls still in the log count.
struct PartialSources {
  const CallIndex* files = nullptr;
  const CallIndex* logIndex = nullptr;
  const std::vector<std::string>* newCalls = nullptr;
  const LogStations* log = nullptr;
};

inline constexpr std::size_t kPartialCalls = 10;

// From two characters typed on (blanks are left out, letters taken in
// capitals): at most limit calls in PartialOrder, each once.
std::vector<PartialCall> FindPartialCalls(std::string_view typed, const PartialSources& sources,
                                          std::string_view frequency, std::string_view mode,
                                          std::size_t limit = kPartialCalls);

}  // namespace kestavola

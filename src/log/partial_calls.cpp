/*
 * Collects the calls that contain the typed text from the call files, the log's index and the
 * calls logged since, then sorts them, removes repeats, trims the list to limit and marks those
 * whose station was worked on this frequency and mode.
 */
#include "log/partial_calls.h"

#include <algorithm>

#include "log/call_sign.h"
#include "log/exchange_rule.h"

namespace kestavola {

std::vector<PartialCall> FindPartialCalls(std::string_view typed, const PartialSources& sources,
                                          std::string_view frequency, std::string_view mode, std::size_t limit) {
  const std::string part = CompareForm(typed);
  if (part.size() < 2 || limit == 0) return {};
  // Each source gives its first calls in order; the first of all are among them.
  std::vector<std::string_view> found;
  const auto take = [&](const CallIndex* index, bool onlyLogged) {
    if (!index) return;
    std::size_t taken = 0;
    index->Search(part, [&](std::string_view call) {
      if (onlyLogged && !sources.log->Logged(call)) return true;
      found.push_back(call);
      // Each index stops after limit accepted calls; calls from the log index that are no longer
      // in the log are skipped and do not count.
      return ++taken < limit;
    });
  };
  take(sources.files, false);
  if (sources.log) {
    take(sources.logIndex, true);
    if (sources.newCalls)
      for (const std::string& call : *sources.newCalls)
        if (call.find(part) != std::string::npos && sources.log->Logged(call)) found.push_back(call);
  }
  std::sort(found.begin(), found.end(), [&](std::string_view a, std::string_view b) { return PartialOrder(part, a, b); });
  // A call may come from several sources; after the sort, unique removes the repeats that stand
  // next to each other.
  found.erase(std::unique(found.begin(), found.end()), found.end());
  if (found.size() > limit) found.resize(limit);

  std::vector<PartialCall> calls;
  calls.reserve(found.size());
  for (std::string_view call : found)
    calls.push_back({std::string(call), sources.log && sources.log->Worked(BaseCall(call), frequency, mode)});
  return calls;
}

}  // namespace kestavola

/*
 * Holds a fixed set of call signs, sorted and each kept once, packed end to end in one string with
 * an offset table, and for every pair of adjacent characters the ids of the calls that hold it.
 * The pair lists are built by a counting sort: one pass counts the calls for each pair, a prefix
 * sum turns the counts into start offsets, and a second pass writes the ids. Search first walks
 * the calls that begin with the typed part through LowerBound, then scans the list of RarestPair.
 * Find shares LowerBound.
 */
#include "log/call_index.h"

#include <algorithm>
#include <limits>

#include "log/call_sign.h"

namespace kestavola {

namespace {

// Letters, digits and the slash each have their own code; anything else shares one.
constexpr std::uint32_t kCodes = 38;
// 38 codes give 1444 pair slots.
constexpr std::uint32_t kPairs = kCodes * kCodes;

// Only capitals get letter codes; a lower-case letter falls to the shared code 37, as does any
// byte from 128 on. For example, 'Q' gives 16 and '2' gives 28.
std::uint32_t CodeOf(char c) {
  if (c >= 'A' && c <= 'Z') return static_cast<std::uint32_t>(c - 'A');
  if (IsAsciiDigit(c)) return 26 + static_cast<std::uint32_t>(c - '0');
  return c == '/' ? 36 : 37;
}

// Code of s[i] times 38 plus code of s[i+1], so "Q2" gives 16*38+28 = 636; needs i+1 < s.size().
std::uint32_t PairAt(std::string_view s, std::size_t i) { return CodeOf(s[i]) * kCodes + CodeOf(s[i + 1]); }

// Calls each pair of a call once, in the call's order.
template <typename F>
void ForEachPair(std::string_view call, std::uint32_t id, std::vector<std::uint32_t>& lastId, F&& f) {
  // lastId[pair] holds the id that last reported the pair, so a pair met twice in one call ("AA"
  // in "AAA") is reported once.
  for (std::size_t i = 0; i + 1 < call.size(); ++i) {
    const std::uint32_t pair = PairAt(call, i);
    if (lastId[pair] == id) continue;
    lastId[pair] = id;
    f(pair);
  }
}

// The views point into the caller's strings; the constructor copies them into text_ before it
// returns.
std::vector<std::string_view> Views(const std::vector<std::string>& calls) {
  return {calls.begin(), calls.end()};
}

}  // namespace

CallIndex::CallIndex(const std::vector<std::string>& calls) : CallIndex(Views(calls)) {}

// After the sort, equal calls are adjacent for unique, and the empty call sorts first and is
// dropped so that every stored call has a position.
CallIndex::CallIndex(std::vector<std::string_view> calls) {
  std::sort(calls.begin(), calls.end());
  calls.erase(std::unique(calls.begin(), calls.end()), calls.end());
  calls.erase(std::remove(calls.begin(), calls.end(), std::string_view()), calls.end());
  std::size_t bytes = 0;
  for (std::string_view call : calls) bytes += call.size();
  text_.reserve(bytes);
  starts_.reserve(calls.size() + 1);
  for (std::string_view call : calls) {
    // Calls are stored in sorted order, so id order is alphabetical.
    starts_.push_back(static_cast<std::uint32_t>(text_.size()));
    text_.append(call);
  }
  // The closing offset lets Call(i) take its length from starts_[i+1] for the last call too.
  starts_.push_back(static_cast<std::uint32_t>(text_.size()));

  // The maximum is never a valid id, so no pair counts as already seen when the first call begins.
  std::vector<std::uint32_t> lastId(kPairs, std::numeric_limits<std::uint32_t>::max());
  // Counts go in at pair+1 so that after the running sum pairStarts_[p] is where p's ids begin and
  // pairStarts_[p+1] is where they end.
  pairStarts_.assign(kPairs + 1, 0);
  for (std::uint32_t id = 0; id < size(); ++id)
    ForEachPair(Call(id), id, lastId, [&](std::uint32_t pair) { ++pairStarts_[pair + 1]; });
  for (std::uint32_t pair = 0; pair < kPairs; ++pair) pairStarts_[pair + 1] += pairStarts_[pair];
  pairCalls_.resize(pairStarts_[kPairs]);
  // One write cursor per pair, starting at its range.
  std::vector<std::uint32_t> next(pairStarts_.begin(), pairStarts_.end() - 1);
  // The second pass reuses the same ids, so the marks from the counting pass must be cleared.
  std::fill(lastId.begin(), lastId.end(), std::numeric_limits<std::uint32_t>::max());
  // Ids go in in rising order, so each pair's list stays alphabetical.
  for (std::uint32_t id = 0; id < size(); ++id)
    ForEachPair(Call(id), id, lastId, [&](std::uint32_t pair) { pairCalls_[next[pair]++] = id; });
}

// The first position whose call is not less than the given text, or size() when every call is
// less.
std::size_t CallIndex::LowerBound(std::string_view call) const {
  std::size_t low = 0, high = size();
  while (low < high) {
    const std::size_t middle = low + (high - low) / 2;
    if (Call(middle) < call)
      low = middle + 1;
    else
      high = middle;
  }
  return low;
}

std::size_t CallIndex::Find(std::string_view call) const {
  const std::size_t at = LowerBound(call);
  return at < size() && Call(at) == call ? at : size();
}

// Needs at least two characters. Ties keep the earlier pair.
std::uint32_t CallIndex::RarestPair(std::string_view part) const {
  std::uint32_t rarest = PairAt(part, 0);
  for (std::size_t i = 1; i + 1 < part.size(); ++i) {
    const std::uint32_t pair = PairAt(part, i);
    if (pairStarts_[pair + 1] - pairStarts_[pair] < pairStarts_[rarest + 1] - pairStarts_[rarest]) rarest = pair;
  }
  return rarest;
}

// a comes first when only a begins with part; otherwise plain comparison decides.
bool PartialOrder(std::string_view part, std::string_view a, std::string_view b) {
  const bool aFirst = a.substr(0, part.size()) == part;
  const bool bFirst = b.substr(0, part.size()) == part;
  if (aFirst != bFirst) return aFirst;
  return a < b;
}

}  // namespace kestavola

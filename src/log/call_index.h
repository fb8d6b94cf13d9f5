// Calls found by a part of them, as the operator types a call: the calls in
// alphabetical order, each once, with the list of calls holding each pair of
// characters, so that a search reads only the calls that hold the rarest pair
// of what was typed, and stops at the first few in order. Made once (off the
// typing path) and never changed.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace kestavola {

class CallIndex {
 public:
  CallIndex() = default;
  // Calls in capitals; a repeated one is kept once.
  explicit CallIndex(std::vector<std::string_view> calls);
  explicit CallIndex(const std::vector<std::string>& calls);

  std::size_t size() const { return starts_.empty() ? 0 : starts_.size() - 1; }
  std::string_view Call(std::size_t i) const { return std::string_view(text_).substr(starts_[i], starts_[i + 1] - starts_[i]); }
  // The position of a call, or size() when it is not there.
  std::size_t Find(std::string_view call) const;

  // The calls that contain part (two characters at least) in the order
  // PartialOrder gives, each passed to visit until it returns false.
  template <typename Visit>
  void Search(std::string_view part, Visit&& visit) const {
    if (part.size() < 2 || size() == 0) return;
    // Those beginning with it stand together in the alphabetical order.
    std::size_t i = LowerBound(part);
    for (; i < size() && Call(i).substr(0, part.size()) == part; ++i)
      if (!visit(Call(i))) return;
    const std::uint32_t pair = RarestPair(part);
    for (std::uint32_t at = pairStarts_[pair]; at < pairStarts_[pair + 1]; ++at) {
      const std::string_view call = Call(pairCalls_[at]);
      if (call.substr(0, part.size()) == part || call.find(part) == std::string_view::npos) continue;
      if (!visit(call)) return;
    }
  }

  std::size_t MemoryBytes() const {
    return text_.capacity() + (starts_.capacity() + pairStarts_.capacity() + pairCalls_.capacity()) * sizeof(std::uint32_t);
  }

 private:
  std::size_t LowerBound(std::string_view call) const;
  std::uint32_t RarestPair(std::string_view part) const;

  std::string text_;                     // the calls one after the other
  std::vector<std::uint32_t> starts_;    // where each begins, and the end
  std::vector<std::uint32_t> pairStarts_;  // by pair: where its calls begin in pairCalls_
  std::vector<std::uint32_t> pairCalls_;   // the calls holding each pair, in order
};

// The order of a list of calls for a part typed: those beginning with it
// first, then the others, each group alphabetical.
bool PartialOrder(std::string_view part, std::string_view a, std::string_view b);

}  // namespace kestavola

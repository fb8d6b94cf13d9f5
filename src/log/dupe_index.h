// Repeated contacts: a contact repeats a logged one when both have the same
// frequency (columns 5-10), mode (columns 12-13) and call sign (columns 55-68,
// blanks removed). The lookup does not grow with the log, and a contact costs
// the index no text of its own: each is kept as a 64-bit hash of the three
// with a count of the contacts that have it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace kestavola {

// The key of a frequency, a mode and the call sign's columns (at most 14
// characters are taken, as the line holds them, then blanks are removed).
std::uint64_t DupeKey(std::string_view frequency, std::string_view mode, std::string_view call);
// The key of a QSO line, read from its columns.
std::uint64_t DupeKeyOfLine(std::string_view qsoLine);

class DupeIndex {
 public:
  void Add(std::string_view qsoLine) { AddKey(DupeKeyOfLine(qsoLine)); }
  void Remove(std::string_view qsoLine) { RemoveKey(DupeKeyOfLine(qsoLine)); }
  void Clear();
  // Room for this many keys, so a bulk insert does not grow the table on the way.
  void Reserve(std::size_t keys);

  // A contact with these columns would repeat a logged one; a call sign of
  // blanks alone repeats nothing.
  bool Repeats(std::string_view frequency, std::string_view mode, std::string_view call) const;

  std::size_t Keys() const { return used_; }
  std::size_t MemoryBytes() const { return keys_.capacity() * sizeof(std::uint64_t) + counts_.capacity() * sizeof(std::uint32_t); }

 private:
  void AddKey(std::uint64_t key);
  void RemoveKey(std::uint64_t key);
  bool Contains(std::uint64_t key) const;
  std::size_t SlotOf(std::uint64_t key) const;
  void Grow(std::size_t slots);

  // Open addressing with linear probing; key 0 marks an empty slot.
  std::vector<std::uint64_t> keys_;
  std::vector<std::uint32_t> counts_;
  std::size_t used_ = 0;
};

}  // namespace kestavola

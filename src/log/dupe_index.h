// Repeated contacts: a contact repeats a logged one when both have the same
// frequency (columns 5-10), mode (columns 12-13) and call sign (columns 55-68,
// blanks removed). The lookup does not grow with the log, and a contact costs
// the index no text of its own: each is kept as a 64-bit hash of the three
// with a count of the contacts that have it.
#pragma once

#include <cstddef>
#include <algorithm>
#include <cstdint>
#include <string_view>
#include <vector>

namespace kestavola {

// The key of a frequency, a mode and the call sign's columns (at most 14
// characters are taken, as the line holds them, then blanks are removed);
// 0 for a call of blanks alone, which repeats nothing.
std::uint64_t DupeKey(std::string_view frequency, std::string_view mode, std::string_view call);
// The key of a QSO line, read from its columns.
std::uint64_t DupeKeyOfLine(std::string_view qsoLine);

class DupeIndex {
 public:
  // Records a contact; true when it repeats one recorded before.
  bool Add(std::string_view qsoLine) { return AddKey(DupeKeyOfLine(qsoLine)); }
  // Forgets one record of a contact added before; true when another record of
  // it stays, so the one removed had counted as a repeat.
  bool Remove(std::string_view qsoLine) { return RemoveKey(DupeKeyOfLine(qsoLine)); }
  // Records every line, as a load does: the same as adding them one by one,
  // with the table's memory fetched ahead of the lines that need it.
  template <typename Lines>
  void AddAll(const Lines& lines) {
    std::uint64_t keys[kBatch];
    std::size_t count = 0;
    for (std::string_view line : lines) {
      keys[count++] = DupeKeyOfLine(line);
      if (count == kBatch) {
        AddKeys(keys, count);
        count = 0;
      }
    }
    AddKeys(keys, count);
  }
  // The same for the keys of lines (DupeKeyOfLine) taken before.
  void AddKeys(const std::vector<std::uint64_t>& keys) {
    for (std::size_t at = 0; at < keys.size(); at += kBatch) AddKeys(keys.data() + at, std::min(kBatch, keys.size() - at));
  }
  void Clear();
  // Room for this many keys, so a bulk insert does not grow the table on the way.
  void Reserve(std::size_t keys);

  // A contact with these columns would repeat a logged one; a call sign of
  // blanks alone repeats nothing.
  bool Repeats(std::string_view frequency, std::string_view mode, std::string_view call) const;

  std::size_t Keys() const { return used_; }
  // The contacts that repeat an earlier one: every record of a key but its first.
  std::size_t Repeated() const { return repeated_; }
  std::size_t MemoryBytes() const { return keys_.capacity() * sizeof(std::uint64_t) + counts_.capacity() * sizeof(std::uint32_t); }

 private:
  static constexpr std::size_t kBatch = 16;
  bool AddKey(std::uint64_t key);
  void AddKeys(const std::uint64_t* keys, std::size_t count);
  bool RemoveKey(std::uint64_t key);
  bool Contains(std::uint64_t key) const;
  std::size_t SlotOf(std::uint64_t key) const;
  void Grow(std::size_t slots);

  // Open addressing with linear probing; key 0 marks an empty slot.
  std::vector<std::uint64_t> keys_;
  std::vector<std::uint32_t> counts_;
  std::size_t used_ = 0;
  std::size_t repeated_ = 0;
};

}  // namespace kestavola

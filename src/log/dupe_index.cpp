#include "log/dupe_index.h"

#include <algorithm>
#include <bit>

namespace kestavola {

namespace {

// The columns every reader takes (positions from 1; a short line gives short
// or empty columns).
std::string_view Columns(std::string_view line, std::size_t pos, std::size_t n) {
  if (pos - 1 >= line.size()) return {};
  return line.substr(pos - 1, n);
}

constexpr std::size_t kCallColumns = 14;

// FNV-1a over the three texts, each closed by its length so that short lines
// cannot run one field into the next, then mixed so that the low bits the
// table uses depend on every byte.
class Hash {
 public:
  Hash& Add(std::string_view text, bool skipBlanks = false) {
    std::uint64_t length = 0;
    for (char c : text) {
      if (skipBlanks && c == ' ') continue;
      Byte(static_cast<unsigned char>(c));
      ++length;
    }
    Byte(static_cast<unsigned char>(length));
    return *this;
  }
  std::uint64_t Value() const {
    std::uint64_t x = h_;
    x ^= x >> 30;
    x *= 0xbf58476d1ce4e5b9ULL;
    x ^= x >> 27;
    x *= 0x94d049bb133111ebULL;
    x ^= x >> 31;
    return x == 0 ? 1 : x;  // 0 marks an empty slot
  }

 private:
  void Byte(unsigned char b) {
    h_ ^= b;
    h_ *= 0x100000001b3ULL;
  }
  std::uint64_t h_ = 0xcbf29ce484222325ULL;
};

bool AllBlanks(std::string_view text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return c == ' '; });
}

}  // namespace

std::uint64_t DupeKey(std::string_view frequency, std::string_view mode, std::string_view call) {
  return Hash().Add(frequency).Add(mode).Add(call.substr(0, kCallColumns), true).Value();
}

std::uint64_t DupeKeyOfLine(std::string_view qsoLine) {
  const std::string_view call = Columns(qsoLine, 55, kCallColumns);
  if (AllBlanks(call)) return 0;
  return DupeKey(Columns(qsoLine, 5, 6), Columns(qsoLine, 12, 2), call);
}

void DupeIndex::Clear() {
  keys_ = {};
  counts_ = {};
  used_ = 0;
  repeated_ = 0;
}

void DupeIndex::Reserve(std::size_t keys) {
  const std::size_t slots = std::bit_ceil(std::max<std::size_t>(16, keys + keys / 7 + 1));
  if (slots > keys_.size()) Grow(slots);
}

bool DupeIndex::Repeats(std::string_view frequency, std::string_view mode, std::string_view call) const {
  if (AllBlanks(call.substr(0, kCallColumns))) return false;
  return Contains(DupeKey(frequency, mode, call));
}

std::size_t DupeIndex::SlotOf(std::uint64_t key) const {
  const std::size_t mask = keys_.size() - 1;
  std::size_t slot = key & mask;
  while (keys_[slot] != 0 && keys_[slot] != key) slot = (slot + 1) & mask;
  return slot;
}

bool DupeIndex::Contains(std::uint64_t key) const { return !keys_.empty() && keys_[SlotOf(key)] == key; }

bool DupeIndex::AddKey(std::uint64_t key) {
  if (key == 0) return false;
  // At most seven eighths of the slots in use: twelve bytes a slot keep a
  // contact's cost low, and the probes of a lookup stay within a few cache lines.
  if (8 * (used_ + 1) > 7 * keys_.size()) Grow(std::max<std::size_t>(16, 2 * keys_.size()));
  const std::size_t slot = SlotOf(key);
  if (keys_[slot] == 0) {
    keys_[slot] = key;
    ++used_;
  }
  const bool repeat = counts_[slot]++ > 0;
  repeated_ += repeat;
  return repeat;
}

bool DupeIndex::RemoveKey(std::uint64_t key) {
  if (key == 0 || keys_.empty()) return false;
  std::size_t slot = SlotOf(key);
  if (keys_[slot] != key) return false;
  if (--counts_[slot] > 0) {
    --repeated_;
    return true;
  }
  // Later keys of the probe run move back into the gap, so no lookup stops early.
  const std::size_t mask = keys_.size() - 1;
  for (std::size_t next = (slot + 1) & mask; keys_[next] != 0; next = (next + 1) & mask) {
    const std::size_t home = keys_[next] & mask;
    // The key at next may move to slot when its home is not between them.
    if (((next - home) & mask) >= ((next - slot) & mask)) {
      keys_[slot] = keys_[next];
      counts_[slot] = counts_[next];
      slot = next;
    }
  }
  keys_[slot] = 0;
  counts_[slot] = 0;
  --used_;
  return false;
}

void DupeIndex::Grow(std::size_t slots) {
  std::vector<std::uint64_t> keys = std::move(keys_);
  std::vector<std::uint32_t> counts = std::move(counts_);
  keys_.assign(slots, 0);
  counts_.assign(slots, 0);
  const std::size_t mask = slots - 1;
  for (std::size_t i = 0; i < keys.size(); ++i) {
    if (keys[i] == 0) continue;
    std::size_t slot = keys[i] & mask;
    while (keys_[slot] != 0) slot = (slot + 1) & mask;
    keys_[slot] = keys[i];
    counts_[slot] = counts[i];
  }
}

}  // namespace kestavola

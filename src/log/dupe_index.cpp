#include "log/dupe_index.h"

#include <algorithm>
#include <bit>
#include <cstring>

#include "log/qso_layout.h"

namespace kestavola {

namespace {

constexpr ColumnSpan kFrequency = QsoColumns(LineField::Frequency);
constexpr ColumnSpan kMode = QsoColumns(LineField::Mode);
constexpr ColumnSpan kCall = QsoColumns(LineField::Call);
constexpr std::size_t kCallColumns = kCall.width;
// The words read below: the frequency, a blank and the mode's first letter in
// one, the mode in the key's two high bytes; the call in two, its last two
// bytes free for the lengths.
static_assert(kFrequency.width == 6 && kMode.width == 2 && kMode.first == kFrequency.End() + 2);
static_assert(kCallColumns == 14);

// One 64-bit word through splitmix64's finaliser: every bit of it reaches
// every bit of the result.
std::uint64_t Mix(std::uint64_t x) {
  x ^= x >> 30;
  x *= 0xbf58476d1ce4e5b9ULL;
  x ^= x >> 27;
  x *= 0x94d049bb133111ebULL;
  return x ^ (x >> 31);
}

// High bit of every byte of x that is a blank, exactly (no borrow between bytes).
std::uint64_t BlankBytes(std::uint64_t x) {
  constexpr std::uint64_t kLow7 = 0x7F7F7F7F7F7F7F7FULL;
  const std::uint64_t t = x ^ 0x2020202020202020ULL;  // a blank becomes 0
  return ~(((t & kLow7) + kLow7) | t | kLow7);
}

// The call's 14 columns (the first 14 characters of the text given) without
// their blanks, as two words padded with zeros, and the characters kept.
// Read eight bytes at a time when the call is one run of characters followed
// by blanks, as the Add writes it; a call with a blank inside or in front, or
// a short line, goes character by character.
std::size_t CallWithoutBlanks(std::string_view call, std::uint64_t (&out)[2]) {
  if (call.size() >= 16) {
    std::uint64_t words[2];
    std::memcpy(words, call.data(), 16);
    words[1] &= 0x0000FFFFFFFFFFFFULL;  // the call's columns only; the last two are zero, no blank
    const std::uint64_t blanks0 = BlankBytes(words[0]);
    const std::uint64_t blanks1 = BlankBytes(words[1]) & 0x0000808080808080ULL;
    // Little-endian: the first byte is the lowest. Characters then blanks
    // means the blank bits, read from the lowest, are all at the top.
    const int first0 = blanks0 ? std::countr_zero(blanks0) / 8 : 8;
    const bool runThenBlanks0 = blanks0 == (first0 == 8 ? 0 : ~0ULL << (first0 * 8) & 0x8080808080808080ULL);
    if (runThenBlanks0 && first0 < 8 && blanks1 == 0x0000808080808080ULL) {
      out[0] = words[0] & ~(~0ULL << (first0 * 8));
      out[1] = 0;
      return static_cast<std::size_t>(first0);
    }
    if (runThenBlanks0 && first0 == 8) {
      const int first1 = blanks1 ? std::countr_zero(blanks1) / 8 : 6;
      if (blanks1 == (first1 == 6 ? 0 : ~0ULL << (first1 * 8) & 0x0000808080808080ULL)) {
        out[0] = words[0];
        out[1] = first1 == 0 ? 0 : words[1] & ~(~0ULL << (first1 * 8));
        return 8 + static_cast<std::size_t>(first1);
      }
    }
  }
  // Every character is written and only one that is no blank kept.
  unsigned char bytes[16] = {};
  std::size_t length = 0;
  for (char c : call.substr(0, kCallColumns)) {
    bytes[length] = static_cast<unsigned char>(c);
    length += c != ' ';
  }
  std::memset(bytes + length, 0, sizeof bytes - length);
  std::memcpy(out, bytes, sizeof bytes);
  return length;
}

// The frequency, the mode and the call's characters but its blanks, with
// their lengths, so that short lines cannot run one field into the next,
// hashed a word at a time: a long log's load hashes every one of its lines.
// head holds the frequency in its six low bytes and the mode in the two high.
std::uint64_t KeyOf(std::uint64_t head, std::size_t frequencyLength, std::size_t modeLength, std::string_view call) {
  std::uint64_t words[2];
  const std::size_t length = CallWithoutBlanks(call, words);
  if (length == 0) return 0;
  const std::uint64_t lengths = frequencyLength | modeLength << 4 | length << 8;
  // Multiply-add of the words (the call's last two bytes are always zero, so
  // the lengths go there), then one full mix.
  const std::uint64_t sum = head * 0x9E3779B97F4A7C15ULL + words[0] * 0xC2B2AE3D27D4EB4FULL +
                            (words[1] | lengths << 48) * 0x165667B19E3779F9ULL;
  const std::uint64_t hash = Mix(sum);
  return hash == 0 ? 1 : hash;  // 0 marks an empty slot
}

std::uint64_t Head(std::string_view frequency, std::string_view mode) {
  std::uint64_t head = 0;
  for (std::size_t i = 0; i < frequency.size(); ++i) head |= std::uint64_t{static_cast<unsigned char>(frequency[i])} << (8 * i);
  for (std::size_t i = 0; i < mode.size(); ++i)
    head |= std::uint64_t{static_cast<unsigned char>(mode[i])} << (8 * (kFrequency.width + i));
  return head;
}

}  // namespace

std::uint64_t DupeKey(std::string_view frequency, std::string_view mode, std::string_view call) {
  frequency = frequency.substr(0, kFrequency.width);
  mode = mode.substr(0, kMode.width);
  return KeyOf(Head(frequency, mode), frequency.size(), mode.size(), call);
}

std::uint64_t DupeKeyOfLine(std::string_view qsoLine) {
  // A whole line is read in words: eight columns from the frequency's first
  // hold the frequency, a blank and the mode's first letter, the next its
  // second; two columns past the call let the call be read in words too.
  if (qsoLine.size() >= kCall.End() + 2) {
    std::uint64_t columns;
    std::memcpy(&columns, qsoLine.data() + kFrequency.At(), 8);
    const std::uint64_t head = (columns & 0x0000FFFFFFFFFFFFULL) | (columns & 0xFF00000000000000ULL) >> 8 |
                               std::uint64_t{static_cast<unsigned char>(qsoLine[kMode.At() + 1])} << 56;
    return KeyOf(head, kFrequency.width, kMode.width, qsoLine.substr(kCall.At(), kCallColumns + 2));
  }
  return DupeKey(ColumnText(qsoLine, kFrequency), ColumnText(qsoLine, kMode), ColumnText(qsoLine, kCall));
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
  const std::uint64_t key = DupeKey(frequency, mode, call);
  return key != 0 && Contains(key);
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

void DupeIndex::AddKeys(const std::uint64_t* keys, std::size_t count) {
  // Grown first, so the slots fetched are the ones the keys go to.
  if (8 * (used_ + count) > 7 * keys_.size()) Reserve(used_ + count);
  const std::size_t mask = keys_.size() - 1;
  for (std::size_t i = 0; i < count; ++i) {
    __builtin_prefetch(&keys_[keys[i] & mask]);
    __builtin_prefetch(&counts_[keys[i] & mask]);
  }
  for (std::size_t i = 0; i < count; ++i) AddKey(keys[i]);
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

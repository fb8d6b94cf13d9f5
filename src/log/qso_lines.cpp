/*
 * Keeps a log's contact lines as spans of one text, each line followed there by CR LF. Store
 * appends a line and its line end; push_back, Replace, Erase and Compact keep unused_ (bytes no
 * line uses, line ends counted) and joined_ (lines stand back to back) up to date. A load runs
 * Adopt, then AddFromText for each line, then Settle. Once more than half the text is unused,
 * Compact rebuilds it, and Joined then gives all lines as one view of it.
 */
#include "log/qso_lines.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <stdexcept>

namespace kestavola {

namespace {

// Spans hold 32-bit starts and sizes, so the text never grows past this; Store, Reserve and Adopt
// throw length_error instead.
constexpr std::size_t kMostBytes = std::numeric_limits<std::uint32_t>::max();

[[noreturn]] void TooLarge() { throw std::length_error("Log jest za du\xBFy."); }

}  // namespace

QsoLines::QsoLines(std::initializer_list<std::string_view> lines) {
  std::size_t bytes = 0;
  for (std::string_view line : lines) bytes += line.size();
  Reserve(lines.size(), bytes);
  for (std::string_view line : lines) push_back(line);
}

QsoLines::QsoLines(const std::vector<std::string>& lines) {
  std::size_t bytes = 0;
  for (const std::string& line : lines) bytes += line.size();
  Reserve(lines.size(), bytes);
  for (const std::string& line : lines) push_back(line);
}

constexpr std::string_view kLineEnd = "\r\n";

QsoLines::Span QsoLines::Store(std::string_view line) {
  // Written as a subtraction so the sum cannot overflow; text_.size() never exceeds kMostBytes.
  if (line.size() + kLineEnd.size() > kMostBytes - text_.size()) TooLarge();
  const auto start = static_cast<std::uint32_t>(text_.size());
  // A line taken from this very text would move with it as the text grows.
  if (!text_.empty() && line.data() >= text_.data() && line.data() < text_.data() + text_.size()) {
    const std::string copy(line);
    text_.append(copy);
  } else {
    text_.append(line);
  }
  text_.append(kLineEnd);
  // Line ends count as unused, as Compact also counts them.
  unused_ += kLineEnd.size();
  return {start, static_cast<std::uint32_t>(line.size())};
}

void QsoLines::push_back(std::string_view line) {
  // What a loaded file held after its last contact goes, so the new line
  // follows the others directly.
  if (joined_ && !spans_.empty() && text_.size() > EndOfLast() + kLineEnd.size()) {
    unused_ -= text_.size() - (EndOfLast() + kLineEnd.size());
    text_.resize(EndOfLast() + kLineEnd.size());
  }
  spans_.push_back(Store(line));
}

void QsoLines::Replace(std::size_t i, std::string_view line) {
  Span& span = spans_[i];
  // Only an equal-length line keeps the lines back to back: a shorter one leaves a gap before its
  // CR LF, a longer one moves to the end.
  joined_ = joined_ && line.size() == span.size;
  if (line.size() <= span.size) {
    // memmove, as the new line may be a view overlapping its own old bytes.
    std::memmove(text_.data() + span.start, line.data(), line.size());
    unused_ += span.size - line.size();
    span.size = static_cast<std::uint32_t>(line.size());
  } else {
    const std::size_t old = span.size;
    span = Store(line);
    // The old bytes stay in the text as unused; its old line end was counted already.
    unused_ += old;
  }
  // E.g. a 100-byte text with 51 unused bytes is rebuilt.
  if (unused_ > text_.size() / 2) Compact();
}

void QsoLines::Erase(std::size_t i) {
  // The removed line leaves a gap, so the lines no longer stand back to back.
  joined_ = false;
  unused_ += spans_[i].size;
  spans_.erase(spans_.begin() + static_cast<std::ptrdiff_t>(i));
  if (unused_ > text_.size() / 2) Compact();
}

void QsoLines::clear() {
  // The memory goes too: an emptied log may have been a very long one.
  std::string().swap(text_);
  std::vector<Span>().swap(spans_);
  unused_ = 0;
  joined_ = true;
}

void QsoLines::Reserve(std::size_t lines, std::size_t bytes) {
  // Each line stored takes its line end too; lines that stand in the text
  // already (AddFromText) take no room in it, and the text must not move.
  if (bytes > 0) bytes += std::max<std::size_t>(lines, 1) * kLineEnd.size();
  if (bytes > kMostBytes - text_.size()) TooLarge();
  // Grown by half at least, so one line at a time stays cheap.
  if (spans_.size() + lines > spans_.capacity())
    spans_.reserve(std::max(spans_.size() + lines, spans_.capacity() + spans_.capacity() / 2));
  if (text_.size() + bytes > text_.capacity())
    text_.reserve(std::max(text_.size() + bytes, text_.capacity() + text_.capacity() / 2));
}

void QsoLines::Adopt(std::string text) {
  if (text.size() > kMostBytes) TooLarge();
  text_ = std::move(text);
  spans_.clear();
  // Every byte is unused until AddFromText claims its span; line ends stay counted as unused.
  unused_ = text_.size();
  joined_ = true;
}

void QsoLines::AddFromText(std::size_t start, std::size_t size) {
  // Joined while each line follows the one before after its CR LF.
  if (!spans_.empty())
    joined_ = joined_ && start == EndOfLast() + kLineEnd.size() && text_.compare(EndOfLast(), 2, kLineEnd) == 0;
  spans_.push_back({static_cast<std::uint32_t>(start), static_cast<std::uint32_t>(size)});
  unused_ -= size;
}

void QsoLines::Settle() {
  // A last line without CR LF makes the text be compacted, which gives it one.
  if (!spans_.empty()) joined_ = joined_ && text_.compare(EndOfLast(), 2, kLineEnd) == 0;
  if (unused_ > text_.size() / 2 || !joined_) Compact();
  if (spans_.capacity() > 2 * spans_.size()) spans_.shrink_to_fit();
}

void QsoLines::Compact() {
  std::string text;
  // text_.size() - unused_ is the bytes of the lines themselves.
  text.reserve(text_.size() - unused_ + spans_.size() * kLineEnd.size());
  for (Span& span : spans_) {
    const auto start = static_cast<std::uint32_t>(text.size());
    text.append(text_, span.start, span.size).append(kLineEnd);
    span.start = start;
  }
  text_ = std::move(text);
  unused_ = spans_.size() * kLineEnd.size();
  joined_ = true;
}

std::optional<std::string_view> QsoLines::Joined() const {
  // An empty log gives an empty view, not nullopt.
  if (spans_.empty()) return std::string_view();
  if (!joined_) return std::nullopt;
  // After Adopt the first line may start past leading bytes, which the view leaves out.
  return std::string_view(text_).substr(spans_.front().start, EndOfLast() + kLineEnd.size() - spans_.front().start);
}

void QsoLines::AppendJoined(std::string& out, std::size_t moreAfter) const {
  const std::optional<std::string_view> joined = Joined();
  std::size_t size = 0;
  if (joined)
    size = joined->size();
  else
    for (std::string_view line : *this) size += line.size() + kLineEnd.size();
  out.reserve(out.size() + size + moreAfter);
  if (joined)
    out.append(*joined);
  else
    for (std::string_view line : *this) out.append(line).append(kLineEnd);
}

std::string_view QsoLines::JoinedOr(std::string& spare) const {
  if (const std::optional<std::string_view> joined = Joined()) return *joined;
  spare.clear();
  // spare holds the lines when they do not stand joined.
  AppendJoined(spare);
  return spare;
}

std::vector<std::string> QsoLines::Lines() const {
  std::vector<std::string> lines;
  lines.reserve(size());
  for (std::string_view line : *this) lines.emplace_back(line);
  return lines;
}

bool operator==(const QsoLines& a, const QsoLines& b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin());
}

bool operator==(const QsoLines& lines, const std::vector<std::string>& strings) {
  return lines.size() == strings.size() && std::equal(lines.begin(), lines.end(), strings.begin());
}

}  // namespace kestavola

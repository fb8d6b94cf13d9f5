#include "log/qso_lines.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <stdexcept>

namespace kestavola {

namespace {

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

QsoLines::Span QsoLines::Store(std::string_view line) {
  if (line.size() > kMostBytes - text_.size()) TooLarge();
  const auto start = static_cast<std::uint32_t>(text_.size());
  // A line taken from this very text would move with it as the text grows.
  if (!text_.empty() && line.data() >= text_.data() && line.data() < text_.data() + text_.size()) {
    const std::string copy(line);
    text_.append(copy);
  } else {
    text_.append(line);
  }
  return {start, static_cast<std::uint32_t>(line.size())};
}

void QsoLines::push_back(std::string_view line) { spans_.push_back(Store(line)); }

void QsoLines::Replace(std::size_t i, std::string_view line) {
  Span& span = spans_[i];
  if (line.size() <= span.size) {
    std::memmove(text_.data() + span.start, line.data(), line.size());
    unused_ += span.size - line.size();
    span.size = static_cast<std::uint32_t>(line.size());
  } else {
    const std::size_t old = span.size;
    span = Store(line);
    unused_ += old;
  }
  if (unused_ > text_.size() / 2) Compact();
}

void QsoLines::Erase(std::size_t i) {
  unused_ += spans_[i].size;
  spans_.erase(spans_.begin() + static_cast<std::ptrdiff_t>(i));
  if (unused_ > text_.size() / 2) Compact();
}

void QsoLines::clear() {
  // The memory goes too: an emptied log may have been a very long one.
  std::string().swap(text_);
  std::vector<Span>().swap(spans_);
  unused_ = 0;
}

void QsoLines::Reserve(std::size_t lines, std::size_t bytes) {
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
  unused_ = text_.size();
}

void QsoLines::AddFromText(std::size_t start, std::size_t size) {
  spans_.push_back({static_cast<std::uint32_t>(start), static_cast<std::uint32_t>(size)});
  unused_ -= size;
}

void QsoLines::Settle() {
  if (unused_ > text_.size() / 2) Compact();
  if (spans_.capacity() > 2 * spans_.size()) spans_.shrink_to_fit();
}

void QsoLines::Compact() {
  std::string text;
  text.reserve(text_.size() - unused_);
  for (Span& span : spans_) {
    const auto start = static_cast<std::uint32_t>(text.size());
    text.append(text_, span.start, span.size);
    span.start = start;
  }
  text_ = std::move(text);
  unused_ = 0;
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

// The contact lines of a log, kept compactly: the bytes of all lines in one
// text, each line a span of it and followed there by CR LF. A loaded file's
// own bytes become that text, so loading copies no line; and while no line
// was replaced or removed, the lines stand in the text one after the other
// as a file holds them (Joined), which the journal writes without a copy.
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kestavola {

class QsoLines {
 public:
  QsoLines() = default;
  QsoLines(std::initializer_list<std::string_view> lines);
  // A copy of the lines, for tests and small logs.
  QsoLines(const std::vector<std::string>& lines);

  std::size_t size() const { return spans_.size(); }
  bool empty() const { return spans_.empty(); }
  std::string_view operator[](std::size_t i) const {
    const Span span = spans_[i];
    return {text_.data() + span.start, span.size};
  }
  std::string_view back() const { return (*this)[size() - 1]; }

  void push_back(std::string_view line);
  // Replaces line i; a line no longer than the old one is written in its place.
  void Replace(std::size_t i, std::string_view line);
  void Erase(std::size_t i);
  void clear();
  // Room for this many more lines holding this many more bytes; bytes 0 for
  // lines added with AddFromText, which leaves the text where it is.
  void Reserve(std::size_t lines, std::size_t bytes);

  // Takes over a whole text (a file's bytes); its lines are then added with
  // AddFromText, which copies nothing, and Settle ends the adding.
  void Adopt(std::string text);
  // The text the lines are spans of.
  std::string_view Text() const { return text_; }
  void AddFromText(std::size_t start, std::size_t size);
  // Gives back what the lines do not use when that is most of the text.
  void Settle();

  // Every line followed by CR LF, as one view of the text, when the lines
  // stand there that way (always after appends and loads of a saved log;
  // not after a replacement or removal, until the text is compacted).
  std::optional<std::string_view> Joined() const;
  // Appends every line followed by CR LF to out, in one copy when the lines
  // stand so, with room for more bytes after them.
  void AppendJoined(std::string& out, std::size_t moreAfter = 0) const;
  // Every line followed by CR LF: the view of Joined when there is one, else
  // spare made so and viewed.
  std::string_view JoinedOr(std::string& spare) const;

  // A copy of every line, for a comparison or a small log.
  std::vector<std::string> Lines() const;
  // The bytes this object holds on the heap.
  std::size_t MemoryBytes() const {
    const std::size_t text = text_.capacity() > std::string().capacity() ? text_.capacity() : 0;
    return text + spans_.capacity() * sizeof(Span);
  }

  class Iterator {
   public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = std::string_view;
    using difference_type = std::ptrdiff_t;
    using pointer = void;
    using reference = std::string_view;
    Iterator() = default;
    Iterator(const QsoLines* lines, std::size_t i) : lines_(lines), i_(i) {}
    std::string_view operator*() const { return (*lines_)[i_]; }
    Iterator& operator++() {
      ++i_;
      return *this;
    }
    Iterator operator++(int) {
      Iterator before = *this;
      ++i_;
      return before;
    }
    bool operator==(const Iterator& other) const { return i_ == other.i_; }

   private:
    const QsoLines* lines_ = nullptr;
    std::size_t i_ = 0;
  };
  Iterator begin() const { return {this, 0}; }
  Iterator end() const { return {this, size()}; }

  friend bool operator==(const QsoLines& a, const QsoLines& b);

 private:
  // 32 bits each keep a contact's cost low; a log's bytes stay below 4 GiB.
  struct Span {
    std::uint32_t start;
    std::uint32_t size;
  };
  // Appends bytes to the text and gives their span.
  Span Store(std::string_view line);
  void Compact();
  std::size_t EndOfLast() const { return spans_.back().start + spans_.back().size; }

  std::string text_;
  std::vector<Span> spans_;
  std::size_t unused_ = 0;  // bytes of the text no line uses, the line ends included
  bool joined_ = true;      // see Joined()
};

bool operator==(const QsoLines& lines, const std::vector<std::string>& strings);

}  // namespace kestavola

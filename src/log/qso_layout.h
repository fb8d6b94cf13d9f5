// Where the builder puts each field of a QSO line, in columns counted from 1
// as the Cabrillo readers count them. Every reader of a line takes its
// columns from here; the table is constexpr, so a read compiles to constants.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace kestavola {

// Columns first .. first + width - 1 of a line.
struct ColumnSpan {
  std::size_t first;  // from 1
  std::size_t width;

  // The position of the first column in the line's bytes.
  constexpr std::size_t At() const { return first - 1; }
  // The position just past the last column; also the last column's number.
  constexpr std::size_t End() const { return first - 1 + width; }
  // n columns of this span from its own column from (counted from 1).
  constexpr ColumnSpan Part(std::size_t from, std::size_t n) const { return {first + from - 1, n}; }
  // From the first column to the line's end, however long the line.
  constexpr ColumnSpan ToLineEnd() const { return {first, std::string_view::npos}; }
};

// The fields in the order the line holds them.
enum class LineField : std::size_t {
  Tag,               // "QSO:"
  Frequency,         // "  3500", "  7000" or "144000"
  Mode,              // "PH", "CW" or "FM"
  Date,              // yyyy-mm-dd
  Time,              // hhmm
  OwnCall,           // filled with blanks up to the sent report
  SentReport,        // a two-character report keeps a blank behind it
  SentExchange,      // right-aligned: the region code on HF, the serial on VHF
  Call,              // filled with blanks up to the received report
  ReceivedReport,
  ReceivedExchange,  // right-aligned, its blanks taken out; wider on VHF
};

struct LineFieldColumns {
  LineField field;
  ColumnSpan hf;
  ColumnSpan vhf;
};

// Columns as the builder writes them when the line has its frequency and
// mode and each report fills its columns; after the received exchange comes
// one blank, the line's last character.
inline constexpr std::array<LineFieldColumns, 11> kQsoLayout{{
    {LineField::Tag, {1, 4}, {1, 4}},
    {LineField::Frequency, {5, 6}, {5, 6}},
    {LineField::Mode, {12, 2}, {12, 2}},
    {LineField::Date, {15, 10}, {15, 10}},
    {LineField::Time, {26, 4}, {26, 4}},
    {LineField::OwnCall, {31, 14}, {31, 14}},
    {LineField::SentReport, {45, 3}, {45, 3}},
    {LineField::SentExchange, {49, 5}, {49, 5}},
    {LineField::Call, {55, 14}, {55, 14}},
    {LineField::ReceivedReport, {69, 3}, {69, 3}},
    {LineField::ReceivedExchange, {73, 5}, {73, 9}},
}};

constexpr ColumnSpan QsoColumns(LineField field, bool vhf = false) {
  const LineFieldColumns& row = kQsoLayout[static_cast<std::size_t>(field)];
  return vhf ? row.vhf : row.hf;
}

// Parts of the date and the time that readers take apart.
inline constexpr ColumnSpan kYearColumns = QsoColumns(LineField::Date).Part(1, 4);
inline constexpr ColumnSpan kMonthColumns = QsoColumns(LineField::Date).Part(6, 2);
inline constexpr ColumnSpan kDayColumns = QsoColumns(LineField::Date).Part(9, 2);
inline constexpr ColumnSpan kHourColumns = QsoColumns(LineField::Time).Part(1, 2);
inline constexpr ColumnSpan kMinuteColumns = QsoColumns(LineField::Time).Part(3, 2);

// The texts the builder writes in the frequency and mode columns, by band
// (80 m, 40 m, 2 m) and by mode (SSB, CW, FM).
inline constexpr std::array<std::string_view, 3> kFrequencyTexts{"  3500", "  7000", "144000"};
inline constexpr std::string_view kVhfFrequencyText = kFrequencyTexts[2];
inline constexpr std::array<std::string_view, 3> kModeTexts{"PH", "CW", "FM"};
inline constexpr std::string_view kQsoTag = "QSO:";

// The text in a line's columns: fewer characters where the line ends inside
// them, none where it ends before them.
constexpr std::string_view ColumnText(std::string_view line, ColumnSpan columns) {
  if (columns.At() >= line.size()) return {};
  return line.substr(columns.At(), columns.width);
}

constexpr std::string_view ColumnText(std::string_view line, LineField field, bool vhf = false) {
  return ColumnText(line, QsoColumns(field, vhf));
}

// The line is a contact: its first four characters are exactly "QSO:".
constexpr bool IsQsoLine(std::string_view line) { return line.substr(0, kQsoTag.size()) == kQsoTag; }

namespace qso_layout_checks {

// The rows follow LineField's order, each field after the one before it, and
// the texts fit their columns; the readers that take a line in words rely on it.
constexpr bool RowsInLineOrder() {
  for (std::size_t i = 0; i < kQsoLayout.size(); ++i) {
    const LineFieldColumns& row = kQsoLayout[i];
    if (static_cast<std::size_t>(row.field) != i || row.hf.first != row.vhf.first) return false;
    if (i > 0 && (row.hf.first <= kQsoLayout[i - 1].hf.End() || row.vhf.first <= kQsoLayout[i - 1].vhf.End()))
      return false;
  }
  return true;
}
template <std::size_t N>
constexpr bool AllOfWidth(const std::array<std::string_view, N>& texts, LineField field) {
  for (std::string_view text : texts)
    if (text.size() != QsoColumns(field).width) return false;
  return true;
}

static_assert(RowsInLineOrder());
static_assert(QsoColumns(LineField::Tag).width == kQsoTag.size());
static_assert(AllOfWidth(kFrequencyTexts, LineField::Frequency));
static_assert(AllOfWidth(kModeTexts, LineField::Mode));

}  // namespace qso_layout_checks

}  // namespace kestavola

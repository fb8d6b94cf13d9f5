// The header of a contest log: the station and contest values the save
// writes before the contacts. The table below maps each value to its line,
// for the save, the load, the journal and the ADIF export alike.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace kestavola {

enum class HeaderField : std::size_t {
  CallSign,
  Locator,
  Category,
  Province,  // the sent region code (HF)
  ClaimedScore,
  Name,
  Email,
  Address1,
  Address2,
  Address3,
};
inline constexpr std::size_t kHeaderFieldCount = 10;

// How a header line is written and found again.
struct LineTag {
  std::string_view written;  // what the save writes before the value
  std::string_view mark;     // what the loader looks for in a line's tag part
  int readOrder;             // the loader tries the marks from the lowest
};

struct HeaderFieldRow {
  HeaderField field;
  LineTag tag;
};

// One row per header line, in the order the save writes them. The marks
// without a colon also match the variants other programs write
// ("GRID-LOCATOR:", "NAME x"); the three address lines share theirs and are
// told apart by their order in the file.
inline constexpr std::array<HeaderFieldRow, kHeaderFieldCount> kHeaderFields{{
    {HeaderField::CallSign, {"CALLSIGN: ", "CALLSIGN:", 0}},
    {HeaderField::Locator, {"LOCATOR : ", "LOCATOR", 3}},
    {HeaderField::Category, {"CATEGORY: ", "CATEGORY:", 1}},
    {HeaderField::Province, {"PROVINCE: ", "PROVINCE", 2}},
    {HeaderField::ClaimedScore, {"CLAIMED-SCORE: ", "CLAIMED-SCORE:", 4}},
    {HeaderField::Name, {"NAME    : ", "NAME", 5}},
    {HeaderField::Email, {"E-MAIL  : ", "E-MAIL", 7}},
    {HeaderField::Address1, {"ADDRESS : ", "ADDRESS :", 6}},
    {HeaderField::Address2, {"ADDRESS : ", "ADDRESS :", 6}},
    {HeaderField::Address3, {"ADDRESS : ", "ADDRESS :", 6}},
}};

// The remarks follow the fields, one line each, then the credit line.
inline constexpr LineTag kRemarkTag{"SOAPBOX: ", "SOAPBOX:", 8};

// The last remark line, naming the program; written on every save.
inline constexpr std::string_view kCreditRemark = "Plik utworzony programem \"Kestavola\"";

// The lines before the header fields and the last line of a file.
inline constexpr std::string_view kStartOfLog[] = {"START-OF-LOG: 2.0", "CONTEST : KESTAVOLA"};
inline constexpr std::string_view kEndOfLog = "END-OF-LOG:";

constexpr const HeaderFieldRow& RowOf(HeaderField field) { return kHeaderFields[static_cast<std::size_t>(field)]; }

// Values as they stand, Windows-1250 bytes; the remarks as typed, one a line.
struct CabrilloHeader {
  std::array<std::string, kHeaderFieldCount> values;
  std::vector<std::string> remarks;

  std::string& operator[](HeaderField field) { return values[static_cast<std::size_t>(field)]; }
  const std::string& operator[](HeaderField field) const { return values[static_cast<std::size_t>(field)]; }
  bool operator==(const CabrilloHeader&) const = default;
};

// Every line before the contacts, each followed by CR LF.
std::string CabrilloHeaderText(const CabrilloHeader& header);

}  // namespace kestavola

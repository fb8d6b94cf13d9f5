/*
 * Builds the text of a Cabrillo log's opening lines from a CabrilloHeader: the start lines, one
 * line per field in table order, each remark, then the credit remark, every line ending in CR LF.
 */
#include "log/log_header.h"

namespace kestavola {

namespace {

constexpr bool RowsInFieldOrder() {
  for (std::size_t i = 0; i < kHeaderFields.size(); ++i)
    if (static_cast<std::size_t>(kHeaderFields[i].field) != i) return false;
  return true;
}
// RowOf() reads kHeaderFields[field], so row i must hold field i; a table reordered without the
// enum fails to compile here.
static_assert(RowsInFieldOrder(), "RowOf() indexes the table by field");

}  // namespace

std::string CabrilloHeaderText(const CabrilloHeader& header) {
  // Counts exactly the bytes appended below, two per line for CR LF, so one reserve covers the
  // whole text.
  std::size_t size = 0;
  for (std::string_view line : kStartOfLog) size += line.size() + 2;
  for (const HeaderFieldRow& row : kHeaderFields) size += row.tag.written.size() + header[row.field].size() + 2;
  for (const std::string& remark : header.remarks) size += kRemarkTag.written.size() + remark.size() + 2;
  size += kRemarkTag.written.size() + kCreditRemark.size() + 2;

  std::string text;
  text.reserve(size);
  for (std::string_view line : kStartOfLog) text.append(line).append("\r\n");
  for (const HeaderFieldRow& row : kHeaderFields) text.append(row.tag.written).append(header[row.field]).append("\r\n");
  for (const std::string& remark : header.remarks) text.append(kRemarkTag.written).append(remark).append("\r\n");
  text.append(kRemarkTag.written).append(kCreditRemark).append("\r\n");
  return text;
}

}  // namespace kestavola

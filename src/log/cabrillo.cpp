#include "log/cabrillo.h"

#include <algorithm>

#include "log/dupe_index.h"
#include "log/qso_layout.h"
#include "log/text.h"

namespace kestavola {

// Written straight from the log's lines, without a copy of each line first.
std::string BuildCabrilloFile(const CabrilloHeader& header, const QsoLines& qsoLines) {
  std::string file = CabrilloHeaderText(header);
  // The log's lines as they stand in its text when they can, one copy for all.
  qsoLines.AppendJoined(file, kEndOfLog.size() + 2);
  file.append(kEndOfLog).append("\r\n");
  return file;
}

namespace {

// Gives every line that ends at CR LF, a lone CR or a lone LF, then the text
// after the last break, empty when the text ends in a break. Each kind of
// break is looked for once across the text, so a long file is read in one
// pass even when it uses only one kind.
template <typename Take>
void ForEachPiece(std::string_view text, Take&& take) {
  std::size_t start = 0;
  std::size_t cr = text.find('\r');
  std::size_t lf = text.find('\n');
  for (;;) {
    if (cr < start) cr = text.find('\r', start);
    if (lf < start) lf = text.find('\n', start);
    const std::size_t end = std::min(cr, lf);
    if (end == std::string_view::npos) break;
    take(text.substr(start, end - start));
    start = end + 1;
    if (text[end] == '\r' && start < text.size() && text[start] == '\n') ++start;
  }
  take(text.substr(start));
}

std::vector<std::string> SplitAtBreaks(std::string_view text) {
  std::vector<std::string> lines;
  ForEachPiece(text, [&lines](std::string_view line) { lines.emplace_back(line); });
  return lines;
}

constexpr char kCtrlZ = '\x1A';

// The bytes with every Ctrl+Z made a blank; copied only when there is one.
std::string_view WithoutCtrlZ(std::string_view bytes, std::string& copy) {
  std::size_t at = bytes.find(kCtrlZ);
  if (at == std::string_view::npos) return bytes;
  copy.assign(bytes);
  for (; at != std::string::npos; at = copy.find(kCtrlZ, at + 1)) copy[at] = ' ';
  return copy;
}

}  // namespace

std::vector<std::string> BuildCabrilloLines(const CabrilloHeader& header, const QsoLines& qsoLines) {
  std::vector<std::string> lines = SplitAtBreaks(BuildCabrilloFile(header, qsoLines));
  lines.pop_back();  // the empty text after the last line end
  return lines;
}

std::vector<std::string> SplitRemarks(const std::string& memoText) {
  std::vector<std::string> lines = SplitAtBreaks(memoText);
  if (lines.back().empty()) lines.pop_back();
  return lines;
}

std::string JoinRemarks(const std::vector<std::string>& remarks) {
  std::string text;
  for (std::size_t i = 0; i < remarks.size(); ++i) {
    if (i > 0) text += '\n';
    text += remarks[i];
  }
  // An empty last line needs a break after it, or it would not count.
  if (!remarks.empty() && remarks.back().empty()) text += '\n';
  return text;
}

std::vector<std::string> SplitFileLines(std::string_view bytes) {
  std::string copy;
  std::vector<std::string> lines = SplitAtBreaks(WithoutCtrlZ(bytes, copy));
  if (lines.back().empty()) lines.pop_back();
  return lines;
}

namespace {

// The marks of the header fields and of the remarks in the order the loader
// tries them; the address fields share one mark, tried once.
struct Mark {
  std::string_view text;
  const HeaderFieldRow* row;  // none for the remarks
};

constexpr std::size_t CountMarks() {
  std::size_t count = 1;  // the remarks'
  for (std::size_t i = 0; i < kHeaderFields.size(); ++i) {
    bool seen = false;
    for (std::size_t j = 0; j < i; ++j) seen = seen || kHeaderFields[j].tag.mark == kHeaderFields[i].tag.mark;
    if (!seen) ++count;
  }
  return count;
}

constexpr std::size_t kMarkCount = CountMarks();

constexpr std::array<Mark, kMarkCount> MarksInReadOrder() {
  std::array<Mark, kMarkCount> marks{};
  std::size_t count = 0;
  for (int order = 0; count < kMarkCount; ++order) {
    if (kRemarkTag.readOrder == order) marks[count++] = {kRemarkTag.mark, nullptr};
    for (const HeaderFieldRow& row : kHeaderFields)
      if (row.tag.readOrder == order) {
        marks[count++] = {row.tag.mark, &row};
        break;
      }
  }
  return marks;
}

constexpr std::array<Mark, kMarkCount> kMarks = MarksInReadOrder();

CabrilloLineReading ReadLine(std::string_view line) {
  const std::size_t colon = line.find(':');
  // Only the tag part is searched, so a remark or a contact that holds a tag
  // in its text is never taken for a header line.
  const std::string_view tagPart = line.substr(0, colon == std::string_view::npos ? colon : colon + 1);
  for (const Mark& mark : kMarks) {
    if (tagPart.find(mark.text) == std::string_view::npos) continue;
    CabrilloLineReading reading;
    if (mark.row)
      reading.field = mark.row->field;
    else
      reading.remark = true;
    reading.value = Trim(std::string(colon == std::string_view::npos ? line : line.substr(colon + 1)));
    return reading;
  }
  return {.contact = IsQsoLine(line)};
}

}  // namespace

CabrilloLineReading ReadCabrilloLine(const std::string& line) { return ReadLine(line); }

LoadedCabrillo ReadCabrilloLog(std::string&& bytes) {
  // The bytes are this reading's own: a Ctrl+Z is blanked where it stands.
  for (std::size_t at = bytes.find(kCtrlZ); at != std::string::npos; at = bytes.find(kCtrlZ, at + 1)) bytes[at] = ' ';
  LoadedCabrillo log;
  QsoLines& contacts = log.contacts;
  contacts.Adopt(std::move(bytes));
  const std::string_view text = contacts.Text();
  // Room for the contacts of a log of QSO lines (78 or 82 characters and the
  // line end), so the list is not moved as it grows.
  contacts.Reserve(text.size() / 80, 0);
  log.contactKeys.reserve(text.size() / 80);
  std::size_t addresses = 0;
  ForEachPiece(text, [&](std::string_view line) {
    // A line beginning "QSO:" has its first colon there and so no tag.
    if (IsQsoLine(line)) {
      contacts.AddFromText(static_cast<std::size_t>(line.data() - text.data()), line.size());
      log.contactKeys.push_back(DupeKeyOfLine(line));
      return;
    }
    CabrilloLineReading reading = ReadLine(line);
    if (reading.field || reading.remark) log.tagged = true;
    if (reading.remark) {
      // The save writes its own credit line anew; taking the old one in
      // would add a copy at every save and load.
      if (reading.value != kCreditRemark) log.remarks.push_back(std::move(reading.value));
    } else if (reading.field == HeaderField::Address1) {
      constexpr HeaderField kAddresses[] = {HeaderField::Address1, HeaderField::Address2, HeaderField::Address3};
      log[kAddresses[addresses < 2 ? addresses++ : 2]] = std::move(reading.value);
    } else if (reading.field) {
      log[*reading.field] = std::move(reading.value);
    }
  });
  contacts.Settle();
  // Without a category the band and mode lists would stay empty and every
  // contact would be written without frequency and mode.
  if (!log[HeaderField::Category] && log.IsLog()) {
    const bool vhf = !contacts.empty() && ColumnText(contacts.back(), LineField::Frequency) == kVhfFrequencyText;
    log[HeaderField::Category] = vhf ? "Grupa IV" : "Grupa I";
  }
  return log;
}

LoadedCabrillo ReadCabrilloLog(std::string_view bytes) { return ReadCabrilloLog(std::string(bytes)); }

namespace {

std::optional<int> ReadNumber(const std::string& text) {
  try {
    return StrToInt(text);
  } catch (const ConversionError&) {
    return std::nullopt;
  }
}

}  // namespace

ContactContinuation ContinueFrom(const std::string& lastContact, bool vhf) {
  ContactContinuation c;
  const std::string_view band = ColumnText(lastContact, QsoColumns(LineField::Frequency).Part(2, 2));
  c.bandIndex = band == " 3" ? 0 : band == " 7" ? 1 : -1;
  c.modeIndex = ColumnText(lastContact, LineField::Mode) == kModeTexts[0] ? 0 : 1;
  c.date = ColumnText(lastContact, LineField::Date);
  const std::string minute(ColumnText(lastContact, kMinuteColumns));
  c.minute = ReadNumber(minute);
  if (c.minute) c.time = std::string(ColumnText(lastContact, kHourColumns)) + ":" + minute;
  // All five columns of the sent exchange, so a serial past 9999 goes on too.
  // They hold no number when counting was off and the serial was left empty
  // or not a number, or when a sent report of fewer than two characters moved
  // the exchange to the left.
  if (vhf)
    if (const std::optional<int> serial =
            ReadNumber(Trim(std::string(ColumnText(lastContact, LineField::SentExchange)))))
      c.nextSerial = *serial + 1;
  return c;
}

}  // namespace kestavola

#include "log/cabrillo.h"

#include <algorithm>

#include "log/text.h"

namespace kestavola {

namespace {

std::vector<std::string> HeaderLines(const CabrilloHeader& header) {
  std::vector<std::string> lines = {
      "START-OF-LOG: 2.0",
      "CONTEST : KESTAVOLA",
      "CALLSIGN: " + header.callSign,
      "LOCATOR : " + header.locator,
      "CATEGORY: " + header.category,
      "PROVINCE: " + header.province,
      "CLAIMED-SCORE: " + header.claimedScore,
      "NAME    : " + header.name,
      "E-MAIL  : " + header.email,
      "ADDRESS : " + header.address[0],
      "ADDRESS : " + header.address[1],
      "ADDRESS : " + header.address[2],
  };
  for (const std::string& remark : header.remarks) lines.push_back("SOAPBOX: " + remark);
  lines.push_back("SOAPBOX: " + std::string(kCreditRemark));
  return lines;
}

constexpr std::string_view kEndOfLog = "END-OF-LOG:";

}  // namespace

std::vector<std::string> BuildCabrilloLines(const CabrilloHeader& header,
                                            const std::vector<std::string>& qsoLines) {
  std::vector<std::string> lines = HeaderLines(header);
  lines.reserve(lines.size() + qsoLines.size() + 1);
  lines.insert(lines.end(), qsoLines.begin(), qsoLines.end());
  lines.emplace_back(kEndOfLog);
  return lines;
}

// Written straight from the log's lines, without a copy of each line first.
std::string BuildCabrilloFile(const CabrilloHeader& header, const std::vector<std::string>& qsoLines) {
  const std::vector<std::string> head = HeaderLines(header);
  std::size_t size = kEndOfLog.size() + 2;
  for (const std::string& line : head) size += line.size() + 2;
  for (const std::string& line : qsoLines) size += line.size() + 2;
  std::string file;
  file.reserve(size);
  for (const std::vector<std::string>* lines : {&head, &qsoLines})
    for (const std::string& line : *lines) file.append(line).append("\r\n");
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

struct TagRule {
  std::string_view text;
  CabrilloTag tag;
};

// In the order the lines are tested. The tags without a colon also match the
// variants other programs write ("GRID-LOCATOR:", "NAME x").
constexpr TagRule kTagRules[] = {
    {"CALLSIGN:", CabrilloTag::CallSign},
    {"CATEGORY:", CabrilloTag::Category},
    {"PROVINCE", CabrilloTag::Province},
    {"LOCATOR", CabrilloTag::Locator},
    {"CLAIMED-SCORE:", CabrilloTag::ClaimedScore},
    {"NAME", CabrilloTag::Name},
    {"ADDRESS :", CabrilloTag::Address},
    {"E-MAIL", CabrilloTag::Email},
    {"SOAPBOX:", CabrilloTag::Soapbox},
};

}  // namespace

namespace {

CabrilloLineReading ReadLine(std::string_view line) {
  const std::size_t colon = line.find(':');
  // Only the tag part is searched, so a remark or a contact that holds a tag
  // in its text is never taken for a header line.
  const std::string_view tagPart = line.substr(0, colon == std::string_view::npos ? colon : colon + 1);
  for (const TagRule& rule : kTagRules) {
    if (tagPart.find(rule.text) == std::string_view::npos) continue;
    return {rule.tag, Trim(std::string(colon == std::string_view::npos ? line : line.substr(colon + 1))), false};
  }
  return {CabrilloTag::None, {}, line.substr(0, 4) == "QSO:"};
}

}  // namespace

CabrilloLineReading ReadCabrilloLine(const std::string& line) { return ReadLine(line); }

LoadedCabrillo ReadCabrilloLog(std::string_view bytes) {
  std::string copy;
  bytes = WithoutCtrlZ(bytes, copy);
  LoadedCabrillo log;
  // Room for the contacts of a log of QSO lines (78 or 82 characters and the
  // line end), so the list is not moved as it grows.
  log.contacts.reserve(bytes.size() / 80);
  std::size_t addresses = 0;
  ForEachPiece(bytes, [&](std::string_view line) {
    // A line beginning "QSO:" has its first colon there and so no tag.
    if (line.substr(0, 4) == "QSO:") {
      log.contacts.emplace_back(line);
      return;
    }
    CabrilloLineReading reading = ReadLine(line);
    if (reading.tag != CabrilloTag::None) log.tagged = true;
    std::string& value = reading.value;
    switch (reading.tag) {
      case CabrilloTag::CallSign: log.callSign = std::move(value); break;
      case CabrilloTag::Category: log.category = std::move(value); break;
      case CabrilloTag::Province: log.province = std::move(value); break;
      case CabrilloTag::Locator: log.locator = std::move(value); break;
      case CabrilloTag::ClaimedScore: log.claimedScore = std::move(value); break;
      case CabrilloTag::Name: log.name = std::move(value); break;
      case CabrilloTag::Email: log.email = std::move(value); break;
      case CabrilloTag::Address:
        log.address[addresses < 2 ? addresses++ : 2] = std::move(value);
        break;
      case CabrilloTag::Soapbox:
        // The save writes its own credit line anew; taking the old one in
        // would add a copy at every save and load.
        if (value != kCreditRemark) log.remarks.push_back(std::move(value));
        break;
      case CabrilloTag::None:
        break;
    }
  });
  // Without a category the band and mode lists would stay empty and every
  // contact would be written without frequency and mode.
  if (!log.category && log.IsLog()) {
    const bool vhf = !log.contacts.empty() && Copy(log.contacts.back(), 5, 6) == "144000";
    log.category = vhf ? "Grupa IV" : "Grupa I";
  }
  return log;
}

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
  const std::string band = Copy(lastContact, 6, 2);
  c.bandIndex = band == " 3" ? 0 : band == " 7" ? 1 : -1;
  c.modeIndex = Copy(lastContact, 12, 2) == "PH" ? 0 : 1;
  c.date = Copy(lastContact, 15, 10);
  c.minute = ReadNumber(Copy(lastContact, 28, 2));
  if (c.minute) c.time = Copy(lastContact, 26, 2) + ":" + Copy(lastContact, 28, 2);
  // All five columns of the sent exchange, so a serial past 9999 goes on too.
  // They hold no number when counting was off and the serial was left empty
  // or not a number, or when a sent report of fewer than two characters moved
  // the exchange to the left.
  if (vhf)
    if (const std::optional<int> serial = ReadNumber(Trim(Copy(lastContact, 49, 5))))
      c.nextSerial = *serial + 1;
  return c;
}

}  // namespace kestavola

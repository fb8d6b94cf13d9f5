#include "log/cabrillo.h"

#include "log/text.h"

namespace kestavola {

std::vector<std::string> BuildCabrilloLines(const CabrilloHeader& header,
                                            const std::vector<std::string>& qsoLines) {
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
  lines.reserve(lines.size() + header.remarks.size() + qsoLines.size() + 2);
  for (const std::string& remark : header.remarks) lines.push_back("SOAPBOX: " + remark);
  lines.push_back("SOAPBOX: " + std::string(kCreditRemark));
  lines.insert(lines.end(), qsoLines.begin(), qsoLines.end());
  lines.emplace_back("END-OF-LOG:");
  return lines;
}

std::string BuildCabrilloFile(const CabrilloHeader& header, const std::vector<std::string>& qsoLines) {
  const std::vector<std::string> lines = BuildCabrilloLines(header, qsoLines);
  std::size_t size = 0;
  for (const std::string& line : lines) size += line.size() + 2;
  std::string file;
  file.reserve(size);
  for (const std::string& line : lines) {
    file += line;
    file += "\r\n";
  }
  return file;
}

namespace {

// Splits at CR LF, lone CR and lone LF. The text after the last break is a
// line of its own, empty when the text ends in a break.
std::vector<std::string> SplitAtBreaks(std::string_view text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\r' && text[i] != '\n') continue;
    lines.emplace_back(text.substr(start, i - start));
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    start = i + 1;
  }
  lines.emplace_back(text.substr(start));
  return lines;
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
  if (const auto end = bytes.find('\x1A'); end != std::string_view::npos) bytes = bytes.substr(0, end);
  std::vector<std::string> lines = SplitAtBreaks(bytes);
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

CabrilloLineReading ReadCabrilloLine(const std::string& line) {
  const std::size_t colon = line.find(':');
  // Only the tag part is searched, so a remark or a contact that holds a tag
  // in its text is never taken for a header line.
  const std::string_view tagPart =
      colon == std::string::npos ? std::string_view(line) : std::string_view(line).substr(0, colon + 1);
  for (const TagRule& rule : kTagRules) {
    if (tagPart.find(rule.text) == std::string_view::npos) continue;
    return {rule.tag, Trim(colon == std::string::npos ? line : line.substr(colon + 1)), false};
  }
  return {CabrilloTag::None, {}, IsQsoLine(line)};
}

LoadedCabrillo ReadCabrilloLog(std::string_view bytes) {
  LoadedCabrillo log;
  std::size_t addresses = 0;
  for (std::string& line : SplitFileLines(bytes)) {
    CabrilloLineReading reading = ReadCabrilloLine(line);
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
        if (reading.contact) log.contacts.push_back(std::move(line));
        break;
    }
  }
  return log;
}

ContactContinuation ContinueFrom(const std::string& lastContact, bool vhf) {
  ContactContinuation c;
  const std::string band = Copy(lastContact, 6, 2);
  c.bandIndex = band == " 3" ? 0 : band == " 7" ? 1 : -1;
  c.modeIndex = Copy(lastContact, 12, 2) == "PH" ? 0 : 1;
  c.date = Copy(lastContact, 15, 10);
  c.time = Copy(lastContact, 26, 2) + ":" + Copy(lastContact, 28, 2);
  c.minute = StrToInt(Copy(lastContact, 28, 2));
  // All five columns of the sent exchange, so a serial past 9999 goes on too.
  if (vhf) c.nextSerial = StrToInt(Trim(Copy(lastContact, 49, 5))) + 1;
  return c;
}

}  // namespace kestavola

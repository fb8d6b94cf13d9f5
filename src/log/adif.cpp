#include "log/adif.h"

#include <algorithm>
#include <cassert>
#include <cstring>
#include <string_view>

#include "log/ascii_fold.h"
#include "log/call_sign.h"
#include "log/qso_layout.h"
#include "log/qso_line.h"

namespace kestavola {

namespace {

constexpr ColumnSpan kFrequency = QsoColumns(LineField::Frequency);

std::string_view Band(std::string_view line) {
  if (ColumnText(line, kFrequency.Part(2, 2)) == " 3") return "80M";
  if (ColumnText(line, kFrequency.Part(2, 2)) == " 7") return "40M";
  if (ColumnText(line, kFrequency.Part(1, 2)) == "14") return "2M";
  return {};
}

std::string_view Mode(std::string_view line) {
  const std::string_view code = ColumnText(line, LineField::Mode);
  if (code == "PH") return "SSB";
  if (code == "CW" || code == "FM") return code;
  return {};
}

// A few characters gathered from columns, at most as many as the widest
// field read holds (the 14 columns of the call sign).
class Short {
 public:
  Short& Add(std::string_view text) {
    std::size_t size = size_;
    for (char c : text) text_[size++] = c;
    size_ = size;
    return *this;
  }
  // At most `most` characters of the text, its blanks left out.
  Short& AddWithoutBlanks(std::string_view text, std::size_t most = sizeof text_) {
    std::size_t size = size_;
    for (char c : text) {
      if (size == most) break;
      if (c != ' ') text_[size++] = c;
    }
    size_ = size;
    return *this;
  }
  Short& AddWithoutFirstBlank(std::string_view text) {
    std::size_t size = size_;
    bool blankLeft = true;
    for (char c : text) {
      if (c == ' ' && blankLeft) {
        blankLeft = false;
        continue;
      }
      text_[size++] = c;
    }
    size_ = size;
    return *this;
  }
  operator std::string_view() const { return {text_, size_}; }

 private:
  char text_[16];
  std::size_t size_ = 0;
  static_assert(sizeof text_ >= QsoColumns(LineField::Call).width);
};

// Serial numbers go in the Integer fields SRX and STX; anything else typed
// there (region codes, a serial with letters, nothing) in their String kin.
bool IsWholeNumber(std::string_view text) { return !text.empty() && std::all_of(text.begin(), text.end(), IsAsciiDigit); }

bool AllDigits(std::string_view text) { return std::all_of(text.begin(), text.end(), IsAsciiDigit); }

// The VHF received exchange holds the serial and the locator as the operator
// typed them, without blanks: most often the serial's digits, however many,
// then the locator; sometimes the locator first. Split by their form, never
// by columns, so a serial of other than three digits leaves the locator
// whole; what is no locator stays with the serial (SRX_STRING).
struct VhfExchange {
  std::string_view serial, locator;
};

VhfExchange SplitVhfExchange(std::string_view x) {
  for (const std::size_t n : {6u, 4u})
    if (x.size() >= n && IsLocator(x.substr(x.size() - n)) && AllDigits(x.substr(0, x.size() - n)))
      return {x.substr(0, x.size() - n), x.substr(x.size() - n)};
  for (const std::size_t n : {6u, 4u})
    if (x.size() >= n && IsLocator(x.substr(0, n)) && AllDigits(x.substr(n))) return {x.substr(n), x.substr(0, n)};
  // A serial typed with a letter in it, in front of the locator.
  for (const std::size_t n : {6u, 4u})
    if (x.size() >= n && IsLocator(x.substr(x.size() - n))) return {x.substr(0, x.size() - n), x.substr(x.size() - n)};
  return {x, {}};
}

// The most characters of a VHF received exchange taken: the builder writes
// nine; a longer one comes only from a file written elsewhere.
constexpr std::size_t kMostExchange = 14;

// Field openings and data are put side by side through a pointer the
// compiler can keep in a register; the length of the data is counted, never
// assumed, so a short line gives short data. Data leaves as ASCII, one
// character for one, so the count stays right.
char* Put(char* to, std::string_view text) {
  for (char c : text) *to++ = AsciiOf(c);
  return to;
}

template <std::size_t N>
char* Open(char* to, const char (&name)[N], std::size_t length) {
  *to++ = '<';
  std::memcpy(to, name, N - 1);
  to += N - 1;
  *to++ = ':';
  if (length < 10) {
    *to++ = static_cast<char>('0' + length);
  } else {
    char digits[20];
    std::size_t count = 0;
    for (; length > 0; length /= 10) digits[count++] = static_cast<char>('0' + length % 10);
    while (count > 0) *to++ = digits[--count];
  }
  *to++ = '>';
  return to;
}

template <std::size_t N>
char* Field(char* to, const char (&name)[N], std::string_view data) {
  to = Put(Open(to, name, data.size()), data);
  *to++ = ' ';
  return to;
}

// SRX or SRX_STRING (STX alike), by what the data holds.
template <std::size_t N, std::size_t M>
char* SerialField(char* to, const char (&integerName)[N], const char (&stringName)[M], std::string_view data) {
  return IsWholeNumber(data) ? Field(to, integerName, data) : Field(to, stringName, data);
}

// Writes the records of one export straight into the file's text, through a
// pointer into room made for the longest record. What is the same in every
// record is put together once.
class RecordWriter {
 public:
  explicit RecordWriter(const AdifExportSettings& settings) : settings_(settings) {
    if (!settings.vhf) {
      if (IsWholeNumber(settings.sentRegion))
        AddToTail("STX", settings.sentRegion);
      else
        AddToTail("STX_STRING", settings.sentRegion);
    } else if (!settings.sentLocator.empty()) {
      AddToTail("MY_GRIDSQUARE", settings.sentLocator);
    }
    if (!settings.comment.empty()) AddToTail("COMMENT", settings.comment);
    if (!settings.operatorCall.empty()) AddToTail("OPERATOR", settings.operatorCall);
    if (!settings.ownCall.empty()) AddToTail("STATION_CALLSIGN", settings.ownCall);
    tail_ += "<EOR>";
  }

  // What the records of so many lines take at the most, with their line ends
  // and the room the last one is written in: one reservation spares the
  // copies of growing a file of many megabytes, and a tight one keeps a large
  // file from taking more fresh memory than it needs.
  std::size_t MostFor(std::size_t lines) const {
    return lines * (kMostFromLine + tail_.size() + 2) + kRoom + tail_.size();
  }

  // The fields in the order every record holds them.
  bool Append(std::string& out, std::string_view line) const {
    if (!IsQsoLine(line)) return false;
    const bool vhf = settings_.vhf;
    const std::size_t start = out.size();
    out.resize(start + kRoom + tail_.size());
    char* to = out.data() + start;
    to = Field(to, "QSO_DATE",
               Short()
                   .Add(ColumnText(line, kYearColumns))
                   .Add(ColumnText(line, kMonthColumns))
                   .Add(ColumnText(line, kDayColumns)));
    to = Field(to, "TIME_ON", Short().Add(ColumnText(line, LineField::Time)).Add("00"));
    if (const std::string_view band = Band(line); !band.empty()) to = Field(to, "BAND", band);
    // The kHz columns as MHz: "  3500" gives 3.500, "144000" gives 144.000.
    if (settings_.frequency)
      to = Field(to, "FREQ",
                 Short()
                     .Add(ColumnText(line, kFrequency.Part(1, 1)) == " " ? ColumnText(line, kFrequency.Part(3, 1))
                                                                          : ColumnText(line, kFrequency.Part(1, 3)))
                     .Add(".")
                     .Add(ColumnText(line, kFrequency.Part(4, 3))));
    if (const std::string_view mode = Mode(line); !mode.empty()) to = Field(to, "MODE", mode);
    to = Field(to, "CALL", Short().AddWithoutBlanks(ColumnText(line, LineField::Call)));
    to = Field(to, "RST_RCVD", Short().AddWithoutFirstBlank(ColumnText(line, LineField::ReceivedReport)));
    if (vhf) {
      // From the exchange's first column to the line's end: a line written
      // elsewhere may hold a longer exchange than the nine columns the Add
      // gives it.
      const Short exchange = Short().AddWithoutBlanks(
          ColumnText(line, QsoColumns(LineField::ReceivedExchange, true).ToLineEnd()), kMostExchange);
      const VhfExchange split = SplitVhfExchange(exchange);
      to = SerialField(to, "SRX", "SRX_STRING", split.serial);
      if (!split.locator.empty()) to = Field(to, "GRIDSQUARE", split.locator);
    } else {
      to = SerialField(to, "SRX", "SRX_STRING",
                       Short().AddWithoutBlanks(ColumnText(line, LineField::ReceivedExchange, false)));
    }
    to = Field(to, "RST_SENT", Short().AddWithoutFirstBlank(ColumnText(line, LineField::SentReport)));
    if (vhf)
      to = SerialField(to, "STX", "STX_STRING", Short().AddWithoutBlanks(ColumnText(line, LineField::SentExchange)));
    assert(static_cast<std::size_t>(to - (out.data() + start)) <= kMostFromLine);
    to = Copy(to, tail_);
    out.resize(static_cast<std::size_t>(to - out.data()));
    return true;
  }

 private:
  template <std::size_t N>
  void AddToTail(const char (&name)[N], const std::string& data) {
    char field[64];
    tail_.append(field, static_cast<std::size_t>(Open(field, name, data.size()) - field));
    const std::size_t at = tail_.size();
    tail_.append(data.size() + 1, ' ');
    Put(tail_.data() + at, data);
  }

  static char* Copy(char* to, const std::string& text) {
    std::memcpy(to, text.data(), text.size());
    return to + text.size();
  }

  // The fields read from a line take their names, their lengths and at most
  // 14 characters of data each: 200 characters at the most ("<CALL:14>" and
  // the call sign, "<SRX_STRING:5>" and five characters, a VHF exchange of 14
  // characters split as "<SRX_STRING:10>" and "<GRIDSQUARE:4>", and so on). A
  // record is written into room for more than that and the tail.
  static constexpr std::size_t kMostFromLine = 200;
  static constexpr std::size_t kRoom = 256;

  const AdifExportSettings& settings_;
  std::string tail_;  // STX on HF or MY_GRIDSQUARE on VHF, comment, operator, own call, record's end
};

}  // namespace

std::optional<std::string> BuildAdifRecord(const std::string& line, const AdifExportSettings& settings) {
  std::string record;
  if (!RecordWriter(settings).Append(record, line)) return std::nullopt;
  return record;
}

const std::vector<std::string>& AdifHeaderLines() {
  static const std::vector<std::string> lines = {"ADIF 2.0", "Generated by \"Kestavola\"", "<ADIF_VER:5>3.1.4",
                                                 "<PROGRAMID:9>Kestavola", "<EOH>"};
  return lines;
}

AdifExportSettings AdifSettingsFor(const CabrilloHeader& header, bool frequency, std::string comment,
                                   std::string operatorCall) {
  return {.vhf = IsVhfCategory(header[HeaderField::Category]),
          .sentRegion = header[HeaderField::Province],
          .sentLocator = header[HeaderField::Locator],
          .frequency = frequency,
          .comment = std::move(comment),
          .operatorCall = std::move(operatorCall),
          .ownCall = header[HeaderField::CallSign]};
}

AdifFileWriter::AdifFileWriter(const QsoLines& logLines, const AdifExportSettings& settings, std::size_t pieceBytes)
    : lines_(logLines), settings_(settings), pieceBytes_(pieceBytes) {}

std::string_view AdifFileWriter::Next() {
  const RecordWriter writer(settings_);
  piece_.clear();
  piece_.reserve(pieceBytes_ + writer.MostFor(1));
  if (!headerDone_) {
    for (const std::string& line : AdifHeaderLines()) piece_.append(line).append("\r\n");
    headerDone_ = true;
  }
  for (; next_ < lines_.size() && piece_.size() < pieceBytes_; ++next_)
    if (writer.Append(piece_, lines_[next_])) piece_ += "\r\n";
  return piece_;
}

std::string BuildAdifFile(const QsoLines& logLines, const AdifExportSettings& settings) {
  const RecordWriter writer(settings);
  std::string file;
  file.reserve(128 + writer.MostFor(logLines.size()));
  for (const std::string& line : AdifHeaderLines()) file.append(line).append("\r\n");
  for (std::string_view line : logLines)
    if (writer.Append(file, line)) file += "\r\n";
  return file;
}

}  // namespace kestavola

// A strict reading of an ADIF file, stricter than the logbook programs that
// import ours: every byte printable ASCII or a line end; the header's fields,
// "<EOH>", then one record a line up to "<EOR>" and CR LF; every declared
// length ending at a blank or a line end; every field known and holding data
// of its ADIF type. What it finds wrong comes back as readable faults.
#pragma once

#include <algorithm>
#include <cctype>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace kestavola::testing {

// What ReadAdifStrictly gathers: the header fields and one map per record, each keyed by the
// upper-cased field name, plus the faults in the order found; a file passes only when faults stays
// empty.
struct AdifReading {
  std::map<std::string, std::string> header;
  std::vector<std::map<std::string, std::string>> records;
  std::vector<std::string> faults;
};

namespace adif_check {

// Casts each byte to unsigned char first, so bytes above 127 reach the test as 128-255 rather than
// negative values; an empty text passes.
inline bool AllOf(std::string_view s, int (*test)(int)) {
  return std::all_of(s.begin(), s.end(), [test](char c) { return test(static_cast<unsigned char>(c)) != 0; });
}
inline int IsPrintableAscii(int c) { return c >= 32 && c <= 126; }
inline int IsDigit(int c) { return c >= '0' && c <= '9'; }
// Unlike AllOf, an empty text fails here, so an empty length, date or number part is refused.
inline bool Digits(std::string_view s) { return !s.empty() && AllOf(s, IsDigit); }
// Callers check Digits first, so std::stoi meets only digits; Number("20240601", 4, 2) gives 6.
inline int Number(std::string_view s, std::size_t pos, std::size_t n) { return std::stoi(std::string(s.substr(pos, n))); }

inline bool IsString(std::string_view s) { return AllOf(s, IsPrintableAscii); }
// A serial number: no sign, no blanks, no letters.
inline bool IsInteger(std::string_view s) { return Digits(s); }
// A dot may end the number but not start it: "3.500" and "3." pass, ".5" fails on its empty whole
// part, and a sign or a second dot fails the digit test.
inline bool IsNumber(std::string_view s) {
  const std::size_t dot = s.find('.');
  if (dot == std::string_view::npos) return Digits(s);
  return Digits(s.substr(0, dot)) && (dot + 1 == s.size() || Digits(s.substr(dot + 1)));
}
// YYYYMMDD from 1930 on; the table allows 29 February, then the leap rule keeps it only in leap
// years: 20240229 passes, 21000229 fails, as 2100 divides by 100 but not 400.
inline bool IsDate(std::string_view s) {
  if (s.size() != 8 || !Digits(s)) return false;
  const int year = Number(s, 0, 4), month = Number(s, 4, 2), day = Number(s, 6, 2);
  static constexpr int kDays[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (year < 1930 || month < 1 || month > 12 || day < 1 || day > kDays[month - 1]) return false;
  return month != 2 || day < 29 || (year % 4 == 0 && (year % 100 != 0 || year % 400 == 0));
}
// HHMM or HHMMSS: "0405" and "171200" pass, "2400" fails on its hour.
inline bool IsTime(std::string_view s) {
  if ((s.size() != 4 && s.size() != 6) || !Digits(s)) return false;
  return Number(s, 0, 2) < 24 && Number(s, 2, 2) < 60 && (s.size() == 4 || Number(s, 4, 2) < 60);
}
inline std::string Upper(std::string_view s) {
  std::string up(s);
  for (char& c : up) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return up;
}
inline bool IsBand(std::string_view s) {
  static const std::set<std::string> kBands = {
      "2190M", "630M", "560M", "160M", "80M", "60M",  "40M", "30M",    "20M", "17M", "15M",
      "12M",   "10M",  "8M",   "6M",   "5M",  "4M",   "2M",  "1.25M",  "70CM", "33CM", "23CM",
      "13CM",  "9CM",  "6CM",  "3CM",  "1.25CM", "6MM", "4MM", "2.5MM", "2MM", "1MM", "SUBMM"};
  return kBands.count(Upper(s)) > 0;
}
inline bool IsMode(std::string_view s) {
  static const std::set<std::string> kModes = {
      "AM",   "ARDOP", "ATV",   "CHIP", "CLO",  "CONTESTI", "CW",   "DIGITALVOICE", "DOMINO", "DYNAMIC",
      "FAX",  "FM",    "FSK441", "FT8", "HELL", "ISCAT",    "JT4",  "JT6M",  "JT9",  "JT44",  "JT65",
      "MFSK", "MSK144", "MT63", "OLIVIA", "OPERA", "PAC",   "PAX",  "PKT",   "PSK",  "PSK2K", "Q15",
      "QRA64", "ROS",  "RTTY",  "RTTYM", "SSB", "SSTV",     "T10",  "THOR",  "THRB", "TOR",   "V4",
      "VOI",  "WINMOR", "WSPR"};
  return kModes.count(Upper(s)) > 0;
}
// Two, four, six or eight characters: field, square, subsquare, extended.
inline bool IsGridSquare(std::string_view s) {
  // Allowed range for each pair of characters, upper-cased, in order: A-R, 0-9, A-X, 0-9; "KO02MD"
  // passes, "KS" fails as S lies past R.
  static const char* const kPairs[] = {"AR", "09", "AX", "09"};
  if (s.empty() || s.size() % 2 != 0 || s.size() > 8) return false;
  for (std::size_t i = 0; i < s.size(); ++i) {
    const char c = Upper(s.substr(i, 1))[0];
    if (c < kPairs[i / 2][0] || c > kPairs[i / 2][1]) return false;
  }
  return true;
}

struct FieldType {
  const char* name;
  bool (*test)(std::string_view);
};

// The ADIF types of the fields the export may write; anything else is a fault.
inline const std::map<std::string, FieldType>& Types() {
  static const std::map<std::string, FieldType> types = {
      {"ADIF_VER", {"String", IsString}},
      {"PROGRAMID", {"String", IsString}},
      {"QSO_DATE", {"Date", IsDate}},
      {"TIME_ON", {"Time", IsTime}},
      {"BAND", {"Band enumeration", IsBand}},
      {"FREQ", {"Number", IsNumber}},
      {"MODE", {"Mode enumeration", IsMode}},
      {"CALL", {"String", IsString}},
      {"RST_RCVD", {"String", IsString}},
      {"SRX", {"Integer", IsInteger}},
      {"SRX_STRING", {"String", IsString}},
      {"GRIDSQUARE", {"GridSquare", IsGridSquare}},
      {"RST_SENT", {"String", IsString}},
      {"STX", {"Integer", IsInteger}},
      {"STX_STRING", {"String", IsString}},
      {"MY_GRIDSQUARE", {"GridSquare", IsGridSquare}},
      {"COMMENT", {"String", IsString}},
      {"OPERATOR", {"String", IsString}},
      {"STATION_CALLSIGN", {"String", IsString}},
  };
  return types;
}

}  // namespace adif_check

// Walks the file with one cursor: each tag's declared length decides how much data is taken, then
// the cursor skips the separating blanks and line ends. Structural faults end the walk at once and
// return what was read so far; type, placement and duplicate faults are recorded and the walk goes
// on.
inline AdifReading ReadAdifStrictly(const std::string& file) {
  using namespace adif_check;
  AdifReading reading;
  auto fault = [&reading](const std::string& text) { reading.faults.push_back(text); };
  for (std::size_t i = 0; i < file.size(); ++i)
    if (!IsPrintableAscii(static_cast<unsigned char>(file[i])) && file[i] != '\r' && file[i] != '\n')
      fault("byte " + std::to_string(i) + " is not printable ASCII: " + std::to_string(static_cast<unsigned char>(file[i])));

  // The header's free text runs up to its first field.
  std::size_t at = file.find('<');
  // A file starting with '<', or holding no tag at all, has no free-text preamble.
  if (at == 0 || at == std::string::npos) {
    fault("no header text before the first field");
    return reading;
  }
  // Fields go into the header until the first end tag, then into the record being built.
  std::map<std::string, std::string>* fields = &reading.header;
  bool inHeader = true;
  std::map<std::string, std::string> record;
  while (at < file.size()) {
    const std::size_t close = file.find('>', at);
    // Stray text between fields, or a '<' never closed, ends the walk.
    if (file[at] != '<' || close == std::string::npos) {
      fault("no field at byte " + std::to_string(at) + ": " + file.substr(at, 40));
      return reading;
    }
    const std::string tag = Upper(std::string_view(file).substr(at + 1, close - at - 1));
    at = close + 1;
    if (tag == "EOH" || tag == "EOR") {
      // An <EOR> still in the header or an <EOH> after it is a fault, but the walk continues past
      // it.
      if ((tag == "EOH") != inHeader) fault("<" + tag + "> out of place");
      if (file.compare(at, 2, "\r\n") != 0) fault("<" + tag + "> is not followed by CR LF");
      // When only line ends remain, find_first_not_of gives npos and min turns it into the file
      // size, which ends the loop.
      at = std::min(file.size(), file.find_first_not_of("\r\n", at));
      // Only a record's end stores the collected fields; the header's own end stores nothing.
      if (!inHeader) reading.records.push_back(record);
      record.clear();
      inHeader = false;
      fields = &record;
      continue;
    }
    // "CALL:7" gives name CALL and length 7; a tag with no colon, a non-digit length or a second
    // colon, as in "CALL:7:S", is refused.
    const std::size_t colon = tag.find(':');
    const std::string name = tag.substr(0, colon);
    const std::string lengthText = colon == std::string::npos ? "" : tag.substr(colon + 1);
    if (!Digits(lengthText) || tag.find(':', colon + 1) != std::string::npos) {
      fault(name + ": no plain length in <" + tag + ">");
      return reading;
    }
    const std::size_t length = std::stoul(lengthText);
    const std::string data = file.substr(at, length);
    at += length;
    // Our files put a blank, or a line end in the header, after every field.
    const std::size_t next = file.find_first_not_of(" \r\n", at);
    // Data must be followed by a blank or line end and then by '<' or the file's end: in
    // "<CALL:7>Q2BBB/P <", length 6 leaves the cursor on 'P' and length 8 on '<', both giving next
    // == at.
    if (next == at || (next != std::string::npos && file[next] != '<')) {
      fault(name + ": its data does not end where its length " + lengthText + " says");
      return reading;
    }
    at = std::min(file.size(), next);
    // An unknown name is a fault, yet its data is still stored below.
    const auto type = Types().find(name);
    if (type == Types().end()) {
      fault(name + ": no field the export writes");
    } else if (!type->second.test(data)) {
      fault(name + ": '" + data + "' is no " + type->second.name);
    }
    // emplace keeps the first value and returns false for a repeated name, in the header as in a
    // record.
    if (!fields->emplace(name, data).second) fault(name + ": twice in one record");
  }
  // After the walk, a missing <EOH>, fields left after the last <EOR>, and each stored record
  // lacking date, time or call add a fault.
  if (inHeader) fault("no <EOH>");
  if (!record.empty()) fault("the last record has no <EOR>");
  for (const auto& r : reading.records)
    for (const char* required : {"QSO_DATE", "TIME_ON", "CALL"})
      if (r.count(required) == 0) fault(std::string("a record without ") + required);
  return reading;
}

}  // namespace kestavola::testing

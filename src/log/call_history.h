// Call history: what earlier logs know of each station, read from Cabrillo
// logs this program wrote and from the call-history text files contest
// loggers share ("!!Order!!,Call,Exch1,..." naming the columns, then one
// station a line). Stations are kept by their base call, so Q2ABC/P and
// Q2ABC are one. Texts are Windows-1250 bytes.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace kestavola {

// The station behind a call sign: of the parts between slashes the one that
// is the call itself (Q2ABC of Q2ABC/P, SP/Q2ABC, Q2ABC/3 or SP9/Q2A), in
// capitals, blanks removed. A part with a digit beats one without, a longer
// one a shorter, one ending in a letter one ending in a digit (a prefix such
// as SP9), and then the first. Empty for a call of blanks.
std::string BaseCall(std::string_view call);

// One station as one line of a file knew it: the call as written there, its
// region code and its locator (either may be empty), and the contact's date
// (yyyy-mm-dd) in a log; a call-history file has no dates.
struct HistoryRecord {
  std::string call;
  std::string region;
  std::string locator;
  std::string date;
};

struct HistoryReading {
  enum class Kind { CabrilloLog, CallHistory, NotHistory };
  Kind kind = Kind::NotHistory;
  std::vector<HistoryRecord> records;
  // The lines (counted from 1) that do not fit their columns; the rest is used.
  std::vector<std::size_t> badLines;
};

// A file's bytes read as history: a Cabrillo log (any line with a header tag
// or a contact), or a call-history file, whose first line that is neither
// empty nor a "#" comment names the columns ("!!Order!!,Call,Exch1,Loc1", comma
// or semicolon separated, as the rest of the file then is). The region code is
// taken from the column Exch1 and the locator from Loc1; in a log, from the
// received exchange (on VHF the locator after the serial number).
HistoryReading ReadHistory(std::string_view bytes);

// The call list contest loggers share (MASTER.SCP): one call a line, "#"
// comment lines; calls in capitals.
std::vector<std::string> ReadCallList(std::string_view bytes);

// Everything the chosen files knew, merged, by base call.
class CallHistory {
 public:
  // What a station gave, with the years it gave it, the latest first; a value
  // from a call-history file has no year.
  struct Heard {
    std::string value;
    std::string lastDate;
    std::vector<std::string> years;
    std::size_t noted = 0;  // when it was read last
  };

  // The records of one file; a later file's record of the same date wins.
  void Add(const std::vector<HistoryRecord>& records);

  // The region code (HF) or locator (VHF) this station gave last: the one of
  // the latest contact, and without a dated one the last read.
  std::optional<std::string> Last(std::string_view baseCall, bool vhf) const;
  // Everything the station gave, "GD (2025), GD/3 (2024, 2023), GD", the
  // latest first, at most four values with their three latest years; empty
  // when nothing is known.
  std::string Describe(std::string_view baseCall, bool vhf) const;

  // Every call as the files wrote it (the same call may come more than once).
  const std::vector<std::string>& Calls() const { return calls_; }
  std::size_t Stations() const { return stations_.size(); }

 private:
  struct Station {
    std::vector<Heard> regions;
    std::vector<Heard> locators;
  };
  void Note(std::vector<Heard>& heard, const std::string& value, const std::string& date);
  const std::vector<Heard>* Find(std::string_view baseCall, bool vhf) const;

  std::unordered_map<std::string, Station> stations_;
  std::vector<std::string> calls_;
  std::size_t noted_ = 0;
};

}  // namespace kestavola

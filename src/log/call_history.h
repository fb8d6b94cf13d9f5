// Call history: what earlier logs know of each station, read from Cabrillo
// logs this program wrote and from the call-history text files contest
// loggers share ("!!Order!!,Call,Exch1,..." naming the columns, then one
// station a line). Stations are kept by their base call, so Q2ABC/P and
// Q2ABC are one. Texts are Windows-1250 bytes; a file in UTF-8 is read as
// such. Reading takes time linear in the file's size, and stops between
// lines when asked to.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace kestavola {

// Asked between lines: true when the reading is no longer wanted. Empty: never.
using StopAsked = std::function<bool()>;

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
  // The lines (counted from 1) that do not fit their columns, and those of a
  // UTF-8 file with a character Windows-1250 has no byte for; the rest is used.
  std::vector<std::size_t> badLines;
  std::vector<std::size_t> unreadableLines;
  // Abandoned when asked: what was read is not the whole file.
  bool stopped = false;
};

// A file's bytes read as history: a Cabrillo log (any line with a header tag
// or a contact), or a call-history file, whose first line that is neither
// empty nor a "#" comment names the columns ("!!Order!!,Call,Exch1,Loc1", comma
// or semicolon separated, as the rest of the file then is). The region code is
// taken from the column Exch1 and the locator from Loc1; in a log, from the
// received exchange (on VHF the locator after the serial number). A field in
// double quotes (as spreadsheets save CSV) loses them; a doubled quote inside
// stands for one. A file that is UTF-8 with letters beyond ASCII, or begins
// with UTF-8's byte-order mark, is read as UTF-8; any other as Windows-1250.
HistoryReading ReadHistory(std::string_view bytes, const StopAsked& stop = {});

// The call list contest loggers share (MASTER.SCP): one call a line, "#"
// comment lines; calls in capitals.
std::vector<std::string> ReadCallList(std::string_view bytes, const StopAsked& stop = {});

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
  // Returns false when stopped before the last record.
  bool Add(const std::vector<HistoryRecord>& records, const StopAsked& stop = {});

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
  // A station's values in the order read while a file is added (each value
  // found through an index once there are many), in their order at the end.
  struct Values {
    std::vector<Heard> heard;
    std::unique_ptr<std::unordered_map<std::string, std::size_t>> index;
  };
  struct Station {
    Values regions;
    Values locators;
    bool unsorted = false;
  };
  void Note(Values& values, const std::string& value, const std::string& date);
  const std::vector<Heard>* Find(std::string_view baseCall, bool vhf) const;

  std::unordered_map<std::string, Station> stations_;
  std::vector<std::string> calls_;
  std::size_t noted_ = 0;
};

}  // namespace kestavola

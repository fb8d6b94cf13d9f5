// The recovery journal's bytes. The journal is a Cabrillo file that grows by
// one contact line with every Add. One that ends in the end-of-log line is
// clean: its log was saved or deliberately left. Any other is the log of a
// run that ended with contacts unsaved.
#pragma once

#include <cstddef>
#include <string_view>

namespace kestavola {

// The last line of a clean journal, as the save writes it.
inline constexpr std::string_view kJournalEnd = "END-OF-LOG:\r\n";

// The journal up to and including its last CR LF: a line cut off while it was
// being appended (a power failure) is left out.
std::string_view WholeJournalLines(std::string_view bytes);

// Ends in the end-of-log line, standing on a line of its own.
bool IsJournalClean(std::string_view bytes);

struct JournalReading {
  bool dirty = false;
  std::size_t contacts = 0;  // the contact lines the loader takes from log
  std::string_view log;      // what a restore loads
};

JournalReading ReadJournal(std::string_view bytes);

}  // namespace kestavola

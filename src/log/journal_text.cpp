/*
 * Reads a recovery journal: ReadJournal first cuts off a torn last line, then judges and counts
 * the cut text only, so a half-written end-of-log line reads as dirty.
 */
#include "log/journal_text.h"

#include "log/cabrillo.h"

namespace kestavola {

std::string_view WholeJournalLines(std::string_view bytes) {
  const std::size_t end = bytes.rfind("\r\n");
  return end == std::string_view::npos ? std::string_view() : bytes.substr(0, end + 2);
}

bool IsJournalClean(std::string_view bytes) {
  if (!bytes.ends_with(kJournalEnd)) return false;
  const std::size_t start = bytes.size() - kJournalEnd.size();
  // start == 0 lets a journal of the end line alone count as clean.
  return start == 0 || bytes[start - 1] == '\n';
}

JournalReading ReadJournal(std::string_view bytes) {
  JournalReading reading;
  reading.log = WholeJournalLines(bytes);
  reading.dirty = !IsJournalClean(reading.log);
  reading.contacts = ReadCabrilloLog(reading.log).contacts.size();
  return reading;
}

}  // namespace kestavola

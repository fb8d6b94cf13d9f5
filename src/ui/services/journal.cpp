#include "ui/services/journal.h"

#include <QDateTime>
#include <QDir>
#include <QRegularExpression>
#include <QStandardPaths>
#include <algorithm>
#include <exception>
#include <tuple>
#include <vector>

#include "log/journal_text.h"
#include "ui/services/file_io.h"

namespace kestavola {

namespace {

// journal-2026-12-17-0412.cbr, with the seconds (041233) and then a counter
// (041233-2) when the name is taken.
const QRegularExpression kSetAsideName(
    QStringLiteral("^journal-(\\d{4}-\\d{2}-\\d{2}-\\d{4})(\\d{2})?(?:-(\\d+))?\\.cbr$"));

}  // namespace

Journal::Journal(QString folder) : folder_(std::move(folder)) {}

Journal::~Journal() {
  if (lock_ != kNoFile) Files().Close(lock_);
}

void Journal::SetProtecting(bool protecting) {
  if (protecting == protecting_) return;
  protecting_ = protecting;
  if (watcher_) watcher_(protecting);
}

Journal::Claim Journal::TakeFolder() {
  if (claim_ == Claim::Owned || claim_ == Claim::AnotherCopy) return claim_;
  if (folder_.isEmpty()) folder_ = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
  claim_ = Claim::Failed;
  if (!folder_.isEmpty() && QDir().mkpath(folder_)) {
    FileSystem& files = Files();
    FileHandle lock = kNoFile;
    if (!files.Open(SystemPath(folder_ + QStringLiteral("/journal.lock")), OpenMode::WriteCreate, lock)) {
      // The system drops the lock however the process ends, a kill included.
      const FileError error = files.Lock(lock);
      if (!error) {
        lock_ = lock;
        return claim_ = Claim::Owned;
      }
      if (error.cause == FileCause::Locked) claim_ = Claim::AnotherCopy;
      files.Close(lock);
    }
  }
  SetProtecting(false);
  return claim_;
}

bool Journal::Ready() {
  if (blocked_ || TakeFolder() != Claim::Owned) {
    SetProtecting(false);
    return false;
  }
  // A journal nobody was offered (the folder was taken only now) is set
  // aside, never written over.
  if (!looked_ && FindUnsaved()) SetAside();
  return !blocked_;
}

std::optional<Journal::Unsaved> Journal::FindUnsaved() {
  looked_ = true;
  if (TakeFolder() != Claim::Owned) return std::nullopt;
  try {
    const std::string bytes = ReadWholeFile(FilePath());
    const JournalReading reading = ReadJournal(bytes);
    if (!reading.dirty || reading.contacts == 0) return std::nullopt;
    return Unsaved{std::string(reading.log), reading.contacts};
  } catch (const std::exception&) {
    return std::nullopt;  // none, or nothing a load could take: the program starts as usual
  }
}

void Journal::SetAside() {
  looked_ = true;
  if (TakeFolder() != Claim::Owned) return;
  FileSystem& files = Files();
  const std::string from = SystemPath(FilePath());
  FileInfo info;
  if (files.InfoOf(from, info)) return;
  const QDateTime written = QDateTime::fromSecsSinceEpoch(info.modified, Qt::UTC);
  const QString minute = folder_ + QStringLiteral("/journal-") + written.toString(QStringLiteral("yyyy-MM-dd-HHmm"));
  const QString second = minute + written.toString(QStringLiteral("ss"));
  for (int n = 0; n < 1000; ++n) {
    const QString to = n == 0   ? minute + QStringLiteral(".cbr")
                       : n == 1 ? second + QStringLiteral(".cbr")
                                : second + QLatin1Char('-') + QString::number(n) + QStringLiteral(".cbr");
    const FileError error = files.Rename(from, SystemPath(to), false);
    if (!error) {
      files.SyncFolder(SystemPath(folder_));
      RemoveOldJournals();
      return;
    }
    if (error.cause != FileCause::Exists) break;
  }
  blocked_ = true;
  SetProtecting(false);
}

void Journal::RemoveOldJournals() {
  using Key = std::tuple<QString, int, int>;  // date and minute, seconds, counter
  std::vector<std::pair<Key, QString>> kept;
  for (const QString& name : QDir(folder_).entryList({QStringLiteral("journal-*.cbr")}, QDir::Files)) {
    const QRegularExpressionMatch match = kSetAsideName.match(name);
    if (!match.hasMatch()) continue;
    const QString seconds = match.captured(2);
    const QString counter = match.captured(3);
    kept.push_back({{match.captured(1), seconds.isEmpty() ? -1 : seconds.toInt(),
                     counter.isEmpty() ? 0 : counter.toInt()},
                    name});
  }
  if (kept.size() <= static_cast<std::size_t>(kJournalsKept)) return;
  std::sort(kept.begin(), kept.end());
  for (std::size_t i = 0; i + kJournalsKept < kept.size(); ++i)
    Files().Remove(SystemPath(folder_ + QLatin1Char('/') + kept[i].second));
}

void Journal::Rewrite(std::string_view header, std::string_view contacts, bool clean) {
  if (!Ready()) return;
  begun_ = true;
  inStep_ = false;
  // Written beside and renamed over, so a cut never leaves half a journal.
  if (ReplaceFile(FilePath(), {header, contacts, clean ? kJournalEnd : std::string_view()}, sync_)) {
    SetProtecting(false);
    return;
  }
  header_.assign(header);
  clean_ = clean;
  size_ = header.size() + contacts.size() + (clean ? kJournalEnd.size() : 0);
  marked_ = false;
  FindContactStarts(header.size(), contacts);
  inStep_ = true;
  SetProtecting(true);
}

void Journal::FindContactStarts(std::size_t headerSize, std::string_view contacts) {
  starts_.clear();
  startsKnown_ = headerSize + contacts.size() <= UINT32_MAX;
  if (!startsKnown_) return;
  // Contact lines hold no CR or LF of their own: each ends at the next CR LF.
  for (std::size_t at = 0; at < contacts.size();) {
    starts_.push_back(static_cast<std::uint32_t>(headerSize + at));
    const std::size_t end = contacts.find("\r\n", at);
    if (end == std::string_view::npos) break;
    at = end + 2;
  }
}

void Journal::AddContactStart(std::uint64_t start) {
  if (!startsKnown_) return;
  if (start > UINT32_MAX) {
    startsKnown_ = false;
    starts_ = {};
    return;
  }
  starts_.push_back(static_cast<std::uint32_t>(start));
}

bool Journal::Append(std::string_view qsoLine) {
  if (!Ready()) return true;  // nothing can be written: Protecting() tells
  std::string bytes;
  bytes.reserve(qsoLine.size() + 2);
  bytes.append(qsoLine).append("\r\n");
  const std::uint64_t start = size_ - (clean_ ? kJournalEnd.size() : 0);
  if (!inStep_ || !AppendBytes(bytes, sync_)) return false;
  AddContactStart(start);
  SetProtecting(true);
  return true;
}

bool Journal::Replace(std::size_t index, std::string_view before, std::string_view after) {
  if (!Ready()) return true;
  if (!inStep_ || !startsKnown_ || index >= starts_.size() || before.size() != after.size()) return false;
  std::size_t first = 0;
  while (first < before.size() && before[first] == after[first]) ++first;
  std::size_t end = before.size();
  while (end > first && before[end - 1] == after[end - 1]) --end;
  // Nothing but the differing bytes, so a write cut short by a power failure
  // can mix old and new only there.
  if (!WriteBytes(after.substr(first, end - first), starts_[index] + std::uint64_t{first}, sync_)) return false;
  SetProtecting(true);
  return true;
}

namespace {

// Cabrillo's tag for a contact line every reader passes over.
constexpr std::string_view kRemovedTag = "X-QSO:";

}  // namespace

bool Journal::Remove(std::size_t index, std::string_view line) {
  if (!Ready()) return true;
  if (!inStep_ || !startsKnown_ || index >= starts_.size() || line.size() < kRemovedTag.size()) return false;
  if (!WriteBytes(kRemovedTag, starts_[index], sync_)) return false;
  starts_.erase(starts_.begin() + static_cast<std::ptrdiff_t>(index));
  marked_ = true;
  SetProtecting(true);
  return true;
}

void Journal::MarkSaved(std::string_view header, std::string_view file) {
  if (!Ready()) return;
  const bool sameLog = inStep_ && !marked_ && header == header_ && file.ends_with(kJournalEnd);
  if (sameLog && clean_ && file.size() == static_cast<std::size_t>(size_)) return;
  // The journal holds the saved file but its last line: only that line is written.
  if (sameLog && !clean_ && file.size() == static_cast<std::size_t>(size_) + kJournalEnd.size() &&
      AppendBytes(kJournalEnd, sync_)) {
    clean_ = true;
    SetProtecting(true);
    return;
  }
  Rewrite(header, file.substr(header.size(), file.size() - header.size() - kJournalEnd.size()), true);
}

bool Journal::MarkClean() {
  if (!begun_ || !Ready() || (inStep_ && clean_)) return true;
  if (!inStep_ || !AppendBytes(kJournalEnd, sync_)) return false;
  clean_ = true;
  SetProtecting(true);
  return true;
}

bool Journal::AppendBytes(std::string_view bytes, bool sync) { return WriteBytes(bytes, std::nullopt, sync); }

bool Journal::WriteBytes(std::string_view bytes, std::optional<std::uint64_t> offset, bool sync) {
  inStep_ = false;
  FileSystem& files = Files();
  FileHandle file = kNoFile;
  if (files.Open(SystemPath(FilePath()), OpenMode::Write, file)) return false;
  std::uint64_t end = size_;
  FileInfo info;
  // A journal changed behind this run's back is written anew.
  bool ok = !files.Info(file, info) && info.size == size_;
  // Whatever is written, the log is unsaved: a clean journal loses its end-of-log line.
  if (ok && clean_) {
    end -= kJournalEnd.size();
    ok = !files.Truncate(file, end);
    clean_ = !ok;
  }
  const std::uint64_t at = offset.value_or(end);
  ok = ok && !files.WriteAt(file, bytes, at) && (!sync || !files.Sync(file));
  ok = !files.Close(file) && ok;
  if (!ok) return false;
  size_ = std::max(end, at + bytes.size());
  inStep_ = true;
  return true;
}

}  // namespace kestavola

#include "ui/journal.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <cerrno>
#include <exception>

#include "log/cabrillo.h"
#include "log/journal_text.h"
#include "ui/ansi_text.h"
#include "ui/log_files.h"
#include "ui/main_window.h"
#include "ui/platform.h"
#include "ui/program.h"

namespace kestavola {

namespace {

// A file descriptor, closed at the end of its scope.
class Fd {
 public:
  explicit Fd(int fd) : fd_(fd) {}
  ~Fd() {
    if (fd_ >= 0) ::close(fd_);
  }
  Fd(const Fd&) = delete;
  Fd& operator=(const Fd&) = delete;
  int get() const { return fd_; }
  bool ok() const { return fd_ >= 0; }

 private:
  int fd_;
};

QByteArray Native(const QString& path) { return QFile::encodeName(path); }

// Straight to the system, so nothing waits in a buffer of this process.
bool WriteAt(int fd, std::string_view bytes, off_t offset) {
  while (!bytes.empty()) {
    const ssize_t n = ::pwrite(fd, bytes.data(), bytes.size(), offset);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    bytes.remove_prefix(static_cast<std::size_t>(n));
    offset += n;
  }
  return true;
}

bool SyncData(int fd, bool sync) { return !sync || ::fdatasync(fd) == 0; }

// A rename is only sure to survive a power cut once its folder is synced.
void SyncFolder(const QString& folder) {
  const Fd dir(::open(Native(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (dir.ok()) ::fsync(dir.get());
}

}  // namespace

Journal::Journal(Program& program, QString folder) : program_(program), folder_(std::move(folder)) {}

Journal::~Journal() {
  if (lockFd_ >= 0) ::close(lockFd_);
}

bool Journal::Own() {
  if (tried_) return owned_;
  tried_ = true;
  if (folder_.isEmpty()) folder_ = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
  if (folder_.isEmpty() || !QDir().mkpath(folder_)) return false;
  lockFd_ = ::open(Native(folder_ + QStringLiteral("/journal.lock")).constData(),
                   O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  // The system drops the lock however the process ends, a kill included.
  owned_ = lockFd_ >= 0 && ::flock(lockFd_, LOCK_EX | LOCK_NB) == 0;
  return owned_;
}

void Journal::OfferRestore() {
  if (!Own()) return;
  std::string bytes;
  JournalReading reading;
  try {
    QFile file(FilePath());
    if (!file.open(QIODevice::ReadOnly)) return;
    const QByteArray raw = file.readAll();
    if (file.error() != QFileDevice::NoError) return;
    bytes.assign(raw.constData(), static_cast<std::size_t>(raw.size()));
    reading = ReadJournal(bytes);
  } catch (const std::exception&) {
    return;  // whatever the file holds, the program starts
  }
  if (!reading.dirty || reading.contacts == 0) return;

  TForm1* owner = program_.Form1;
  const QString question =
      QStringLiteral("Program nie został poprawnie zamknięty, a log nie był zapisany.\n"
                     "Odtworzyć log z ostatniej pracy (liczba łączności: ") +
      QString::number(reading.contacts) + QStringLiteral(")?");
  if (program_.platform.MessageBox(owner, question, QStringLiteral("Uwaga"), MsgIcon::Question,
                                   MsgButtons::YesNo) == MsgResult::Yes) {
    SharedState& state = program_.state;
    // Set first, so the journal the load begins stays dirty: the restored log
    // is still to be saved where the operator wants it.
    state.LogUnsaved = true;
    try {
      LoadCabrilloLog(program_, std::string(reading.log));
      return;
    } catch (const std::exception& error) {
      state.LogUnsaved = false;
      program_.platform.MessageBox(owner, FromAnsi(error.what()), kAppTitle, MsgIcon::Error,
                                   MsgButtons::Ok);
    }
  }
  // Kept beside the next journal, in place of an older copy.
  ::rename(Native(FilePath()).constData(), Native(BackupPath()).constData());
}

void Journal::Begin() { WriteWhole(!program_.state.LogUnsaved); }

void Journal::Append(const std::string& qsoLine) {
  if (!Own()) return;
  if (inStep_ && contacts_ + 1 == program_.log.Count()) {
    AppendBytes(qsoLine + "\r\n");
    if (inStep_) {
      ++contacts_;
      return;
    }
  }
  // Out of step (a failed write, a list changed elsewhere): the whole list.
  WriteWhole(false);
}

void Journal::MarkSaved() { WriteWhole(true); }

void Journal::MarkLeft() {
  if (!begun_ || (inStep_ && clean_)) return;
  if (inStep_) {
    AppendBytes(kJournalEnd);
    if (inStep_) {
      clean_ = true;
      return;
    }
  }
  WriteWhole(true);
}

void Journal::WriteWhole(bool clean) {
  if (!Own()) return;
  begun_ = true;
  inStep_ = false;
  const ContestLog& log = program_.log;
  std::string bytes = BuildCabrilloFile(log.Header(), log.Contacts());
  if (!clean) bytes.resize(bytes.size() - kJournalEnd.size());
  // Written beside and renamed over, so a cut never leaves half a journal.
  const QString temp = FilePath() + QStringLiteral(".new");
  {
    const Fd fd(::open(Native(temp).constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
    if (!fd.ok() || !WriteAt(fd.get(), bytes, 0) || !SyncData(fd.get(), sync_)) {
      ::unlink(Native(temp).constData());
      return;
    }
  }
  if (::rename(Native(temp).constData(), Native(FilePath()).constData()) != 0) {
    ::unlink(Native(temp).constData());
    return;
  }
  if (sync_) SyncFolder(folder_);
  inStep_ = true;
  clean_ = clean;
  contacts_ = log.Count();
  size_ = static_cast<off_t>(bytes.size());
}

void Journal::AppendBytes(std::string_view bytes) {
  inStep_ = false;
  const Fd fd(::open(Native(FilePath()).constData(), O_WRONLY | O_CLOEXEC));
  struct stat info {};
  // A journal changed behind this run's back is written anew.
  if (!fd.ok() || ::fstat(fd.get(), &info) != 0 || info.st_size != size_) return;
  off_t at = size_;
  if (clean_) {
    at -= static_cast<off_t>(kJournalEnd.size());
    if (::ftruncate(fd.get(), at) != 0) return;
    clean_ = false;
  }
  if (!WriteAt(fd.get(), bytes, at) || !SyncData(fd.get(), sync_)) return;
  size_ = at + static_cast<off_t>(bytes.size());
  inStep_ = true;
}

}  // namespace kestavola

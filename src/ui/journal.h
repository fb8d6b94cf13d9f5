// The recovery journal: every contact on disk the moment it is logged, so a
// crash, a killed process or a power cut loses nothing that Add accepted.
//
// The journal is a Cabrillo file in the application-data folder: the header
// as the save writes it, then the contact lines, each appended and synced
// before Add returns. It ends in the end-of-log line (clean) once the log was
// saved or deliberately left; a journal found without it at start-up is
// offered for restore. Failures of the journal are never shown: the operator's
// work goes on exactly as without it, and the next write starts it anew.
#pragma once

#include <QString>
#include <string>
#include <string_view>
#include <sys/types.h>

namespace kestavola {

class Program;

class Journal {
 public:
  // folder empty: the application-data folder, looked up at first use, so a
  // program that is only created touches no disk.
  explicit Journal(Program& program, QString folder = {});
  ~Journal();
  Journal(const Journal&) = delete;
  Journal& operator=(const Journal&) = delete;

  // At start-up: a dirty journal with contacts is offered for restore.
  void OfferRestore();
  // The header was confirmed or a log loaded: the journal is written whole.
  void Begin();
  // The list has just taken this line.
  void Append(const std::string& qsoLine);
  // The log was saved: written whole, clean.
  void MarkSaved();
  // The program ends with nothing it should still save.
  void MarkLeft();

  QString FilePath() const { return folder_ + QStringLiteral("/journal.cbr"); }
  QString BackupPath() const { return folder_ + QStringLiteral("/journal-previous.cbr"); }
  // Whether each write waits until the disk holds it; on by default.
  void SetSyncEachWrite(bool sync) { sync_ = sync; }

 private:
  // Takes the folder and its lock on first use; false while another running
  // instance holds them (that one keeps the journal).
  bool Own();
  void WriteWhole(bool clean);
  // Writes bytes at the journal's end, first cutting off the end-of-log line
  // of a clean journal.
  void AppendBytes(std::string_view bytes);

  Program& program_;
  QString folder_;
  int lockFd_ = -1;
  bool owned_ = false;
  bool tried_ = false;
  bool sync_ = true;
  // This run has written the journal, and what it knows the file holds.
  bool begun_ = false;
  bool inStep_ = false;
  bool clean_ = false;
  std::size_t contacts_ = 0;
  off_t size_ = 0;
};

}  // namespace kestavola

// What the recovery journal tests share: the journal's place in the test
// mode's application-data folder, a run that ends without leaving, and the
// operator's contact cycle.
#pragma once

#include <QDir>
#include <QStandardPaths>

#include "log/cabrillo.h"
#include "log_files_fixture.h"
#include "ui/log_files.h"

namespace kestavola::testing {

inline AskedBox RestoreBox(int contacts) {
  return QuestionBox(QStringLiteral("Program nie został poprawnie zamknięty, a log nie był zapisany.\n"
                                    "Odtworzyć log z ostatniej pracy (liczba łączności: %1)?")
                         .arg(contacts));
}

class JournalTest : public LogFilesTest {
 protected:
  static QString Folder() { return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation); }
  static QString JournalPath() { return Folder() + "/journal.cbr"; }
  static QString BackupPath() { return Folder() + "/journal-previous.cbr"; }
  static std::string Journal() { return ReadBytes(JournalPath()); }
  static void WriteJournal(const std::string& bytes) {
    ASSERT_TRUE(QDir().mkpath(Folder()));
    WriteBytes(JournalPath(), bytes);
  }

  // The run ends without the program leaving: a crash, a kill, a power cut.
  void Crash() { program.reset(); }
  void StartAgain() {
    platform.boxes.clear();
    program = std::make_unique<Program>(platform);
    StartProgram();
  }

  // The journal the windows should have left: the save's lines, open at the end.
  std::string DirtyJournalOfTheWindows() {
    std::string bytes = BuildCabrilloFile(program->log.Header(), program->log.Contacts());
    bytes.resize(bytes.size() - std::string("END-OF-LOG:\r\n").size());
    return bytes;
  }
};

}  // namespace kestavola::testing

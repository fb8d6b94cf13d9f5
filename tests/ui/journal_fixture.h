// What the recovery journal tests share: the journal's place in the test
// mode's application-data folder, a run that ends without leaving, the
// operator's contact cycle, and the bytes a journal must hold, written out.
#pragma once

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QStandardPaths>
#include <QThread>

#include "log_files_fixture.h"
#include "portable_files.h"

namespace kestavola::testing {

// The header lines of a log confirmed with ConfirmThroughHeader on an HF
// category with the region GD (Windows-1250: \xF3 ó, \xB9 ą, \xB3 ł, \xF1 ń).
inline std::string HfHeader(const std::string& call, const std::string& category,
                            const std::vector<std::string>& remarks) {
  std::string bytes = "START-OF-LOG: 2.0\r\nCONTEST : KESTAVOLA\r\nCALLSIGN: " + call +
                      "\r\nLOCATOR : \r\nCATEGORY: " + category +
                      "\r\nPROVINCE: GD\r\nCLAIMED-SCORE: 120\r\nNAME    : J\xF3zef B\xB9k\r\n"
                      "E-MAIL  : sp@x.pl\r\nADDRESS : ul. D\xB3uga 5\r\nADDRESS : 80-001 Gda\xF1sk\r\n"
                      "ADDRESS : Polska\r\n";
  for (const std::string& remark : remarks) bytes += "SOAPBOX: " + remark + "\r\n";
  return bytes + "SOAPBOX: Plik utworzony programem \"Kestavola\"\r\n";
}

// Contacts typed with Contact() on 80 m SSB at 04:00 on 2024-03-05 from Q1AAA in GD.
inline const std::string kTypedQ2bbb =
    "QSO:  3500 PH 2024-03-05 0400 Q1AAA         59     GD Q2BBB         59     DE \r\n";
inline const std::string kTypedQ3ccc =
    "QSO:  3500 PH 2024-03-05 0400 Q1AAA         59     GD Q3CCC         59    FGH \r\n";
inline const std::string kEndOfLog = "END-OF-LOG:\r\n";

// The file as if last written at that time (UTC).
inline void Touch(const QString& path, const QDateTime& written) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::ReadWrite));
  ASSERT_TRUE(file.setFileTime(written, QFileDevice::FileModificationTime));
}


// Waits until the file system's clock has moved on in folder, so that a file
// made or renamed from now on has a later change time than any made before.
// The clock steps at the system's tick, a few milliseconds.
inline void NextChangeTime(const QString& folder) {
  const QString probe = folder + "/clock-probe";
  QFile file(probe);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.close();
  const ChangeStamp before = ChangeTime(probe);
  ASSERT_NE(before, ChangeStamp(-1, -1)) << probe.toStdString();
  for (int i = 0; i < 10000 && ChangeTime(probe) == before; ++i) {
    QThread::usleep(200);
    ASSERT_TRUE(file.setPermissions(i % 2 ? QFile::ReadOwner | QFile::WriteOwner : QFile::ReadOwner));
  }
  EXPECT_NE(ChangeTime(probe), before) << "the clock did not move";
  QFile::remove(probe);
}

class JournalTest : public LogFilesTest {
 protected:
  static QString Folder() { return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation); }
  static QString JournalPath() { return Folder() + "/journal.cbr"; }
  static std::string Journal() { return ReadBytes(JournalPath()); }
  static void WriteJournal(const std::string& bytes) {
    ASSERT_TRUE(QDir().mkpath(Folder()));
    WriteBytes(JournalPath(), bytes);
  }
  // The journals kept aside, oldest first.
  static QStringList SetAside() {
    return QDir(Folder()).entryList({"journal-*.cbr"}, QDir::Files, QDir::Name);
  }
  // Files in the journal's folder, each holding its own name, made in this order.
  static void WriteNamed(const QStringList& names) {
    ASSERT_TRUE(QDir().mkpath(Folder()));
    for (const QString& name : names) WriteBytes(Folder() + "/" + name, name.toStdString());
  }

  QLabel* JournalWarning() { return Find<QLabel>(program->Form1, "LabelJournal"); }

  // The run ends without the program leaving: a crash, a kill, a power cut.
  void Crash() { program.reset(); }
  void StartAgain() {
    platform.boxes.clear();
    program = std::make_unique<Program>(platform);
    StartProgram();
  }
};

}  // namespace kestavola::testing

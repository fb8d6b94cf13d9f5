// What the Cabrillo save and load tests share: a throw-away folder, a header
// confirmed through the header window, and files as raw bytes.
#pragma once

#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <string>
#include <vector>

#include "ui/windows/header_window.h"
#include "ui/windows/main_window/main_window.h"
#include "window_test.h"

namespace kestavola::testing {

// Two HF and two VHF contacts, the last VHF one with the serial 42.
inline const std::string kHfQso1 =
    "QSO:  7000 CW 2024-05-12 0437 Q1AAA/P       599    GD Q3CCC         579   FGH ";
inline const std::string kHfQso2 =
    "QSO:  3500 PH 2024-05-13 0512 Q1AAA/P       59     GD Q2BBB         57     DE ";
// Both VHF lines carry a serial in the exchange column; kVhfQso2's 42 is the value the load tests
// expect to continue as 43.
inline const std::string kVhfQso1 =
    "QSO:144000 CW 2024-05-12 1705 Q1AAA         599    41 Q2BBB         579 007AB12CD ";
inline const std::string kVhfQso2 =
    "QSO:144000 FM 2024-05-12 1739 Q1AAA         59     42 Q3CCC         57  012KO02MD ";

// Each test owns its own QTemporaryDir, so files one test writes never reach another; program,
// platform and the Find, Click and Type helpers come from UiTest.
class LogFilesTest : public UiTest {
 protected:
  // Resolves a bare file name inside the temporary folder, which is removed with its files when
  // the fixture is destroyed.
  QString Path(const QString& name) const { return dir.filePath(name); }

  QLineEdit* Main(const char* name) { return Find<QLineEdit>(program->Form1, name); }
  QLineEdit* Header(const char* name) { return Find<QLineEdit>(program->Form2, name); }
  QComboBox* MainList(const char* name) { return Find<QComboBox>(program->Form1, name); }
  QComboBox* Categories() { return Find<QComboBox>(program->Form2, "ComboBox1"); }
  QPlainTextEdit* Memo() { return Find<QPlainTextEdit>(program->Form2, "Memo1"); }
  ContestLog& Log() { return program->log; }
  // Copies a main-window combo box's texts in order, so a whole list can be compared with one
  // QStringList.
  QStringList Items(const char* list) {
    QStringList items;
    QComboBox* combo = MainList(list);
    for (int i = 0; i < combo->count(); ++i) items << combo->itemText(i);
    return items;
  }

  // Fills the header window, types the remarks (with Enter for a line break)
  // and presses "OK".
  void ConfirmThroughHeader(int entry, const QString& call, const QStringList& typedRemarks) {
    Header("Edit1")->setText(call);
    Header("Edit2")->setText("Józef Bąk");
    Header("Edit3")->setText("sp@x.pl");
    Header("Edit7")->setText("120");
    Header("Edit4")->setText("ul. Długa 5");
    Header("Edit5")->setText("80-001 Gdańsk");
    Header("Edit6")->setText("Polska");
    // ComboBox1Change is called by hand after the index is set, before the field that depends on
    // the entry is filled.
    Categories()->setCurrentIndex(entry);
    program->Form2->ComboBox1Change();
    (entry == 3 || entry == 5 ? Header("Edit10") : Header("Edit9"))
        ->setText(entry == 3 || entry == 5 ? "JO94AA" : "GD");
    FocusTo(Memo());
    // A Return goes between entries and none after the last, so an empty entry becomes an empty
    // memo line; {"a", "", "b"} gives "a\n\nb".
    for (int i = 0; i < typedRemarks.size(); ++i) {
      if (i > 0) QTest::keyClick(Memo(), Qt::Key_Return);
      Type(Memo(), typedRemarks[i]);
    }
    Click(Find<QPushButton>(program->Form2, "Button3"));
    // An ASSERT in a void helper returns only from the helper, so the calling test keeps running
    // after a failure here.
    ASSERT_TRUE(program->state.HeaderDone);
  }

  void ClickSave() { Click(Find<QPushButton>(program->Form1, "Button2")); }
  void ClickLoad() { Click(Find<QPushButton>(program->Form1, "Button6")); }

  // A fresh program, as after a restart.
  void Restart() {
    // The old program is destroyed before the new one is built, so both never exist at once; the
    // same platform goes to the new one, and the dialogs and boxes it recorded carry across.
    program.reset();
    program = std::make_unique<Program>(platform);
    StartProgram();
  }

  // Writes the string unchanged, with no line-end or encoding conversion, so tests control every
  // byte of the file.
  static void WriteBytes(const QString& path, const std::string& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes.data(), static_cast<qint64>(bytes.size()));
  }
  static std::string ReadBytes(const QString& path) {
    QFile file(path);
    // A file that cannot be opened reads as the marker "(no file)", which the save tests compare
    // against.
    if (!file.open(QIODevice::ReadOnly)) return "(no file)";
    const QByteArray bytes = file.readAll();
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
  }
  // Every line ends in CR LF, the last one included; {"a", "b"} gives "a\r\nb\r\n".
  static std::string CrLf(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\r\n";
    return text;
  }

  QTemporaryDir dir;
};

}  // namespace kestavola::testing

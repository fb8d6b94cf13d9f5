// The fixture of the hint tests: a call list, a log of an earlier year and
// a call-history file of the test's own, and the strip's lines.
#pragma once

#include <QCheckBox>
#include <QLabel>

#include "log/qso_line.h"
#include "log_files_fixture.h"
#include "ui/services/hint_service.h"
#include "ui/services/settings.h"
#include "ui/widgets/hint_strip.h"

namespace kestavola::testing {

// An HF log of earlier years, as this program wrote it.
inline std::string HfLine(const char* date, const char* call, const char* exchange) {
  return BuildQsoLine({.bandIndex = 0, .modeIndex = 0, .date = date, .time = "04:10", .ownCall = "Q1AAA",
                       .sentReport = "59", .sentExchange = "GD", .call = call, .receivedReport = "59",
                       .receivedExchange = exchange, .vhf = false});
}

class HintsTest : public LogFilesTest {
 protected:
  void SetUp() override {
    LogFilesTest::SetUp();
    // A call list of the test's own in place of Debian's.
    WriteBytes(Path("MASTER.SCP"), "# calls\nQ2ABC\nQ2ABD\nSP2XYZ\nDL/Q2ABF\nQ7QQQ\n");
    Settings().Save("hints/callList", Path("MASTER.SCP"));
    WriteBytes(Path("2024.cbr"), CrLf({"START-OF-LOG: 3.0", "CATEGORY: Grupa I",
                                       HfLine("2024-05-12", "Q2ABC/P", "GD/3"), "END-OF-LOG:"}));
    WriteBytes(Path("history.txt"), "!!Order!!,Call,Exch1,Loc1\n# stations\nQ2ABC,GD,KO02MD\nQ2ABE/P,KP,\n"
                                         "Q2ABCDEFGHIJKLM,KP,\n");
  }

  QCheckBox* HintsBox() { return Find<QCheckBox>(program->Form1, "CheckBoxHints"); }
  HintStrip* Strip() { return program->Form1->findChild<HintStrip*>(); }
  QLabel* StripLabel(const char* name) { return Find<QLabel>(Strip(), name); }
  QString HistoryLine() { return StripLabel("LabelHistory")->text(); }
  QString PartialLine() { return StripLabel("LabelPartial")->text(); }
  QLabel* ExchangeMarker() { return StripLabel("LabelExchange"); }
  QLineEdit* Call() { return Main("Edit4"); }
  QLineEdit* Exchange() { return Main("Edit6"); }

  // Ticks the box with these history files chosen, and waits until they are read.
  void TickHints(const QStringList& history = {}) {
    Settings().Save("hints/history", history);
    Click(HintsBox());
    ASSERT_TRUE(Strip());
    WaitForFiles();
  }
  void WaitForFiles() {
    ASSERT_TRUE(QTest::qWaitFor([&] { return !Strip()->Busy(); }, 10000));
  }
  void Key(QWidget* field, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(field, key, modifiers);
  }
};

}  // namespace kestavola::testing

// After the file buttons, whatever they ended with, the next call typed goes
// into "Znak": a click leaves the focus on the clicked button, and a call
// typed there would be lost.
#include <QPushButton>

#include "log_files_fixture.h"
#include "ui/windows/adif_window.h"

namespace kestavola::testing {
namespace {

struct FocusCase {
  const char* name;
  bool header;  // a header confirmed first
  std::vector<MsgResult> answers;
  std::vector<const char*> files;  // the dialogs' answers in the test's folder; nullptr cancels
  std::vector<const char*> clicks;  // window.button, in order; "Form3.close" is its title bar's close box
  std::vector<MsgIcon> boxes;
};

void PrintTo(const FocusCase& c, std::ostream* os) { *os << c.name; }

class CallFocusTest : public LogFilesTest, public ::testing::WithParamInterface<FocusCase> {
 protected:
  void ClickOn(const QString& click) {
    const QStringList parts = click.split('.');
    QWidget* window = parts[0] == "Form1" ? static_cast<QWidget*>(program->Form1) : program->Form3;
    if (parts[1] == "close")
      window->close();
    else
      Click(Find<QPushButton>(window, parts[1].toLatin1().constData()));
  }
};

TEST_P(CallFocusTest, TheNextCallGoesIntoTheCallField) {
  const FocusCase& c = GetParam();
  StartProgram();
  if (c.header) ConfirmThroughHeader(1, "Q1AAA", {});
  WriteBytes(Path("log.cbr"), CrLf({"CALLSIGN: Q1AAA", "CATEGORY: Grupa II", kHfQso1, "END-OF-LOG:"}));
  WriteBytes(Path("empty.cbr"), "");
  platform.boxes.clear();
  platform.boxAnswers.assign(c.answers.begin(), c.answers.end());
  for (const char* file : c.files)
    platform.dialogAnswers.push_back(file ? std::optional(Path(file)) : std::nullopt);
  // The main window is the one worked in; the click on its button activates it.
  QApplication::setActiveWindow(program->Form1);
  for (const char* click : c.clicks) ClickOn(click);
  QApplication::processEvents();

  std::vector<MsgIcon> icons;
  for (const AskedBox& box : platform.boxes) icons.push_back(box.icon);
  EXPECT_EQ(icons, c.boxes);
  EXPECT_TRUE(platform.dialogAnswers.empty()) << "every dialog was shown";
  EXPECT_TRUE(program->Form1->isVisible());
  EXPECT_EQ(program->Form1->focusWidget(), Main("Edit4"));
  EXPECT_EQ(QApplication::focusWidget(), Main("Edit4"));
}

const auto kInformation = MsgIcon::Information;
const auto kError = MsgIcon::Error;
const char* const kSave = "Form1.Button2";
const char* const kLoad = "Form1.Button6";
const char* const kAdif = "Form1.Button7";
const char* const kBack = "Form3.Button2";

INSTANTIATE_TEST_SUITE_P(
    Cases, CallFocusTest,
    ::testing::Values(
        FocusCase{"SaveDone", true, {}, {"out.cbr"}, {kSave}, {kInformation}},
        FocusCase{"SaveCancelled", true, {}, {nullptr}, {kSave}, {}},
        FocusCase{"SaveFailed", true, {}, {"no-such-folder/out.cbr"}, {kSave}, {kError}},
        FocusCase{"SaveWithoutHeader", false, {}, {}, {kSave}, {kError}},
        FocusCase{"LoadDone", false, {}, {"log.cbr"}, {kLoad}, {}},
        FocusCase{"LoadAfterTheUnsavedQuestion", true, {MsgResult::No}, {"log.cbr"}, {kLoad}, {MsgIcon::Question}},
        FocusCase{"LoadCancelled", false, {}, {nullptr}, {kLoad}, {}},
        FocusCase{"LoadNotALog", false, {}, {"empty.cbr"}, {kLoad}, {kError}},
        FocusCase{"LoadFailed", false, {}, {"missing.cbr"}, {kLoad}, {kError}},
        FocusCase{"AdifAndBack", true, {}, {}, {kAdif, kBack}, {}},
        FocusCase{"AdifSavedAndBack", true, {}, {"out.adi"}, {kAdif, "Form3.Button1", kBack}, {kInformation}},
        FocusCase{"AdifClosedByItsTitleBar", true, {}, {}, {kAdif, "Form3.close"}, {}},
        FocusCase{"AdifWithoutHeader", false, {}, {}, {kAdif}, {kError}}),
    [](const auto& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace kestavola::testing

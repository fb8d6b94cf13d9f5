// After the file buttons, whatever they ended with, the next call typed goes
// into "Znak": a click leaves the focus on the clicked button, and a call
// typed there would be lost.
#include <QPushButton>
#include <functional>

#include "log_files_fixture.h"
#include "ui/adif_window.h"

namespace kestavola::testing {
namespace {

// Open to the table's steps.
class CallFocusTest : public LogFilesTest {
 public:
  using LogFilesTest::ClickLoad;
  using LogFilesTest::ClickSave;
  using LogFilesTest::Path;
  using UiTest::Click;
  using UiTest::platform;
  using UiTest::program;
  QPushButton* Button(QWidget* window, const char* name) { return Find<QPushButton>(window, name); }
  void ClickAdif() { Click(Button(program->Form1, "Button7")); }
  void ClickBack() { Click(Button(program->Form3, "Button2")); }
};

struct FocusCase {
  const char* name;
  bool header;  // a header confirmed first
  std::function<void(CallFocusTest&)> act;
  std::vector<MsgIcon> boxes;
};

void PrintTo(const FocusCase& c, std::ostream* os) { *os << c.name; }

class CallFocusAfterTest : public CallFocusTest, public ::testing::WithParamInterface<FocusCase> {};

TEST_P(CallFocusAfterTest, TheNextCallGoesIntoTheCallField) {
  const FocusCase& c = GetParam();
  StartProgram();
  if (c.header) ConfirmThroughHeader(1, "Q1AAA", {});
  WriteBytes(Path("log.cbr"), CrLf({"CALLSIGN: Q1AAA", "CATEGORY: Grupa II", kHfQso1, "END-OF-LOG:"}));
  WriteBytes(Path("empty.cbr"), "");
  platform.boxes.clear();
  // The main window is the one worked in; the click on its button activates it.
  QApplication::setActiveWindow(program->Form1);
  c.act(*this);
  QApplication::processEvents();

  std::vector<MsgIcon> icons;
  for (const AskedBox& box : platform.boxes) icons.push_back(box.icon);
  EXPECT_EQ(icons, c.boxes);
  EXPECT_TRUE(program->Form1->isVisible());
  EXPECT_EQ(program->Form1->focusWidget(), Main("Edit4"));
  EXPECT_EQ(QApplication::focusWidget(), Main("Edit4"));
}

using Test = CallFocusTest;
const std::vector<MsgIcon> kNoBox;
const std::vector<MsgIcon> kInformation{MsgIcon::Information};
const std::vector<MsgIcon> kError{MsgIcon::Error};

INSTANTIATE_TEST_SUITE_P(
    Cases, CallFocusAfterTest,
    ::testing::Values(
        FocusCase{"SaveDone", true,
                  [](Test& fx) {
                    fx.platform.dialogAnswers = {fx.Path("out.cbr")};
                    fx.ClickSave();
                  },
                  kInformation},
        FocusCase{"SaveCancelled", true,
                  [](Test& fx) {
                    fx.platform.dialogAnswers = {std::nullopt};
                    fx.ClickSave();
                  },
                  kNoBox},
        FocusCase{"SaveFailed", true,
                  [](Test& fx) {
                    fx.platform.dialogAnswers = {fx.Path("no-such-folder/out.cbr")};
                    fx.ClickSave();
                  },
                  kError},
        FocusCase{"SaveWithoutHeader", false, [](Test& fx) { fx.ClickSave(); }, kError},
        FocusCase{"LoadDone", false,
                  [](Test& fx) {
                    fx.platform.dialogAnswers = {fx.Path("log.cbr")};
                    fx.ClickLoad();
                  },
                  kNoBox},
        FocusCase{"LoadAfterTheUnsavedQuestion", true,
                  [](Test& fx) {
                    fx.platform.boxAnswers = {MsgResult::No};
                    fx.platform.dialogAnswers = {fx.Path("log.cbr")};
                    fx.ClickLoad();
                  },
                  {MsgIcon::Question}},
        FocusCase{"LoadCancelled", false,
                  [](Test& fx) {
                    fx.platform.dialogAnswers = {std::nullopt};
                    fx.ClickLoad();
                  },
                  kNoBox},
        FocusCase{"LoadNotALog", false,
                  [](Test& fx) {
                    fx.platform.dialogAnswers = {fx.Path("empty.cbr")};
                    fx.ClickLoad();
                  },
                  kError},
        FocusCase{"LoadFailed", false,
                  [](Test& fx) {
                    fx.platform.dialogAnswers = {fx.Path("missing.cbr")};
                    fx.ClickLoad();
                  },
                  kError},
        FocusCase{"AdifAndBack", true,
                  [](Test& fx) {
                    fx.ClickAdif();
                    fx.ClickBack();
                  },
                  kNoBox},
        FocusCase{"AdifSavedAndBack", true,
                  [](Test& fx) {
                    fx.ClickAdif();
                    fx.platform.dialogAnswers = {fx.Path("out.adi")};
                    fx.Click(fx.Button(fx.program->Form3, "Button1"));
                    fx.ClickBack();
                  },
                  kInformation},
        FocusCase{"AdifClosedByItsTitleBar", true,
                  [](Test& fx) {
                    fx.ClickAdif();
                    fx.program->Form3->close();
                  },
                  kNoBox},
        FocusCase{"AdifWithoutHeader", false, [](Test& fx) { fx.ClickAdif(); }, kError}),
    [](const auto& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace kestavola::testing

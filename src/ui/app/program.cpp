#include "ui/app/program.h"

#include <QEvent>
#include <QEventLoop>
#include <QMetaObject>
#include <QTimer>
#include <QWidget>

#include "ui/app/journal_keeper.h"
#include "ui/app/log_loader.h"
#include "ui/platform/application.h"
#include "ui/platform/guard.h"
#include "ui/platform/platform.h"
#include "ui/services/journal.h"
#include "ui/services/settings.h"
#include "ui/windows/adif_window.h"
#include "ui/windows/header_window.h"
#include "ui/windows/main_window/main_window.h"

namespace kestavola {

Program::Program(Platform& p) : platform(p) {
  form1_ = std::make_unique<TForm1>(log, state, platform);
  Form1 = form1_.get();
  form2_ = std::make_unique<TForm2>(log, state, platform);
  Form2 = form2_.get();
  form3_ = std::make_unique<TForm3>(log, platform);
  Form3 = form3_.get();
  journal = std::make_unique<Journal>();
  journalKeeper_ = std::make_unique<JournalKeeper>(log, state, *journal);
  ConnectWindows();
}

// Each connection is made in the context of the window it acts on, and its
// slot guarded as the windows' own handlers are: a failure becomes the error
// box once the event is done, never an exception through Qt's frames.
void Program::ConnectWindows() {
  TForm1& form1 = *form1_;
  TForm2& form2 = *form2_;
  TForm3& form3 = *form3_;
  QObject::connect(&form1, &TForm1::HeaderWanted, &form2, Guarded([&form2] {
                     ShowWindow(&form2);
                     form2.FocusCallSign();
                   }));
  QObject::connect(&form1, &TForm1::OwnCallTyped, &form2, Guarded([&form2](const QString& call) {
                     form2.SetCallSign(call);
                     ShowWindow(&form2);
                   }));
  QObject::connect(&form1, &TForm1::AdifExportWanted, &form3,
                   Guarded([&form1, &form3](const QString& comment, const QString& operatorCall) {
                     form3.OpenForExport(comment, operatorCall, form1.geometry());
                   }));
  QObject::connect(&form1, &TForm1::LogRead, &form1,
                   Guarded([this](LoadedCabrillo& file) { LoadCabrilloLog(*this, std::move(file)); }));
  QObject::connect(&form1, &TForm1::LogSaved, &form1, Guarded([this](const std::string& file) { JournalSaved(file); }));
  QObject::connect(&form1, &TForm1::Leaving, &form1, Guarded([this] { JournalLeft(); }));

  QObject::connect(&form2, &TForm2::CategoryChosen, &form1,
                   Guarded([&form1](const CategoryEntry* entry) { form1.ApplyCategory(entry); }));
  // The journal last: the header it writes holds the call sign just set.
  QObject::connect(&form2, &TForm2::HeaderConfirmed, &form1, Guarded([this, &form1](const QString& ownCall) {
                     form1.ShowSummary();
                     form1.SetOwnCall(ownCall);
                     form1.LockOwnCall();
                     form1.activateWindow();
                     form1.FocusCallField();
                     JournalWhole();
                   }));
  QObject::connect(&form2, &TForm2::Closing, &form1, Guarded([&form1] { ShowWindow(&form1); }));

  QObject::connect(&form3, &TForm3::Closing, &form1, Guarded([&form1] {
                     ShowWindow(&form1);
                     form1.FocusCallField();
                   }));
}

// The journal and the windows go before the log and the state they were handed.
Program::~Program() {
  journalKeeper_.reset();
  journal.reset();
  form3_.reset();
  form2_.reset();
  form1_.reset();
}

namespace {

// Runs the event loop, taking no key or click, until the window has been
// painted, or for at most a second: a window that is never painted
// (minimised at start) does not hold the start up.
class FirstPaint : public QObject {
 public:
  explicit FirstPaint(QWidget* window) : window_(window) {}

  void Wait() {
    if (!window_->isVisible()) return;
    window_->installEventFilter(this);
    QTimer::singleShot(kLongestWaitMs, &loop_, &QEventLoop::quit);
    loop_.exec(QEventLoop::ExcludeUserInputEvents);
    window_->removeEventFilter(this);
  }

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) loop_.quit();  // once this paint is done
    return false;
  }

 private:
  static constexpr int kLongestWaitMs = 1000;
  QWidget* window_;
  QEventLoop loop_;
};

}  // namespace

void Program::Start(const std::optional<QString>& logFile) {
  Form1->show();
  // The window is painted first, then the folder is taken and the journal
  // read (a long log's journal takes a while). No key or click is taken
  // meanwhile: the second-copy warning and the restore question still come
  // before the operator can do anything.
  FirstPaint(Form1).Wait();
  journalKeeper_->TakeFolder(platform, Form1);
  // The warning follows the box, and from now on every change of the journal.
  Form1->ShowJournalWarning(!journal->Protecting());
  journal->OnProtectingChange([this](bool protecting) { Form1->ShowJournalWarning(!protecting); });
  journalKeeper_->OfferRestore(platform, Form1,
                               [this](LoadedCabrillo restored) { LoadCabrilloLog(*this, std::move(restored)); });
  // A settings file put aside, or a start-up option that cannot be remembered.
  if (const std::optional<QString> notice = TakeSettingsNotice()) platform.ShowBox(Form1, MsgKind::Failure, *notice);
  // An event of its own, like a click, so that a failure reaches the
  // operator in the usual error box.
  if (logFile)
    QMetaObject::invokeMethod(
        Form1, Guarded([form1 = Form1, path = *logFile] { form1->OpenLogFile(path); }),
        Qt::QueuedConnection);
}

void Program::JournalWhole() { journalKeeper_->HeaderConfirmed(); }

void Program::JournalSaved(std::string_view file) { journalKeeper_->Saved(file); }

void Program::JournalLeft() { journalKeeper_->Left(); }

}  // namespace kestavola

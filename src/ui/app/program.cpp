#include "ui/app/program.h"

#include <QEvent>
#include <QEventLoop>
#include <QMetaObject>
#include <QTimer>
#include <QWidget>

#include "ui/app/journal_keeper.h"
#include "ui/windows/adif_window.h"
#include "ui/platform/guard.h"
#include "ui/windows/header_window.h"
#include "ui/services/journal.h"
#include "ui/windows/main_window/log_files.h"
#include "ui/widgets/log_model.h"
#include "ui/windows/main_window/main_window.h"
#include "ui/platform/platform.h"

namespace kestavola {

Program::Program(Platform& p) : platform(p) {
  form1_ = std::make_unique<TForm1>(*this);
  Form1 = form1_.get();
  form2_ = std::make_unique<TForm2>(*this);
  Form2 = form2_.get();
  form3_ = std::make_unique<TForm3>(*this);
  Form3 = form3_.get();
  journal = std::make_unique<Journal>();
  journalKeeper_ = std::make_unique<JournalKeeper>(log, state, *journal);
}

// The windows refer to each other; none may outlive the others' destruction.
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

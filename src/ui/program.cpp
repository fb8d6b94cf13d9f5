#include "ui/program.h"

#include <QMetaObject>

#include "ui/adif_window.h"
#include "ui/guard.h"
#include "ui/header_window.h"
#include "ui/journal.h"
#include "ui/main_window.h"

namespace kestavola {

Program::Program(Platform& p) : platform(p) {
  form1_ = std::make_unique<TForm1>(*this);
  Form1 = form1_.get();
  form2_ = std::make_unique<TForm2>(*this);
  Form2 = form2_.get();
  form3_ = std::make_unique<TForm3>(*this);
  Form3 = form3_.get();
  journal = std::make_unique<Journal>(*this);
}

// The windows refer to each other; none may outlive the others' destruction.
Program::~Program() {
  journal.reset();
  form3_.reset();
  form2_.reset();
  form1_.reset();
}

void Program::Start(const std::optional<QString>& logFile) {
  Form1->show();
  journal->OfferRestore();
  // An event of its own, like a click, so that a failure reaches the
  // operator in the usual error box.
  if (logFile)
    QMetaObject::invokeMethod(
        Form1, Guarded([form1 = Form1, path = *logFile] { form1->OpenLogFile(path); }),
        Qt::QueuedConnection);
}

}  // namespace kestavola

#include "ui/program.h"

#include "ui/adif_window.h"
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

void Program::Start() {
  Form1->show();
  journal->OfferRestore();
}

}  // namespace kestavola

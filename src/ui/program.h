// The running program: the variables all handlers share and the three windows,
// created in their start-up order. Tests build a fresh one for every case.
#pragma once

#include <memory>
#include <string>

namespace kestavola {

class Platform;
class TForm1;
class TForm2;
class TForm3;
class Journal;
class SummaryLine;

struct SharedState {
  bool HeaderDone = false;
  bool LogUnsaved = false;
  bool PageUpPressed = false;
  bool PageDownPressed = false;
  std::string Category;  // Windows-1250 bytes
};

class Program {
 public:
  explicit Program(Platform& platform);
  ~Program();
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  // Shows the main window and offers the log of a run that ended without
  // saving it; the event loop does the rest.
  void Start();

  Platform& platform;
  SharedState state;
  TForm1* Form1 = nullptr;
  TForm2* Form2 = nullptr;
  TForm3* Form3 = nullptr;
  std::unique_ptr<Journal> journal;
  SummaryLine* summary = nullptr;  // owned by the main window

 private:
  std::unique_ptr<TForm1> form1_;
  std::unique_ptr<TForm2> form2_;
  std::unique_ptr<TForm3> form3_;
};

}  // namespace kestavola

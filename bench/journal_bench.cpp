// What the recovery journal costs a contact: the journal's own append, with
// and without waiting for the disk, and the whole Add with each.
#include <benchmark/benchmark.h>

#include <QLineEdit>
#include <memory>
#include <stdexcept>

#include "bench_support.h"
#include "sample_log.h"
#include "ui/services/journal.h"
#include "ui/windows/main_window/main_window.h"
#include "ui/app/program.h"
#include "window_driver.h"

namespace kestavola::bench {
namespace {

// A program started, its header confirmed through the header window and its
// journal begun.
struct Run {
  explicit Run(bool sync) {
    program.Start();
    if (!testing::ConfirmHeader(program, {.category = "Grupa I", .region = QStringLiteral("GDA")}).empty())
      throw std::runtime_error("the header was not confirmed");
    program.journal->SetSyncEachWrite(sync);
    program.JournalWhole();
  }
  static QLineEdit* Edit(QWidget* window, const char* name) {
    return window->findChild<QLineEdit*>(QString::fromLatin1(name));
  }
  BenchDesktop desktop;
  Program program{desktop};
};

enum Journalling { kNone, kNoSync, kSync };

// The journal's own append, on a journal of its own beside the program's.
void BM_JournalAppend(benchmark::State& state) {
  Journal journal(TempPath(QStringLiteral("journal-bench")));
  journal.SetSyncEachWrite(state.range(0) != 0);
  if (journal.TakeFolder() != Journal::Claim::Owned) state.SkipWithError("no journal folder");
  journal.Rewrite(CabrilloHeaderText(SampleHeader()), {}, false);
  const std::vector<std::string> lines = SampleLines(4096);
  std::size_t i = 0;
  for (auto _ : state) {
    if (!journal.Append(lines[i++ % lines.size()])) state.SkipWithError("the journal fell out of step");
  }
}
BENCHMARK(BM_JournalAppend)->ArgName("sync")->Arg(0)->Arg(1)->Iterations(3000)->Unit(benchmark::kMicrosecond);

// The Add button's handler, from filled fields to the selected new line:
// without journal, journal without sync, journal synced.
void BM_AddContact(benchmark::State& state) {
  // Without journal: another program holds the journal folder, so this one's
  // journal stays idle, as a second running instance's does.
  std::unique_ptr<Run> holder;
  if (state.range(0) == kNone) holder = std::make_unique<Run>(false);
  Run run(state.range(0) == kSync);
  QLineEdit* call = Run::Edit(run.program.Form1, "Edit4");
  QLineEdit* exchange = Run::Edit(run.program.Form1, "Edit6");
  std::size_t i = 0;
  for (auto _ : state) {
    state.PauseTiming();
    call->setText(QStringLiteral("Q2X%1").arg(i++ % 997));
    exchange->setText(QStringLiteral("GDA"));
    state.ResumeTiming();
    run.program.Form1->Button4Click();
  }
}
BENCHMARK(BM_AddContact)->ArgName("journal")->Arg(kNone)->Arg(kNoSync)->Arg(kSync)->Iterations(3000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace kestavola::bench

// What the recovery journal costs a contact: the journal's own append, with
// and without waiting for the disk, and the whole Add with each.
#include <benchmark/benchmark.h>

#include <QDialog>
#include <QFile>
#include <QLineEdit>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <memory>

#include "bench_support.h"
#include "sample_log.h"
#include "ui/header_window.h"
#include "ui/journal.h"
#include "ui/log_model.h"
#include "ui/main_window.h"
#include "ui/program.h"

namespace kestavola::bench {
namespace {

// Set before main: every journal of this program goes to a throw-away
// folder (Qt's test mode under a home of its own), never to the user's own
// application data. The folder is on the same disk as /tmp.
struct ThrowAwayAppData {
  QTemporaryDir home;
  ThrowAwayAppData() {
    qputenv("HOME", QFile::encodeName(home.path()));
    QStandardPaths::setTestModeEnabled(true);
  }
};
const ThrowAwayAppData appData;

// A program with its header confirmed and its journal begun.
struct Run {
  explicit Run(bool sync) {
    program.state.Category = "Grupa I";
    program.state.HeaderDone = true;
    program.state.LogUnsaved = true;
    Edit(program.Form1, "Edit1")->setText(QStringLiteral("Q1AAA"));
    Edit(program.Form2, "Edit9")->setText(QStringLiteral("GDA"));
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

void BM_JournalAppend(benchmark::State& state) {
  Run run(state.range(0) != 0);
  const std::vector<std::string> lines = SampleLines(4096);
  LogModel& log = run.program.Form1->Log();
  std::size_t i = 0;
  for (auto _ : state) {
    state.PauseTiming();
    log.Append(lines[i++ % lines.size()]);
    state.ResumeTiming();
    run.program.journal->Append(log.Lines().back());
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

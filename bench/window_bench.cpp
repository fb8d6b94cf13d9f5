// The real windows, offscreen, with every feature on (the recovery journal
// synced at each write, the dupe marker, the summary line): a log loaded into
// the list, a contact typed into a long log, a contact corrected or deleted,
// the start-up with and without a log, and the memory a loaded log keeps.
// Start-up and memory are measured in fresh copies of this program, so
// nothing earlier in the run is counted or reused. Each figure stands beside
// its limit (limit_*) or its floor, measured in the same run.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <unistd.h>

#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QLineEdit>
#include <QListView>
#include <QProcess>
#include <QPushButton>
#include <QTest>
#include <QWindow>
#include <algorithm>
#include <iostream>
#include <memory>
#include <optional>

#include "bench_support.h"
#include "sample_log.h"
#include "started_program.h"
#include "ui/windows/adif_window.h"
#include "ui/platform/application.h"
#include "ui/services/journal.h"
#include "ui/windows/main_window/main_window.h"
#include "ui/app/program.h"
#include "window_driver.h"

namespace kestavola::bench {
namespace {

// The limits the issue sets, in milliseconds, by the number of contacts.
double LoadLimitMs(std::size_t contacts) { return contacts >= 1000000 ? 1000 : contacts >= 100000 ? 50 : 0; }

void BM_WindowLoad(benchmark::State& state) {
  const auto contacts = static_cast<std::size_t>(state.range(0));
  const QString path = SampleFilePath(contacts);
  BenchDesktop desktop;
  StartedProgram started(desktop);
  for (auto _ : state) {
    state.SetIterationTime(SecondsOf([&] { Load(started, desktop, path); }));
    // The log emptied untimed, so every load starts from an empty list.
    state.PauseTiming();
    if (started.program->log.Count() != contacts) state.SkipWithError("contacts lost");
    started.program->log.Reset();
    Settle();
    state.ResumeTiming();
  }
  if (desktop.Errors() > 0 || !started.program->state.HeaderDone) state.SkipWithError("the load failed");
  if (LoadLimitMs(contacts) > 0) state.counters["limit_ms"] = LoadLimitMs(contacts);
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_WindowLoad)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->Arg(1000000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// The contacts typed and timed one by one; kept apart, and never inlined, so
// that callgrind can count the instructions of these Adds alone.
[[gnu::noinline]] std::vector<double> MeasuredAdds(Program& program, int count) {
  std::vector<double> seconds;
  seconds.reserve(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i)
    seconds.push_back(SecondsOf([&] {
      testing::EnterContact(program, QStringLiteral("Q2X%1").arg(i % 997), QStringLiteral("012KO02MD"));
      Settle();
    }));
  return seconds;
}

// A loaded log of that many contacts and a few contacts typed first, so the
// log's storage has grown past the loaded file and the journal is open.
struct LongLog {
  explicit LongLog(std::size_t contacts) : started(desktop) {
    Load(started, desktop, SampleFilePath(contacts));
    started.Form1().findChild<QLineEdit*>(QStringLiteral("Edit4"))->setFocus();
    MeasuredAdds(*started.program, 3);
  }
  BenchDesktop desktop;
  StartedProgram started;
};

// One Add as the operator types it: call, Enter, exchange, Enter, and the
// window painted; the journal synced before the Add returns.
void BM_WindowAdd(benchmark::State& state) {
  LongLog log(static_cast<std::size_t>(state.range(0)));
  Program& program = *log.started.program;
  const std::size_t before = program.log.Count();
  std::vector<double> seconds;
  // The floor: one contact line appended to a file and synced, as the
  // journal must before the Add returns, measured beside each Add.
  const std::string floorPath = TempPath(QStringLiteral("add-floor.txt")).toStdString();
  const int floorFile = ::open(floorPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_APPEND | O_CLOEXEC, 0600);
  const std::string line = SampleLines(1)[0] + "\r\n";
  std::vector<double> floorSeconds;
  for (auto _ : state) {
    const std::vector<double> one = MeasuredAdds(program, 1);
    state.SetIterationTime(one[0]);
    seconds.push_back(one[0]);
    floorSeconds.push_back(SecondsOf([&] {
      if (::write(floorFile, line.data(), line.size()) != static_cast<ssize_t>(line.size()) || ::fdatasync(floorFile) != 0)
        state.SkipWithError("the floor's write failed");
    }));
  }
  ::close(floorFile);
  state.counters["sync_floor_median_us"] = Median(floorSeconds) * 1e6;
  const std::size_t added = program.log.Count() - before;
  if (log.desktop.Errors() > 0 || added != static_cast<std::size_t>(state.iterations()))
    state.SkipWithError("a contact was not added");
  if (log.started.Form1().findChild<QListView*>(QStringLiteral("ListBox1"))->currentIndex().row() !=
      static_cast<int>(program.log.Count()) - 1)
    state.SkipWithError("the new line is not selected");
  state.counters["median_us"] = Median(seconds) * 1e6;
  state.counters["limit_us"] = 1000;
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_WindowAdd)->Arg(1000)->Arg(100000)->Iterations(300)->UseManualTime()->Unit(benchmark::kMicrosecond);

// "OK" in the correcting window with its call sign changed (Q5EDIT and Q6EDIT
// in turn), without showing it: what the handler does around the window.
class CorrectingDesktop : public BenchDesktop {
 public:
  CorrectingDesktop() {
    anyQuestion = [](const testing::AskedBox& box) {
      return box.buttons == MsgButtons::YesNoDefaultNo ? MsgResult::Yes : MsgResult::No;
    };
  }
  int corrections = 0;
  int RunModal(QDialog& window) override {
    auto* call = window.findChild<QLineEdit*>(QStringLiteral("Edit4"));
    if (!call) return QDialog::Rejected;
    call->setText(++corrections % 2 ? QStringLiteral("Q5EDIT") : QStringLiteral("Q6EDIT"));
    window.accept();
    return window.result();
  }
};

// A contact in the middle of the log corrected (Enter on its line) or deleted
// (Delete, the question answered Yes), the journal's write included: synced,
// as always in the program, beside its floor (one line's bytes written over a
// file's and synced), or not synced, to show the handler's own part.
void BM_WindowCorrect(benchmark::State& state) {
  const auto contacts = static_cast<std::size_t>(state.range(0));
  const bool remove = state.range(1) != 0;
  const bool sync = state.range(2) != 0;
  CorrectingDesktop desktop;
  StartedProgram started(desktop);
  started.program->journal->SetSyncEachWrite(sync);
  Load(started, desktop, SampleFilePath(contacts));
  TForm1& form1 = started.Form1();
  auto* list = form1.findChild<QListView*>(QStringLiteral("ListBox1"));
  const int row = static_cast<int>(contacts / 2 / 3 * 3);  // a VHF contact of the sample log
  const std::string before(started.program->log.Line(static_cast<std::size_t>(row)));
  const auto select = [&] {
    list->setFocus();
    list->setCurrentIndex(list->model()->index(row, 0));
  };
  select();
  const int floorFd = ::open(QFile::encodeName(TempPath(QStringLiteral("sync-floor"))).constData(),
                             O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  std::vector<Floor> floors;
  if (sync)
    floors.push_back({"synced", [&] {
                        if (::pwrite(floorFd, before.data(), before.size(), 0) < 0 || ::fdatasync(floorFd) != 0)
                          state.SkipWithError("the floor's write failed");
                      }});
  // The median beside the mean: one slow sync of a busy disk moves the mean alone.
  std::vector<double> seconds;
  seconds.reserve(static_cast<std::size_t>(state.max_iterations));
  RunBesideFloors(
      state,
      [&] { seconds.push_back(SecondsOf([&] { QTest::keyClick(list, remove ? Qt::Key_Delete : Qt::Key_Return); })); },
      floors, select);
  state.counters["median_us"] = Median(seconds) * 1e6;
  state.counters["limit_us"] = 2000;
  ::close(floorFd);
  Settle();
  const std::size_t left = started.program->log.Count();
  const bool done = remove ? left == contacts - static_cast<std::size_t>(state.iterations())
                           : left == contacts && started.program->log.Line(static_cast<std::size_t>(row)) != before &&
                                 desktop.corrections == static_cast<int>(state.iterations());
  if (desktop.Errors() > 0 || !done) state.SkipWithError("the contact was not changed");
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_WindowCorrect)
    ->ArgNames({"contacts", "delete", "sync"})
    ->ArgsProduct({{1000, 100000}, {0, 1}, {1, 0}})
    ->Iterations(300)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

// A fresh process from its launch until it reports its main window shown
// (with the log of that many contacts loaded, for an argument above 0):
// loading the libraries, the application object, the windows, the log.
double StartUpSeconds(std::size_t contacts) {
  QStringList arguments = {QStringLiteral("--startup-probe")};
  if (contacts > 0) arguments << SampleFilePath(contacts);
  QProcess probe;
  const double seconds = SecondsOf([&] {
    probe.start(QCoreApplication::applicationFilePath(), arguments);
    while (!probe.canReadLine() && probe.waitForReadyRead(10000)) {
    }
  });
  const bool shown = probe.readLine().trimmed() == "shown";
  probe.waitForFinished();
  return shown ? seconds : -1;
}

// Started with the log, beside the same start without one ("empty").
void BM_StartUpCold(benchmark::State& state) {
  const auto contacts = static_cast<std::size_t>(state.range(0));
  double empty = 0;
  for (auto _ : state) {
    const double seconds = StartUpSeconds(contacts);
    state.PauseTiming();
    const double floor = StartUpSeconds(0);
    state.ResumeTiming();
    if (seconds < 0 || floor < 0) {
      state.SkipWithError("the probe did not start");
      break;
    }
    state.SetIterationTime(seconds);
    empty += floor;
  }
  state.counters["empty_ms"] = empty / static_cast<double>(state.iterations()) * 1e3;
  if (contacts >= 100000) state.counters["limit_ms"] = 150;
}
BENCHMARK(BM_StartUpCold)->Arg(0)->Arg(100000)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);

// The memory a load adds to a freshly started program, from probe
// processes: the peak while loading, what stays, and what stays per contact
// beyond what loading an empty log keeps.
struct ProbeResult {
  double peak = 0;
  double kept = 0;
  double seconds = 0;
};

std::optional<ProbeResult> Probe(const char* mode, std::size_t contacts) {
  QProcess probe;
  probe.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(mode), SampleFilePath(contacts)});
  probe.waitForFinished(120000);
  const QList<QByteArray> figures = probe.readAllStandardOutput().trimmed().split(' ');
  if (figures.size() != 3) return std::nullopt;
  return ProbeResult{figures[0].toDouble(), figures[1].toDouble(), figures[2].toDouble()};
}

void BM_LoadMemory(benchmark::State& state) {
  const auto contacts = static_cast<std::size_t>(state.range(0));
  ProbeResult loaded;
  ProbeResult empty;
  for (auto _ : state) {
    const std::optional<ProbeResult> a = Probe("--memory-probe", contacts);
    const std::optional<ProbeResult> b = Probe("--memory-probe", 0);
    if (!a || !b) {
      state.SkipWithError("the probe failed");
      break;
    }
    loaded = *a;
    empty = *b;
    state.SetIterationTime(loaded.seconds);
  }
  state.counters["peak_MB"] = loaded.peak / 1e6;
  state.counters["kept_MB"] = loaded.kept / 1e6;
  state.counters["B_per_qso"] = (loaded.kept - empty.kept) / static_cast<double>(contacts);
  state.counters["limit_B_per_qso"] = 120;
}
BENCHMARK(BM_LoadMemory)->Arg(1000)->Arg(100000)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

// The peak resident memory of a fresh program that loads the log, saves it
// and exports it as ADIF, as an operator does at the end of a contest; and
// the peak after each step (started, loaded, saved).
void BM_PeakMemory(benchmark::State& state) {
  const auto contacts = static_cast<std::size_t>(state.range(0));
  QList<QByteArray> figures;
  for (auto _ : state) {
    QProcess probe;
    probe.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--peak-probe"), SampleFilePath(contacts)});
    probe.waitForFinished(120000);
    figures = probe.readAllStandardOutput().trimmed().split(' ');
    if (figures.size() != 5) {
      state.SkipWithError("the probe failed");
      break;
    }
    state.SetIterationTime(figures[4].toDouble());
  }
  if (figures.size() != 5) return;
  state.counters["started_MB"] = figures[0].toDouble() / 1e6;
  state.counters["loaded_MB"] = figures[1].toDouble() / 1e6;
  state.counters["saved_MB"] = figures[2].toDouble() / 1e6;
  state.counters["peak_MB"] = figures[3].toDouble() / 1e6;
  state.counters["limit_MB"] = 60;
}
BENCHMARK(BM_PeakMemory)->Arg(100000)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int RunProbe(const std::string& mode, const char* argument, const char* path) {
  if (mode == "--write-sample" && argument && path) {
    RawWrite(QString::fromLocal8Bit(path), SampleCabrilloFile(std::stoul(argument)));
    return 0;
  }
  BenchDesktop desktop;
  if (mode == "--startup-probe") {
    // The log named as on the command line is loaded as the event loop's
    // first step; the window is shown once it has been painted with it.
    const std::optional<QString> log = argument ? std::optional(QString::fromLocal8Bit(argument)) : std::nullopt;
    StartedProgram started(desktop, log);
    if (log && started.program->log.Count() == 0) return 1;
    std::cout << "shown" << std::endl;
    return 0;
  }
  if (mode == "--memory-probe" && argument) {
    StartedProgram started(desktop);
    const Memory before = ProcessMemory();
    const double seconds = SecondsOf([&] { Load(started, desktop, QString::fromLocal8Bit(argument)); });
    const Memory after = ProcessMemory();
    if (desktop.Errors() > 0) return 1;
    std::cout << after.peak - before.resident << ' ' << after.resident - before.resident << ' ' << seconds
              << std::endl;
    return 0;
  }
  if (mode == "--peak-probe" && argument) {
    // The peak after each step: started, loaded, saved, exported.
    StartedProgram started(desktop);
    std::vector<long long> peaks = {ProcessMemory().peak};
    const double seconds = SecondsOf([&] {
      Load(started, desktop, QString::fromLocal8Bit(argument));
      peaks.push_back(ProcessMemory().peak);
      desktop.SetFile(TempPath(QStringLiteral("peak.cbr")));
      started.Form1().Button2Click();
      peaks.push_back(ProcessMemory().peak);
      started.Form1().Button7Click();
      desktop.SetFile(TempPath(QStringLiteral("peak.adi")));
      testing::Click(started.program->Form3->findChild<QPushButton*>(QStringLiteral("Button1")));
      Settle();
      peaks.push_back(ProcessMemory().peak);
    });
    if (desktop.Errors() > 0 || desktop.boxes.size() != 2) return 1;
    for (long long peak : peaks) std::cout << peak << ' ';
    std::cout << seconds << std::endl;
    return 0;
  }
  if (mode == "--add-probe" && argument) {
    // For callgrind: the Adds of MeasuredAdds at a log of that many contacts.
    LongLog log(std::stoul(argument));
    MeasuredAdds(*log.started.program, path ? std::stoi(path) : 20);
    if (log.desktop.Errors() > 0) return 1;
    std::cout << log.started.program->log.Count() << std::endl;
    return 0;
  }
  std::cerr << "unknown probe " << mode << '\n';
  return 2;
}

}  // namespace kestavola::bench

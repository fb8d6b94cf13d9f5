// The real windows, offscreen: the 100,000-contact file loaded into the list,
// one Add typed into a long log, the start-up to the main window shown, and
// the memory a loaded log takes. Start-up and memory are measured in a fresh
// copy of this program, so nothing earlier in the run is counted or reused.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QListView>
#include <QProcess>
#include <QTest>
#include <QWindow>
#include <iostream>
#include <memory>
#include <optional>

#include "bench_support.h"
#include "sample_log.h"
#include "ui/application.h"
#include "ui/log_model.h"
#include "ui/main_window.h"
#include "ui/platform.h"
#include "ui/program.h"

namespace kestavola::bench {
namespace {

using BenchPlatform = BenchDesktop;

// Lets the list lay itself out and the window paint, as the event loop would
// before the operator sees the result.
void Settle() {
  for (int i = 0; i < 3; ++i) {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
  }
}

// The program as started, its main window shown, active and painted.
struct StartedProgram {
  explicit StartedProgram(BenchPlatform& platform) : program(std::make_unique<Program>(platform)) {
    auto* app = static_cast<Application*>(QCoreApplication::instance());
    app->SetPlatform(&platform);
    program->Start();
    QApplication::setActiveWindow(program->Form1);
    while (!program->Form1->windowHandle() || !program->Form1->windowHandle()->isExposed())
      QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    Settle();
  }
  ~StartedProgram() {
    program.reset();
    static_cast<Application*>(QCoreApplication::instance())->SetPlatform(nullptr);
    Settle();
  }
  TForm1& Form1() { return *program->Form1; }
  std::unique_ptr<Program> program;
};

void Load(StartedProgram& started, BenchPlatform& platform, const QString& path) {
  platform.file = path;
  started.program->state.LogUnsaved = false;
  started.Form1().Button6Click();
  Settle();
}

void BM_WindowLoad(benchmark::State& state) {
  const auto contacts = static_cast<std::size_t>(state.range(0));
  const QString path = SampleFilePath(contacts);
  BenchPlatform platform;
  StartedProgram started(platform);
  for (auto _ : state) {
    state.SetIterationTime(SecondsOf([&] { Load(started, platform, path); }));
    // The list emptied untimed, so every load starts from a fresh window.
    state.PauseTiming();
    started.Form1().Log().Clear();
    Settle();
    state.ResumeTiming();
  }
  if (platform.errors > 0 || started.program->state.HeaderDone == false) state.SkipWithError("the load failed");
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_WindowLoad)->Arg(1000)->Arg(10000)->Arg(100000)->UseManualTime()->Unit(benchmark::kMillisecond);

// Call sign, Enter, exchange, Enter, as the operator types them; kept apart
// so a profiler can single it out.
[[gnu::noinline]] void TypeContact(QLineEdit* edit4, QLineEdit* edit6) {
  QTest::keyClicks(edit4, QStringLiteral("Q2ABC"));
  QTest::keyClick(edit4, Qt::Key_Return);
  QTest::keyClicks(edit6, QStringLiteral("012KO02MD"));
  QTest::keyClick(edit6, Qt::Key_Return);
  Settle();
}

void BM_WindowAdd(benchmark::State& state) {
  const auto contacts = static_cast<std::size_t>(state.range(0));
  BenchPlatform platform;
  StartedProgram started(platform);
  Load(started, platform, SampleFilePath(contacts));
  TForm1& form1 = started.Form1();
  auto* edit4 = form1.findChild<QLineEdit*>(QStringLiteral("Edit4"));
  auto* edit6 = form1.findChild<QLineEdit*>(QStringLiteral("Edit6"));
  auto* list = form1.findChild<QListView*>(QStringLiteral("ListBox1"));
  edit4->setFocus();
  Settle();
  const std::size_t before = started.Form1().Log().Count();
  for (auto _ : state) TypeContact(edit4, edit6);
  const std::size_t added = started.Form1().Log().Count() - before;
  if (platform.errors > 0 || added != static_cast<std::size_t>(state.iterations()))
    state.SkipWithError("a contact was not added");
  if (list->currentIndex().row() != static_cast<int>(before + added) - 1)
    state.SkipWithError("the new line is not selected");
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_WindowAdd)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);

// The windows created and the main window shown, in this running program.
void BM_StartUpWarm(benchmark::State& state) {
  BenchPlatform platform;
  for (auto _ : state) {
    std::unique_ptr<StartedProgram> started;
    state.SetIterationTime(SecondsOf([&] { started = std::make_unique<StartedProgram>(platform); }));
    state.PauseTiming();
    started.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_StartUpWarm)->UseManualTime()->Unit(benchmark::kMillisecond);

// A fresh process from its launch until it reports its main window shown:
// loading the libraries, the application object, the windows.
void BM_StartUpCold(benchmark::State& state) {
  for (auto _ : state) {
    QProcess probe;
    const double seconds = SecondsOf([&] {
      probe.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--startup-probe")});
      while (!probe.canReadLine() && probe.waitForReadyRead(10000)) {
      }
    });
    state.SetIterationTime(seconds);
    state.PauseTiming();
    if (probe.readLine().trimmed() != "shown") state.SkipWithError("the probe did not start");
    probe.waitForFinished();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_StartUpCold)->UseManualTime()->Unit(benchmark::kMillisecond);

// The memory a load adds to a freshly started program, from probe
// processes: the peak while loading, what stays, and what stays per contact
// beyond what loading an empty log keeps.
struct ProbeResult {
  double peak = 0;
  double kept = 0;
  double seconds = 0;
};

std::optional<ProbeResult> ProbeLoad(std::size_t contacts) {
  QProcess probe;
  probe.start(QCoreApplication::applicationFilePath(),
              {QStringLiteral("--memory-probe"), SampleFilePath(contacts)});
  probe.waitForFinished(60000);
  const QList<QByteArray> figures = probe.readAllStandardOutput().trimmed().split(' ');
  if (figures.size() != 3) return std::nullopt;
  return ProbeResult{figures[0].toDouble(), figures[1].toDouble(), figures[2].toDouble()};
}

void BM_LoadMemory(benchmark::State& state) {
  const auto contacts = static_cast<std::size_t>(state.range(0));
  ProbeResult loaded;
  ProbeResult empty;
  for (auto _ : state) {
    const std::optional<ProbeResult> a = ProbeLoad(contacts);
    const std::optional<ProbeResult> b = ProbeLoad(0);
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
}
BENCHMARK(BM_LoadMemory)->Arg(1000)->Arg(10000)->Arg(100000)->Iterations(1)->UseManualTime()->Unit(
    benchmark::kMillisecond);

}  // namespace

int RunProbe(const std::string& mode, const char* argument, const char* path) {
  if (mode == "--write-sample" && argument && path) {
    RawWrite(QString::fromLocal8Bit(path), SampleCabrilloFile(std::stoul(argument)));
    return 0;
  }
  BenchPlatform platform;
  if (mode == "--startup-probe") {
    StartedProgram started(platform);
    std::cout << "shown" << std::endl;
    return 0;
  }
  if (mode == "--memory-probe" && argument) {
    StartedProgram started(platform);
    const Memory before = ProcessMemory();
    const double seconds = SecondsOf([&] { Load(started, platform, QString::fromLocal8Bit(argument)); });
    const Memory after = ProcessMemory();
    if (platform.errors > 0) return 1;
    std::cout << after.peak - before.resident << ' ' << after.resident - before.resident << ' ' << seconds
              << std::endl;
    return 0;
  }
  std::cerr << "unknown probe " << mode << '\n';
  return 2;
}

}  // namespace kestavola::bench

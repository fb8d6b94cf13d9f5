// The program itself as the operator starts it: from its launch until its
// main window is first painted, the libraries loaded, the settings read and
// the windows made. Each start has a settings and data folder of its own, so
// nothing of the operator's is read or touched: empty as at a first start, or
// holding the clean journal a saved log of that many contacts leaves, as at
// the start after a contest was logged and saved. The program says when it
// has painted and ends (KESTAVOLA_QUIT_AT_FIRST_PAINT). Another build of the
// program can be measured the same way: KESTAVOLA_BENCH_PROGRAM=path.
#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <algorithm>
#include <vector>

#include "bench_support.h"

namespace kestavola::bench {
namespace {

QString Program() {
  const QString other = qEnvironmentVariable("KESTAVOLA_BENCH_PROGRAM");
  return other.isEmpty() ? QStringLiteral(KESTAVOLA_PROGRAM) : other;
}

// The CPU time of the ended child processes so far, in seconds.
double ChildrenCpuSeconds() {
  rusage usage{};
  getrusage(RUSAGE_CHILDREN, &usage);
  const auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) * 1e-6; };
  return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

struct Start {
  double seconds = -1;  // from the launch to the first paint; -1 when it never came
  double cpuSeconds = 0;  // the whole process, its end included
};

Start StartOnce(std::size_t journalContacts) {
  QTemporaryDir home;
  if (journalContacts > 0) {
    QDir().mkpath(home.filePath("data/Kestavola"));
    QFile::copy(SampleFilePath(journalContacts), home.filePath("data/Kestavola/journal.cbr"));
  }
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert("HOME", home.path());
  environment.insert("XDG_CONFIG_HOME", home.filePath("config"));
  environment.insert("XDG_DATA_HOME", home.filePath("data"));
  environment.insert("KESTAVOLA_QUIT_AT_FIRST_PAINT", "1");
  QProcess program;
  program.setProcessEnvironment(environment);
  const double cpuBefore = ChildrenCpuSeconds();
  Start start;
  const double seconds = SecondsOf([&] {
    program.start(Program(), {});
    while (!program.canReadLine() && program.waitForReadyRead(10000)) {
    }
  });
  const bool painted = program.readLine().trimmed() == "painted";
  program.waitForFinished();
  if (painted && program.exitCode() == 0) start.seconds = seconds;
  start.cpuSeconds = ChildrenCpuSeconds() - cpuBefore;
  return start;
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

void BM_StartUpProgram(benchmark::State& state) {
  const auto journalContacts = static_cast<std::size_t>(state.range(0));
  std::vector<double> wall, cpu;
  for (auto _ : state) {
    const Start start = StartOnce(journalContacts);
    if (start.seconds < 0) {
      state.SkipWithError("the program did not paint its window");
      break;
    }
    state.SetIterationTime(start.seconds);
    wall.push_back(start.seconds);
    cpu.push_back(start.cpuSeconds);
  }
  if (wall.empty()) return;
  state.counters["median_ms"] = Median(wall) * 1e3;
  state.counters["cpu_median_ms"] = Median(cpu) * 1e3;
}
BENCHMARK(BM_StartUpProgram)
    ->ArgName("journal")
    ->Arg(0)
    ->Arg(100000)
    ->Iterations(21)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kestavola::bench

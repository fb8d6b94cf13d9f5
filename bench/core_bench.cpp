// The window-free core: the builders, per line; the log's own operations at
// contest scale and beyond; the log check.
#include <benchmark/benchmark.h>

#include "log/contest_log.h"
#include "log/log_check.h"
#include "sample_log.h"

namespace kestavola::bench {
namespace {

void BM_BuildQsoLine(benchmark::State& state) {
  std::vector<QsoFields> contacts;
  for (std::size_t i = 0; i < 1000; ++i) contacts.push_back(SampleContact(i));
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(BuildQsoLine(contacts[i++ % contacts.size()]));
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_BuildQsoLine);

void BM_BuildAdifRecord(benchmark::State& state) {
  const std::vector<std::string> lines = SampleLines(1000);
  const AdifExportSettings settings = SampleAdifSettings();
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(BuildAdifRecord(lines[i++ % lines.size()], settings));
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_BuildAdifRecord);

// The check that runs before every Cabrillo save, with the texts the check
// window lists; the sample log has nothing to find, as a good log.
void BM_LogCheck(benchmark::State& state) {
  const QsoLines lines = SampleQsoLines(static_cast<std::size_t>(state.range(0)));
  std::size_t findings = 0;
  for (auto _ : state) {
    const std::vector<std::string> texts = DescribeFindings(lines, true);
    findings = texts.size();
    benchmark::DoNotOptimize(texts.data());
  }
  state.counters["findings"] = static_cast<double>(findings);
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_LogCheck)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// One contact appended to a log of that many, its repeat index kept: the same
// cost at any length.
void BM_LogAppend(benchmark::State& state) {
  ContestLog log;
  log.Load(SampleQsoLines(static_cast<std::size_t>(state.range(0))));
  const std::vector<std::string> lines = SampleLines(997);
  std::size_t i = 0;
  for (auto _ : state) log.Append(lines[i++ % lines.size()]);
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_LogAppend)->Arg(1000)->Arg(100000)->Arg(1000000);

// The contacts of a read file taken by the log: its repeat index built anew.
void BM_LogLoad(benchmark::State& state) {
  const QsoLines lines = SampleQsoLines(static_cast<std::size_t>(state.range(0)));
  ContestLog log;
  for (auto _ : state) {
    state.PauseTiming();
    QsoLines copy = lines;
    state.ResumeTiming();
    log.Load(std::move(copy));
  }
  state.counters["B_per_qso"] = static_cast<double>(log.MemoryBytes()) / static_cast<double>(state.range(0));
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_LogLoad)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);

// What the dupe marker asks at every key typed into the call field.
void BM_DupeLookup(benchmark::State& state) {
  ContestLog log;
  log.Load(SampleQsoLines(static_cast<std::size_t>(state.range(0))));
  std::size_t i = 0;
  for (auto _ : state) benchmark::DoNotOptimize(log.Repeats("144000", "CW", "Q" + std::to_string(i++ % 10) + "X1"));
}
BENCHMARK(BM_DupeLookup)->Arg(1000)->Arg(100000);

}  // namespace
}  // namespace kestavola::bench

// The window-free builders, per line.
#include <benchmark/benchmark.h>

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
// window lists. The sample log's times run round the clock and its calls and
// serials repeat, so a long one has many findings.
void BM_LogCheck(benchmark::State& state) {
  const std::vector<std::string> lines = SampleLines(static_cast<std::size_t>(state.range(0)));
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

}  // namespace
}  // namespace kestavola::bench

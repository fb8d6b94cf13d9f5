// The window-free builders, per line.
#include <benchmark/benchmark.h>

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

}  // namespace
}  // namespace kestavola::bench

// The log files at 1,000, 10,000 and 100,000 contacts, each beside its raw
// floors measured in the same run: the Cabrillo save and the ADIF export
// against one buffered write of the same bytes (and the same write flushed to
// the disk, as a safe save must), the loader's reading against reading the
// file back whole (and the same plus one text per line, as the log holds them).
#include <benchmark/benchmark.h>

#include "bench_support.h"
#include "log/adif.h"
#include "log/cabrillo.h"
#include "sample_log.h"
#include "ui/file_io.h"

namespace kestavola::bench {
namespace {

std::vector<Floor> WriteFloors(const std::string& bytes, const QString& name) {
  const QString path = TempPath(name);
  return {{"floor", [&bytes, path] { RawWrite(path, bytes); }},
          {"synced", [&bytes, path] { RawWriteSynced(path, bytes); }}};
}

// The save as the button runs it: the file built from the header and the
// lines, then put in place of the old one.
void BM_CabrilloSave(benchmark::State& state) {
  const CabrilloHeader header = SampleHeader();
  const std::vector<std::string> lines = SampleLines(static_cast<std::size_t>(state.range(0)));
  const std::string bytes = BuildCabrilloFile(header, lines);
  const QString path = TempPath(QStringLiteral("save.cbr"));
  RunBesideFloors(
      state, [&] { WriteFileAtomically(path, BuildCabrilloFile(header, lines)); },
      WriteFloors(bytes, QStringLiteral("save-floor.cbr")));
  state.counters["MB"] = static_cast<double>(bytes.size()) / 1e6;
}

// The export as the ADIF window's button runs it.
void BM_AdifExport(benchmark::State& state) {
  const AdifExportSettings settings = SampleAdifSettings();
  const std::vector<std::string> lines = SampleLines(static_cast<std::size_t>(state.range(0)));
  const std::string bytes = BuildAdifFile(lines, settings);
  const QString path = TempPath(QStringLiteral("export.adi"));
  RunBesideFloors(
      state, [&] { WriteFileAtomically(path, BuildAdifFile(lines, settings)); },
      WriteFloors(bytes, QStringLiteral("export-floor.adi")));
  state.counters["MB"] = static_cast<double>(bytes.size()) / 1e6;
}

// The loader's reading: the file's bytes, then its header and contact lines.
void BM_CabrilloRead(benchmark::State& state) {
  const QString path = SampleFilePath(static_cast<std::size_t>(state.range(0)));
  // Where every line of the file lies, found before the timing starts.
  std::vector<std::pair<std::size_t, std::size_t>> lineSpans;
  const std::string file = RawRead(path);
  for (std::size_t start = 0, end; (end = file.find("\r\n", start)) != std::string::npos; start = end + 2)
    lineSpans.emplace_back(start, end - start);
  // What was read is freed untimed: the window keeps it.
  std::string floorBytes;
  std::vector<std::string> floorLines;
  LoadedCabrillo log;
  RunBesideFloors(
      state, [&] { log = ReadCabrilloLog(ReadWholeFile(path)); },
      {{"floor", [&] { floorBytes = RawRead(path); }},
       {"lines",
        [&] {
          const std::string bytes = RawRead(path);
          floorLines.reserve(lineSpans.size());
          for (const auto& [start, size] : lineSpans) floorLines.emplace_back(bytes, start, size);
        }}},
      [&] {
        if (log.contacts.size() != static_cast<std::size_t>(state.range(0))) state.SkipWithError("lost contacts");
        floorBytes = {};
        floorLines = {};
        log = {};
      });
}

BENCHMARK(BM_CabrilloSave)->Arg(1000)->Arg(10000)->Arg(100000)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AdifExport)->Arg(1000)->Arg(10000)->Arg(100000)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CabrilloRead)->Arg(1000)->Arg(10000)->Arg(100000)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kestavola::bench

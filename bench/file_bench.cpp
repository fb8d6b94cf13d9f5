// The log files at 1,000, 10,000 and 100,000 contacts, each beside its raw
// floors measured in the same run. The Cabrillo save and the ADIF export run
// as their buttons do, from the file name chosen to the "Informacja" box, the
// journal's step included, against one synced atomic write of the same bytes
// (a file beside written, fdatasync, renamed over: "synced") and one buffered
// write ("floor"). The loader's reading is set against reading the file back
// whole ("floor") and the same plus one text per line ("lines").
#include <benchmark/benchmark.h>

#include <memory>

#include "bench_support.h"
#include "log/adif.h"
#include "log/cabrillo.h"
#include "log/contest_log.h"
#include "sample_log.h"
#include "ui/windows/adif_window.h"
#include "ui/services/file_io.h"
#include "ui/widgets/log_model.h"
#include "ui/windows/main_window/main_window.h"
#include "ui/app/program.h"

namespace kestavola::bench {
namespace {

std::vector<Floor> WriteFloors(const std::string& bytes, const QString& name) {
  const QString path = TempPath(name);
  return {{"floor", [&bytes, path] { RawWrite(path, bytes); }},
          {"synced", [&bytes, path] { RawReplaceSynced(path, bytes); }}};
}

// The sample log loaded through the main window, its journal written, and
// one contact added since, so the journal is open as after any Add.
struct LoadedLog {
  explicit LoadedLog(std::size_t contacts) {
    desktop.SetFile(SampleFilePath(contacts));
    program->Form1->Button6Click();
    AddContact();
  }
  void AddContact() {
    // The journal takes it from the log.
    program->log.Append(SampleLines(1)[0]);
    program->state.LogUnsaved = true;
  }
  BenchDesktop desktop;
  std::unique_ptr<Program> program = std::make_unique<Program>(desktop);
};

// The save as the operator waits for it; a contact is added untimed after
// each, as saves come between contacts.
void BM_CabrilloSave(benchmark::State& state) {
  LoadedLog log(static_cast<std::size_t>(state.range(0)));
  log.desktop.SetFile(TempPath(QStringLiteral("save.cbr")));
  const std::string bytes = BuildCabrilloFile(SampleHeader(), log.program->log.Contacts());
  // Reported from the file name chosen; the whole click, with the log check
  // before the dialog, beside it.
  double clickSeconds = 0;
  RunBesideFloorsTimed(
      state,
      [&] {
        clickSeconds += SecondsOf([&] { log.program->Form1->Button2Click(); });
        return log.desktop.SecondsFromNameToInformation();
      },
      WriteFloors(bytes, QStringLiteral("save-floor.cbr")), [&] { log.AddContact(); });
  state.counters["click_ms"] = clickSeconds / static_cast<double>(state.iterations()) * 1e3;
  if (log.desktop.Errors() > 0) state.SkipWithError("the save failed");
  state.counters["MB"] = static_cast<double>(bytes.size()) / 1e6;
}

// The export as the ADIF window's button runs it.
void BM_AdifExport(benchmark::State& state) {
  LoadedLog log(static_cast<std::size_t>(state.range(0)));
  log.program->Form1->Button7Click();  // the window's defaults
  log.desktop.SetFile(TempPath(QStringLiteral("export.adi")));
  const std::string bytes = BuildAdifFile(log.program->log.Contacts(), SampleAdifSettings());
  RunBesideFloorsTimed(
      state,
      [&] {
        log.program->Form3->Button1Click();
        return log.desktop.SecondsFromNameToInformation();
      },
      WriteFloors(bytes, QStringLiteral("export-floor.adi")));
  if (log.desktop.Errors() > 0) state.SkipWithError("the export failed");
  state.counters["MB"] = static_cast<double>(bytes.size()) / 1e6;
}

// The loader's reading into the log: the file's bytes, its header and
// contact lines, and the contacts taken by the log.
void BM_CabrilloRead(benchmark::State& state) {
  const QString path = SampleFilePath(static_cast<std::size_t>(state.range(0)));
  // Where every line of the file lies, found before the timing starts.
  std::vector<std::pair<std::size_t, std::size_t>> lineSpans;
  const std::string file = RawRead(path);
  for (std::size_t start = 0, end; (end = file.find("\r\n", start)) != std::string::npos; start = end + 2)
    lineSpans.emplace_back(start, end - start);
  // What was read is freed untimed: the window keeps it. The real step ends
  // with the contacts in the log, its repeat index built.
  std::string floorBytes;
  std::vector<std::string> floorLines;
  ContestLog log;
  RunBesideFloors(
      state,
      [&] {
        LoadedCabrillo read = ReadCabrilloLog(ReadWholeFile(path));
        log.Load(std::move(read.contacts), std::move(read.contactKeys));
      },
      {{"floor", [&] { floorBytes = RawRead(path); }},
       {"lines",
        [&] {
          const std::string bytes = RawRead(path);
          floorLines.reserve(lineSpans.size());
          for (const auto& [start, size] : lineSpans) floorLines.emplace_back(bytes, start, size);
        }}},
      [&] {
        if (log.Count() != static_cast<std::size_t>(state.range(0))) state.SkipWithError("lost contacts");
        floorBytes = {};
        floorLines = {};
        log.Reset();
      });
  state.counters["limit_x_floor"] = 3;
}

BENCHMARK(BM_CabrilloSave)->Arg(1000)->Arg(10000)->Arg(100000)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AdifExport)->Arg(1000)->Arg(10000)->Arg(100000)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CabrilloRead)->Arg(1000)->Arg(10000)->Arg(100000)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kestavola::bench

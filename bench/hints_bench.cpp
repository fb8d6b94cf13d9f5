// The operator's hints at their heaviest: a key in the call field at 100,000
// logged contacts, with the whole shared call list and a history of 100,000
// lines, against the same key with "Podpowiedzi" unticked; the reading of a
// history of 100,000 lines, as a call-history file and as a log; and two
// large histories of different shapes: 3,000,000 stations, and 200,001 lines
// of one station each with another exchange.
#include <benchmark/benchmark.h>

#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QSettings>
#include <QTest>
#include <utility>

#include "bench_support.h"
#include "sample_log.h"
#include "started_program.h"
#include "ui/services/hint_sources.h"
#include "ui/services/settings.h"
#include "ui/widgets/hint_strip.h"

namespace kestavola::bench {
namespace {

constexpr std::size_t kHistoryLines = 100000;

// A call-history file of the sample log's stations, one a line, with their
// region codes and locators.
QString CallHistoryPath() {
  static const QString path = [] {
    static const char* const kRegions[] = {"GD", "KP", "GD/3", "WZ", "MA"};
    std::string text = "# Kestavola\n!!Order!!,Call,Exch1,Loc1\n";
    for (std::size_t i = 0; i < kHistoryLines; ++i)
      text += SampleContact(i).call + "," + kRegions[i % 5] + ",KO0" + std::to_string(i % 10) + "MD\n";
    const QString file = TempPath(QStringLiteral("history.txt"));
    RawWrite(file, text);
    return file;
  }();
  return path;
}

// Reading the files (history alone, or with Debian's call list) into what the hints use.
void BM_HistoryRead(benchmark::State& state) {
  const bool log = state.range(0) != 0;
  const bool callList = state.range(1) != 0;
  const QString path = log ? SampleFilePath(kHistoryLines) : CallHistoryPath();
  if (callList && !QFile::exists(DefaultCallListPath())) return state.SkipWithError("no call list (hamradio-files)");
  std::size_t stations = 0;
  for (auto _ : state) {
    const std::shared_ptr<const FileHints> hints = ReadFileHints({path}, callList ? DefaultCallListPath() : QString());
    stations = hints->history.Stations();
    if (!hints->problems.isEmpty()) state.SkipWithError("the history was not read whole");
  }
  if (stations != kHistoryLines) state.SkipWithError("stations lost");
  state.counters["limit_ms"] = 100;
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(kHistoryLines));
}
BENCHMARK(BM_HistoryRead)
    ->ArgNames({"log", "call_list"})
    ->ArgsProduct({{0, 1}, {0, 1}})
    ->Unit(benchmark::kMillisecond);

// A call-history file of 3,000,000 stations, one a line, or of one station
// with another exchange on each of its 200,001 lines; written once a run.
QString LargeHistoryPath(bool oneStation) {
  constexpr std::size_t kStations = 3000000;
  constexpr std::size_t kOneStationLines = 200001;
  const QString file = TempPath(oneStation ? QStringLiteral("one-station.txt") : QStringLiteral("large-history.txt"));
  static bool written[2] = {false, false};
  if (std::exchange(written[oneStation], true)) return file;
  std::string text = "!!Order!!,Call,Exch1\n";
  if (oneStation) {
    for (std::size_t i = 1; i <= kOneStationLines; ++i) text += "Q2ABC,X" + std::to_string(i) + "\n";
  } else {
    static const char* const kRegions[] = {"GD", "KP", "GD/3", "WZ", "MA"};
    for (std::size_t i = 0; i < kStations; ++i) {
      std::string call = "Q" + std::to_string(i % 10);
      for (std::size_t rest = i / 10, n = 0; n < 4; ++n, rest /= 26) call += static_cast<char>('A' + rest % 26);
      text += call + "," + kRegions[i % 5] + "\n";
    }
  }
  RawWrite(file, text);
  return file;
}

void BM_LargeHistoryRead(benchmark::State& state) {
  const bool oneStation = state.range(0) != 0;
  const QString path = LargeHistoryPath(oneStation);
  std::size_t stations = 0;
  for (auto _ : state) {
    const std::shared_ptr<const FileHints> hints = ReadFileHints({path}, QString());
    stations = hints->history.Stations();
    if (!hints->problems.isEmpty()) state.SkipWithError("the history was not read whole");
  }
  if (stations != (oneStation ? 1u : 3000000u)) state.SkipWithError("stations lost");
}
BENCHMARK(BM_LargeHistoryRead)->ArgName("one_station")->Arg(0)->Arg(1)->Iterations(3)->Unit(benchmark::kMillisecond);

// One key typed into the call field with real key events, the window
// painted after it: a call typed and taken back, over and over ("Q5AB" is
// the beginning of 1,000 logged calls, and of as many in the history).
void BM_CallFieldKey(benchmark::State& state) {
  const bool hints = state.range(0) != 0;
  BenchDesktop desktop;
  StartedProgram started(desktop);
  Load(started, desktop, SampleFilePath(100000));
  TForm1& form = started.Form1();
  if (hints) {
    if (!QFile::exists(DefaultCallListPath())) return state.SkipWithError("no call list (hamradio-files)");
    Settings().Save(QStringLiteral("hints/history"), QStringList{CallHistoryPath()});
    Settings().Save(QStringLiteral("hints/callList"), DefaultCallListPath());
    testing::Click(form.findChild<QCheckBox*>(QStringLiteral("CheckBoxHints")));
    auto* strip = form.findChild<HintStrip*>();
    while (strip->Busy()) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    Settle();
  }
  auto* call = form.findChild<QLineEdit*>(QStringLiteral("Edit4"));
  call->setFocus();
  Settle();
  static constexpr Qt::Key kKeys[] = {Qt::Key_Q, Qt::Key_5, Qt::Key_A, Qt::Key_B,
                                      Qt::Key_Backspace, Qt::Key_Backspace, Qt::Key_Backspace, Qt::Key_Backspace};
  std::vector<double> seconds;
  std::size_t next = 0;
  for (auto _ : state) {
    const Qt::Key key = kKeys[next++ % std::size(kKeys)];
    const double one = SecondsOf([&] {
      QTest::keyClick(call, key);
      Settle();
    });
    state.SetIterationTime(one);
    seconds.push_back(one);
  }
  if (call->text() != QString() && next % std::size(kKeys) == 0) state.SkipWithError("the keys did not type");
  if (desktop.Errors() > 0) state.SkipWithError("an error box");
  state.counters["median_us"] = Median(seconds) * 1e6;
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_CallFieldKey)->ArgName("hints")->Arg(0)->Arg(1)->Iterations(800)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace kestavola::bench

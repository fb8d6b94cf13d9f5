// One poll of the radio, as the program handles its answers: rigctld's bytes
// read into a reading with its band, mode and status text; then the main
// window taking it, as at nearly every poll (nothing changed), and as when
// the radio was retuned (band, mode, reports and status all change).
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QLabel>

#include "log/rig_mapping.h"
#include "ui/windows/main_window/main_window.h"
#include "ui/app/program.h"
#include "ui/platform/qt_platform.h"

namespace kestavola::bench {
namespace {

void BM_RigPollAnswers(benchmark::State& state) {
  RigPoll poll;
  for (auto _ : state) {
    poll.Begin();
    benchmark::DoNotOptimize(poll.Request());
    benchmark::DoNotOptimize(poll.Feed("7020000\n"));
    benchmark::DoNotOptimize(poll.Request());
    benchmark::DoNotOptimize(poll.Feed("CW\n500\n"));
    benchmark::DoNotOptimize(BandForFrequency(poll.Reading().hz));
    benchmark::DoNotOptimize(ModeForRigMode(poll.Reading().mode));
    benchmark::DoNotOptimize(RigStatusText(poll.Reading()));
  }
}
BENCHMARK(BM_RigPollAnswers);

// Each answer handed to the shown window, which then paints what changed.
void BM_RigAnswerInWindow(benchmark::State& state) {
  const bool retuned = state.range(0) != 0;
  QtPlatform platform;  // no box is shown on this path
  Program program(platform);
  TForm1& form1 = *program.Form1;
  form1.show();
  QCoreApplication::processEvents();
  const RigReading readings[] = {{7'020'000, "CW"}, {3'520'000, "USB"}};
  std::size_t i = 0;
  for (auto _ : state) {
    form1.RigAnswered(readings[retuned ? i++ % 2 : 0]);
    QCoreApplication::processEvents();
  }
  const QString status = form1.findChild<QLabel*>(QStringLiteral("LabelRadio"))->text();
  if (!status.endsWith(QStringLiteral(" kHz CW")) && !status.endsWith(QStringLiteral(" kHz USB")))
    state.SkipWithError("the status was not shown");
}
BENCHMARK(BM_RigAnswerInWindow)->ArgName("retuned")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace kestavola::bench

// The benchmarks run with the real application object, so the window
// benchmarks drive the same windows the operator sees (offscreen). Started
// with a probe argument, the program is one of the fresh processes the
// start-up and memory benchmarks measure:
//   --startup-probe              starts and says "shown" once the main window is
//   --memory-probe FILE          loads FILE; prints the peak and the kept growth
//                                of resident memory in bytes and the seconds taken
//   --write-sample COUNT FILE    writes the sample log of COUNT contacts
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "ui/platform/application.h"

namespace kestavola::bench {
int RunProbe(const std::string& mode, const char* argument, const char* path);
}

namespace {

QtMessageHandler standardHandler = nullptr;

// The offscreen platform's notes on what it cannot do would bury the figures.
void QuietPlatformNotes(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (message.startsWith(QStringLiteral("This plugin does not support"))) return;
  standardHandler(type, context, message);
}

}  // namespace

int main(int argc, char** argv) {
  if (!std::getenv("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  standardHandler = qInstallMessageHandler(QuietPlatformNotes);
  kestavola::Application app(argc, argv);
  if (argc > 1 && (std::string(argv[1]).ends_with("-probe") || std::string(argv[1]) == "--write-sample"))
    return kestavola::bench::RunProbe(argv[1], argc > 2 ? argv[2] : nullptr, argc > 3 ? argv[3] : nullptr);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}

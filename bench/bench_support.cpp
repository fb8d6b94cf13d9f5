#include "bench_support.h"

#include <QDialog>

#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <map>
#include <stdexcept>

#include "sample_log.h"

namespace kestavola::bench {

namespace {

// Set before main: every journal of this program, the probe processes'
// included, goes to a throw-away folder (Qt's test mode under a home of its
// own), never to the user's own application data. The folder is on the same
// disk as /tmp.
struct ThrowAwayAppData {
  QTemporaryDir home;
  ThrowAwayAppData() {
    qputenv("HOME", QFile::encodeName(home.path()));
    QStandardPaths::setTestModeEnabled(true);
  }
};
// A namespace-scope constant, so it is built during static initialisation, before main and the
// Application object exist.
const ThrowAwayAppData appData;

}  // namespace

BenchDesktop::BenchDesktop() {
  today = QDate(2024, 6, 1);
  utcNow = QDateTime(QDate(2024, 6, 1), QTime(4, 0), Qt::UTC);
  // Only a Yes/No/Cancel question gets Yes; every other question gets No.
  anyQuestion = [](const testing::AskedBox& box) {
    return box.buttons == MsgButtons::YesNoCancel ? MsgResult::Yes : MsgResult::No;
  };
  anyModalResult = QDialog::Accepted;
}

std::optional<QString> BenchDesktop::SaveFileName(QWidget* parent, const QString& presetName, const QString& filter,
                                                  int filterIndex) {
  std::optional<QString> name = FakePlatform::SaveFileName(parent, presetName, filter, filterIndex);
  // Stamped after the base class has answered, so the dialog's own time falls before the measured
  // span.
  named = std::chrono::steady_clock::now();
  return name;
}

MsgResult BenchDesktop::MessageBox(QWidget* parent, const QString& text, const QString& title, MsgIcon icon,
                                   MsgButtons buttons) {
  // Only a box whose title matches the Information style is stamped, and the stamp is taken before
  // the box is handled.
  if (title == StyleOf(MsgKind::Information).title) informed = std::chrono::steady_clock::now();
  return FakePlatform::MessageBox(parent, text, title, icon, buttons);
}

QString TempPath(const QString& name) {
  // Created on the first call and shared by every later path in this process.
  static QTemporaryDir dir;
  if (!dir.isValid()) throw std::runtime_error("no temporary folder");
  return dir.filePath(name);
}

QString SampleFilePath(std::size_t contacts) {
  static std::map<std::size_t, QString> written;
  // try_emplace adds an empty entry only for a new count. A second call for 1000 skips the write
  // and returns the same "sample-1000.cbr" path.
  auto [at, added] = written.try_emplace(contacts);
  if (added) {
    at->second = TempPath(QStringLiteral("sample-%1.cbr").arg(contacts));
    RawWrite(at->second, SampleCabrilloFile(contacts));
  }
  return at->second;
}

void RawWrite(const QString& path, const std::string& bytes) {
  std::FILE* file = std::fopen(path.toLocal8Bit().constData(), "wb");
  if (!file) throw std::runtime_error("cannot create " + path.toStdString());
  const std::size_t written = std::fwrite(bytes.data(), 1, bytes.size(), file);
  // fclose is checked as well because it flushes the buffer, so a write error can first show up
  // there.
  if (std::fclose(file) != 0 || written != bytes.size())
    throw std::runtime_error("cannot write " + path.toStdString());
}

void RawReplaceSynced(const QString& path, const std::string& bytes) {
  const std::string target = path.toLocal8Bit().toStdString();
  // The temporary file sits beside the target in the same folder, so the rename replaces the
  // target in one step.
  const std::string temp = target + ".floor";
  const int file = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (file < 0) throw std::runtime_error("cannot create " + temp);
  const bool written = ::write(file, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size());
  const bool synced = ::fdatasync(file) == 0;
  // Short-circuit order means the rename happens only after the close, the full write and
  // fdatasync have all succeeded.
  if (::close(file) != 0 || !written || !synced || ::rename(temp.c_str(), target.c_str()) != 0)
    throw std::runtime_error("cannot write " + target);
}

std::string RawRead(const QString& path) {
  std::FILE* file = std::fopen(path.toLocal8Bit().constData(), "rb");
  if (!file) throw std::runtime_error("cannot open " + path.toStdString());
  std::fseek(file, 0, SEEK_END);
  // The size comes from ftell at the end of the file, and the whole file is read in one call.
  std::string bytes(static_cast<std::size_t>(std::ftell(file)), '\0');
  std::fseek(file, 0, SEEK_SET);
  const std::size_t read = std::fread(bytes.data(), 1, bytes.size(), file);
  std::fclose(file);
  if (read != bytes.size()) throw std::runtime_error("cannot read " + path.toStdString());
  return bytes;
}

void RunBesideFloors(benchmark::State& state, const std::function<void()>& real, const std::vector<Floor>& floors,
                     const std::function<void()>& tidy) {
  RunBesideFloorsTimed(state, [&real] { return SecondsOf(real); }, floors, tidy);
}

void RunBesideFloorsTimed(benchmark::State& state, const std::function<double()>& real,
                          const std::vector<Floor>& floors, const std::function<void()>& tidy) {
  std::vector<double> floorSeconds(floors.size());
  double realSeconds = 0;
  for (auto _ : state) {
    // Each floor is timed before the real step, so the floors and the real step run under the same
    // machine state.
    for (std::size_t i = 0; i < floors.size(); ++i) floorSeconds[i] += SecondsOf(floors[i].run);
    const double seconds = real();
    realSeconds += seconds;
    state.SetIterationTime(seconds);
    // tidy runs after SetIterationTime, so its time is never reported.
    tidy();
  }
  const auto n = static_cast<double>(state.iterations());
  for (std::size_t i = 0; i < floors.size(); ++i) {
    state.counters[floors[i].name + "_ms"] = floorSeconds[i] / n * 1e3;
    // For example, floors totalling 0.02 s and a real step totalling 0.06 s over 10 iterations
    // give floor_ms = 2 and x_floor = 3.
    state.counters["x_" + floors[i].name] = realSeconds / floorSeconds[i];
  }
  // range(0) counts as the items handled per iteration, so every benchmark using this needs an
  // Arg.
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

Memory ProcessMemory() {
  Memory memory;
  std::ifstream status("/proc/self/status");
  std::string key;
  long long kib = 0;
  while (status >> key) {
    // The status file gives these values in kB. Any key that is not found leaves its field at 0.
    if (key == "VmRSS:" && status >> kib) memory.resident = kib * 1024;
    if (key == "VmHWM:" && status >> kib) memory.peak = kib * 1024;
  }
  return memory;
}

}  // namespace kestavola::bench

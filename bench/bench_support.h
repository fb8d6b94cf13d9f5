// What the benchmarks share: a throw-away folder with the sample files, the
// raw floors a file operation is compared with, and the clock.
#pragma once

#include <benchmark/benchmark.h>

#include <QString>
#include <chrono>
#include <functional>
#include <string>
#include <optional>
#include <vector>

#include "fake_platform.h"

namespace kestavola::bench {

// A path in the benchmarks' own temporary folder.
QString TempPath(const QString& name);

// The sample Cabrillo file of that many contacts, written once per run.
QString SampleFilePath(std::size_t contacts);

// The floors: the same bytes written over the file with one buffered write;
// one synced atomic write (a file beside it written, fdatasync, renamed over);
// a file read back whole.
void RawWrite(const QString& path, const std::string& bytes);
void RawReplaceSynced(const QString& path, const std::string& bytes);
std::string RawRead(const QString& path);

// The tests' scripted desktop as a benchmark's many rounds need it: every
// file dialog answers with the file set, an existing file is replaced, the
// unsaved-log and restore questions are answered No, the log check's window
// saves anyway (as an operator in a hurry would), and the error boxes are
// counted (Errors()).
struct BenchDesktop : testing::FakePlatform {
  BenchDesktop();
  void SetFile(const QString& path) { anyFile = path; }

  // The wait after the file is chosen: from the last save dialog's answer to
  // the last "Informacja" box, so a step before the dialog (the log check)
  // is not counted in it.
  double SecondsFromNameToInformation() const { return std::chrono::duration<double>(informed - named).count(); }
  std::optional<QString> SaveFileName(QWidget* parent, const QString& presetName, const QString& filter,
                                      int filterIndex) override;
  MsgResult MessageBox(QWidget* parent, const QString& text, const QString& title, MsgIcon icon,
                       MsgButtons buttons) override;

 private:
  std::chrono::steady_clock::time_point named, informed;
};

// Resident and peak resident memory of this process, in bytes (Linux).
struct Memory {
  long long resident = 0;
  long long peak = 0;
};
Memory ProcessMemory();

template <typename F>
double SecondsOf(F&& f) {
  const auto start = std::chrono::steady_clock::now();
  f();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// A floor the real operation is compared with: its counters are <name>_ms
// and x_<name> (the real time over the floor's).
struct Floor {
  std::string name;
  std::function<void()> run;
};

// Times the real operation (the reported time) and its floors in turn in
// every iteration, so all meet the same machine; tidy runs untimed after
// them. The benchmark needs UseManualTime().
void RunBesideFloors(benchmark::State& state, const std::function<void()>& real, const std::vector<Floor>& floors,
                     const std::function<void()>& tidy = [] {});
// The same where the real operation gives the seconds to report itself.
void RunBesideFloorsTimed(benchmark::State& state, const std::function<double()>& real,
                          const std::vector<Floor>& floors, const std::function<void()>& tidy = [] {});

}  // namespace kestavola::bench

#include "ui/services/hint_service.h"

#include <QMetaObject>
#include <atomic>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "log/call_index.h"
#include "log/call_sign.h"
#include "ui/platform/ansi_codec.h"
#include "ui/platform/guard.h"
#include "ui/services/hint_sources.h"

namespace kestavola {

namespace {

// Calls logged since the last index are searched one by one; past this many
// they are indexed anew.
constexpr std::size_t kPendingCalls = 4096;

}  // namespace

// What the service and its thread share. The thread holds it as long as it
// runs, so the service may go first; it is then told nothing more.
struct HintService::Worker {
  std::mutex mutex;
  std::condition_variable wake;
  // The next jobs; a later request replaces one not yet begun.
  std::function<void()> load, index;
  // What the service let go, freed here: millions of stations take a while,
  // which neither the box nor the program's end waits for.
  std::vector<std::shared_ptr<const void>> dropped;
  QObject* service = nullptr;  // gone once the service is
  // Each request counts up, so that a job sees that it is no longer wanted.
  std::atomic<std::uint64_t> loads{0}, indexes{0};
  std::atomic<bool> ending{false};

  void Run() {
    for (;;) {
      std::function<void()> job;
      std::vector<std::shared_ptr<const void>> freed;
      {
        std::unique_lock lock(mutex);
        wake.wait(lock, [this] { return ending || load || index || !dropped.empty(); });
        if (ending) return;
        freed.swap(dropped);
        if (load || index) job = std::exchange(load ? load : index, nullptr);
      }
      freed.clear();
      if (job) job();
    }
  }

  void Give(std::function<void()> Worker::*slot, std::function<void()> job) {
    {
      const std::lock_guard lock(mutex);
      this->*slot = std::move(job);
    }
    wake.notify_one();
  }

  // Runs f in the service's thread, unless the service is gone by then.
  void Post(std::function<void()> f) {
    const std::lock_guard lock(mutex);
    if (service) QMetaObject::invokeMethod(service, Guarded(std::move(f)), Qt::QueuedConnection);
  }
};

HintService::HintService(ContestLog& log, QObject* parent)
    : QObject(parent),
      log_(log),
      worker_(std::make_shared<Worker>()),
      reader_([](const QStringList& files, const QString& callList, const StopAsked& stop) {
        return ReadFileHints(files, callList, stop);
      }) {
  worker_->service = this;
  // Never joined: the program's end does not wait for a file being read.
  std::thread([worker = worker_] { worker->Run(); }).detach();
}

HintService::~HintService() {
  Stop();
  {
    const std::lock_guard lock(worker_->mutex);
    worker_->service = nullptr;
    worker_->ending = true;
  }
  worker_->wake.notify_one();
}

void HintService::Start(const QStringList& historyFiles, const QString& callListPath) {
  if (On()) return;
  callListPath_ = callListPath;
  stations_ = std::make_unique<LogStations>(log_);
  // After the stations, so they have taken each change before this looks at them.
  log_.AddObserver(this);
  IndexLog(stations_->TakeNewCalls());
  SetHistoryFiles(historyFiles);
}

void HintService::Stop() {
  if (!On()) return;
  ++worker_->loads;
  ++worker_->indexes;
  {
    const std::lock_guard lock(worker_->mutex);
    worker_->load = nullptr;
    worker_->index = nullptr;
  }
  log_.RemoveObserver(this);
  stations_.reset();
  {
    const std::lock_guard lock(worker_->mutex);
    worker_->dropped.push_back(std::exchange(files_, nullptr));
    worker_->dropped.push_back(std::exchange(logIndex_, nullptr));
  }
  worker_->wake.notify_one();
  pending_.clear();
  historyFiles_.clear();
  reading_ = indexing_ = false;
  indexed_ = 0;
}

void HintService::SetHistoryFiles(const QStringList& files) {
  if (!On()) return;
  historyFiles_ = files;
  reading_ = true;
  Read();
}

void HintService::Read() {
  const std::uint64_t load = ++worker_->loads;
  Worker* worker = worker_.get();
  worker_->Give(&Worker::load, [this, worker, load, reader = reader_, files = historyFiles_, callList = callListPath_] {
    const StopAsked stop = [worker, load] { return worker->ending || worker->loads != load; };
    std::shared_ptr<const FileHints> hints;
    try {
      hints = reader(files, callList, stop);
    } catch (const std::exception& error) {
      auto failed = std::make_shared<FileHints>();
      failed->problems << FromAnsi(error.what());
      hints = std::move(failed);
    }
    if (!hints || stop()) return;
    // Run only while the service is there: this is the service's own.
    worker->Post([this, hints, load] { FilesLoaded(hints, load); });
  });
}

void HintService::FilesLoaded(std::shared_ptr<const FileHints> hints, std::uint64_t load) {
  if (load != worker_->loads || !On()) return;  // a later request, or the hints went
  files_ = std::move(hints);
  reading_ = false;
  emit FilesRead();
  if (!files_->problems.isEmpty()) emit FilesNotWhole(files_->problems);
}

void HintService::IndexLog(std::vector<std::string> calls) {
  pending_ = std::move(calls);
  logIndex_.reset();
  ++worker_->indexes;  // an index under way is of the log before
  indexing_ = false;
  if (!pending_.empty()) Index(pending_);
}

void HintService::Index(std::vector<std::string> calls) {
  indexing_ = true;
  indexed_ = pending_.size();
  const std::uint64_t job = ++worker_->indexes;
  Worker* worker = worker_.get();
  worker_->Give(&Worker::index, [this, worker, job, tag = stations_->Resets(), calls = std::move(calls)] {
    std::shared_ptr<const CallIndex> made;
    try {
      made = std::make_shared<const CallIndex>(calls);
    } catch (const std::exception&) {
      return;  // the calls logged stay searched one by one
    }
    if (worker->ending || worker->indexes != job) return;
    worker->Post([this, made, job, tag] { LogIndexed(made, job, tag); });
  });
}

void HintService::LogIndexed(std::shared_ptr<const CallIndex> index, std::uint64_t job, std::uint64_t tag) {
  // The hints went, another index was asked for, or the log was loaded anew since.
  if (!On() || !indexing_ || job != worker_->indexes || tag != stations_->Resets()) return;
  logIndex_ = std::move(index);
  pending_.erase(pending_.begin(), pending_.begin() + static_cast<std::ptrdiff_t>(indexed_));
  indexing_ = false;
  indexed_ = 0;
}

void HintService::ContactsChanged(const ContactChange& change) {
  if (change.kind == ContactChange::Kind::Reset) {
    IndexLog(stations_->TakeNewCalls());
  } else {
    std::vector<std::string> added = stations_->TakeNewCalls();
    pending_.insert(pending_.end(), std::make_move_iterator(added.begin()), std::make_move_iterator(added.end()));
    if (pending_.size() > kPendingCalls && !indexing_) Index(stations_->Calls());
  }
  // Add changes the log while the call is still in the field; the line is
  // written anew once its handler is through.
  QMetaObject::invokeMethod(this, Guarded([this] { emit LogCallsChanged(); }), Qt::QueuedConnection);
}

std::string HintService::History(std::string_view call, bool vhf) const {
  const std::string base = BaseCall(call);
  if (!files_ || base.empty()) return {};
  return files_->history.Describe(base, vhf);
}

std::vector<PartialCall> HintService::PartialCalls(std::string_view typed, std::string_view frequency,
                                                   std::string_view mode) const {
  if (!On()) return {};
  return FindPartialCalls(
      typed, {.files = files_ ? &files_->calls : nullptr, .logIndex = logIndex_.get(), .newCalls = &pending_, .log = stations_.get()},
      frequency, mode);
}

std::optional<std::string> HintService::LastRegion(std::string_view call) const {
  if (!On()) return std::nullopt;
  const std::string typed = CompareForm(call);
  const std::string base = BaseCall(call);
  if (base.empty()) return std::nullopt;
  if (const auto gave = stations_->LastExchange(typed, false)) return gave->exchange;
  if (const auto gave = stations_->LastStationExchange(base, false)) return gave->exchange;
  if (files_) return files_->history.Last(base, false);
  return std::nullopt;
}

}  // namespace kestavola

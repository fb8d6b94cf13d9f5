#include "ui/services/hint_sources.h"

#include <QFileInfo>
#include <exception>

#include "log/text.h"
#include "ui/platform/ansi_codec.h"
#include "ui/platform/system_places.h"
#include "ui/services/file_io.h"

namespace kestavola {

namespace {

// A file failure's cause: the last line of the error's text, which names the file above it.
QString Cause(const std::exception& error) { return FromAnsi(error.what()).section(QLatin1Char('\n'), -1); }

// "FILE, wiersz 12: ..." or "FILE, wiersze 12, 15, … (wszystkich: 40): ...".
QString BadLines(const QString& file, const std::vector<std::size_t>& lines) {
  if (lines.size() == 1)
    return QStringLiteral("%1, wiersz %2: wiersz nie pasuje do kolumn pliku").arg(file).arg(lines.front());
  constexpr std::size_t kNamed = 10;
  QStringList numbers;
  for (std::size_t i = 0; i < lines.size() && i < kNamed; ++i) numbers << QString::number(lines[i]);
  QString text = QStringLiteral("%1, wiersze %2").arg(file, numbers.join(QStringLiteral(", ")));
  if (lines.size() > kNamed) text += QStringLiteral(", … (wszystkich: %1)").arg(lines.size());
  return text + QStringLiteral(": nie pasują do kolumn pliku");
}

}  // namespace

QString DefaultCallListPath() { return SystemCallListPath(); }

std::shared_ptr<const FileHints> ReadFileHints(const QStringList& historyFiles, const QString& callListPath) {
  auto hints = std::make_shared<FileHints>();
  for (const QString& file : historyFiles) {
    try {
      const HistoryReading reading = ReadHistory(ReadWholeFile(file));
      if (reading.kind == HistoryReading::Kind::NotHistory) {
        hints->problems << QStringLiteral("%1: to nie jest log Cabrillo ani plik historii (!!Order!!)").arg(file);
        continue;
      }
      if (!reading.badLines.empty()) hints->problems << BadLines(file, reading.badLines);
      hints->history.Add(reading.records);
    } catch (const std::exception& error) {
      hints->problems << QStringLiteral("%1: %2").arg(file, Cause(error));
    }
  }
  // A call longer than the log's call columns could not be logged whole; it is no hint.
  constexpr std::size_t kCallColumns = 14;
  std::vector<std::string_view> calls;
  calls.reserve(hints->history.Calls().size());
  for (const std::string& call : hints->history.Calls())
    if (call.size() <= kCallColumns) calls.push_back(call);
  std::vector<std::string> listed;
  if (QFileInfo::exists(callListPath)) {
    try {
      listed = ReadCallList(ReadWholeFile(callListPath));
    } catch (const std::exception&) {
      // The call list is a help, not the operator's file: without it the rest goes on.
    }
  }
  for (const std::string& call : listed)
    if (call.size() <= kCallColumns) calls.push_back(call);
  hints->calls = CallIndex(std::move(calls));
  return hints;
}

HintSources::HintSources(QString callListPath, QObject* parent)
    : QObject(parent), callListPath_(std::move(callListPath)), worker_(new QObject) {
  worker_->moveToThread(&thread_);
  thread_.setObjectName(QStringLiteral("hints"));
  thread_.start(QThread::LowPriority);
}

// A job under way is waited for; what it sends back is dropped with this object.
HintSources::~HintSources() {
  thread_.quit();
  thread_.wait();
  delete worker_;
}

void HintSources::Load(const QStringList& historyFiles) {
  const quint64 load = ++loads_;
  QMetaObject::invokeMethod(
      worker_,
      [this, load, historyFiles, callList = callListPath_] {
        if (load != loads_) return;  // a later request is waiting
        std::shared_ptr<const FileHints> hints;
        try {
          hints = ReadFileHints(historyFiles, callList);
        } catch (const std::exception& error) {
          auto failed = std::make_shared<FileHints>();
          failed->problems << FromAnsi(error.what());
          hints = std::move(failed);
        }
        QMetaObject::invokeMethod(
            this, [this, load, hints] { if (load == loads_) emit Loaded(hints); }, Qt::QueuedConnection);
      },
      Qt::QueuedConnection);
}

void HintSources::IndexLog(std::vector<std::string> calls, quint64 tag) {
  const quint64 index = ++indexes_;
  QMetaObject::invokeMethod(
      worker_,
      [this, index, tag, calls = std::move(calls)] {
        if (index != indexes_) return;
        std::shared_ptr<const CallIndex> made;
        try {
          made = std::make_shared<const CallIndex>(calls);
        } catch (const std::exception&) {
          return;  // the calls logged stay searched one by one
        }
        QMetaObject::invokeMethod(
            this, [this, index, tag, made] { if (index == indexes_) emit LogIndexed(made, tag); }, Qt::QueuedConnection);
      },
      Qt::QueuedConnection);
}

}  // namespace kestavola

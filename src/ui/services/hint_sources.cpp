#include "ui/services/hint_sources.h"

#include <QFileInfo>
#include <exception>

#include "log/qso_layout.h"
#include "log/text.h"
#include "ui/platform/ansi_codec.h"
#include "ui/platform/system_places.h"
#include "ui/services/file_io.h"

namespace kestavola {

namespace {

// A file failure's cause: the last line of the error's text, which names the file above it.
QString Cause(const std::exception& error) { return FromAnsi(error.what()).section(QLatin1Char('\n'), -1); }

// "FILE, wiersz 12: ..." or "FILE, wiersze 12, 15, … (wszystkich: 40): ...",
// with the cause for one line and for more.
QString NamedLines(const QString& file, const std::vector<std::size_t>& lines, const QString& one, const QString& more) {
  if (lines.size() == 1) return QStringLiteral("%1, wiersz %2: %3").arg(file, QString::number(lines.front()), one);
  constexpr std::size_t kNamed = 10;
  QStringList numbers;
  for (std::size_t i = 0; i < lines.size() && i < kNamed; ++i) numbers << QString::number(lines[i]);
  QString text = QStringLiteral("%1, wiersze %2").arg(file, numbers.join(QStringLiteral(", ")));
  if (lines.size() > kNamed) text += QStringLiteral(", … (wszystkich: %1)").arg(lines.size());
  return text + QStringLiteral(": ") + more;
}

}  // namespace

QString DefaultCallListPath() { return SystemCallListPath(); }

std::shared_ptr<const FileHints> ReadFileHints(const QStringList& historyFiles, const QString& callListPath,
                                               const StopAsked& stop) {
  auto hints = std::make_shared<FileHints>();
  for (const QString& file : historyFiles) {
    try {
      const HistoryReading reading = ReadHistory(ReadWholeFile(file), stop);
      if (reading.stopped) return nullptr;
      if (reading.kind == HistoryReading::Kind::NotHistory) {
        hints->problems << QStringLiteral("%1: to nie jest log Cabrillo ani plik historii (!!Order!!)").arg(file);
        continue;
      }
      if (!reading.badLines.empty())
        hints->problems << NamedLines(file, reading.badLines, QStringLiteral("wiersz nie pasuje do kolumn pliku"),
                                      QStringLiteral("nie pasują do kolumn pliku"));
      if (!reading.unreadableLines.empty())
        hints->problems << NamedLines(
            file, reading.unreadableLines,
            QStringLiteral("wiersz nieczytelny: znak, którego nie ma w kodowaniu logu (Windows-1250)"),
            QStringLiteral("nieczytelne: znaki, których nie ma w kodowaniu logu (Windows-1250)"));
      if (!hints->history.Add(reading.records, stop)) return nullptr;
    } catch (const std::exception& error) {
      hints->problems << QStringLiteral("%1: %2").arg(file, Cause(error));
    }
  }
  // A call longer than the log's call columns could not be logged whole; it is no hint.
  constexpr std::size_t kCallColumns = QsoColumns(LineField::Call).width;
  std::vector<std::string_view> calls;
  calls.reserve(hints->history.Calls().size());
  for (const std::string& call : hints->history.Calls())
    if (call.size() <= kCallColumns) calls.push_back(call);
  std::vector<std::string> listed;
  if (QFileInfo::exists(callListPath)) {
    try {
      listed = ReadCallList(ReadWholeFile(callListPath), stop);
    } catch (const std::exception&) {
      // The call list is a help, not the operator's file: without it the rest goes on.
    }
  }
  for (const std::string& call : listed)
    if (call.size() <= kCallColumns) calls.push_back(call);
  if (stop && stop()) return nullptr;
  hints->calls = CallIndex(std::move(calls));
  return hints;
}

}  // namespace kestavola

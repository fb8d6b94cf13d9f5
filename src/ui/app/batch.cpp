#include "ui/app/batch.h"

#include <optional>
#include <ostream>

#include "log/adif.h"
#include "log/cabrillo.h"
#include "log/log_check.h"
#include "log/qso_line.h"
#include "log/text.h"
#include "ui/platform/ansi_codec.h"
#include "ui/services/file_io.h"

namespace kestavola {

namespace {

std::ostream& operator<<(std::ostream& stream, const QString& text) { return stream << text.toStdString(); }

void Fail(std::ostream& err, const QString& reason) { err << "kestavola: " << reason << '\n'; }

// A file failure's cause: the last line of the error box's text, which names
// the file above it.
QString Cause(const IoError& error) { return FromAnsi(error.what()).section(QLatin1Char('\n'), -1); }

// The log as the loader reads it, or nothing once the reason was written.
std::optional<LoadedCabrillo> ReadLog(const QString& path, std::ostream& err) {
  std::string bytes;
  try {
    bytes = ReadWholeFile(path);
  } catch (const NotRegularFileError&) {
    // A device or a pipe is no log; it is not read.
  } catch (const IoError& error) {
    Fail(err, QStringLiteral("Nie można odczytać pliku %1: %2").arg(path, Cause(error)));
    return std::nullopt;
  }
  if (!IsCabrilloLog(bytes)) {
    Fail(err, QStringLiteral("Plik nie jest logiem Cabrillo: %1").arg(path));
    return std::nullopt;
  }
  return ReadCabrilloLog(bytes);
}

// What a one-line field of a freshly started program holds once the log is
// loaded: the file's value as the field shows it, or nothing. The call sign
// and the sent exchange fields take capitals only.
std::string FieldAfterLoad(const std::optional<std::string>& value, bool capitals) {
  if (!value) return {};
  const QString shown = FieldText(*value);
  return ToAnsi(capitals ? ToUpperAnsi(shown) : shown);
}

// The category a fresh program keeps after the load.
bool IsVhfLog(const LoadedCabrillo& log) { return IsVhfCategory(log[HeaderField::Category].value_or(std::string())); }

// Two names of one file (a link, a second hard link, another spelling of the path).
bool NamesOneFile(const QString& first, const QString& second) {
  FileInfo a, b;
  return !Files().InfoOf(SystemPath(first), a) && !Files().InfoOf(SystemPath(second), b) && SameFile(a, b);
}

}  // namespace

int RunCheck(const QString& logPath, std::ostream& out, std::ostream& err) {
  const std::optional<LoadedCabrillo> log = ReadLog(logPath, err);
  if (!log) return 2;
  // Contradicting exchanges too, whatever the window's hints: a check asked
  // for by name names everything it finds.
  const std::vector<std::string> findings = DescribeFindings(log->contacts, IsVhfLog(*log), true);
  for (const std::string& finding : findings) out << FromAnsi(finding) << '\n';
  out.flush();
  return findings.empty() ? 0 : 1;
}

int RunAdifExport(const QString& logPath, const QString& adifPath, bool frequency, int year,
                  std::ostream& err) {
  if (NamesOneFile(logPath, adifPath)) {
    Fail(err, QStringLiteral("Plik ADIF nie może zastąpić logu: %1 to ten sam plik co %2").arg(adifPath, logPath));
    return 2;
  }
  const std::optional<LoadedCabrillo> log = ReadLog(logPath, err);
  if (!log) return 2;
  const AdifExportSettings settings{.vhf = IsVhfLog(*log),
                                    .sentRegion = FieldAfterLoad((*log)[HeaderField::Province], true),
                                    .sentLocator = FieldAfterLoad((*log)[HeaderField::Locator], true),
                                    .frequency = frequency,
                                    .comment = "Kestavola " + std::to_string(year),
                                    .operatorCall = FieldAfterLoad((*log)[HeaderField::CallSign], true),
                                    .ownCall = FieldAfterLoad((*log)[HeaderField::CallSign], true)};
  try {
    WriteFileAtomically(adifPath, BuildAdifFile(log->contacts, settings));
  } catch (const IoError& error) {
    Fail(err, QStringLiteral("Nie można zapisać pliku %1: %2").arg(adifPath, Cause(error)));
    return 2;
  }
  return 0;
}

}  // namespace kestavola

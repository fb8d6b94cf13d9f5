// Where text crosses between the controls and the core: Windows-1250 bytes on
// the core's side, QString on Qt's.
#pragma once

#include <QString>
#include <string>
#include <string_view>

namespace kestavola {

std::string ToAnsi(const QString& text);
QString FromAnsi(std::string_view bytes);
// A value from a file for a one-line field, which holds no control
// characters: each becomes a blank.
QString FieldText(const std::string& bytes);
// Letters made capitals, as a capitals-only field shows them; only where the
// capital has a Windows-1250 byte too.
QString ToUpperAnsi(QString text);
// True when every character of the text has a Windows-1250 byte.
bool IsAnsi(const QString& text);
// True when the text can stand in a log file's field: Windows-1250 and no
// control characters, which would break or end the file's lines (a pasted
// Ctrl+Z ends the file for the loader). Remarks may hold line breaks and tabs.
bool IsStorable(const QString& text, bool lineBreaks);

}  // namespace kestavola

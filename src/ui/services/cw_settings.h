// The CW keyer's choices kept between runs: whether "Klucz CW" is ticked,
// where cwdaemon listens, the speed, and the messages of F1-F8 with their
// short forms. Set from the main window, the "Komunikaty CW" window and the
// start-up option --cw HOST:PORT. A choice is used at once; one that cannot
// be remembered throws IoError as Settings::Save does.
#pragma once

#include <QString>
#include <array>
#include <optional>

#include "log/cw_messages.h"

namespace kestavola {

bool CwOnSetting();
void SaveCwOnSetting(bool on);
// "127.0.0.1:6789" until another address was given.
QString CwAddressSetting();
// Words a minute, within the keyer's range.
int CwWpmSetting();
void SaveCwWpmSetting(int wpm);

struct CwMessageSettings {
  std::array<QString, kCwMessageCount> messages;  // F1-F8
  CwShortForms shortForms;
};
CwMessageSettings DefaultCwMessages();
// The defaults until the operator saved messages of his own.
CwMessageSettings CwMessagesSetting();
void SaveCwMessagesSetting(const CwMessageSettings& settings);

// The --cw option: a valid HOST:PORT becomes the address and ticks "Klucz CW"
// for this start and the next ones (this one only, told at start, when it
// cannot be remembered). Returns the message for the operator when the value
// is no address; nothing is changed then. To be called before
// the windows are made, which read the settings.
std::optional<QString> ApplyCwOption(const QString& value);

}  // namespace kestavola

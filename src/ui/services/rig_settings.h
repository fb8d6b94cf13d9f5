// Whether the program follows the radio, and where rigctld listens: kept
// between runs in the user's settings, set from the "Radio" box and by the
// start-up option --rig HOST:PORT.
#pragma once

#include <QString>
#include <optional>

namespace kestavola {

bool RigOnSetting();
void SaveRigOnSetting(bool on);
// "127.0.0.1:4532" until another address was given.
QString RigAddressSetting();

// The --rig option: a valid HOST:PORT becomes the address and ticks "Radio"
// for this start and the next ones. Returns the message for the operator when
// the value is no address; nothing is changed then. To be called before the
// windows are made, which read the settings.
std::optional<QString> ApplyRigOption(const QString& value);

}  // namespace kestavola

// The operator's choices kept between runs (the UTC clock, the radio, the CW
// keyer), in the user's configuration folder.
#pragma once

#include <QString>
#include <QVariant>
#include <memory>
#include <optional>

class QSettings;

namespace kestavola {

std::unique_ptr<QSettings> OpenSettings();

// Written to the file now; a choice that would be lost at the next start
// throws IoError with the file's name.
void SaveSetting(const QString& key, const QVariant& value);

// A start-up option HOST:PORT (--rig, --cw): a valid address is kept under
// addressKey and onKey is ticked. Returns the message for the operator, the
// refusal when the value is no address, and nothing when it was kept.
std::optional<QString> ApplyAddressOption(const QString& value, const QString& addressKey, const QString& onKey,
                                          const QString& refusal);

}  // namespace kestavola

// The operator's choices kept between runs (the UTC clock, the radio, the CW
// keyer), in the user's configuration file (~/.config/Kestavola/Kestavola.conf).
// One store, one rule for failures: a choice that cannot be written is an
// error the operator is told of, as a failed save is.
#pragma once

#include <QSettings>
#include <QString>
#include <QVariant>
#include <optional>

namespace kestavola {

class Settings {
 public:
  Settings();

  QVariant Value(const QString& key, const QVariant& fallback) const;
  // Written to the file now; a choice that would be lost at the next start
  // throws IoError naming the file.
  void Save(const QString& key, const QVariant& value);
  // Every choice forgotten, as at the first start.
  void Clear();
  QString FileName() const { return store_.fileName(); }

 private:
  QSettings store_;
};

// One choice saved as Settings::Save saves it.
void SaveSetting(const QString& key, const QVariant& value);

// A start-up option HOST:PORT (--rig, --cw): a valid address is kept under
// addressKey and onKey is ticked. Returns the message for the operator, the
// refusal when the value is no address, and nothing when it was kept.
std::optional<QString> ApplyAddressOption(const QString& value, const QString& addressKey, const QString& onKey,
                                          const QString& refusal);

}  // namespace kestavola

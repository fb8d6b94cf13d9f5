// The operator's choices kept between runs (the UTC clock, the radio, the CW
// keyer, the hints), in the user's configuration file
// (~/.config/Kestavola/Kestavola.conf). A choice is used as soon as it is
// made, whether or not it can be remembered: one that cannot be written is
// kept for the rest of the run, and the operator is told once a run, naming
// the file and the cause as a failed save does. A file that cannot be read
// is put aside under a dated name at the first look of the run, and the
// defaults are used; that too is told once.
#pragma once

#include <QSettings>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <optional>
#include <utility>
#include <vector>

namespace kestavola {

class Settings {
 public:
  Settings();

  QVariant Value(const QString& key, const QVariant& fallback) const;
  // Used from now on in this run, and written to the file now. The first
  // choice of the run that cannot be written throws IoError naming the file
  // and the cause; later ones are kept quietly, the operator knowing.
  void Save(const QString& key, const QVariant& value);
  // Every choice forgotten, as at the first start, and the run begins anew:
  // the file is looked at again and the operator not yet told anything.
  void Clear();
  QString FileName() const { return store_.fileName(); }

 private:
  [[maybe_unused]] bool looked_;  // before the store: a file that cannot be read is put aside before it is opened
  QSettings store_;
};

// One choice saved as Settings::Save saves it.
void SaveSetting(const QString& key, const QVariant& value);
// Choices made together saved so: each is used for the run whatever happens
// to the others, and a failure to tell comes once all are kept.
void SaveSettings(const std::vector<std::pair<QString, QVariant>>& choices);

// What the operator must still be told about the settings: a file put aside,
// or choices that will not be remembered found before any window was shown
// (a start-up option). Taken once: the next call gives nothing.
std::optional<QString> TakeSettingsNotice();
// Kept for TakeSettingsNotice: a failure met before the windows exist.
void KeepSettingsNotice(const QString& text);

// A start-up option HOST:PORT (--rig, --cw): a valid address is kept under
// addressKey and onKey is ticked. Returns the refusal when the value is no
// address; nothing else. A valid address that cannot be remembered is used
// for this run all the same, and the main window says so at start.
std::optional<QString> ApplyAddressOption(const QString& value, const QString& addressKey, const QString& onKey,
                                          const QString& refusal);

}  // namespace kestavola

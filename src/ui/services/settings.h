// The operator's choices kept between runs (the UTC clock, the radio box and
// the radio's address), in the user's configuration file
// (~/.config/Kestavola/Kestavola.conf). One store, one rule for failures: a
// choice that cannot be written is an error the operator is told of, as a
// failed save is.
#pragma once

#include <QSettings>
#include <QString>
#include <QVariant>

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

}  // namespace kestavola

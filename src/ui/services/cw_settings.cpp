/*
 * Reads and writes the CW keyer's settings: on or off, the daemon's address, the speed, the
 * function-key messages and two short-form choices. Each read falls back to a default when its key
 * is missing. Writes go through SaveSetting and SaveSettings; the messages and short forms are
 * written together in one call.
 */
#include "ui/services/cw_settings.h"

#include <algorithm>

#include "log/cw_keying.h"
#include "ui/services/settings.h"

namespace kestavola {

namespace {

const QString kOnKey = QStringLiteral("cw/on");
const QString kAddressKey = QStringLiteral("cw/address");
const QString kWpmKey = QStringLiteral("cw/wpm");
const QString kShortReportKey = QStringLiteral("cw/shortReport");
const QString kShortExchangeKey = QStringLiteral("cw/shortNumber");

// Keys count from 1 while indexes count from 0: index 0 gives "cw/F1", and index 4 gives "cw/F5".
QString MessageKey(std::size_t index) { return QStringLiteral("cw/F%1").arg(index + 1); }

}  // namespace

bool CwOnSetting() { return Settings().Value(kOnKey, false).toBool(); }

void SaveCwOnSetting(bool on) { SaveSetting(kOnKey, on); }

QString CwAddressSetting() {
  return Settings().Value(kAddressKey, QString::fromLatin1(kDefaultCwAddress)).toString();
}

int CwWpmSetting() {
  bool ok = false;
  // The default speed is used when the key is absent.
  const int wpm = Settings().Value(kWpmKey, kDefaultCwWpm).toInt(&ok);
  // A stored value that is not a number gives the default speed. A number outside [kMinCwWpm,
  // kMaxCwWpm] is clamped to the nearer bound.
  return ok ? std::clamp(wpm, kMinCwWpm, kMaxCwWpm) : kDefaultCwWpm;
}

void SaveCwWpmSetting(int wpm) { SaveSetting(kWpmKey, wpm); }

CwMessageSettings DefaultCwMessages() {
  CwMessageSettings defaults;
  for (std::size_t i = 0; i < defaults.messages.size(); ++i)
    defaults.messages[i] = QString::fromLatin1(kDefaultCwMessages[i]);
  return defaults;
}

CwMessageSettings CwMessagesSetting() {
  const Settings settings;
  // Starting from the defaults means every message key missing from the settings keeps its default
  // text, so a partly stored set mixes stored and default messages.
  CwMessageSettings result = DefaultCwMessages();
  for (std::size_t i = 0; i < result.messages.size(); ++i)
    result.messages[i] = settings.Value(MessageKey(i), result.messages[i]).toString();
  // The short-form fallbacks are the initial values of a default-constructed CwMessageSettings.
  result.shortForms.report = settings.Value(kShortReportKey, result.shortForms.report).toBool();
  result.shortForms.exchange = settings.Value(kShortExchangeKey, result.shortForms.exchange).toBool();
  return result;
}

void SaveCwMessagesSetting(const CwMessageSettings& messages) {
  // Collected first so that every message key and both short-form keys go to SaveSettings in a
  // single call.
  std::vector<std::pair<QString, QVariant>> choices;
  for (std::size_t i = 0; i < messages.messages.size(); ++i) choices.emplace_back(MessageKey(i), messages.messages[i]);
  choices.emplace_back(kShortReportKey, messages.shortForms.report);
  choices.emplace_back(kShortExchangeKey, messages.shortForms.exchange);
  SaveSettings(choices);
}

std::optional<QString> ApplyCwOption(const QString& value) {
  // The refusal text is built before the call, with the given value and the default address filled
  // in, and is handed over with the address and on keys.
  return ApplyAddressOption(value, kAddressKey, kOnKey,
                            QStringLiteral("Błędny adres klucza CW „%1”: należy podać HOST:PORT, np. %2")
                                .arg(value, QString::fromLatin1(kDefaultCwAddress)));
}

}  // namespace kestavola

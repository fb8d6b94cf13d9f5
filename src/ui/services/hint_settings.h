// The operator's hints kept between runs: whether "Podpowiedzi" is ticked
// (unticked at first start) and the history files chosen, set in the main
// window and by the start-up option --history FILE...
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace kestavola {

bool HintsOnSetting();
void SaveHintsOnSetting(bool on);
QStringList HistoryFilesSetting();
void SaveHistoryFilesSetting(const QStringList& files);

// The shared call list: Debian's (hamradio-files) unless the settings file
// names another.
QString CallListSetting();

// The --history option: the files (as absolute paths) become the history and
// "Podpowiedzi" is ticked, for this start and the next ones. Returns the
// message for the operator when the settings cannot be written. To be called
// before the windows are made, which read the settings.
std::optional<QString> ApplyHistoryOption(const QStringList& files);

}  // namespace kestavola

// The red "Powtórzona łączność" under the call field: shown while the call
// being typed, with the band and mode selected, would repeat a logged contact.
// It only informs; Add goes on as ever.
#pragma once

#include <QObject>
#include <string>

#include "log/contest_log.h"

class QLabel;

namespace kestavola {

class DupeMarker : public QObject, private LogObserver {
 public:
  // Lives as long as its label, which owns it.
  DupeMarker(QLabel* label, ContestLog& log);
  ~DupeMarker() override;

  // The contact being typed: the frequency and mode columns its line would
  // have and the call sign as typed.
  void SetEntry(std::string_view frequency, std::string_view mode, std::string call);

 private:
  void ContactsChanged(const ContactChange& change) override;
  void Update();

  QLabel* label_;
  ContestLog& log_;
  std::string frequency_;
  std::string mode_;
  std::string call_;
};

}  // namespace kestavola

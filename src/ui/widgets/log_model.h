// The log as the list box shows it: a view of the contest log's lines, which
// follows every change the log reports and repaints only what changed.
#pragma once

#include <QAbstractListModel>

#include "log/contest_log.h"

namespace kestavola {

class LogModel : public QAbstractListModel, private LogObserver {
  Q_OBJECT
 public:
  LogModel(ContestLog& log, QObject* parent);
  ~LogModel() override;

  int rowCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;

 private:
  void ContactsWillChange(const ContactChange& change) override;
  void ContactsChanged(const ContactChange& change) override;

  ContestLog& log_;
};

}  // namespace kestavola

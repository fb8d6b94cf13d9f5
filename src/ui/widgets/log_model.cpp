#include "ui/widgets/log_model.h"

#include "ui/platform/ansi_codec.h"

namespace kestavola {

LogModel::LogModel(ContestLog& log, QObject* parent) : QAbstractListModel(parent), log_(log) {
  log_.AddObserver(this);
}

LogModel::~LogModel() { log_.RemoveObserver(this); }

int LogModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(log_.Count());
}

namespace {

// Far more than a row can show; laying out a line of a megabyte (a file no
// log ever looked like) took seconds for each paint. The log and its files
// keep the whole line.
constexpr std::size_t kShownCharacters = 4096;

}  // namespace

QVariant LogModel::data(const QModelIndex& index, int role) const {
  if (role != Qt::DisplayRole || !index.isValid() || index.row() >= rowCount()) return {};
  const std::string_view line = log_.Line(static_cast<std::size_t>(index.row()));
  return FromAnsi(line.substr(0, kShownCharacters));
}

void LogModel::ContactsWillChange(const ContactChange& change) {
  const int first = static_cast<int>(change.first);
  const int last = static_cast<int>(change.first + change.count) - 1;
  switch (change.kind) {
    case ContactChange::Kind::Appended: beginInsertRows({}, first, last); break;
    case ContactChange::Kind::Removed: beginRemoveRows({}, first, last); break;
    case ContactChange::Kind::Reset: beginResetModel(); break;
    case ContactChange::Kind::Replaced: break;
  }
}

void LogModel::ContactsChanged(const ContactChange& change) {
  switch (change.kind) {
    case ContactChange::Kind::Appended: endInsertRows(); break;
    case ContactChange::Kind::Removed: endRemoveRows(); break;
    case ContactChange::Kind::Reset: endResetModel(); break;
    case ContactChange::Kind::Replaced: {
      const int row = static_cast<int>(change.first);
      emit dataChanged(index(row), index(row + static_cast<int>(change.count) - 1), {Qt::DisplayRole});
      break;
    }
  }
}

}  // namespace kestavola

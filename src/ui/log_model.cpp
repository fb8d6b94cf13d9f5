#include "ui/log_model.h"

#include "ui/ansi_text.h"

namespace kestavola {

int LogModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(lines_.size());
}

QVariant LogModel::data(const QModelIndex& index, int role) const {
  if (role != Qt::DisplayRole || !index.isValid() || index.row() >= rowCount()) return {};
  return FromAnsi(lines_[static_cast<std::size_t>(index.row())]);
}

void LogModel::Append(std::string line) {
  const int row = rowCount();
  beginInsertRows({}, row, row);
  lines_.push_back(std::move(line));
  endInsertRows();
}

void LogModel::Clear() { Replace({}); }

void LogModel::Replace(std::vector<std::string> lines) {
  beginResetModel();
  lines_ = std::move(lines);
  endResetModel();
}

}  // namespace kestavola

#include "ui/log_model.h"

#include "ui/ansi_text.h"

namespace kestavola {

int LogModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(lines_.size());
}

namespace {

// Far more than a row can show; laying out a line of a megabyte (a file no
// log ever looked like) took seconds for each paint. The log and its files
// keep the whole line.
constexpr std::size_t kShownCharacters = 4096;

}  // namespace

QVariant LogModel::data(const QModelIndex& index, int role) const {
  if (role != Qt::DisplayRole || !index.isValid() || index.row() >= rowCount()) return {};
  const std::string& line = lines_[static_cast<std::size_t>(index.row())];
  return FromAnsi(line.size() > kShownCharacters ? line.substr(0, kShownCharacters) : line);
}

void LogModel::Append(std::string line) {
  const int row = rowCount();
  beginInsertRows({}, row, row);
  lines_.push_back(std::move(line));
  endInsertRows();
}

void LogModel::ReplaceLine(std::size_t i, std::string line) {
  std::swap(lines_[i], line);
  emit LineReplaced(static_cast<int>(i), line);
  const QModelIndex changed = index(static_cast<int>(i));
  emit dataChanged(changed, changed, {Qt::DisplayRole});
}

void LogModel::RemoveLine(std::size_t i) {
  const int row = static_cast<int>(i);
  beginRemoveRows({}, row, row);
  lines_.erase(lines_.begin() + static_cast<std::ptrdiff_t>(i));
  endRemoveRows();
}

void LogModel::Clear() { Replace({}); }

void LogModel::Replace(std::vector<std::string> lines) {
  beginResetModel();
  lines_ = std::move(lines);
  endResetModel();
}

}  // namespace kestavola

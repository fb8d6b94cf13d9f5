// The log as the list box shows it: the QSO lines as Windows-1250 bytes, in the
// order added or loaded. Lines are appended or the whole list replaced, never
// edited, so what the files get is exactly what was built.
#pragma once

#include <QAbstractListModel>
#include <string>
#include <vector>

namespace kestavola {

class LogModel : public QAbstractListModel {
  Q_OBJECT
 public:
  using QAbstractListModel::QAbstractListModel;

  int rowCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;

  std::size_t Count() const { return lines_.size(); }
  const std::string& Line(std::size_t i) const { return lines_[i]; }
  const std::vector<std::string>& Lines() const { return lines_; }
  void Append(std::string line);
  // A line corrected in place: LineReplaced, then dataChanged for its row.
  void ReplaceLine(std::size_t i, std::string line);
  void RemoveLine(std::size_t i);

 signals:
  // The line at row was before; it holds its new text now.
  void LineReplaced(int row, const std::string& before);

 public:
  void Clear();
  void Replace(std::vector<std::string> lines);

 private:
  std::vector<std::string> lines_;
};

}  // namespace kestavola

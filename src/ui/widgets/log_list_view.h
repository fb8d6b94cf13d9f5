// The list box of the log. A plain QListView lays out every row again and
// repaints the whole list each time a line is appended, so an Add costs more
// the longer the log is. Here every row has the height of the others, so a
// row's place is a product of its number; appending lays out nothing and
// repaints only what changed. It looks and behaves as the plain view does in
// its list mode with uniform item sizes, scrolling one row at a time.
#pragma once

#include <QListView>
#include <QPersistentModelIndex>

namespace kestavola {

class LogListView : public QListView {
  Q_OBJECT
 public:
  explicit LogListView(QWidget* parent = nullptr);

  QRect visualRect(const QModelIndex& index) const override;
  void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;
  QModelIndex indexAt(const QPoint& point) const override;
  void doItemsLayout() override;
  void reset() override;

 protected:
  bool event(QEvent* event) override;
  void rowsInserted(const QModelIndex& parent, int start, int end) override;
  void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
  void scrollContentsBy(int dx, int dy) override;
  void paintEvent(QPaintEvent* event) override;
  bool viewportEvent(QEvent* event) override;
  int horizontalOffset() const override;
  int verticalOffset() const override;
  QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
  void setSelection(const QRect& rect, QItemSelectionModel::SelectionFlags command) override;
  QRegion visualRegionForSelection(const QItemSelection& selection) const override;
  void updateGeometries() override;
  QSize viewportSizeHint() const override;

 private:
  int Rows() const;
  // The size of every row: measured from the last one, as the plain view does.
  QSize ItemSize() const;
  int RowHeight() const { return ItemSize().height(); }
  // The row at a height in the contents, -1 outside the rows.
  int RowAt(int contentsY) const;
  QModelIndex Row(int row) const;
  // Assistive technology names rows by the plain view's own layout, so that
  // is kept too while it is in use.
  void KeepAccessibleLayout();

  mutable QSize itemSize_;
  QPersistentModelIndex hover_;
};

}  // namespace kestavola

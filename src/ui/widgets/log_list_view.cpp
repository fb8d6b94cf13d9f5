#include "ui/widgets/log_list_view.h"

#include <QAccessible>
#include <QHoverEvent>
#include <QPaintEvent>
#include <QScrollBar>
#include <QStylePainter>
#include <algorithm>

namespace kestavola {

LogListView::LogListView(QWidget* parent) : QListView(parent) {
  // The layout below is the list mode's: one column of rows from the top, no
  // wrapping, no spacing, no grid, one row per scroll step.
  setUniformItemSizes(true);
  setVerticalScrollMode(ScrollPerItem);
}

int LogListView::Rows() const { return model() ? model()->rowCount(rootIndex()) : 0; }

QModelIndex LogListView::Row(int row) const { return model()->index(row, modelColumn(), rootIndex()); }

QSize LogListView::ItemSize() const {
  if (!itemSize_.isValid()) {
    const int rows = Rows();
    if (rows == 0) return {};
    // The last line is the likeliest to be the widest, as the plain view reasons.
    const QModelIndex sample = Row(rows - 1);
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    option.rect = viewport()->rect();
    itemSize_ = itemDelegateForIndex(sample)->sizeHint(option, sample);
    itemSize_.setHeight(std::max(itemSize_.height(), 1));
  }
  return itemSize_;
}

int LogListView::RowAt(int contentsY) const {
  if (contentsY < 0 || Rows() == 0) return -1;
  const int row = contentsY / RowHeight();
  return row < Rows() ? row : -1;
}

QRect LogListView::visualRect(const QModelIndex& index) const {
  if (!index.isValid() || index.parent() != rootIndex() || index.column() != modelColumn()) return {};
  // A row is as wide as the view, or as the line when that is wider.
  const QSize size = ItemSize();
  return {-horizontalOffset(), index.row() * size.height() - verticalOffset(),
          std::max(size.width(), viewport()->width()), size.height()};
}

int LogListView::horizontalOffset() const {
  const QScrollBar* bar = horizontalScrollBar();
  return isRightToLeft() ? bar->maximum() - bar->value() : bar->value();
}

int LogListView::verticalOffset() const {
  const int value = verticalScrollBar()->value();
  if (Rows() == 0) return value;
  return value > Rows() ? 0 : value * RowHeight();
}

QModelIndex LogListView::indexAt(const QPoint& point) const {
  const int row = RowAt(point.y() + verticalOffset());
  if (row < 0) return {};
  const QModelIndex index = Row(row);
  return visualRect(index).contains(point) ? index : QModelIndex();
}

void LogListView::scrollTo(const QModelIndex& index, ScrollHint hint) {
  if (index.parent() != rootIndex() || index.column() != modelColumn()) return;
  const QRect rect = visualRect(index);
  if (!rect.isValid()) return;
  const QRect area = viewport()->rect();
  if (hint == EnsureVisible && area.contains(rect)) {
    viewport()->update(rect);
    return;
  }
  if (hint == EnsureVisible && rect.top() < area.top()) hint = PositionAtTop;
  if (hint == EnsureVisible && rect.bottom() > area.bottom()) hint = PositionAtBottom;
  const int row = index.row();
  // Whole rows that fit, never fewer than the one shown.
  const int shown = std::min(row + 1, std::max(1, area.height() / rect.height()));
  int value = std::clamp(verticalScrollBar()->value(), 0, Rows());
  switch (hint) {
    case PositionAtTop: value = row; break;
    case PositionAtBottom: value = row - shown + 1; break;
    case PositionAtCenter: value = row - shown / 2; break;
    case EnsureVisible: break;
  }
  verticalScrollBar()->setValue(value);
}

void LogListView::scrollContentsBy(int dx, int dy) {
  const int rows = Rows();
  if (rows == 0) return;
  // The vertical bar counts rows; the contents move by their pixels.
  if (dy != 0) {
    const int now = std::clamp(verticalScrollBar()->value(), 0, rows);
    const int before = std::clamp(now + dy, 0, rows);
    dy = (before - now) * RowHeight();
  }
  if (isRightToLeft()) dx = -dx;
  // Rows waiting to be repainted move along; the painted rows are moved, not
  // painted again.
  scrollDirtyRegion(dx, dy);
  viewport()->scroll(dx, dy);
}

QModelIndex LogListView::moveCursor(CursorAction action, Qt::KeyboardModifiers) {
  const int rows = Rows();
  const QModelIndex current = currentIndex();
  if (!current.isValid()) return rows > 0 ? Row(0) : QModelIndex();
  const int row = current.row();
  // A page moves so the row it leaves stays in sight; a row taller than the
  // view moves by one.
  const int page = std::max(1, viewport()->height() / RowHeight());
  const bool tall = RowHeight() >= viewport()->height();
  switch (action) {
    case MoveUp:
    case MovePrevious: return row > 0 ? Row(row - 1) : current;
    case MoveDown:
    case MoveNext: return row + 1 < rows ? Row(row + 1) : current;
    case MovePageUp: return Row(tall ? std::max(row - 1, 0) : std::max(row - page + 1, 0));
    case MovePageDown: return Row(tall ? std::min(row + 1, rows - 1) : std::min(row + page - 1, rows - 1));
    case MoveHome: return Row(0);
    case MoveEnd: return Row(rows - 1);
    case MoveLeft:
    case MoveRight: return current;
  }
  return current;
}

void LogListView::setSelection(const QRect& rect, QItemSelectionModel::SelectionFlags command) {
  if (!selectionModel()) return;
  const auto rowAt = [this](QPoint point) {
    return point.x() + horizontalOffset() < 0 ? -1 : RowAt(point.y() + verticalOffset());
  };
  const auto enabled = [this](int row) { return row >= 0 && (model()->flags(Row(row)) & Qt::ItemIsEnabled); };
  QItemSelection selection;
  const bool point = rect.width() == 1 && rect.height() == 1;
  const int first = rowAt(rect.topLeft());
  const int last = point ? first : rowAt(rect.bottomRight());
  if (enabled(first) && enabled(last)) selection.select(Row(std::min(first, last)), Row(std::max(first, last)));
  selectionModel()->select(selection, command);
}

QRegion LogListView::visualRegionForSelection(const QItemSelection& selection) const {
  QRegion region;
  const QRect area = viewport()->rect();
  for (const QItemSelectionRange& range : selection) {
    if (!range.isValid() || range.parent() != rootIndex()) continue;
    const QRect rect(visualRect(Row(range.top())).topLeft(), visualRect(Row(range.bottom())).bottomRight());
    if (area.intersects(rect)) region += rect;
  }
  return region;
}

void LogListView::updateGeometries() {
  QScrollBar* hbar = horizontalScrollBar();
  QScrollBar* vbar = verticalScrollBar();
  const int rows = Rows();
  if (geometry().isEmpty() || rows <= 0 || model()->columnCount(rootIndex()) <= 0) {
    hbar->setRange(0, 0);
    vbar->setRange(0, 0);
  } else {
    const QSize item = ItemSize();
    const QSize contents(item.width(), rows * item.height());
    // Without the bars; whether one bar is needed decides the room for the other.
    const QSize room = contentsRect().marginsRemoved(viewportMargins()).size();
    const bool verticalWanted = contents.height() > room.height();
    const bool horizontalWanted =
        contents.width() > room.width() - (verticalWanted ? vbar->width() : 0);
    hbar->setSingleStep(item.width());
    hbar->setPageStep(viewport()->width());
    // Two bars both shown as needed could otherwise make room for each other by turns.
    const bool bothAsNeeded = horizontalScrollBarPolicy() == Qt::ScrollBarAsNeeded &&
                              verticalScrollBarPolicy() == Qt::ScrollBarAsNeeded;
    hbar->setRange(0, bothAsNeeded && !horizontalWanted ? 0 : contents.width() - viewport()->width());
    // Per row: the rows a page holds, and no scrolling while they all fit.
    const int page = contents.height() <= viewport()->height() ? rows + 1 : viewport()->height() / item.height();
    vbar->setSingleStep(1);
    vbar->setPageStep(page);
    vbar->setRange(0, rows - page);
  }
  QAbstractItemView::updateGeometries();
  // Settles the bars and the viewport now rather than at the next event, so
  // the rows' widths are right at once.
  setViewportMargins(viewportMargins());
  if (horizontalScrollBarPolicy() == Qt::ScrollBarAlwaysOff) hbar->setRange(0, 0);
}

QSize LogListView::viewportSizeHint() const {
  const int rows = Rows();
  if (rows == 0) return QAbstractItemView::viewportSizeHint();
  return {ItemSize().width(), rows * RowHeight()};
}

void LogListView::KeepAccessibleLayout() {
  if (QAccessible::isActive()) QListView::doItemsLayout();
}

void LogListView::doItemsLayout() {
  itemSize_ = QSize();
  QAbstractItemView::doItemsLayout();
  viewport()->update();
  KeepAccessibleLayout();
}

// The new rows are measured at once, not at the next event, so a selection
// made right after the model was reset scrolls within the new rows.
void LogListView::reset() {
  QListView::reset();
  itemSize_ = QSize();
  updateGeometries();
  viewport()->update();
}

// The plain list view tells assistive technology that its new current row
// has the focus even while the focus is elsewhere: after Add selects the new
// line with the cursor in the call field, a screen reader would follow the
// list and stop echoing what is typed. Only a list with the focus says so.
void LogListView::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
  if (hasFocus())
    QListView::currentChanged(current, previous);
  else
    QAbstractItemView::currentChanged(current, previous);
}

bool LogListView::event(QEvent* event) {
  if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) itemSize_ = QSize();
  return QListView::event(event);
}

void LogListView::rowsInserted(const QModelIndex& parent, int start, int end) {
  QAbstractItemView::rowsInserted(parent, start, end);
  if (parent != rootIndex()) return;
  const QSize before = itemSize_;
  itemSize_ = QSize();
  updateGeometries();
  if (ItemSize() != before) {
    viewport()->update();
  } else {
    // Only the new rows and those below them changed.
    QRect changed = viewport()->rect();
    changed.setTop(start * RowHeight() - verticalOffset());
    viewport()->update(changed.intersected(viewport()->rect()));
  }
  KeepAccessibleLayout();
}

bool LogListView::viewportEvent(QEvent* event) {
  switch (event->type()) {
    case QEvent::HoverEnter:
    case QEvent::HoverMove:
      hover_ = indexAt(static_cast<QHoverEvent*>(event)->position().toPoint());
      break;
    case QEvent::HoverLeave:
      hover_ = QPersistentModelIndex();
      break;
    default:
      break;
  }
  return QListView::viewportEvent(event);
}

void LogListView::paintEvent(QPaintEvent* event) {
  const int rows = Rows();
  if (rows == 0 || !itemDelegate()) return;
  QStyleOptionViewItem option;
  initViewItemOption(&option);
  QStylePainter painter(viewport());
  const QRect area = event->rect().translated(horizontalOffset(), verticalOffset());
  if (area.right() < 0 || area.bottom() < 0) return;
  const int first = std::max(area.top(), 0) / RowHeight();
  const int last = std::min(area.bottom() / RowHeight(), rows - 1);

  const QModelIndex current = currentIndex();
  const bool focus = (hasFocus() || viewport()->hasFocus()) && current.isValid();
  const QStyle::State state = option.state;
  const bool enabled = state & QStyle::State_Enabled;
  for (int row = first; row <= last; ++row) {
    const QModelIndex index = Row(row);
    option.rect = visualRect(index);
    option.state = state;
    if (selectionModel() && selectionModel()->isSelected(index)) option.state |= QStyle::State_Selected;
    if (enabled) {
      const bool itemEnabled = model()->flags(index) & Qt::ItemIsEnabled;
      if (!itemEnabled) option.state &= ~QStyle::State_Enabled;
      option.palette.setCurrentColorGroup(itemEnabled ? QPalette::Normal : QPalette::Disabled);
    }
    if (focus && current == index) {
      option.state |= QStyle::State_HasFocus;
      if (this->state() == EditingState) option.state |= QStyle::State_Editing;
    }
    option.state.setFlag(QStyle::State_MouseOver, index == hover_);
    if (alternatingRowColors()) {
      option.features.setFlag(QStyleOptionViewItem::Alternate, row % 2 != 0);
      QStyleOptionViewItem background = option;
      background.state &= ~QStyle::State_Selected;
      painter.drawPrimitive(QStyle::PE_PanelItemViewRow, background);
    }
    itemDelegateForIndex(index)->paint(&painter, option, index);
  }
}

}  // namespace kestavola

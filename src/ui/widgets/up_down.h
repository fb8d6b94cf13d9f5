// A pair of arrows holding a position within a range: one step per click,
// no wrap-around, repeating while held, never taking the keyboard focus.
// The click is reported after the position moved; an arrow that cannot move
// reports nothing.
#pragma once

#include <QWidget>

class QToolButton;

namespace kestavola {

class UpDown : public QWidget {
  Q_OBJECT
 public:
  enum class Button { Up, Down };

  explicit UpDown(QWidget* parent = nullptr);

  int Position() const { return position_; }
  // Any value is held within the range.
  void SetPosition(int position);
  void SetRange(int min, int max);
  int Min() const { return min_; }
  int Max() const { return max_; }

  QToolButton* UpArrow() const { return up_; }
  QToolButton* DownArrow() const { return down_; }

 signals:
  void Clicked(kestavola::UpDown::Button button);

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void Step(Button button);

  QToolButton* up_;
  QToolButton* down_;
  int position_ = 0;
  int min_ = 0;
  int max_ = 100;
};

}  // namespace kestavola

/*
 * Two tool buttons move a position kept between min_ and max_. They take no focus and repeat while
 * held. Each click, first or repeated, goes through Step, which clamps the moved value and emits
 * Clicked only when it changed. SetRange clamps the held position into the new bounds, and
 * resizeEvent stacks the arrows to fill the widget.
 */
#include "ui/widgets/up_down.h"

#include <QToolButton>
#include <algorithm>

namespace kestavola {

namespace {
QToolButton* MakeArrow(QWidget* parent, Qt::ArrowType arrow) {
  auto* button = new QToolButton(parent);
  button->setArrowType(arrow);
  button->setFocusPolicy(Qt::NoFocus);
  button->setAutoRepeat(true);
  button->setAutoRepeatDelay(400);
  button->setAutoRepeatInterval(80);
  return button;
}
}  // namespace

UpDown::UpDown(QWidget* parent)
    : QWidget(parent), up_(MakeArrow(this, Qt::UpArrow)), down_(MakeArrow(this, Qt::DownArrow)) {
  setFocusPolicy(Qt::NoFocus);
  connect(up_, &QToolButton::clicked, this, [this] { Step(Button::Up); });
  connect(down_, &QToolButton::clicked, this, [this] { Step(Button::Down); });
}

void UpDown::SetPosition(int position) { position_ = std::clamp(position, min_, max_); }

void UpDown::SetRange(int min, int max) {
  min_ = min;
  max_ = max;
  SetPosition(position_);
}

void UpDown::Step(Button button) {
  const int moved = std::clamp(position_ + (button == Button::Up ? 1 : -1), min_, max_);
  if (moved == position_) return;
  position_ = moved;
  emit Clicked(button);
}

void UpDown::resizeEvent(QResizeEvent*) {
  const int half = height() / 2;
  up_->setGeometry(0, 0, width(), half);
  // The lower arrow takes the leftover pixel: a height of 21 gives the up arrow 10 and the down
  // arrow 11.
  down_->setGeometry(0, half, width(), height() - half);
}

}  // namespace kestavola

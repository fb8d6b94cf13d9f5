// The key and focus events of a field, delivered as the handlers expect them:
// key-down first, then the typed character (which the handler can drop by
// setting it to 0), and the exit when the focus moves to another control of
// the window (not when the window itself loses the focus).
#pragma once

#include <QChar>
#include <functional>

class QWidget;

namespace kestavola {

struct FieldEvents {
  std::function<void(int key, Qt::KeyboardModifiers shift)> keyDown;
  std::function<void(QChar& key)> keyPress;
  std::function<void()> exit;
};

void HookField(QWidget* field, FieldEvents events);

}  // namespace kestavola

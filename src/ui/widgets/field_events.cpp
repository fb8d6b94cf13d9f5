#include "ui/widgets/field_events.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QWidget>

#include "ui/platform/guard.h"

namespace kestavola {

namespace {

class FieldFilter : public QObject {
 public:
  FieldFilter(QObject* parent, FieldEvents events) : QObject(parent), events_(std::move(events)) {}

  bool eventFilter(QObject* watched, QEvent* event) override {
    try {
      return Dispatch(watched, event);
    } catch (...) {
      // The failing key or exit goes no further.
      DeferFailure(std::current_exception());
      return true;
    }
  }

 private:
  bool Dispatch(QObject* watched, QEvent* event) {
    switch (event->type()) {
      case QEvent::ShortcutOverride:
        // Alt+letter belongs to the field's key-down handling, not to shortcuts.
        if (events_.keyDown && static_cast<QKeyEvent*>(event)->modifiers() & Qt::AltModifier)
          event->accept();
        break;
      case QEvent::KeyPress:
        return KeyPress(*static_cast<QKeyEvent*>(event));
      case QEvent::FocusOut: {
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        if (events_.exit && reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
          Exit();
        break;
      }
      default:
        break;
    }
    return QObject::eventFilter(watched, event);
  }

  // An exit check that sends the focus back to its field takes it from the field
  // it had just gone to; that field was never really entered, so its own exit
  // check must not run (two refusing fields would otherwise hand the focus back
  // and forth without end).
  void Exit() {
    static bool exitRunning = false;
    if (exitRunning) return;
    exitRunning = true;
    struct Reset {
      ~Reset() { exitRunning = false; }
    } reset;
    events_.exit();
  }

  bool KeyPress(QKeyEvent& event) {
    if (events_.keyDown) events_.keyDown(event.key(), event.modifiers() & ~Qt::KeypadModifier);
    const QString text = event.text();
    // With Alt held (and not Ctrl, which AltGr can stand for) a key types nothing.
    const auto mods = event.modifiers();
    if ((mods & Qt::AltModifier) && !(mods & Qt::ControlModifier) && !text.isEmpty()) return true;
    if (!events_.keyPress || text.isEmpty()) return false;
    QChar key = text.front();
    // Tab moves the focus and Delete edits in place: neither is a typed character.
    if (key == QLatin1Char('\t') || key == QChar(0x7F)) return false;
    events_.keyPress(key);
    return key.isNull();
  }

  FieldEvents events_;
};

}  // namespace

void HookField(QWidget* field, FieldEvents events) {
  field->installEventFilter(new FieldFilter(field, std::move(events)));
}

}  // namespace kestavola

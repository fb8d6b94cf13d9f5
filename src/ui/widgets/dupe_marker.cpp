#include "ui/widgets/dupe_marker.h"

#include <QLabel>

namespace kestavola {

DupeMarker::DupeMarker(QLabel* label, ContestLog& log) : QObject(label), label_(label), log_(log) {
  label_->hide();
  log_.AddObserver(this);
}

DupeMarker::~DupeMarker() { log_.RemoveObserver(this); }

void DupeMarker::SetEntry(std::string_view frequency, std::string_view mode, std::string call) {
  frequency_ = frequency;
  mode_ = mode;
  call_ = std::move(call);
  Update();
}

void DupeMarker::ContactsChanged(const ContactChange& change) {
  // Add appends the contact while its call is still in the field and empties
  // the field after; looking at once would show the marker for that instant,
  // and a screen reader would announce every contact as a repeat. So the
  // marker is looked at again when the handler is through.
  if (change.kind == ContactChange::Kind::Appended)
    QMetaObject::invokeMethod(this, [this] { Update(); }, Qt::QueuedConnection);
  else
    Update();
}

// A band or mode that gives no columns (a list being refilled) marks nothing.
void DupeMarker::Update() {
  label_->setVisible(!frequency_.empty() && !mode_.empty() && log_.Repeats(frequency_, mode_, call_));
}

}  // namespace kestavola

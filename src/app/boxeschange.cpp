#include "app/boxeschange.h"

#include <utility>

namespace pavechart {

BoxesChange::BoxesChange(int box, int session, BoxesState before, BoxesState after, Apply apply)
    : box_(box),
      session_(session),
      before_(std::move(before)),
      after_(std::move(after)),
      apply_(std::move(apply)) {
    setText(QStringLiteral("Typing in Text%1").arg(box));
}

void BoxesChange::undo() {
    apply_(before_);
}

void BoxesChange::redo() {
    // Pushed once the user has made the change: applying it again would only
    // move the caret of the box being typed in.
    if (done_) {
        done_ = false;
        return;
    }
    apply_(after_);
}

bool BoxesChange::mergeWith(const QUndoCommand* other) {
    const auto* next = static_cast<const BoxesChange*>(other);
    if (next->box_ != box_ || next->session_ != session_) return false;
    after_ = next->after_;
    // A change typed back to where it began is no step at all.
    if (after_ == before_) setObsolete(true);
    return true;
}

}  // namespace pavechart

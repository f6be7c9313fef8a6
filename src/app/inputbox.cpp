#include "app/inputbox.h"

#include <QDragEnterEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>

namespace pavechart {

namespace {

// Focus that comes back when the user returns from another window or closes
// a popup menu is not a move within the window: the box keeps its selection
// and its focus is not counted as lost.
bool movedWithinWindow(Qt::FocusReason reason) {
    return reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason;
}

bool isUndoOrRedo(const QKeyEvent& key) {
    return key.matches(QKeySequence::Undo) || key.matches(QKeySequence::Redo) ||
           key.keyCombination() == QKeyCombination(Qt::CTRL | Qt::SHIFT, Qt::Key_Z);
}

}  // namespace

InputBox::InputBox(int number, QWidget* parent) : QLineEdit(parent), number_(number) {
    setObjectName(QStringLiteral("Text%1").arg(number));
}

void InputBox::selectWholeText() {
    home(false);
    end(true);
}

bool InputBox::event(QEvent* event) {
    // Not taken as the box's own editing key: the window's shortcut gets it.
    if (event->type() == QEvent::ShortcutOverride &&
        isUndoOrRedo(*static_cast<QKeyEvent*>(event))) {
        event->ignore();
        return true;
    }
    return QLineEdit::event(event);
}

void InputBox::dragEnterEvent(QDragEnterEvent* event) {
    // A file is opened by the window, not pasted into the box as its path.
    if (event->mimeData()->hasUrls()) {
        event->ignore();
        return;
    }
    QLineEdit::dragEnterEvent(event);
}

void InputBox::keyPressEvent(QKeyEvent* event) {
    // With nothing to undo the window's shortcut is off; the box's own
    // history must not step back either.
    if (isUndoOrRedo(*event)) {
        event->ignore();
        return;
    }
    selectAfterPress_ = false;
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) emit enterPressed(number_);
    QLineEdit::keyPressEvent(event);
}

void InputBox::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    switch (event->reason()) {
        case Qt::PopupFocusReason:
            return;
        case Qt::ActiveWindowFocusReason:
            // Back from another window: the text stays as the user left it,
            // unless the return was a click into the box (handled on the press).
            selectAfterPress_ = true;
            return;
        default:
            selectWholeText();
            selectAfterPress_ = event->reason() == Qt::MouseFocusReason;
    }
}

void InputBox::focusOutEvent(QFocusEvent* event) {
    selectAfterPress_ = false;
    QLineEdit::focusOutEvent(event);
    if (movedWithinWindow(event->reason())) emit focusLeft(number_);
}

void InputBox::mousePressEvent(QMouseEvent* event) {
    // A click into a box of a window that is not active gives the box the
    // focus once the window has become active, with no focus event of its own.
    const bool activating = !window()->isActiveWindow();
    QLineEdit::mousePressEvent(event);
    if (selectAfterPress_ || activating) {
        selectAfterPress_ = false;
        selectWholeText();
    }
}

}  // namespace pavechart

#pragma once

#include <QLineEdit>

namespace pavechart {

// One input box of the input window, Text1 to Text46. It selects its whole
// text whenever it receives focus (by Tab, by Enter, by the mouse or from
// code), reports Enter and the loss of focus to its window, and otherwise
// edits like any line edit. Undo and redo are the window's, over all boxes:
// the box leaves their keys to it, and leaves dropped files to it too.
class InputBox : public QLineEdit {
    Q_OBJECT
public:
    InputBox(int number, QWidget* parent);

    // n of Textn.
    int number() const { return number_; }

    // Selects the whole text with the caret at its end, as Home followed by
    // Shift+End would.
    void selectWholeText();

signals:
    // Enter (Return or the keypad's Enter) was pressed in the box. The box
    // still receives the key afterwards.
    void enterPressed(int number);
    // The box lost the focus within its window (by Tab, Enter, the mouse or
    // code); not when another window or a popup menu became active.
    void focusLeft(int number);

protected:
    bool event(QEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    int number_;
    // Focus came with a mouse press (or with the window's activation, which a
    // click may have caused): the press would place the caret where it was
    // pressed and undo the selection, so it selects again once handled.
    bool selectAfterPress_ = false;
};

}  // namespace pavechart

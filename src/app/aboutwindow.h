#pragma once

#include <QWidget>

class QPushButton;

namespace pavechart {

// The About window frmAbout: the program's title line, its release date and
// a paragraph on what it does, its warranty and redistribution and where to
// find help, laid out in twips. A top-level window without minimise and
// maximise buttons. It does not close itself: the Close button only asks.
class AboutWindow : public QWidget {
    Q_OBJECT
public:
    AboutWindow();

    QPushButton* closeButton() const { return cmdClose_; }

signals:
    // cmdClose was clicked.
    void closeRequested();

private:
    QPushButton* cmdClose_ = nullptr;
};

}  // namespace pavechart

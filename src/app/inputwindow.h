#pragma once

#include <QPointer>
#include <QWidget>

#include "aircraft/aircraftdata.h"
#include "numeric/array1.h"

class QLabel;
class QPushButton;

namespace pavechart {

class InputBox;
class MessageBoxes;

// The input window Form1: the 46 input boxes Text1 to Text46 with their
// labels and the six command buttons, laid out in twips and placed by the
// screen's logical resolution. It owns the one aircraft record of the run.
//
// Its own behaviour: Enter moves to the next box, skipping the tires the gear
// does not have; a box selects its whole text when it receives focus; and
// when Text6 loses focus within the window the tire count is checked (a
// warning through `messages` when it is missing or outside 1 to 20, focus
// back on Text6) and the coordinate boxes of tires 2 to 20 are put in use
// (count >= k) or out of use (grey, read-only, skipped by Tab, emptied).
// The buttons do nothing by themselves: the application wires them.
class InputWindow : public QWidget {
    Q_OBJECT
public:
    explicit InputWindow(MessageBoxes& messages, QWidget* parent = nullptr);
    ~InputWindow() override;

    // Box Textn, n = 1 to 46.
    InputBox* box(int n) const { return boxes_[n]; }
    // The texts of the 46 boxes as they are now.
    InputTexts texts() const;

    // The aircraft record that the chart commands rewrite from the boxes.
    AircraftData& aircraft() { return aircraft_; }

    QPushButton* flexChartButton() const { return cmdFlexCht_; }
    QPushButton* rigidChartButton() const { return cmdRigidCht_; }
    QPushButton* printFlexChartButton() const { return cmdPrintFlexCht_; }
    QPushButton* printRigidChartButton() const { return cmdPrintRigidCht_; }
    QPushButton* exitButton() const { return cmdExit_; }
    QPushButton* aboutButton() const { return cmdAbout_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void createBoxes();
    void createLabels();
    void createButtons();
    void setTabOrder();
    void onEnter(int number);
    void onFocusLeft(int number);
    void checkTireCount();
    void setInUse(InputBox& box, bool inUse);

    MessageBoxes& messages_;
    AircraftData aircraft_;
    Array1<InputBox*, kInputBoxCount> boxes_{};
    QPushButton* cmdFlexCht_ = nullptr;
    QPushButton* cmdRigidCht_ = nullptr;
    QPushButton* cmdPrintFlexCht_ = nullptr;
    QPushButton* cmdPrintRigidCht_ = nullptr;
    QPushButton* cmdExit_ = nullptr;
    QPushButton* cmdAbout_ = nullptr;
    // The check shows modal boxes and moves the focus; it must not run again
    // from within itself.
    bool checking_ = false;
    // The button whose mouse press moved the focus out of Text6 when the
    // check refused the count: that press goes no further (see eventFilter).
    QPointer<QWidget> refusedFocusTaker_;
};

}  // namespace pavechart

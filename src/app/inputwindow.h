#pragma once

#include <QPointer>
#include <QWidget>

#include "aircraft/aircraftdata.h"
#include "app/boxeschange.h"
#include "numeric/array1.h"

class QAction;
class QLabel;
class QMenu;
class QMenuBar;
class QPlainTextEdit;
class QPushButton;
class QUndoStack;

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
// When the focus moves from Text6 to Exit or About, those work at once: the
// boxes still follow the count, but a refused count is reported only when a
// chart button is pressed, and that press goes no further.
//
// Above the designed layout sits a menu bar (File, Edit): the layout is moved
// down by its height and is otherwise unchanged. Edit's Undo and Redo step
// through the boxes' changes (see BoxesChange); the window title carries
// Qt's modified mark, set while the boxes differ from what was last saved.
// A box whose text the number rule reads only in part is drawn in red, its
// tooltip saying what it is read as. Below the tire grids, an aircraft's
// source and notes are shown (read only) when it has any.
//
// The buttons and the File menu do nothing by themselves: the application
// wires them. A file dropped on the window is reported by fileDropped.
class InputWindow : public QWidget {
    Q_OBJECT
public:
    explicit InputWindow(MessageBoxes& messages, QWidget* parent = nullptr);
    ~InputWindow() override;

    // Box Textn, n = 1 to 46.
    InputBox* box(int n) const { return boxes_[n]; }
    // The texts of the 46 boxes as they are now.
    InputTexts texts() const;

    // Replaces the 46 texts as one new aircraft, with no undo history. Tires
    // up to the count, and any with a text, are in use: every text shows.
    void setTexts(const InputTexts& texts);
    // The aircraft's source and notes, shown below the tire grids.
    void setSourceAndNotes(const QString& source, const QString& notes);
    QString source() const { return source_; }
    QString notes() const { return notes_; }

    // The main gear track text (cm; empty when not known) and whether the
    // aircraft has body gears the typed gear leaves out, as in its file: what
    // the classification ratings need beyond the boxes.
    void setTrackAndBodyGears(const QString& track, bool bodyGears);
    QString track() const { return track_; }
    bool bodyGears() const { return bodyGears_; }
    // Changes the track as an edit of the aircraft, undone and redone with
    // the boxes' changes.
    void editTrack(const QString& track);
    // The record of the boxes and the track, read as a chart command reads
    // them (getinputs); throws its RunTimeFailure.
    AircraftData classifiedAircraft() const;

    // The boxes' undo history; clean when the aircraft is as last saved.
    QUndoStack& history() const { return *history_; }

    QMenuBar* menuBar() const { return menuBar_; }
    QAction* newAction() const { return newAction_; }
    QAction* openAction() const { return openAction_; }
    QAction* openLibraryAction() const { return openLibraryAction_; }
    QAction* saveAction() const { return saveAction_; }
    QAction* saveAsAction() const { return saveAsAction_; }
    QMenu* recentMenu() const { return recentMenu_; }
    QAction* fleetAction() const { return fleetAction_; }
    QAction* exitAction() const { return exitAction_; }
    QAction* undoAction() const { return undoAction_; }
    QAction* redoAction() const { return redoAction_; }
    QAction* classificationAction() const { return classificationAction_; }

    // The aircraft record that the chart commands rewrite from the boxes.
    AircraftData& aircraft() { return aircraft_; }

    QPushButton* flexChartButton() const { return cmdFlexCht_; }
    QPushButton* rigidChartButton() const { return cmdRigidCht_; }
    QPushButton* printFlexChartButton() const { return cmdPrintFlexCht_; }
    QPushButton* printRigidChartButton() const { return cmdPrintRigidCht_; }
    QPushButton* exitButton() const { return cmdExit_; }
    QPushButton* aboutButton() const { return cmdAbout_; }

signals:
    // An aircraft file was dropped on the window.
    void fileDropped(const QString& path);
    // The track or the body gears changed (a file opened, an edit, undo, redo).
    void trackChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void createMenus();
    void createSourceAndNotes();
    QRect place(double left, double top, double width, double height) const;
    void createBoxes();
    void createLabels();
    void createButtons();
    void setTabOrder();
    void onEnter(int number);
    void onFocusLeft(int number);
    void checkTireCount();
    bool refuseCount(QWidget* focusTaker);
    void setInUse(InputBox& box, bool inUse);
    void markPartialReading(InputBox& box);
    BoxesState state() const;
    void restore(const BoxesState& state);
    void recordChange(int box);

    MessageBoxes& messages_;
    AircraftData aircraft_;
    Array1<InputBox*, kInputBoxCount> boxes_{};
    QPushButton* cmdFlexCht_ = nullptr;
    QPushButton* cmdRigidCht_ = nullptr;
    QPushButton* cmdPrintFlexCht_ = nullptr;
    QPushButton* cmdPrintRigidCht_ = nullptr;
    QPushButton* cmdExit_ = nullptr;
    QPushButton* cmdAbout_ = nullptr;
    QMenuBar* menuBar_ = nullptr;
    QAction* newAction_ = nullptr;
    QAction* openAction_ = nullptr;
    QAction* openLibraryAction_ = nullptr;
    QAction* saveAction_ = nullptr;
    QAction* saveAsAction_ = nullptr;
    QMenu* recentMenu_ = nullptr;
    QAction* fleetAction_ = nullptr;
    QAction* exitAction_ = nullptr;
    QAction* undoAction_ = nullptr;
    QAction* redoAction_ = nullptr;
    QLabel* sourceLabel_ = nullptr;
    QPlainTextEdit* sourceText_ = nullptr;
    QLabel* notesLabel_ = nullptr;
    QPlainTextEdit* notesText_ = nullptr;
    QString source_;
    QString notes_;
    QString track_;
    bool bodyGears_ = false;
    QAction* classificationAction_ = nullptr;
    QUndoStack* history_ = nullptr;
    // The boxes as the history last recorded them.
    BoxesState recorded_;
    // Counts the times the focus left a box: typing merges into one undo
    // step only within one visit to a box.
    int visit_ = 0;
    // A refused count not yet reported, because the focus went to Exit or About.
    bool countPending_ = false;
    // The check shows modal boxes and moves the focus; it must not run again
    // from within itself.
    bool checking_ = false;
    // The button whose mouse press moved the focus out of Text6 when the
    // check refused the count: that press goes no further (see eventFilter).
    QPointer<QWidget> refusedFocusTaker_;
};

}  // namespace pavechart

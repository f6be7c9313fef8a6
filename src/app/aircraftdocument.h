#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>
#include <optional>

namespace pavechart {

class InputWindow;
class MessageBoxes;
class RecentFiles;

// The aircraft of the input window as a file: the File menu's New, Open,
// Open from Library, Save, Save As and recent files, the window title and
// the question before changes not saved are lost.
//
// Files are the aircraft files of pavechart-render. Opening one that cannot
// be read shows the tool's one-line reason and leaves the window as it was.
// Saving writes every box as it stands, through a temporary file that
// replaces the old one only once complete: a failed save says so and leaves
// the old file whole. A library aircraft opens as a new aircraft not yet
// saved anywhere.
class AircraftDocument : public QObject {
    Q_OBJECT
public:
    // Chooses an aircraft of the library: its file's path, or nothing.
    using LibraryChooser = std::function<std::optional<QString>(QWidget* parent)>;

    // None of the references is owned; all must outlive this. Wires the
    // window's File menu (but Exit) and its dropped files.
    AircraftDocument(InputWindow& window, MessageBoxes& messages, RecentFiles& recent,
                     LibraryChooser chooseFromLibrary);

    // The file the aircraft was opened from or saved to; empty for a new one.
    QString path() const { return path_; }

    void newAircraft();
    void open();
    void openFromLibrary();
    // Opens the file at `path`, without asking about unsaved changes (the
    // caller has). False when it could not be read.
    bool openPath(const QString& path);
    bool save();
    bool saveAs();

    // Before the aircraft is replaced or the program ends: true when that may
    // go ahead (nothing unsaved, saved now, or discarded), false when the
    // user cancelled or the save failed.
    bool mayDiscardChanges();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool writeTo(const QString& path);
    void setPath(const QString& path);
    void updateTitle();
    void fillRecentMenu();

    QPointer<InputWindow> window_;
    MessageBoxes& messages_;
    RecentFiles& recent_;
    LibraryChooser chooseFromLibrary_;
    QString path_;
};

}  // namespace pavechart

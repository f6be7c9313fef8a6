/*
 * Ties the input window's file actions to one aircraft file path: new, open, save, the
 * recent-files menu and the unsaved-changes question. mayDiscardChanges guards every action that
 * replaces the aircraft, including a dropped file, a recent entry and a close through the event
 * filter. openPath and writeTo are the only methods that read or write files. Each success sets
 * path_ through setPath, which also retitles the window, and adds the file to the recent list
 * before the menu is rebuilt.
 */
#include "app/aircraftdocument.h"

#include <QAction>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QUndoStack>
#include <utility>

#include "app/filenames.h"
#include "app/inputwindow.h"
#include "app/messageboxes.h"
#include "app/recentfiles.h"
#include "files/aircraftfile.h"
#include "files/outputfile.h"

namespace pavechart {

namespace {

const QString kOpenTitle = QStringLiteral("Open Aircraft");
const QString kSaveTitle = QStringLiteral("Save Aircraft");
const QString kFileFilter = QStringLiteral("Aircraft files (*.json);;All files (*)");

}  // namespace

AircraftDocument::AircraftDocument(InputWindow& window, MessageBoxes& messages, RecentFiles& recent,
                                   LibraryChooser chooseFromLibrary)
    : window_(&window),
      messages_(messages),
      recent_(recent),
      chooseFromLibrary_(std::move(chooseFromLibrary)) {
    connect(window.newAction(), &QAction::triggered, this, &AircraftDocument::newAircraft);
    connect(window.openAction(), &QAction::triggered, this, &AircraftDocument::open);
    connect(window.openLibraryAction(), &QAction::triggered, this,
            &AircraftDocument::openFromLibrary);
    connect(window.saveAction(), &QAction::triggered, this, &AircraftDocument::save);
    connect(window.saveAsAction(), &QAction::triggered, this, &AircraftDocument::saveAs);
    connect(&window, &InputWindow::fileDropped, this, [this](const QString& path) {
        if (mayDiscardChanges()) openPath(path);
    });
    // The library action stays disabled when no chooser was given, and openFromLibrary also
    // returns early in that case.
    window.openLibraryAction()->setEnabled(chooseFromLibrary_ != nullptr);
    // Filtering the window's events is how a close from the window frame reaches
    // mayDiscardChanges.
    window.installEventFilter(this);
    fillRecentMenu();
    updateTitle();
}

void AircraftDocument::newAircraft() {
    if (!mayDiscardChanges()) return;
    // Empty texts, source, notes and track, with an empty path, give an untitled aircraft.
    window_->setTexts(InputTexts{});
    window_->setSourceAndNotes(QString(), QString());
    window_->setTrackAndBodyGears(QString(), false);
    setPath(QString());
}

void AircraftDocument::open() {
    if (!mayDiscardChanges()) return;
    // The dialog starts in the current file's folder, or with no folder for an aircraft that has
    // never been saved.
    const QString folder = path_.isEmpty() ? QString() : QFileInfo(path_).absolutePath();
    const std::optional<QString> chosen =
        messages_.openFileName(window_, kOpenTitle, folder, kFileFilter);
    if (chosen) openPath(*chosen);
}

void AircraftDocument::openFromLibrary() {
    if (!mayDiscardChanges() || !chooseFromLibrary_) return;
    const std::optional<QString> chosen = chooseFromLibrary_(window_);
    if (!chosen || !openPath(*chosen)) return;
    // The library's file is the program's, not the engineer's: Save asks
    // where the engineer's copy goes, and until then the aircraft is unsaved.
    setPath(QString());
    recent_.remove(*chosen);
    fillRecentMenu();
    window_->history().resetClean();
}

bool AircraftDocument::openPath(const QString& path) {
    files::AircraftFile file;
    try {
        // The file is read whole before the window is touched, so a failed read leaves the current
        // aircraft and path as they were.
        file = files::readAircraftFile(path);
    } catch (const files::AircraftFileError& error) {
        messages_.warning(window_, kOpenTitle, error.line());
        return false;
    }
    window_->setTexts(file.texts);
    window_->setSourceAndNotes(QString::fromStdString(file.source),
                               QString::fromStdString(file.notes));
    window_->setTrackAndBodyGears(QString::fromStdString(file.track), file.bodyGears);
    setPath(path);
    recent_.add(path);
    fillRecentMenu();
    return true;
}

bool AircraftDocument::save() {
    if (path_.isEmpty()) return saveAs();
    return writeTo(path_);
}

bool AircraftDocument::saveAs() {
    const QString name =
        fileNameFor(QString::fromStdString(window_->texts()[1]), QString(), QStringLiteral("json"));
    // With a current file, the suggestion is that file itself; only an unsaved aircraft gets a
    // name made from box 1, the aircraft name.
    const QString suggested =
        path_.isEmpty() ? name
                        : QFileInfo(path_).absoluteDir().filePath(QFileInfo(path_).fileName());
    const std::optional<FileChoice> chosen =
        messages_.saveFileName(window_, kSaveTitle, suggested, kFileFilter);
    // A cancelled dialog returns false without writing anything.
    return chosen && writeTo(chosen->path);
}

bool AircraftDocument::writeTo(const QString& path) {
    files::AircraftFile file;
    file.texts = window_->texts();
    file.source = window_->source().toStdString();
    file.notes = window_->notes().toStdString();
    file.track = window_->track().toStdString();
    file.bodyGears = window_->bodyGears();
    const QByteArray bytes = files::aircraftFileBytes(file);
    QString problem;
    // A file that would not open again is not written: a control character
    // pasted into a box would otherwise leave an aircraft that cannot be read.
    try {
        // The parse result is thrown away: only a throw matters here, and it is caught below in
        // the same way as a write failure.
        files::parseAircraftFile(bytes, path);
        // By the same rules as pavechart-render's output files: a regular
        // file is replaced only once complete, a device is never renamed over.
        problem = files::writeOutputFile(path, bytes);
    } catch (const files::AircraftFileError& error) {
        problem = error.line();
    }
    if (!problem.isEmpty()) {
        messages_.warning(window_, kSaveTitle,
                          tr("The aircraft could not be saved as \"%1\". The file was not "
                             "changed.\n\n%2")
                              .arg(QDir::toNativeSeparators(path), problem));
        return false;
    }
    // The history, path and recent list change only after the write has succeeded; on failure
    // path_ still names the old file.
    window_->history().setClean();
    setPath(path);
    recent_.add(path);
    fillRecentMenu();
    return true;
}

bool AircraftDocument::mayDiscardChanges() {
    if (window_ == nullptr || window_->history().isClean()) return true;
    const QString name = QString::fromStdString(window_->texts()[1]);
    const QString text = name.isEmpty()
                             ? tr("The aircraft has changes that are not saved.")
                             : tr("The aircraft \"%1\" has changes that are not saved.").arg(name);
    // A Save answer returns whatever save() returns, so a cancelled Save As dialog or a failed
    // write keeps the aircraft, just as Cancel does.
    switch (messages_.unsavedChanges(window_, tr("Save Changes"), text + tr(" Save them?"))) {
        case UnsavedAnswer::Save:
            return save();
        case UnsavedAnswer::Discard:
            return true;
        case UnsavedAnswer::Cancel:
            break;
    }
    return false;
}

bool AircraftDocument::eventFilter(QObject* watched, QEvent* event) {
    // Closing the window by its frame loses the aircraft as Exit does.
    if (watched == window_ && event->type() == QEvent::Close && !mayDiscardChanges()) {
        // Ignoring the event and then returning true keeps the window open and stops the event
        // from going any further.
        event->ignore();
        return true;
    }
    return QObject::eventFilter(watched, event);
}

void AircraftDocument::setPath(const QString& path) {
    // Storing the absolute path keeps open's starting folder and saveAs's suggestion independent
    // of the working directory.
    path_ = path.isEmpty() ? QString() : QFileInfo(path).absoluteFilePath();
    updateTitle();
}

void AircraftDocument::updateTitle() {
    // [*] is Qt's placeholder, which shows a modified mark while the window is marked as modified.
    window_->setWindowTitle(path_.isEmpty()
                                ? QStringLiteral("PaveChart[*]")
                                : QFileInfo(path_).fileName() + QStringLiteral("[*] - PaveChart"));
}

void AircraftDocument::fillRecentMenu() {
    QMenu* menu = window_->recentMenu();
    menu->clear();
    const QStringList paths = recent_.paths();
    for (int i = 0; i < paths.size(); ++i) {
        const QString path = paths[i];
        // The number before the path is a keyboard mnemonic. Ampersands in the path are doubled,
        // so A&B.json shows as written and does not become an underlined shortcut.
        QAction* action = menu->addAction(QStringLiteral("&%1 %2").arg(i + 1).arg(
            QDir::toNativeSeparators(path).replace(QLatin1Char('&'), QStringLiteral("&&"))));
        // The path is captured by value, so each action keeps its own file after the local list is
        // gone.
        connect(action, &QAction::triggered, this, [this, path] {
            if (!mayDiscardChanges() || openPath(path)) return;
            // A file that is gone would fail the same way every time; one
            // that is there but unreadable may be mended, and stays.
            if (!QFileInfo::exists(path)) {
                recent_.remove(path);
                fillRecentMenu();
            }
        });
    }
    // An empty list leaves the recent menu disabled.
    menu->setEnabled(!paths.isEmpty());
}

}  // namespace pavechart

/*
 * Shows the application's questions, warnings and file choices with Qt's standard modal dialogs.
 * Every message box goes through ask, which widens the box to fit its title before showing it and
 * hands the keyboard back to the parent's window afterwards. The other methods build a box or
 * dialog and turn its result into a bool, an UnsavedAnswer or an optional. offerPdf chains a
 * Save/Cancel question with saveFileName. File dialogs open in the documents folder, or in the
 * home folder when the system names none.
 */
#include "app/qtmessageboxes.h"

#include <QDir>
#include <QFileDialog>
#include <QFontMetrics>
#include <QGridLayout>
#include <QInputDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPushButton>
#include <QSpacerItem>
#include <QStandardPaths>

namespace pavechart {

namespace {

// Room the window frame takes beside the title: its icon and its buttons.
constexpr int kTitleFrameAllowance = 160;

// A message box sizes itself by its text; a title longer than a short text
// would be cut off in the frame. The box is made at least wide enough for it.
void fitTitle(QMessageBox& box, const QString& title) {
    // QMessageBox lays itself out on a grid; with any other layout the box keeps its own size.
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    if (grid == nullptr) return;
    // Example: a title 300 pixels wide gives a spacer 460 pixels wide, so the box is at least that
    // wide.
    const int width = QFontMetrics(box.font()).horizontalAdvance(title) + kTitleFrameAllowance;
    // The spacer takes a new row below all content and spans every column, so it widens the box
    // without moving anything in it.
    grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Expanding),
                  grid->rowCount(), 0, 1, grid->columnCount());
}

QMessageBox::StandardButton ask(QMessageBox& box, QWidget* parent) {
    fitTitle(box, box.windowTitle());
    // exec blocks until the box is closed and returns the standard button that closed it, as an
    // int.
    const auto answer = static_cast<QMessageBox::StandardButton>(box.exec());
    // The window the box was shown for takes the keyboard again, also where
    // no window manager would hand it back.
    if (parent != nullptr && parent->window()->isVisible()) parent->window()->activateWindow();
    return answer;
}

QMessageBox::StandardButton ask(QMessageBox::Icon icon, QWidget* parent, const QString& title,
                                const QString& text, QMessageBox::StandardButtons buttons,
                                QMessageBox::StandardButton defaultButton) {
    QMessageBox box(icon, title, text, buttons, parent);
    box.setDefaultButton(defaultButton);
    return ask(box, parent);
}

QString documentsFolder() {
    // writableLocation gives an empty string when the platform names no documents folder.
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return folder.isEmpty() ? QDir::homePath() : folder;
}

}  // namespace

void QtMessageBoxes::warning(QWidget* parent, const QString& title, const QString& text) {
    ask(QMessageBox::Warning, parent, title, text, QMessageBox::Ok, QMessageBox::Ok);
}

bool QtMessageBoxes::confirm(QWidget* parent, const QString& title, const QString& text) {
    // Closing the box by its frame or with Escape answers Cancel.
    return ask(QMessageBox::NoIcon, parent, title, text, QMessageBox::Ok | QMessageBox::Cancel,
               QMessageBox::Ok) != QMessageBox::Cancel;
}

void QtMessageBoxes::error(QWidget* parent, const QString& title, const QString& text,
                           const QString& details) {
    QMessageBox box(QMessageBox::NoIcon, title, text, QMessageBox::Ok, parent);
    box.setDefaultButton(QMessageBox::Ok);
    // Details are set only when there are any, so a box without them gets no details button.
    if (!details.isEmpty()) box.setDetailedText(details);
    ask(box, parent);
}

std::optional<QString> QtMessageBoxes::offerPdf(QWidget* parent, const QString& title,
                                                const QString& reason,
                                                const QString& suggestedName) {
    // The question follows the reason after a blank line, with Save as the default.
    const auto answer = ask(QMessageBox::Information, parent, title,
                            reason + QObject::tr("\n\nSave the page as a PDF file instead?"),
                            QMessageBox::Save | QMessageBox::Cancel, QMessageBox::Save);
    // Cancel, Escape or closing the box gives no path, and so does cancelling the file dialog that
    // follows.
    if (answer != QMessageBox::Save) return std::nullopt;
    // The suggested name is joined to the documents folder, so saveFileName opens there with the
    // name filled in.
    const std::optional<FileChoice> choice = saveFileName(
        parent, QObject::tr("Save Chart as PDF"), QDir(documentsFolder()).filePath(suggestedName),
        QObject::tr("PDF files (*.pdf)"));
    if (!choice) return std::nullopt;
    return choice->path;
}

UnsavedAnswer QtMessageBoxes::unsavedChanges(QWidget* parent, const QString& title,
                                             const QString& text) {
    QMessageBox box(QMessageBox::Warning, title, text,
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, parent);
    box.setDefaultButton(QMessageBox::Save);
    // Alt+S and Alt+D answer from the keyboard whatever the desktop names them.
    box.button(QMessageBox::Save)->setText(QObject::tr("&Save"));
    box.button(QMessageBox::Discard)->setText(QObject::tr("&Discard"));
    // Closing the box by its frame or with Escape answers Cancel.
    switch (ask(box, parent)) {
        case QMessageBox::Save:
            return UnsavedAnswer::Save;
        case QMessageBox::Discard:
            return UnsavedAnswer::Discard;
        default:
            return UnsavedAnswer::Cancel;
    }
}

std::optional<QString> QtMessageBoxes::openFileName(QWidget* parent, const QString& title,
                                                    const QString& folder, const QString& filter) {
    // An empty folder opens the dialog in the documents folder.
    QFileDialog dialog(parent, title, folder.isEmpty() ? documentsFolder() : folder, filter);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    // ExistingFile accepts only a file that already exists.
    dialog.setFileMode(QFileDialog::ExistingFile);
    // An accepted dialog with nothing selected counts as cancelled.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return dialog.selectedFiles().constFirst();
}

std::optional<FileChoice> QtMessageBoxes::saveFileName(QWidget* parent, const QString& title,
                                                       const QString& suggested,
                                                       const QString& filters) {
    // Only an absolute suggestion chooses the start folder; with a relative one the dialog opens
    // in the documents folder, and its file name is still proposed.
    const QFileInfo start(suggested);
    QFileDialog dialog(parent, title, start.isAbsolute() ? start.absolutePath() : documentsFolder(),
                       filters);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    const auto suffixOf = [](const QString& filter) {
        // "PDF, A4 page (*.pdf)" -> "pdf"
        const qsizetype star = filter.indexOf(QLatin1String("*."));
        if (star < 0) return QString();
        // Takes the text after the first "*." up to a ")" or a blank: "Images (*.png *.jpg)" gives
        // "png". A filter without "*." gives an empty suffix, and then no suffix is added.
        return filter.mid(star + 2).section(QLatin1Char(')'), 0, 0).section(QLatin1Char(' '), 0, 0);
    };
    // The first of the ";;"-separated filters is in force when the dialog opens, so its suffix is
    // the first default.
    dialog.setDefaultSuffix(suffixOf(filters.section(QStringLiteral(";;"), 0, 0)));
    // When the user picks another filter inside exec below, the suffix added to a name typed
    // without one follows it. The connection ends with the dialog.
    QObject::connect(
        &dialog, &QFileDialog::filterSelected, &dialog,
        [&dialog, &suffixOf](const QString& filter) { dialog.setDefaultSuffix(suffixOf(filter)); });
    // Only the file name is proposed; the folder was given to the constructor.
    dialog.selectFile(start.fileName());
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    // The filter in force is returned with the path, so the caller can tell which of the offered
    // formats was chosen.
    return FileChoice{dialog.selectedFiles().constFirst(), dialog.selectedNameFilter()};
}

std::optional<int> QtMessageBoxes::resolution(QWidget* parent, const QString& title, int suggested,
                                              int minimum, int maximum) {
    bool accepted = false;
    // getInt holds the value between minimum and maximum in steps of 1, and the prompt quotes the
    // same range.
    const int dpi = QInputDialog::getInt(
        parent, title,
        QObject::tr("Resolution of the image, dots per inch (%1 to %2):").arg(minimum).arg(maximum),
        suggested, minimum, maximum, 1, &accepted);
    // Cancel gives no value rather than the suggested one.
    if (!accepted) return std::nullopt;
    return dpi;
}

bool QtMessageBoxes::printDialog(QWidget* parent, QPrinter& printer) {
    // The dialog edits `printer` in place; the result tells whether the user chose to print.
    QPrintDialog dialog(&printer, parent);
    return dialog.exec() == QDialog::Accepted;
}

}  // namespace pavechart

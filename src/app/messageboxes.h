#pragma once

#include <QString>
#include <optional>

class QPrinter;
class QWidget;

namespace pavechart {

// A file chosen in a save dialog, with the name filter it was chosen under.
struct FileChoice {
    QString path;
    QString filter;
};

// What the user wants done with changes not yet saved.
enum class UnsavedAnswer { Save, Discard, Cancel };

// The modal message boxes and file dialogs of the application. Each call
// blocks until the user has answered. The windows receive this interface
// rather than calling the toolkit, so that tests can answer them themselves.
class MessageBoxes {
public:
    virtual ~MessageBoxes() = default;

    // A box with the warning (exclamation) icon and a single OK button.
    virtual void warning(QWidget* parent, const QString& title, const QString& text) = 0;

    // A box with OK and Cancel; true unless the user cancelled.
    virtual bool confirm(QWidget* parent, const QString& title, const QString& text) = 0;

    // A box with a single OK button and no icon: a chart command failed.
    // `details`, when not empty, is what the user can unfold below the text.
    virtual void error(QWidget* parent, const QString& title, const QString& text,
                       const QString& details = QString()) = 0;

    // Tells the user why the chart cannot be printed (`reason`) and offers to
    // save the page as a PDF file instead. The chosen file path, or nothing
    // when the user declined. `suggestedName` is a plain file name to start
    // from.
    virtual std::optional<QString> offerPdf(QWidget* parent, const QString& title,
                                            const QString& reason,
                                            const QString& suggestedName) = 0;

    // The aircraft has changes that are not saved: Save, Discard or Cancel.
    virtual UnsavedAnswer unsavedChanges(QWidget* parent, const QString& title,
                                         const QString& text) = 0;

    // A file to open, or nothing when the user cancelled. `folder` is where
    // the dialog starts; `filter` is a file-dialog name filter.
    virtual std::optional<QString> openFileName(QWidget* parent, const QString& title,
                                                const QString& folder, const QString& filter) = 0;

    // Where to save a file, or nothing when the user cancelled. `suggested`
    // is the path the dialog starts with; `filters` are the dialog's name
    // filters (";;" between them), the first one chosen at the start. The
    // chosen name gets the suffix of the chosen filter when typed without one.
    virtual std::optional<FileChoice> saveFileName(QWidget* parent, const QString& title,
                                                   const QString& suggested,
                                                   const QString& filters) = 0;

    // A resolution in dots per inch from `minimum` to `maximum`, starting at
    // `suggested`; nothing when the user cancelled.
    virtual std::optional<int> resolution(QWidget* parent, const QString& title, int suggested,
                                          int minimum, int maximum) = 0;

    // The system's print dialog for `printer` (printer, page size, copies);
    // false when the user cancelled.
    virtual bool printDialog(QWidget* parent, QPrinter& printer) = 0;
};

}  // namespace pavechart

/*
 * Implements the MessageBoxes interface with Qt's modal message boxes, file dialogs, input dialog
 * and print dialog; each method blocks until the user answers.
 */
#pragma once

#include "app/messageboxes.h"

namespace pavechart {

// The message boxes and file dialogs as the user sees them: QMessageBox and
// QFileDialog.
class QtMessageBoxes : public MessageBoxes {
public:
    void warning(QWidget* parent, const QString& title, const QString& text) override;
    // True unless the user answers Cancel or closes the box.
    bool confirm(QWidget* parent, const QString& title, const QString& text) override;
    void error(QWidget* parent, const QString& title, const QString& text,
               const QString& details) override;
    // The chosen PDF path, or nothing when either the question or the file dialog that follows is
    // cancelled.
    std::optional<QString> offerPdf(QWidget* parent, const QString& title, const QString& reason,
                                    const QString& suggestedName) override;
    UnsavedAnswer unsavedChanges(QWidget* parent, const QString& title,
                                 const QString& text) override;
    std::optional<QString> openFileName(QWidget* parent, const QString& title,
                                        const QString& folder, const QString& filter) override;
    // The path together with the name filter in force; `filters` is a ";;"-separated list whose
    // first entry gives the first default suffix.
    std::optional<FileChoice> saveFileName(QWidget* parent, const QString& title,
                                           const QString& suggested,
                                           const QString& filters) override;
    // Dots per inch between minimum and maximum, or nothing when the user cancels.
    std::optional<int> resolution(QWidget* parent, const QString& title, int suggested, int minimum,
                                  int maximum) override;
    bool printDialog(QWidget* parent, QPrinter& printer) override;
};

}  // namespace pavechart

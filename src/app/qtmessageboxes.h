#pragma once

#include "app/messageboxes.h"

namespace pavechart {

// The message boxes as the user sees them: QMessageBox, and a file dialog to
// choose where a PDF goes when the chart cannot be printed.
class QtMessageBoxes : public MessageBoxes {
public:
    void warning(QWidget* parent, const QString& title, const QString& text) override;
    bool confirm(QWidget* parent, const QString& title, const QString& text) override;
    void error(QWidget* parent, const QString& title, const QString& text) override;
    std::optional<QString> offerPdf(QWidget* parent, const QString& title, const QString& reason,
                                    const QString& suggestedName) override;
};

}  // namespace pavechart

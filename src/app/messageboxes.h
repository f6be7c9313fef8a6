#pragma once

#include <QString>
#include <optional>

class QWidget;

namespace pavechart {

// The modal message boxes of the application. Each call blocks until the user
// has answered. The windows receive this interface rather than calling the
// toolkit, so that tests can answer the boxes themselves.
class MessageBoxes {
public:
    virtual ~MessageBoxes() = default;

    // A box with the warning (exclamation) icon and a single OK button.
    virtual void warning(QWidget* parent, const QString& title, const QString& text) = 0;

    // A box with OK and Cancel; true unless the user cancelled.
    virtual bool confirm(QWidget* parent, const QString& title, const QString& text) = 0;

    // A box with a single OK button and no icon: a chart command failed.
    virtual void error(QWidget* parent, const QString& title, const QString& text) = 0;

    // Tells the user why the chart cannot be printed (`reason`) and offers to
    // save the page as a PDF file instead. The chosen file path, or nothing
    // when the user declined. `suggestedName` is a plain file name to start
    // from.
    virtual std::optional<QString> offerPdf(QWidget* parent, const QString& title,
                                            const QString& reason,
                                            const QString& suggestedName) = 0;
};

}  // namespace pavechart

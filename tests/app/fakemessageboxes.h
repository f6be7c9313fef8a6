#pragma once

#include <QString>
#include <QWidget>
#include <functional>
#include <optional>
#include <vector>

#include "app/messageboxes.h"

namespace pavechart {

// Message boxes answered by the test: every box is recorded with its kind,
// title and text, and answered from the fields below.
class FakeMessageBoxes : public MessageBoxes {
public:
    enum class Kind { Warning, Confirm, Error, OfferPdf };
    struct Shown {
        Kind kind;
        QString title;
        QString text;
        QString suggestedName;  // of the PDF file offered, or empty
    };

    void warning(QWidget*, const QString& title, const QString& text) override {
        record(Kind::Warning, title, text);
    }
    bool confirm(QWidget*, const QString& title, const QString& text) override {
        record(Kind::Confirm, title, text);
        return confirmAnswer;
    }
    void error(QWidget*, const QString& title, const QString& text) override {
        record(Kind::Error, title, text);
    }
    std::optional<QString> offerPdf(QWidget*, const QString& title, const QString& reason,
                                    const QString& suggestedName) override {
        record(Kind::OfferPdf, title, reason, suggestedName);
        return pdfPathAnswer;
    }

    // Boxes of one kind, in the order shown.
    std::vector<Shown> of(Kind kind) const {
        std::vector<Shown> found;
        for (const Shown& s : shown)
            if (s.kind == kind) found.push_back(s);
        return found;
    }

    std::vector<Shown> shown;
    bool confirmAnswer = true;
    std::optional<QString> pdfPathAnswer;
    // Called while a box is up, as a user would look at the screen then.
    std::function<void()> whileShown;

private:
    void record(Kind kind, const QString& title, const QString& text,
                const QString& suggestedName = {}) {
        shown.push_back({kind, title, text, suggestedName});
        if (whileShown) whileShown();
    }
};

}  // namespace pavechart

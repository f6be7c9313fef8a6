#pragma once

#include <QString>
#include <QWidget>
#include <deque>
#include <functional>
#include <optional>
#include <vector>

#include "app/messageboxes.h"

namespace pavechart {

// Message boxes and file dialogs answered by the test: every one is recorded
// with its kind, title and text, and answered from the fields below.
class FakeMessageBoxes : public MessageBoxes {
public:
    enum class Kind {
        Warning,
        Confirm,
        Error,
        OfferPdf,
        Unsaved,
        OpenFile,
        SaveFile,
        Resolution,
        PrintDialog
    };
    struct Shown {
        Kind kind;
        QString title;
        QString text;           // a file dialog's starting folder or suggested path
        QString details;        // an error's details; a file dialog's name filters
        QString suggestedName;  // of the PDF file offered, or empty
    };

    void warning(QWidget*, const QString& title, const QString& text) override {
        record(Kind::Warning, title, text);
    }
    bool confirm(QWidget*, const QString& title, const QString& text) override {
        record(Kind::Confirm, title, text);
        return confirmAnswer;
    }
    void error(QWidget*, const QString& title, const QString& text,
               const QString& details) override {
        record(Kind::Error, title, text, details);
    }
    std::optional<QString> offerPdf(QWidget*, const QString& title, const QString& reason,
                                    const QString& suggestedName) override {
        record(Kind::OfferPdf, title, reason, {}, suggestedName);
        return pdfPathAnswer;
    }
    UnsavedAnswer unsavedChanges(QWidget*, const QString& title, const QString& text) override {
        record(Kind::Unsaved, title, text);
        return unsavedAnswer;
    }
    std::optional<QString> openFileName(QWidget*, const QString& title, const QString& folder,
                                        const QString& filter) override {
        record(Kind::OpenFile, title, folder, filter);
        return next(openAnswers);
    }
    std::optional<FileChoice> saveFileName(QWidget*, const QString& title, const QString& suggested,
                                           const QString& filters) override {
        record(Kind::SaveFile, title, suggested, filters);
        return next(saveAnswers);
    }

    std::optional<int> resolution(QWidget*, const QString& title, int suggested, int minimum,
                                  int maximum) override {
        record(Kind::Resolution, title,
               QStringLiteral("%1 %2 %3").arg(suggested).arg(minimum).arg(maximum));
        return resolutionAnswer;
    }
    bool printDialog(QWidget*, QPrinter& printer) override {
        record(Kind::PrintDialog, QString(), QString());
        if (whilePrintDialog) whilePrintDialog(printer);
        return printAnswer;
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
    UnsavedAnswer unsavedAnswer = UnsavedAnswer::Cancel;
    // The answers of the file dialogs, one taken per dialog; cancelled once used up.
    std::deque<QString> openAnswers;
    std::deque<FileChoice> saveAnswers;
    std::optional<int> resolutionAnswer;
    bool printAnswer = false;
    // What the user sets in the print dialog.
    std::function<void(QPrinter&)> whilePrintDialog;
    // Called while a box is up, as a user would look at the screen then.
    std::function<void()> whileShown;

private:
    void record(Kind kind, const QString& title, const QString& text, const QString& details = {},
                const QString& suggestedName = {}) {
        shown.push_back({kind, title, text, details, suggestedName});
        if (whileShown) whileShown();
    }
    template <typename T>
    static std::optional<T> next(std::deque<T>& answers) {
        if (answers.empty()) return std::nullopt;
        T answer = answers.front();
        answers.pop_front();
        return answer;
    }
};

}  // namespace pavechart

#pragma once

#include <QPrinter>
#include <memory>

#include "app/printerprovider.h"

namespace pavechart {

// A "default printer" that prints into a PDF file, in the state the test
// gives it; no printer at all when the state says there is none.
class PdfFilePrinters : public PrinterProvider {
public:
    explicit PdfFilePrinters(QString path) : path_(std::move(path)) {}

    std::unique_ptr<QPrinter> defaultPrinter() override {
        ++asked;
        if (state.condition == PrinterState::Condition::NoPrinter ||
            state.condition == PrinterState::Condition::ServiceDown) {
            return nullptr;
        }
        auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(path_);
        printer->setPageSize(QPageSize(QPageSize::A4));
        return printer;
    }

    PrinterState stateOf(const QPrinter*) override { return state; }

    int asked = 0;
    PrinterState state{PrinterState::Condition::Ready, QStringLiteral("Drawing Office")};

private:
    QString path_;
};

}  // namespace pavechart

#pragma once

#include <QPrinter>
#include <memory>

#include "app/printerprovider.h"

namespace pavechart {

// A "default printer" that prints into a PDF file, or no printer at all.
class PdfFilePrinters : public PrinterProvider {
public:
    explicit PdfFilePrinters(QString path) : path_(std::move(path)) {}

    std::unique_ptr<QPrinter> defaultPrinter() override {
        ++asked;
        if (noPrinter) return nullptr;
        auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(path_);
        printer->setPageSize(QPageSize(QPageSize::A4));
        return printer;
    }

    int asked = 0;
    bool noPrinter = false;

private:
    QString path_;
};

}  // namespace pavechart

#pragma once

#include <memory>

class QPrinter;

namespace pavechart {

// Where printed charts go. The print commands ask for the printer only when
// they are about to print, so that tests can put a PDF file in its place.
class PrinterProvider {
public:
    virtual ~PrinterProvider() = default;
    // A printer set up for one document on the system's default printer, or
    // null when the system has no printer at all.
    virtual std::unique_ptr<QPrinter> defaultPrinter() = 0;
};

// The system's printers, through Qt's print support: the default printer, or
// the first printer there is when none is marked as the default. No dialog.
class SystemPrinters : public PrinterProvider {
public:
    std::unique_ptr<QPrinter> defaultPrinter() override;
};

}  // namespace pavechart

#pragma once

#include <memory>

#include "app/printerstate.h"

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
    // What the print system says of `printer` (one that defaultPrinter()
    // made) just before a page is sent to it; for null, why there is no
    // printer (never Ready).
    virtual PrinterState stateOf(const QPrinter* printer) = 0;
};

// The system's printers, through Qt's print support: the default printer, or
// the first printer there is when none is marked as the default. No dialog.
// Their state comes from the CUPS scheduler.
class SystemPrinters : public PrinterProvider {
public:
    std::unique_ptr<QPrinter> defaultPrinter() override;
    PrinterState stateOf(const QPrinter* printer) override;
};

}  // namespace pavechart

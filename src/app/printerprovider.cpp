/*
 * Gives the print commands a high-resolution, portrait, single-copy QPrinter on the default
 * printer, or on the first listed printer when none is the default. It answers a printer's state
 * by asking cupsPrinterState about its name; a null printer is asked about with an empty name.
 */
#include "app/printerprovider.h"

#include <QPrinter>
#include <QPrinterInfo>

#include "app/cupsprinterstate.h"

namespace pavechart {

std::unique_ptr<QPrinter> SystemPrinters::defaultPrinter() {
    QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull()) {
        const QStringList names = QPrinterInfo::availablePrinterNames();
        if (names.isEmpty()) return nullptr;
        info = QPrinterInfo::printerInfo(names.constFirst());
        if (info.isNull()) return nullptr;
    }
    auto printer = std::make_unique<QPrinter>(info, QPrinter::HighResolution);
    printer->setPageOrientation(QPageLayout::Portrait);
    printer->setCopyCount(1);
    return printer;
}

PrinterState SystemPrinters::stateOf(const QPrinter* printer) {
    return cupsPrinterState(printer != nullptr ? printer->printerName() : QString());
}

}  // namespace pavechart

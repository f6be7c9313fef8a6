#pragma once

#include <QString>

#include "app/printerstate.h"

namespace pavechart {

// The state of a print queue as the CUPS scheduler reports it. `printerName`
// is the queue's name as the print dialog knows it ("name" or
// "name/instance"); with an empty name only the service itself is asked
// after, which gives NoPrinter or ServiceDown.
PrinterState cupsPrinterState(const QString& printerName);

}  // namespace pavechart

// Prints what the print commands would make of the system's default printer
// right now: the state the print system reports, then the message the user
// would get (empty when the page simply prints). The print end-to-end test
// runs it against the real print service in each state it puts its queue in.

#include <QGuiApplication>
#include <QPrinter>
#include <cstdio>

#include "app/printerprovider.h"
#include "app/printerstate.h"

namespace {

const char* nameOf(pavechart::PrinterState::Condition condition) {
    using Condition = pavechart::PrinterState::Condition;
    switch (condition) {
        case Condition::Ready:
            return "ready";
        case Condition::Paused:
            return "paused";
        case Condition::NotAccepting:
            return "not-accepting";
        case Condition::NoPrinter:
            return "no-printer";
        case Condition::ServiceDown:
            break;
    }
    return "service-down";
}

}  // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    pavechart::SystemPrinters printers;
    const std::unique_ptr<QPrinter> printer = printers.defaultPrinter();
    const pavechart::PrinterState state = printers.stateOf(printer.get());
    std::printf("%s\n%s\n%s\n", nameOf(state.condition), qPrintable(state.printer),
                qPrintable(pavechart::adviceFor(state).message));
    return 0;
}

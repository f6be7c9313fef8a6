/*
 * Turns a printer state into whether the page is sent and what the user is told. Ready sends
 * silently, and Paused sends with a note that the page waits. Every other state keeps the page
 * back and gives the reason.
 */
#include "app/printerstate.h"

namespace pavechart {

PrintAdvice adviceFor(const PrinterState& state) {
    switch (state.condition) {
        case PrinterState::Condition::Ready:
            return {};
        case PrinterState::Condition::Paused:
            return {true,
                    QStringLiteral("The chart was sent to the printer \"%1\", which is paused. "
                                   "The page waits in its queue and prints when the printer "
                                   "is resumed.")
                        .arg(state.printer)};
        case PrinterState::Condition::NotAccepting:
            return {false, QStringLiteral("The printer \"%1\" is not accepting print jobs, so the "
                                          "chart cannot be printed.")
                               .arg(state.printer)};
        case PrinterState::Condition::NoPrinter:
            return {false,
                    QStringLiteral(
                        "This computer has no printer set up, so the chart cannot be printed.")};
        case PrinterState::Condition::ServiceDown:
            // ServiceDown leaves the switch for the return below, which also answers any value
            // outside the enumeration.
            break;
    }
    return {false, QStringLiteral("The print service of this computer is not running, so the "
                                  "chart cannot be printed.")};
}

}  // namespace pavechart

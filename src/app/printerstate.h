#pragma once

#include <QString>

namespace pavechart {

// What the print system says of the printer a chart is about to go to.
struct PrinterState {
    enum class Condition {
        Ready,         // takes the page and prints it
        Paused,        // takes the page, which waits in its queue until resumed
        NotAccepting,  // refuses the page: it would be lost
        NoPrinter,     // the print service runs but knows no printer
        ServiceDown,   // there is no print service to ask or to print through
    };

    Condition condition = Condition::Ready;
    QString printer;  // the printer's name; empty when there is none
};

// What a print command does in a printer state, and what it tells the user.
struct PrintAdvice {
    // Whether the page goes to the printer. When it does not, `message` says
    // why, before the page is offered as a PDF file instead.
    bool send = true;
    // When the page is sent: what then becomes of it, to be told once it is
    // on its way; empty when it simply prints.
    QString message;
};

PrintAdvice adviceFor(const PrinterState& state);

}  // namespace pavechart

#include "app/cupsprinterstate.h"

#include <cups/cups.h>

#include <QByteArray>
#include <cstring>
#include <memory>

namespace pavechart {

namespace {

// Long enough for a scheduler on another machine; a local one that is not
// running refuses the connection at once.
constexpr int kConnectMilliseconds = 5000;

struct HttpClose {
    void operator()(http_t* http) const { httpClose(http); }
};
struct DestFree {
    void operator()(cups_dest_t* dest) const { cupsFreeDests(1, dest); }
};

bool optionIs(const cups_dest_t& dest, const char* name, const char* value) {
    const char* found = cupsGetOption(name, dest.num_options, dest.options);
    return found != nullptr && std::strcmp(found, value) == 0;
}

}  // namespace

PrinterState cupsPrinterState(const QString& printerName) {
    using Condition = PrinterState::Condition;
    // A connection of our own, so that a scheduler that does not answer is
    // told apart from one that answers but knows no printer: the list of
    // printers comes back empty in both cases.
    const std::unique_ptr<http_t, HttpClose> http(httpConnect2(cupsServer(), ippPort(), nullptr,
                                                               AF_UNSPEC, cupsEncryption(), 1,
                                                               kConnectMilliseconds, nullptr));
    if (http == nullptr) return {Condition::ServiceDown, printerName};
    if (printerName.isEmpty()) return {Condition::NoPrinter, {}};

    const qsizetype slash = printerName.indexOf(QLatin1Char('/'));
    const QByteArray name = printerName.left(slash).toUtf8();
    const QByteArray instance = slash < 0 ? QByteArray() : printerName.mid(slash + 1).toUtf8();
    const std::unique_ptr<cups_dest_t, DestFree> dest(cupsGetNamedDest(
        http.get(), name.constData(), instance.isEmpty() ? nullptr : instance.constData()));
    if (dest == nullptr) {
        return {cupsLastError() == IPP_STATUS_ERROR_SERVICE_UNAVAILABLE ? Condition::ServiceDown
                                                                        : Condition::NoPrinter,
                printerName};
    }
    // What the scheduler does not say is taken as ready: the page is then
    // sent as it always was.
    if (optionIs(*dest, "printer-is-accepting-jobs", "false")) {
        return {Condition::NotAccepting, printerName};
    }
    // State 5 is "stopped": paused by hand or halted by a fault, the queue
    // keeps its jobs until the printer is started again.
    if (optionIs(*dest, "printer-state", "5")) return {Condition::Paused, printerName};
    return {Condition::Ready, printerName};
}

}  // namespace pavechart

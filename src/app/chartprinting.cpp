/*
 * Prints one chart page: it names the print job after the chart, draws the page through drawPage,
 * and turns each kind of failure into an error box over the parent, returning false for each of
 * them.
 */
#include "app/chartprinting.h"

#include <QPrinter>
#include <QString>
#include <stdexcept>

#include "app/failureexplanation.h"
#include "app/messageboxes.h"
#include "charts/qt/chartexport.h"
#include "numeric/failure.h"

namespace pavechart {

bool printChart(QPrinter& printer, ChartKind kind, AircraftData& aircraft, const InputTexts& boxes,
                const TextMetrics& metrics, MessageBoxes& messages, QWidget* parent,
                const SurfaceDrawing& overlay) {
    const QString title = QString::fromLatin1(chartTitle(kind));
    printer.setDocName(title);
    printer.setCreator(QStringLiteral("PaveChart"));
    // The catch clauses below are tried in order, so a RunTimeFailure or a ChartPageNotEnded is
    // matched before the general std::runtime_error.
    try {
        // Nothing half drawn comes out, and nothing is left waiting in the
        // print system for the next job.
        drawPage(printer, kind, aircraft, boxes, metrics, overlay);
    } catch (const RunTimeFailure& failure) {
        messages.error(parent, title, QString::fromLatin1(kInvalidDataMessage),
                       explainFailure(kind, boxes, failure));
        return false;
    } catch (const ChartPageNotEnded&) {
        messages.error(parent, title,
                       QStringLiteral("The chart could not be printed: it was not finished."));
        return false;
    } catch (const std::runtime_error&) {
        messages.error(parent, title,
                       QStringLiteral("The printer could not be started. Please check that it "
                                      "is set up and switched on."));
        return false;
    }
    // A page drawn without an exception can still fail at the printer, which its Error state shows
    // afterwards.
    if (printer.printerState() == QPrinter::Error) {
        messages.error(parent, title,
                       QStringLiteral("The chart could not be sent to the printer."));
        return false;
    }
    return true;
}

}  // namespace pavechart

#pragma once

// The fleet report: the fleet table as pages to hand to an airport operator.

#include <QByteArray>
#include <QPagedPaintDevice>
#include <QString>
#include <QStringList>

#include "charts/qt/chartexport.h"
#include "fleet/fleettable.h"

namespace pavechart {

// What the report says of itself.
struct FleetReportInfo {
    QString title;              // "Fleet evaluation: aerodrome"
    QString date;               // as printed, e.g. "2026-12-13"
    QString version;            // the program's version
    QStringList aircraftFiles;  // where each aircraft of the table came from, in its order
};

// Draws the report on `device` (a QPrinter or a QPdfWriter whose page size
// is set; it is turned to landscape), as many pages as it needs: the title,
// date and version, the pavements, the aircraft with their sources, the
// overload ratios coloured by band with the governing aircraft of each
// pavement, every figure of every cell, and the notes (origin checks,
// figures without an answer and why). Throws ChartFontMissing, and
// std::runtime_error when the device cannot be painted on.
void drawFleetReport(QPagedPaintDevice& device, const FleetTable& table,
                     const FleetReportInfo& info);

// The report as a PDF on A4 or US Letter. Throws as drawFleetReport.
QByteArray fleetReportPdf(const FleetTable& table, const FleetReportInfo& info, PageSize page);

}  // namespace pavechart

#pragma once

// The fleet table's figures in words and colours, the same in the window and the report.

#include <QColor>
#include <QString>
#include <QStringList>
#include <cstddef>
#include <optional>

#include "fleet/fleettable.h"

namespace pavechart {

// What a cell shows: its overload ratio to three decimals, or "—".
QString fleetRatioText(const FleetCell& cell);

// Where the loading lies: "within 1.25" (flexible), "within 3.50 MPa" (rigid),
// "beyond 2.00" / "beyond 5.50 MPa"; empty without a ratio.
QString fleetBandText(const FleetCell& cell, ChartKind kind);

// The band's colour: light green within the first curve through light red
// beyond the last, light enough to print black text on; light grey without
// a ratio.
QColor fleetBandColour(const std::optional<OverloadBand>& band);

// The curves a band names: "1.00" .. "2.00" (flexible), "2.75" .. "5.50" (rigid).
QString fleetCurveText(ChartKind kind, std::size_t curve);

// A figure to `decimals` places, or "—".
QString fleetNumber(const Answer& answer, int decimals);

// The pavement's values as an engineer writes them: "S = 80 kN, t = 900 mm",
// "K = 75 MPa/m, h = 350 mm".
QString fleetPavementValues(const PavementRecord& pavement);

// Why figures of a cell have no answer, each a sentence; empty when all have one.
QStringList fleetFigureNotes(const FleetTable& table, std::size_t aircraft, std::size_t pavement);

// For an aircraft whose origin of the tire coordinates is not the gear's most
// loaded point, a sentence saying so; else empty.
QString fleetOriginNote(const FleetRow& row);

// Whether a cell has notes that bear on its figures: a figure without an
// answer, or the origin check of a rigid pavement. The ACR's absence alone
// does not count.
bool fleetCellFlagged(const FleetTable& table, std::size_t aircraft, std::size_t pavement);

// The notes of a cell, each a sentence: a figure without an answer and why,
// the origin check of a rigid pavement when the origin is not the most
// loaded point, and the ACR's absence.
QStringList fleetCellNotes(const FleetTable& table, std::size_t aircraft, std::size_t pavement);

// The cell's whole story for a tooltip: ratio and band (and stress), the
// allowable weights, ACR and verdict, then the notes.
QString fleetCellDescription(const FleetTable& table, std::size_t aircraft, std::size_t pavement);

}  // namespace pavechart

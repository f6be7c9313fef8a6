/*
 * Turns a fleet table's cells into the texts and colours that the report and other views show.
 * Figures without a value become a dash. Bands become a phrase and a fill colour, and pavements
 * become their defining values. From a cell's answers, the aircraft's problem and its origin
 * check, it collects the notes that explain missing or doubtful figures. fleetFigureNotes is the
 * base that fleetCellFlagged, fleetCellNotes and fleetCellDescription build on, so the star on a
 * cell and its notes come from the same checks.
 */
#include "charts/qt/fleettext.h"

#include "evaluation/flexevaluation.h"
#include "evaluation/rigidevaluation.h"

namespace pavechart {
namespace {

// The mark for a figure that has no value, used across the report and the descriptions.
const QString kNoFigure = QStringLiteral("—");

QString reasonOf(const Answer& answer) {
    return QString::fromStdString(answer.reason);
}

}  // namespace

// Fixed-point text with the given decimals, e.g. 1.23456 at 3 gives "1.235"; a dash when the
// answer has no value.
QString fleetNumber(const Answer& answer, int decimals) {
    return answer.has() ? QString::number(*answer.value, 'f', decimals) : kNoFigure;
}

QString fleetRatioText(const FleetCell& cell) {
    return fleetNumber(cell.overloadRatio, 3);
}

// The curve's label from the flexible or rigid table; at() throws std::out_of_range for an index
// past the table.
QString fleetCurveText(ChartKind kind, std::size_t curve) {
    return QLatin1String(kind == ChartKind::Flexible ? kOverloadRatioTexts.at(curve)
                                                     : kStrengthTexts.at(curve));
}

// Empty when the cell has no band. The band's underlying value is used as the curve index, and
// Beyond names the last curve, index 3, with "beyond".
QString fleetBandText(const FleetCell& cell, ChartKind kind) {
    if (!cell.band) return {};
    const QString unit = kind == ChartKind::Rigid ? QStringLiteral(" MPa") : QString();
    if (*cell.band == OverloadBand::Beyond) {
        return QStringLiteral("beyond ") + fleetCurveText(kind, 3) + unit;
    }
    return QStringLiteral("within ") + fleetCurveText(kind, static_cast<std::size_t>(*cell.band)) +
           unit;
}

// Grey for no band; Beyond, or any value not listed, falls through to red.
QColor fleetBandColour(const std::optional<OverloadBand>& band) {
    if (!band) return QColor(0xe0, 0xe0, 0xe0);
    switch (*band) {
        case OverloadBand::Ratio100:
            return QColor(0xc8, 0xe6, 0xc9);
        case OverloadBand::Ratio125:
            return QColor(0xf0, 0xf4, 0xa3);
        case OverloadBand::Ratio150:
            return QColor(0xff, 0xe0, 0x82);
        case OverloadBand::Ratio200:
            return QColor(0xff, 0xb7, 0x4d);
        case OverloadBand::Beyond:
            break;
    }
    return QColor(0xef, 0x9a, 0x9a);
}

QString fleetPavementValues(const PavementRecord& pavement) {
    // The 'g' format with 10 significant digits drops trailing zeros, so 250.0 prints as "250".
    const QString first = QString::number(pavement.strengthOrModulus, 'g', 10);
    const QString thickness = QString::number(pavement.thickness, 'g', 10);
    return pavement.kind == ChartKind::Flexible
               ? QStringLiteral("S = %1 kN, t = %2 mm").arg(first, thickness)
               : QStringLiteral("K = %1 MPa/m, h = %2 mm").arg(first, thickness);
}

QStringList fleetFigureNotes(const FleetTable& table, std::size_t a, std::size_t p) {
    const FleetRow& row = table.aircraft.at(a);
    const PavementRecord& pavement = table.pavements.at(p);
    const FleetCell& cell = table.cell(a, p);
    QStringList notes;
    // An aircraft with a problem gets that problem as its only note for the cell; its other
    // figures are not examined.
    if (!row.problem.empty()) {
        notes << QString::fromStdString(row.problem) + QLatin1Char('.');
        return notes;
    }
    if (!cell.overloadRatio.has()) {
        notes << QStringLiteral("No overload ratio: %1.").arg(reasonOf(cell.overloadRatio));
    }
    for (std::size_t c = 0; c < cell.allowableWeight.size(); ++c) {
        const Answer& w = cell.allowableWeight[c];
        // An allowable weight that fails for the same reason as the ratio is not noted again.
        if (w.has() || w.reason == cell.overloadRatio.reason) continue;
        notes << QStringLiteral("No allowable weight at %1: %2.")
                     .arg(fleetCurveText(pavement.kind, c), reasonOf(w));
    }
    return notes;
}

QString fleetOriginNote(const FleetRow& row) {
    // Empty unless an origin check exists and reports the stress as understated; the most loaded
    // point is named when it is known.
    if (!row.origin || !row.origin->understated()) return {};
    const OriginCheck& check = *row.origin;
    const QString point = check.mostLoaded
                              ? QString::fromStdString(check.points[*check.mostLoaded].name)
                              : QStringLiteral("another point");
    return QStringLiteral(
               "The origin of the tire coordinates is not the gear's most loaded point (%1 is): "
               "the rigid figures understate the stress.")
        .arg(point);
}

// True when the cell has figure notes, or the pavement is rigid and the aircraft has an origin
// note; the ACR notes do not set the flag.
bool fleetCellFlagged(const FleetTable& table, std::size_t a, std::size_t p) {
    return !fleetFigureNotes(table, a, p).isEmpty() ||
           (table.pavements.at(p).kind == ChartKind::Rigid &&
            !fleetOriginNote(table.aircraft.at(a)).isEmpty());
}

// Figure notes, then the origin note for rigid pavements, then the ACR notes for pavements with a
// published code.
QStringList fleetCellNotes(const FleetTable& table, std::size_t a, std::size_t p) {
    const PavementRecord& pavement = table.pavements.at(p);
    const FleetCell& cell = table.cell(a, p);
    QStringList notes = fleetFigureNotes(table, a, p);
    if (pavement.kind == ChartKind::Rigid) {
        const QString origin = fleetOriginNote(table.aircraft.at(a));
        if (!origin.isEmpty()) notes << origin;
    }
    if (!pavement.pcr.empty() && !cell.acr.has()) {
        notes << QStringLiteral("No ACR: %1.").arg(reasonOf(cell.acr));
    }
    if (!pavement.pcr.empty() && cell.acr.has() && !cell.tirePressureWithin) {
        notes << QStringLiteral(
            "The tire pressure is above the published code's tire pressure category.");
    }
    return notes;
}

// One line each for the heading, the weight when the aircraft has no problem, and the ratio when
// it has a value. A line of allowable weights always follows, with dashes for missing ones. ACR
// and verdict lines come only when present, and the cell's notes come last, all joined by
// newlines.
QString fleetCellDescription(const FleetTable& table, std::size_t a, std::size_t p) {
    const FleetRow& row = table.aircraft.at(a);
    const PavementRecord& pavement = table.pavements.at(p);
    const FleetCell& cell = table.cell(a, p);
    QStringList lines;
    lines << QStringLiteral("%1 on %2 (%3)")
                 .arg(QString::fromStdString(row.name), QString::fromStdString(pavement.name),
                      fleetPavementValues(pavement));
    if (row.problem.empty()) {
        lines << QStringLiteral("Operating weight %1 kN").arg(QString::number(cell.weight, 'f', 1));
    }
    if (cell.overloadRatio.has()) {
        QString ratio = QStringLiteral("Overload ratio %1, %2")
                            .arg(fleetRatioText(cell), fleetBandText(cell, pavement.kind));
        if (pavement.kind == ChartKind::Rigid) {
            ratio += QStringLiteral(" (stress %1 MPa under the origin)")
                         .arg(fleetNumber(cell.stress, 3));
        }
        lines << ratio;
    }
    QStringList allowable;
    for (std::size_t c = 0; c < cell.allowableWeight.size(); ++c) {
        allowable << QStringLiteral("%1 at %2")
                         .arg(fleetNumber(cell.allowableWeight[c], 1),
                              fleetCurveText(pavement.kind, c));
    }
    lines << QStringLiteral("Allowable weights (kN): ") + allowable.join(QStringLiteral(", "));
    if (cell.acr.has()) lines << QStringLiteral("ACR %1").arg(fleetNumber(cell.acr, 1));
    if (cell.verdict) {
        lines
            << QStringLiteral("Code verdict: %1").arg(QLatin1String(pcrVerdictName(*cell.verdict)));
    }
    lines << fleetCellNotes(table, a, p);
    return lines.join(QLatin1Char('\n'));
}

}  // namespace pavechart

/*
 * Reads points of a window chart back as scale values: ChartPointer keeps its own copy of the
 * aircraft and works out the flexible or rigid scale data on the first readingAt, caching it in
 * mutable members so that const callers share one result. The free functions round a reading for
 * the Evaluate panel's boxes and for the status line.
 */
#include "app/chartpointer.h"

#include <QLocale>
#include <cmath>

#include "charts/flexible/flexlayout.h"
#include "charts/rigid/rigidlayout.h"
#include "numeric/failure.h"

namespace pavechart {
namespace {

// The C locale writes a '.' decimal point and no group separators, whatever the system's locale.
const QLocale kC = QLocale::c();

// A value rounded to `decimals`, halves away from zero, with no "-0".
QString rounded(double value, int decimals) {
    // For example, 151.25 to one decimal becomes 1512.5, which rounds to 1513, giving 151.3; -0.04
    // gives -0.0, which compares equal to 0 and is written as 0.0.
    const double scale = std::pow(10.0, decimals);
    const double r = std::round(value * scale) / scale;
    return kC.toString(r == 0 ? 0.0 : r, 'f', decimals);
}

}  // namespace

ChartPointer::ChartPointer(ChartKind kind, const AircraftData& aircraft)
    : kind_(kind), aircraft_(aircraft) {}

void ChartPointer::workOutScales() const {
    // The flag is set before the work, so a calculation that throws is not retried: both caches
    // stay empty and every later reading is none.
    if (workedOut_) return;
    workedOut_ = true;
    // The chart was drawn from this record, so its scales come out the same;
    // should they fail, the pointer reads nothing rather than stop the window.
    try {
        if (kind_ == ChartKind::Flexible) {
            flexible_ = flexchartcalc(aircraft_);
        } else {
            rigid_ = rigidchartcalc(aircraft_);
        }
    } catch (const RunTimeFailure&) {
    }
}

std::optional<ScaleReading> ChartPointer::readingAt(const QPointF& twips) const {
    workOutScales();
    try {
        if (flexible_) {
            return flexscalereading(*flexible_, kFlexWindowLayout.plot, twips.x(), twips.y());
        }
        if (rigid_) {
            return rigidscalereading(*rigid_, kRigidWindowLayout.frame, twips.x(), twips.y());
        }
    } catch (const RunTimeFailure&) {
    }
    return std::nullopt;
}

PointedPavement pointedpavement(ChartKind kind, const ScaleReading& reading) {
    if (kind == ChartKind::Flexible) return {rounded(reading.top, 1), rounded(reading.left, 0)};
    return {rounded(reading.top, 0), rounded(reading.left, 0)};
}

QString readingtext(ChartKind kind, const ScaleReading& reading) {
    const PointedPavement p = pointedpavement(kind, reading);
    const QString bottom = rounded(reading.bottom, 0);
    if (kind == ChartKind::Flexible) {
        return QStringLiteral("S = %1 kN   t = %2 mm   Bottom scale: t = %3 mm")
            .arg(p.first, p.thickness, bottom);
    }
    return QStringLiteral("K = %1 MPa/m   h = %2 mm   Bottom scale: h = %3 mm")
        .arg(p.first, p.thickness, bottom);
}

}  // namespace pavechart

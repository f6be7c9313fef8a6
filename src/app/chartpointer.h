#pragma once

#include <QPointF>
#include <QString>
#include <optional>

#include "aircraft/aircraftdata.h"
#include "charts/chartcatalogue.h"
#include "charts/flexible/flexchartcalc.h"
#include "charts/rigid/rigidchartcalc.h"
#include "charts/scalereading.h"

namespace pavechart {

// What a point of a window chart reads on its scales: S, t and the bottom
// t of the flexible chart, or K, h and the bottom h of the rigid one. It
// works out the chart's scales once, from the aircraft record the chart was
// drawn from (after getinputs and loadlevels), when first asked: the rigid
// chart's take as long as a third of the chart command, which the window
// would otherwise wait for before its first paint.
class ChartPointer {
public:
    ChartPointer(ChartKind kind, const AircraftData& aircraft);

    ChartKind kind() const { return kind_; }

    // The reading at a point of the chart picture (twips); none off the plot
    // or for a chart whose scales could not be worked out.
    std::optional<ScaleReading> readingAt(const QPointF& twips) const;

private:
    void workOutScales() const;

    ChartKind kind_;
    AircraftData aircraft_;
    mutable bool workedOut_ = false;
    mutable std::optional<FlexChartData> flexible_;
    mutable std::optional<RigidChartData> rigid_;
};

// The pavement a reading points at, as the Evaluate panel's boxes take it:
// S to 0.1 kN or K to 1 MPa/m, and t or h to 1 mm.
struct PointedPavement {
    QString first;
    QString thickness;
};
PointedPavement pointedpavement(ChartKind kind, const ScaleReading& reading);

// The status line for a reading, e.g. "S = 151.3 kN   t = 412 mm   Bottom
// scale: t = 388 mm".
QString readingtext(ChartKind kind, const ScaleReading& reading);

}  // namespace pavechart

#pragma once

#include <optional>
#include <string>
#include <vector>

#include "aircraft/aircraftdata.h"
#include "charts/chartcatalogue.h"
#include "charts/drawingsurface.h"
#include "charts/flexible/flexchartcalc.h"
#include "charts/flexible/flexdevice.h"
#include "charts/rigid/rigidchartcalc.h"
#include "charts/rigid/rigidgeometry.h"

namespace pavechart {

// The reading of an entered pavement is drawn in a strong blue that no chart
// uses (red 0, green 80, blue 255), with a pen of two device pixels.
inline constexpr Colour kReadingColour = 0xFF5000;
inline constexpr int kReadingPenWidth = 2;

struct DevicePoint {
    double x = 0;
    double y = 0;
};

// An entered pavement read on a chart the way its example path is read: down
// from the pavement's value on the top scale (S or K) to the point of the
// plot where the pavement lies, across to the weight line of one operating
// weight, and down to the pavement's thickness on the bottom scale.
struct ReadingPath {
    // The three legs as polylines in device units, cut to the plot rectangle:
    // one polyline of four points when the whole reading lies on the plot;
    // shorter or separate pieces where part of it lies off the plot; none when
    // the bottom scale cannot hold the thickness or the reading failed.
    std::vector<std::vector<DevicePoint>> lines;
    // What of the reading lies off the plot, or why there is none, in a
    // sentence; empty when the reading lies wholly on the plot.
    std::string offChart;
    // Whether the chart draws the weight line the reading turns at. The
    // chart leaves out the lines of weights too close together; the reading
    // then turns where that weight's line would lie.
    bool weightLineDrawn = true;
};

// The flexible chart's reading of subgrade strength `strength` (kN) under a
// pavement `thickness` mm thick at load level `level` (1..5), for the chart's
// data after flexsamples and keeplevelonesamples and the record it was drawn
// from. It turns where the level's weight line (the diagonal for level 1)
// meets the thickness on the bottom scale. Never throws: a failure of the
// chart's arithmetic gives a reading without lines that says so.
ReadingPath flexreadingpath(const FlexChartData& chart, const AircraftData& aircraft,
                            const FlexDevice& device, double strength, double thickness, int level);

// The rigid chart's reading of a slab `thickness` mm thick on bearing modulus
// `modulus` (MPa/m) at load level `level` (1..5), for the chart's data and the
// record it was drawn from, on the straight weight line the chart draws for
// the level (the diagonal for level 1). Never throws, as above.
ReadingPath rigidreadingpath(const RigidChartData& chart, const AircraftData& aircraft,
                             const RigidChartFrame& frame, double modulus, double thickness,
                             int level);

// One aircraft's chart worked out once, to read entered pavements on it on
// either device.
class ChartReader {
public:
    // For a record after getinputs and loadlevels. Throws RunTimeFailure
    // where the chart's own computation fails.
    ChartReader(ChartKind kind, const AircraftData& aircraft);

    ChartKind kind() const { return kind_; }

    // `first` is S (kN) or K (MPa/m), `thickness` t or h (mm), on the device's
    // layout of the chart. Never throws.
    ReadingPath path(Device device, double first, double thickness, int level) const;

private:
    ChartKind kind_;
    AircraftData aircraft_;
    std::optional<FlexChartData> flexible_;
    std::optional<RigidChartData> rigid_;
};

// Draws the reading's lines on `surface` in kReadingColour, solid, at pen
// width kReadingPenWidth; the pen is left as it was. Throws RunTimeFailure
// only where the surface does.
void drawreading(DrawingSurface& surface, const ReadingPath& path);

}  // namespace pavechart

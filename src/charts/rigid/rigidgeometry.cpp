#include "charts/rigid/rigidgeometry.h"

#include <algorithm>
#include <limits>
#include <optional>

#include "models/interpolate.h"
#include "numeric/checked.h"

namespace pavechart {
namespace {

// y below the bottom edge? On the chart window both sides are taken to single
// precision first, so a point less than half a float step below the edge
// still counts as on it. A double beyond the float range would be undefined
// to convert; held at the largest float it compares the same way, since the
// edge itself is well inside the range.
float toSingle(double v) {
    constexpr double kMax = std::numeric_limits<float>::max();
    return static_cast<float>(std::clamp(v, -kMax, kMax));
}

bool belowBottom(double y, double bottom, bool singlePrecision) {
    if (!singlePrecision) return y > bottom;
    return toSingle(y) > toSingle(bottom);
}

// y on the vertical thickness scale of a thickness h (mm), counted from the
// top edge.
double verticalY(double h, const RigidChartData& data, const RigidChartFrame& frame, double perUnit,
                 const char* where) {
    return checkFinite(
        frame.PlotTop + checkedDiv(checkFinite(data.ThicknessMax - h, where), perUnit, where),
        where);
}

// y of curve s at modulus K, counted up from the bottom edge.
double curveY(const RigidChartData& data, const RigidChartFrame& frame, double perUnit, int s,
              double K, const char* where) {
    const double h = strengthcurve(data, s, K);
    return checkFinite((frame.PlotTop + frame.PlotSide) -
                           checkedDiv(checkFinite(h - data.ThicknessMin, where), perUnit, where),
                       where);
}

constexpr const char* kCurveWhere = "rigid chart: strength curve";

// The next traced x. A start so far out that the step no longer moves x
// would never end.
double nextX(double x, const RigidChartFrame& frame) {
    const double next = x + frame.TraceStep;
    if (next == x) fail(FailureKind::Overflow, "rigid chart: trace step lost in x");
    return next;
}

// Modulus K (MPa/m) at x on the top scale.
double modulusAt(double x, const RigidChartFrame& frame, double modulusPerUnit) {
    return checkFinite((x - frame.PlotLeft) * modulusPerUnit + kModulusAtLeftEdge, kCurveWhere);
}

// Where a curve that starts above ThicknessMax comes down to it: the first x
// at which the traced function itself reads ThicknessMax or less. Reading the
// crossing off the samples the other way round (K over h) lands elsewhere on
// a curved table, and the curve would then drop straight down from the top
// edge. Stepping as the trace does finds the first step on or below
// ThicknessMax; halving the step before it narrows the crossing down to the
// last bit. None when the curve stays above the plot up to its right edge.
std::optional<double> topEntryX(const RigidChartData& data, const RigidChartFrame& frame,
                                double modulusPerUnit, int s) {
    const auto above = [&](double x) {
        return strengthcurve(data, s, modulusAt(x, frame, modulusPerUnit)) > data.ThicknessMax;
    };
    const double right = frame.PlotLeft + frame.PlotSide;
    double outside = frame.PlotLeft;
    if (!above(outside)) return outside;
    double inside = nextX(outside, frame);
    while (above(inside)) {
        if (inside > right) return std::nullopt;
        outside = inside;
        inside = nextX(inside, frame);
    }
    for (;;) {
        const double middle = outside + (inside - outside) / 2;
        if (middle <= outside || middle >= inside) break;
        (above(middle) ? outside : inside) = middle;
    }
    if (inside > right) return std::nullopt;
    return inside;
}

void drawCurve(DrawingSurface& surface, const RigidChartData& data, const RigidChartFrame& frame,
               double modulusPerUnit, double thicknessPerUnit, int s) {
    const double L = frame.PlotLeft;
    const double T = frame.PlotTop;
    const double W = frame.PlotSide;
    const Array1<double, 9>& required = data.RequiredThickness[1][s];

    double x = 0;
    double y = 0;
    if (required[1] >= data.ThicknessMax) {
        const std::optional<double> entry = topEntryX(data, frame, modulusPerUnit, s);
        if (!entry) return;
        x = *entry;
        y = T;
    } else {
        x = L;
        y = verticalY(required[1], data, frame, thicknessPerUnit, kCurveWhere);
    }
    surface.moveto(x, y);

    const double right = L + W;
    const double bottom = T + W;
    while (x <= right) {
        const double K = modulusAt(x, frame, modulusPerUnit);
        const double yk = curveY(data, frame, thicknessPerUnit, s, K, kCurveWhere);
        if (belowBottom(yk, bottom, frame.SinglePrecisionBottomTest)) break;
        surface.lineto(x, yk);
        x = nextX(x, frame);
    }
}

}  // namespace

double modulusperunit(const RigidChartFrame& frame) {
    return checkedDiv(kModulusAtRightEdge - kModulusAtLeftEdge, frame.PlotSide,
                      "rigid chart: modulus per unit");
}

double thicknessperunit(const RigidChartData& data, const RigidChartFrame& frame) {
    constexpr const char* kWhere = "rigid chart: thickness per unit";
    return checkedDiv(checkFinite(data.ThicknessMax - data.ThicknessMin, kWhere), frame.PlotSide,
                      kWhere);
}

double strengthcurve(const RigidChartData& data, int s, double K) {
    return interpolate(9, data.RequiredThickness[1][s], kModulusValues, K);
}

bool weightlevelshown(const AircraftData& aircraft, int level) {
    const double d =
        checkFinite(aircraft.Weight[4] - aircraft.Weight[5], "rigid chart: weight gap");
    if (d < 5) return false;
    if (d < 25 && (level == 2 || level == 4)) return false;
    return true;
}

void drawstrengthcurves(DrawingSurface& surface, const RigidChartData& data,
                        const RigidChartFrame& frame) {
    const double modulusPerUnit = modulusperunit(frame);
    const double thicknessPerUnit = thicknessperunit(data, frame);
    for (int s = 1; s <= 4; ++s)
        drawCurve(surface, data, frame, modulusPerUnit, thicknessPerUnit, s);
}

void drawdiagonal(DrawingSurface& surface, const RigidChartFrame& frame,
                  RigidLabelAnchors& anchors) {
    surface.moveto(frame.PlotLeft + frame.PlotSide, frame.PlotTop);
    surface.lineto(frame.PlotLeft, frame.PlotTop + frame.PlotSide);
    anchors.WeightLabelX[1] = frame.FirstWeightLabelX;
}

void drawweightlines(DrawingSurface& surface, const RigidChartData& data,
                     const RigidChartFrame& frame, const AircraftData& aircraft,
                     RigidLabelAnchors& anchors) {
    constexpr const char* kWhere = "rigid chart: weight line";
    const double L = frame.PlotLeft;
    const double T = frame.PlotTop;
    const double perUnit = thicknessperunit(data, frame);
    for (int i = 2; i <= kLevelCount; ++i) {
        if (!weightlevelshown(aircraft, i)) continue;
        Array1<double, 4> PX;
        Array1<double, 4> PY;
        for (int s = 1; s <= 4; ++s) {
            PX[s] = checkFinite(
                L + checkedDiv(
                        checkFinite(data.RequiredThickness[i][s][1] - data.ThicknessMin, kWhere),
                        perUnit, kWhere),
                kWhere);
            PY[s] = verticalY(data.RequiredThickness[1][s][1], data, frame, perUnit, kWhere);
        }
        const auto slopeTo = [&](int k) {
            return checkedDiv(checkFinite(PX[1] - PX[k], kWhere),
                              checkFinite(PY[1] - PY[k], kWhere), kWhere);
        };
        // The three slopes are summed in this order; another order can differ
        // in the last bit.
        double sum = slopeTo(3);
        sum = checkFinite(sum + slopeTo(2), kWhere);
        sum = checkFinite(sum + slopeTo(4), kWhere);
        const double g = sum / 3;

        // Not clipped: either end may lie outside the plot.
        const double topX = checkFinite(checkFinite(g * (T - PY[1]), kWhere) + PX[1], kWhere);
        const double leftY =
            checkFinite(checkedDiv(checkFinite(L - PX[1], kWhere), g, kWhere) + PY[1], kWhere);
        surface.line(topX, T, L, leftY);
        anchors.WeightLabelX[i] = checkFinite(
            checkFinite(g * checkFinite(frame.WeightLabelLine - PY[1], kWhere), kWhere) + PX[1],
            kWhere);
    }
}

void drawexamplepath(DrawingSurface& surface, const RigidChartData& data,
                     const RigidChartFrame& frame) {
    constexpr const char* kWhere = "rigid chart: example path";
    const double perUnit = thicknessperunit(data, frame);
    const double h75 = strengthcurve(data, 1, 75);
    const double y75 = verticalY(h75, data, frame, perUnit, kWhere);
    // Across to the diagonal, on which x + y = L + W + T.
    const double xd = checkFinite(frame.PlotLeft + frame.PlotSide + frame.PlotTop - y75, kWhere);
    surface.moveto(frame.ExampleX, frame.PlotTop);
    surface.lineto(frame.ExampleX, y75);
    surface.lineto(xd, y75);
    surface.lineto(xd, frame.PlotTop + frame.PlotSide);
}

void ratiolabely(const RigidChartData& data, const RigidChartFrame& frame,
                 RigidLabelAnchors& anchors) {
    const double perUnit = thicknessperunit(data, frame);
    for (int s = 1; s <= 4; ++s) {
        anchors.RatioLabelY[s] = curveY(data, frame, perUnit, s, 140, "rigid chart: ratio label");
    }
}

}  // namespace pavechart

#include "evaluation/readingpath.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "charts/flexible/flexlayout.h"
#include "charts/flexible/flexmapping.h"
#include "charts/flexible/flextrace.h"
#include "charts/rigid/rigidlayout.h"
#include "evaluation/allowableweight.h"
#include "numeric/checked.h"
#include "numeric/rootfinder.h"

namespace pavechart {
namespace {

// The plot rectangle, device units.
struct Plot {
    double left;
    double top;
    double right;
    double bottom;
};

// Where the reading turns at the weight line: at a thickness on the vertical
// scale, or off the plot above or below it.
enum class Side { On, Above, Below };

// x of a scale value: on the plot when the value lies within the scale,
// otherwise a plot width beyond the edge it passed, so that cutting the legs
// to the plot drops what lies there; values far off a scale could not be
// mapped without overflow.
template <typename Map>
double xOf(double value, double low, double high, const Plot& plot, Map&& map) {
    const double width = plot.right - plot.left;
    if (value < low) return plot.left - width;
    if (value > high) return plot.right + width;
    return map(value);
}

double yOf(Side side, double y, const Plot& plot) {
    const double height = plot.bottom - plot.top;
    switch (side) {
        case Side::Above:
            return plot.top - height;
        case Side::Below:
            return plot.bottom + height;
        case Side::On:
            break;
    }
    return y;
}

using Segment = std::pair<DevicePoint, DevicePoint>;

// The part of an upright or level segment inside the plot, in the segment's
// own direction; none when it lies wholly outside.
std::optional<Segment> cut(const Plot& plot, DevicePoint a, DevicePoint b) {
    // A leg of no length (the reading's S or K straight above its
    // thickness) is a point, kept only on the plot.
    if (a.x == b.x && a.y == b.y) {
        const bool on =
            a.x >= plot.left && a.x <= plot.right && a.y >= plot.top && a.y <= plot.bottom;
        return on ? std::optional<Segment>(Segment{a, b}) : std::nullopt;
    }
    const bool upright = a.x == b.x;
    const double at = upright ? a.x : a.y;
    const double lowEdge = upright ? plot.left : plot.top;
    const double highEdge = upright ? plot.right : plot.bottom;
    if (at < lowEdge || at > highEdge) return std::nullopt;
    const double from = upright ? a.y : a.x;
    const double to = upright ? b.y : b.x;
    const double start =
        std::clamp(from, upright ? plot.top : plot.left, upright ? plot.bottom : plot.right);
    const double end =
        std::clamp(to, upright ? plot.top : plot.left, upright ? plot.bottom : plot.right);
    // Both ends clamped to the same edge: the segment lies beyond it.
    if (start == end) return std::nullopt;
    if (upright) return Segment{{at, start}, {at, end}};
    return Segment{{start, at}, {end, at}};
}

// The three legs of a reading, cut to the plot and joined where they meet.
std::vector<std::vector<DevicePoint>> legs(const Plot& plot, double xTop, double yTurn,
                                           double xBottom) {
    const DevicePoint corners[4] = {
        {xTop, plot.top}, {xTop, yTurn}, {xBottom, yTurn}, {xBottom, plot.bottom}};
    std::vector<std::vector<DevicePoint>> lines;
    bool joined = false;  // the last leg reached its end inside the plot
    for (int i = 0; i < 3; ++i) {
        const std::optional<Segment> piece = cut(plot, corners[i], corners[i + 1]);
        if (!piece) {
            joined = false;
            continue;
        }
        const bool fromCorner = piece->first.x == corners[i].x && piece->first.y == corners[i].y;
        if (!(joined && fromCorner)) lines.push_back({piece->first});
        lines.back().push_back(piece->second);
        joined = piece->second.x == corners[i + 1].x && piece->second.y == corners[i + 1].y;
    }
    return lines;
}

std::string offScale(const char* name, double value, const char* unit, const char* scale,
                     double low, double high) {
    return std::string(name) + " = " + reasonnumber(value) + " " + unit + " is off the " + scale +
           " scale (" + reasonnumber(low) + " to " + reasonnumber(high) + " " + unit + ").";
}

void addSentence(std::string& text, const std::string& sentence) {
    if (!text.empty()) text += ' ';
    text += sentence;
}

std::string turnNote(Side side) {
    switch (side) {
        case Side::Above:
            return "It meets the weight line above the plot.";
        case Side::Below:
            return "It meets the weight line below the plot.";
        case Side::On:
            break;
    }
    return {};
}

ReadingPath failedReading(const RunTimeFailure& failure) {
    ReadingPath path;
    path.offChart = std::string("The reading cannot be drawn: ") + failureKindName(failure.kind()) +
                    " (" + failure.detail() + ").";
    return path;
}

// A reading needs two numbers and one of the five weights.
bool readable(double first, double thickness, int level, ReadingPath& path) {
    if (!std::isfinite(first) || !std::isfinite(thickness)) {
        path.offChart = "The pavement's values are not numbers.";
        return false;
    }
    if (level < 1 || level > kLevelCount) {
        path.offChart = "There is no weight " + std::to_string(level) + " to read.";
        return false;
    }
    return true;
}

// Where the flexible weight line of `level` meets `thickness` of the bottom
// scale, as a thickness of the vertical scale. The diagonal carries the
// bottom scale's thickness straight up; the line of a lighter weight is the
// chart's own, tk(S1(t)), solved for t on the plot.
std::pair<Side, double> flexTurn(const FlexChartData& chart, double thickness, int level) {
    if (level == 1) return {Side::On, thickness};
    const Array1<double, 21> strengths = levelstrengths(chart, level);
    const RootFunction beyond = [&](double t) {
        return levelthickness(chart, strengths, levelonestrength(chart, t)) - thickness;
    };
    // The line falls to the left as it comes down: still short of the
    // thickness at the top edge, it meets it above the plot.
    const double atTop = beyond(chart.ttop);
    if (atTop < 0) return {Side::Above, 0};
    const double atBottom = beyond(chart.t0);
    if (atBottom > 0) return {Side::Below, 0};
    return {Side::On, findroot(beyond, chart.t0, atBottom, chart.ttop, atTop, chart.tspan * 1e-9)};
}

// A surface that keeps the lines drawn on it and nothing else.
class LineCatcher final : public DrawingSurface {
public:
    LineCatcher() : DrawingSurface(kNoText) {}
    std::vector<Segment> lines;

protected:
    void paintLine(double x1, double y1, double x2, double y2, Colour) override {
        lines.push_back({{x1, y1}, {x2, y2}});
    }
    void paintBox(double, double, double, double) override {}
    void paintFilledBox(double, double, double, double, Colour) override {}
    void paintEllipse(double, double, double, double) override {}
    void paintText(double, double, std::string_view) override {}

private:
    class NoText final : public TextMetrics {
    public:
        double width(std::string_view, double) const override { return 0; }
        double height(std::string_view, double) const override { return 0; }
    };
    static inline const NoText kNoText{};
};

// The straight weight line the rigid chart draws for a level from 2 to 5,
// as the chart computes it: every level's line is drawn for a record whose
// two lightest weights lie far enough apart, the rest of the record being
// of no use to the lines.
Segment rigidWeightLine(const RigidChartData& chart, const AircraftData& aircraft,
                        const RigidChartFrame& frame, int level) {
    AircraftData everyLine = aircraft;
    everyLine.Weight[4] = everyLine.Weight[5] + 25;
    LineCatcher catcher;
    RigidLabelAnchors anchors;
    drawweightlines(catcher, chart, frame, everyLine, anchors);
    return catcher.lines.at(static_cast<std::size_t>(level - 2));
}

}  // namespace

ReadingPath flexreadingpath(const FlexChartData& chart, const AircraftData& aircraft,
                            const FlexDevice& device, double strength, double thickness,
                            int level) {
    ReadingPath path;
    if (!readable(strength, thickness, level, path)) return path;
    try {
        const std::vector<int> drawn = flexweightlinelevels(flexd45(aircraft));
        path.weightLineDrawn =
            level == 1 || std::find(drawn.begin(), drawn.end(), level) != drawn.end();
        if (thickness < chart.t0 || thickness > chart.ttop) {
            path.offChart = offScale("t", thickness, "mm", "bottom", chart.t0, chart.ttop);
            return path;
        }
        const FlexMapping map(chart, device);
        const Plot plot{device.L, device.T, device.L + device.W, device.T + device.H};
        const auto [side, t] = flexTurn(chart, thickness, level);
        const double xTop =
            xOf(strength, chart.Smin, chart.Smax, plot, [&](double S) { return map.X(S); });
        const double yTurn = yOf(side, side == Side::On ? map.Y(t) : 0, plot);
        path.lines = legs(plot, xTop, yTurn, map.Xt(thickness));
        if (strength < chart.Smin || strength > chart.Smax) {
            path.offChart = offScale("S", strength, "kN", "top", chart.Smin, chart.Smax);
        }
        addSentence(path.offChart, turnNote(side));
    } catch (const RunTimeFailure& failure) {
        return failedReading(failure);
    }
    return path;
}

ReadingPath rigidreadingpath(const RigidChartData& chart, const AircraftData& aircraft,
                             const RigidChartFrame& frame, double modulus, double thickness,
                             int level) {
    constexpr const char* kWhere = "rigid chart: reading";
    ReadingPath path;
    if (!readable(modulus, thickness, level, path)) return path;
    try {
        path.weightLineDrawn = level == 1 || weightlevelshown(aircraft, level);
        if (thickness < chart.ThicknessMin || thickness > chart.ThicknessMax) {
            path.offChart =
                offScale("h", thickness, "mm", "bottom", chart.ThicknessMin, chart.ThicknessMax);
            return path;
        }
        const double L = frame.PlotLeft;
        const double T = frame.PlotTop;
        const double W = frame.PlotSide;
        const Plot plot{L, T, L + W, T + W};
        const double perUnit = thicknessperunit(chart, frame);
        const double xBottom =
            checkFinite(L + checkedDiv(thickness - chart.ThicknessMin, perUnit, kWhere), kWhere);
        double yTurn = 0;
        if (level == 1) {
            // The diagonal: x + y = L + W + T.
            yTurn = L + W + T - xBottom;
        } else {
            const auto [a, b] = rigidWeightLine(chart, aircraft, frame, level);
            const double slope =
                checkedDiv(checkFinite(b.y - a.y, kWhere), checkFinite(b.x - a.x, kWhere), kWhere);
            yTurn = checkFinite(a.y + checkFinite((xBottom - a.x) * slope, kWhere), kWhere);
        }
        const Side side = yTurn < T ? Side::Above : yTurn > T + W ? Side::Below : Side::On;
        const double modulusPerUnit = modulusperunit(frame);
        const double xTop =
            xOf(modulus, kModulusAtLeftEdge, kModulusAtRightEdge, plot, [&](double K) {
                return checkFinite(L + checkedDiv(K - kModulusAtLeftEdge, modulusPerUnit, kWhere),
                                   kWhere);
            });
        path.lines = legs(plot, xTop, yOf(side, yTurn, plot), xBottom);
        if (modulus < kModulusAtLeftEdge || modulus > kModulusAtRightEdge) {
            path.offChart =
                offScale("K", modulus, "MPa/m", "top", kModulusAtLeftEdge, kModulusAtRightEdge);
        }
        addSentence(path.offChart, turnNote(side));
    } catch (const RunTimeFailure& failure) {
        return failedReading(failure);
    }
    return path;
}

ChartReader::ChartReader(ChartKind kind, const AircraftData& aircraft)
    : kind_(kind), aircraft_(aircraft) {
    if (kind == ChartKind::Flexible) {
        FlexChartData chart = flexchartcalc(aircraft);
        flexsamples(chart, aircraft);
        keeplevelonesamples(chart);
        flexible_ = std::move(chart);
    } else {
        rigid_ = rigidchartcalc(aircraft);
    }
}

ReadingPath ChartReader::path(Device device, double first, double thickness, int level) const {
    if (flexible_) {
        return flexreadingpath(*flexible_, aircraft_, flexlayout(device).plot, first, thickness,
                               level);
    }
    return rigidreadingpath(*rigid_, aircraft_, rigidlayout(device).frame, first, thickness, level);
}

void drawreading(DrawingSurface& surface, const ReadingPath& path) {
    if (path.lines.empty()) return;
    const int width = surface.drawWidth();
    const PenStyle style = surface.drawStyle();
    surface.setdrawwidth(kReadingPenWidth);
    surface.setdrawstyle(PenStyle::Solid);
    for (const std::vector<DevicePoint>& line : path.lines) {
        surface.moveto(line.front().x, line.front().y);
        for (std::size_t i = 1; i < line.size(); ++i)
            surface.lineto(line[i].x, line[i].y, kReadingColour);
    }
    surface.setdrawstyle(style);
    surface.setdrawwidth(width);
}

}  // namespace pavechart

// The reading of an entered pavement drawn over the charts: it must turn on
// the lines the chart draws, land where the exact evaluation puts the
// pavement, and never leave the plot.
#include "evaluation/readingpath.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "charts/flexible/flexlayout.h"
#include "charts/flexible/flexmapping.h"
#include "charts/flexible/flextrace.h"
#include "charts/recordingsurface.h"
#include "charts/rigid/rigidlayout.h"
#include "common/tablerows.h"
#include "evaluation/flexevaluation.h"
#include "evaluation/rigidevaluation.h"
#include "fixedtextmetrics.h"
#include "models/rigidcalc.h"
#include "typedaircraft.h"

namespace pavechart {
namespace {

using testing::aircraftOf;
using testing::Typed;

const Typed* const kGears[] = {&testing::kSingle, &testing::kDual, &testing::kDualTandem,
                               &testing::kTwentyTires};
constexpr Device kDevices[] = {Device::Screen, Device::Paper};

FlexChartData flexChart(const AircraftData& aircraft) {
    FlexChartData chart = flexchartcalc(aircraft);
    flexsamples(chart, aircraft);
    keeplevelonesamples(chart);
    return chart;
}

struct Rect {
    double left;
    double top;
    double right;
    double bottom;
};

Rect plotOf(const FlexDevice& d) {
    return {d.L, d.T, d.L + d.W, d.T + d.H};
}
Rect plotOf(const RigidChartFrame& f) {
    return {f.PlotLeft, f.PlotTop, f.PlotLeft + f.PlotSide, f.PlotTop + f.PlotSide};
}

// Every point finite and on the plot, edges included.
void expectOnPlot(const ReadingPath& path, const Rect& plot) {
    for (const auto& line : path.lines) {
        EXPECT_GE(line.size(), 2u);
        for (const DevicePoint& p : line) {
            ASSERT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
            EXPECT_GE(p.x, plot.left);
            EXPECT_LE(p.x, plot.right);
            EXPECT_GE(p.y, plot.top);
            EXPECT_LE(p.y, plot.bottom);
        }
    }
}

// x of a traced polyline at height y, from the lineto's recorded on it.
std::optional<double> tracedXAt(const std::vector<SurfaceOp>& ops, double y) {
    for (std::size_t i = 0; i < ops.size(); ++i) {
        const double y0 = ops[i].beforeY;
        const double y1 = ops[i].y;
        if (ops[i].kind != SurfaceOpKind::LineTo || y < std::min(y0, y1) || y > std::max(y0, y1))
            continue;
        if (y1 == y0) return ops[i].x;
        return ops[i].beforeX + (ops[i].x - ops[i].beforeX) * (y - y0) / (y1 - y0);
    }
    return std::nullopt;
}

// The flexible reading of a pavement at the exact design thickness of a
// ratio turns on the chart's own weight line and puts the pavement on the
// curve of that ratio, for every weight, on both devices.
TEST(FlexReadingPath, TurnsOnTheWeightLineAndLandsOnTheExactRatio) {
    const FixedTextMetrics metrics;
    for (const Typed* gear : kGears) {
        const AircraftData aircraft = aircraftOf(*gear);
        const FlexChartData chart = flexChart(aircraft);
        for (const Device device : kDevices) {
            const FlexDevice& d = flexlayout(device).plot;
            const FlexMapping map(chart, d);
            int checked = 0;
            for (int level = 1; level <= kLevelCount; ++level) {
                RecordingSurface line(metrics);
                if (level > 1) traceweightline(line, chart, d, level);
                for (const double fraction : {0.25, 0.5, 0.8}) {
                    const double S = chart.Smin + fraction * chart.Sspan;
                    const FlexEvaluation exact = evaluateflexible(aircraft, S, 0);
                    for (std::size_t r = 0; r < kOverloadRatios.size(); ++r) {
                        const Answer& t = exact.levels[level - 1].designThickness[r];
                        if (!t.has() || *t.value < chart.t0 || *t.value > chart.ttop) continue;
                        const ReadingPath path =
                            flexreadingpath(chart, aircraft, d, S, *t.value, level);
                        SCOPED_TRACE(std::string(gear->name) + " level " + std::to_string(level) +
                                     " S " + std::to_string(S) + " ratio " +
                                     kOverloadRatioTexts[r]);
                        if (!path.offChart.empty()) continue;  // turns off the plot
                        ASSERT_EQ(path.lines.size(), 1u);
                        const auto& p = path.lines[0];
                        ASSERT_EQ(p.size(), 4u);
                        // Top scale S, bottom scale t, legs upright and level.
                        EXPECT_NEAR(p[0].x, map.X(S), 1e-9 * d.W);
                        EXPECT_EQ(p[0].y, d.T);
                        EXPECT_EQ(p[1].x, p[0].x);
                        EXPECT_EQ(p[2].y, p[1].y);
                        EXPECT_NEAR(p[2].x, map.Xt(*t.value), 1e-9 * d.W);
                        EXPECT_EQ(p[3].x, p[2].x);
                        EXPECT_EQ(p[3].y, d.T + d.H);
                        // The turn lies on the drawn weight line, to a trace step.
                        const double onLine =
                            level == 1
                                ? d.L + d.W + d.T - p[2].y
                                : tracedXAt(line.opsOf(SurfaceOpKind::LineTo), p[2].y).value();
                        EXPECT_NEAR(p[2].x, onLine, 2 * d.delta);
                        // The pavement lies on the drawn curve of its ratio:
                        // the curve's S at that height is the entered S, to
                        // a twentieth of a grid division.
                        const double curveS =
                            levelonestrength(chart, map.tAt(p[1].y)) / kOverloadRatios[r];
                        EXPECT_NEAR(curveS, S, chart.dS / 20);
                        const std::vector<int> shown = flexweightlinelevels(flexd45(aircraft));
                        EXPECT_EQ(path.weightLineDrawn,
                                  level == 1 || std::count(shown.begin(), shown.end(), level) > 0);
                        ++checked;
                    }
                }
            }
            EXPECT_GT(checked, 20) << gear->name;
        }
    }
}

// The rigid reading of a slab at the exact design thickness of a strength
// starts at K on the top scale, turns on the line the chart draws for the
// weight, ends at the thickness on the bottom scale, and so puts the slab
// where the chart's curves do: within half a grid division of the
// strength's curve for gears whose curves and straight weight lines follow
// the model. (The twenty-tire gear's drawn curves lie up to two divisions,
// and its lighter weights' lines up to four, from the model; the reading
// follows the chart's lines there too.)
TEST(RigidReadingPath, TurnsOnTheWeightLineAndLandsOnTheExactStrength) {
    const FixedTextMetrics metrics;
    for (const Typed* gear : kGears) {
        const AircraftData aircraft = aircraftOf(*gear);
        const RigidChartData chart = rigidchartcalc(aircraft);
        for (const Device device : kDevices) {
            const RigidChartFrame& f = rigidlayout(device).frame;
            const double perUnit = thicknessperunit(chart, f);
            const double division = f.PlotSide / 15;
            RecordingSurface lines(metrics);
            RigidLabelAnchors anchors;
            drawweightlines(lines, chart, f, aircraft, anchors);
            const std::vector<SurfaceOp> drawn = lines.opsOf(SurfaceOpKind::Line);
            int checked = 0;
            for (int level = 1; level <= kLevelCount; ++level) {
                if (level > 1 && !weightlevelshown(aircraft, level)) continue;
                const RigidImprints imprints(aircraft, level);
                for (const double K : {20.0, 75.0, 140.0}) {
                    for (int s = 1; s <= 4; ++s) {
                        const Answer h = rigiddesignthickness(imprints, K, kFlexuralStrengths[s],
                                                              strengthcurve(chart, s, K));
                        if (!h.has()) continue;  // no slab from 20 mm up reaches it
                        const ReadingPath path =
                            rigidreadingpath(chart, aircraft, f, K, *h.value, level);
                        SCOPED_TRACE(std::string(gear->name) + " level " + std::to_string(level) +
                                     " K " + std::to_string(K) + " strength " + std::to_string(s));
                        if (!path.offChart.empty()) continue;
                        ASSERT_EQ(path.lines.size(), 1u);
                        const auto& p = path.lines[0];
                        ASSERT_EQ(p.size(), 4u);
                        EXPECT_NEAR(p[0].x, f.PlotLeft + (K - 10) * f.PlotSide / 150,
                                    1e-9 * f.PlotSide);
                        EXPECT_NEAR(p[3].x, f.PlotLeft + (*h.value - chart.ThicknessMin) / perUnit,
                                    1e-9 * f.PlotSide);
                        EXPECT_EQ(p[3].y, f.PlotTop + f.PlotSide);
                        // On the chart's line for the weight.
                        if (level == 1) {
                            EXPECT_NEAR(p[2].x + p[2].y, f.PlotLeft + f.PlotSide + f.PlotTop,
                                        1e-9 * f.PlotSide);
                        } else {
                            // Drawn lines in the order of the levels drawn.
                            std::size_t i = 0;
                            for (int k = 2; k < level; ++k)
                                i += weightlevelshown(aircraft, k) ? 1 : 0;
                            const SurfaceOp& l = drawn.at(i);
                            const double y = l.y1 + (p[2].x - l.x1) * (l.y2 - l.y1) / (l.x2 - l.x1);
                            EXPECT_NEAR(p[2].y, y, 1e-6 * f.PlotSide);
                        }
                        const double curveY =
                            f.PlotTop + f.PlotSide -
                            (strengthcurve(chart, s, K) - chart.ThicknessMin) / perUnit;
                        if (gear != &testing::kTwentyTires) {
                            EXPECT_NEAR(p[1].y, curveY, 0.5 * division);
                        }
                        ++checked;
                    }
                }
            }
            EXPECT_GT(checked, 10) << gear->name;
        }
    }
}

// Where each piece of a reading lies off the plot. Values are given as
// fractions of the chart's scales, the top one (S or K) and the bottom one
// (t or h), so that the rows hold for the chart the aircraft gets.
struct OffChartCase {
    const char* name;
    ChartKind kind;
    double top;     // fraction of the top scale; NaN for a value that is no number
    double bottom;  // fraction of the bottom scale
    int level;
    std::size_t pieces;   // polylines drawn
    std::size_t points;   // points of the first of them
    const char* says;     // in offChart; empty: the whole reading is on the plot
    bool startsOnAnEdge;  // the first point is on the left or right edge, not the top
};

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

const OffChartCase kOffChartCases[] = {
    {"FlexibleWhole", ChartKind::Flexible, 0.5, 0.5, 1, 1, 4, "", false},
    {"FlexibleStrengthAboveTheScale", ChartKind::Flexible, 1.3, 0.5, 1, 1, 3, "S = ", true},
    {"FlexibleStrengthBelowTheScale", ChartKind::Flexible, -0.2, 0.5, 3, 1, 3, "off the top scale",
     true},
    {"FlexibleStrengthFarOff", ChartKind::Flexible, 1e300, 0.5, 1, 1, 3, "off the top scale", true},
    {"FlexibleThicknessOffTheBottomScale", ChartKind::Flexible, 0.5, 1.1, 1, 0, 0,
     "off the bottom scale", false},
    {"FlexibleLightWeightMeetsItsLineAbove", ChartKind::Flexible, 0.5, 0.99, 5, 1, 2,
     "above the plot", false},
    {"FlexibleNoNumber", ChartKind::Flexible, kNaN, 0.5, 1, 0, 0, "not numbers", false},
    {"FlexibleNoSuchWeight", ChartKind::Flexible, 0.5, 0.5, 6, 0, 0, "no weight 6", false},
    {"RigidWhole", ChartKind::Rigid, 0.4, 0.5, 1, 1, 4, "", false},
    {"RigidModulusAboveTheScale", ChartKind::Rigid, 1.2, 0.5, 1, 1, 3, "K = ", true},
    {"RigidModulusFarOff", ChartKind::Rigid, -1e300, 0.5, 2, 1, 3, "off the top scale", true},
    {"RigidThicknessOffTheBottomScale", ChartKind::Rigid, 0.4, -0.05, 1, 0, 0,
     "off the bottom scale", false},
    {"RigidLightWeightMeetsItsLineAbove", ChartKind::Rigid, 0.4, 0.99, 5, 1, 2, "above the plot",
     false},
    {"RigidNoSuchWeight", ChartKind::Rigid, 0.4, 0.5, 0, 0, 0, "no weight 0", false},
};

class ReadingOffTheChart : public ::testing::TestWithParam<OffChartCase> {};

INSTANTIATE_TEST_SUITE_P(Cases, ReadingOffTheChart, ::testing::ValuesIn(kOffChartCases),
                         testing::CaseName());

TEST_P(ReadingOffTheChart, DrawsOnlyWhatLiesOnThePlotAndSaysWhy) {
    const OffChartCase& c = GetParam();
    const AircraftData aircraft = aircraftOf(testing::kDualTandem);
    const bool far = std::fabs(c.top) > 1e6;
    for (const Device device : kDevices) {
        ReadingPath path;
        Rect plot{};
        if (c.kind == ChartKind::Flexible) {
            const FlexChartData chart = flexChart(aircraft);
            const FlexDevice& d = flexlayout(device).plot;
            plot = plotOf(d);
            path =
                flexreadingpath(chart, aircraft, d, far ? c.top : chart.Smin + c.top * chart.Sspan,
                                chart.t0 + c.bottom * chart.tspan, c.level);
        } else {
            const RigidChartData chart = rigidchartcalc(aircraft);
            const RigidChartFrame& f = rigidlayout(device).frame;
            plot = plotOf(f);
            const double span = chart.ThicknessMax - chart.ThicknessMin;
            path = rigidreadingpath(chart, aircraft, f, far ? c.top : 10 + c.top * 150,
                                    chart.ThicknessMin + c.bottom * span, c.level);
        }
        EXPECT_EQ(path.lines.size(), c.pieces);
        if (c.pieces > 0) {
            EXPECT_EQ(path.lines[0].size(), c.points);
            const DevicePoint first = path.lines[0].front();
            EXPECT_EQ(first.x == plot.left || first.x == plot.right, c.startsOnAnEdge);
            // A reading that stops short of the top ends on the bottom edge.
            EXPECT_EQ(path.lines.back().back().y, plot.bottom);
        }
        if (*c.says == '\0') {
            EXPECT_EQ(path.offChart, "");
        } else {
            EXPECT_NE(path.offChart.find(c.says), std::string::npos) << path.offChart;
        }
        expectOnPlot(path, plot);
    }
}

// The chart reader draws the same reading on the window and the page, each
// in its own units.
TEST(ChartReader, ReadsTheSamePavementOnBothDevices) {
    const AircraftData aircraft = aircraftOf(testing::kDualTandem);
    struct Case {
        ChartKind kind;
        double first;
        double thickness;
        Rect screen;
        Rect paper;
    };
    const Case cases[] = {
        {ChartKind::Flexible, 80, 700, plotOf(kFlexScreen), plotOf(kFlexPaper)},
        {ChartKind::Rigid, 75, 300, plotOf(rigidlayout(Device::Screen).frame),
         plotOf(kRigidPaperFrame)},
    };
    for (const Case& c : cases) {
        const ChartReader reader(c.kind, aircraft);
        for (int level = 1; level <= kLevelCount; ++level) {
            const ReadingPath screen = reader.path(Device::Screen, c.first, c.thickness, level);
            const ReadingPath paper = reader.path(Device::Paper, c.first, c.thickness, level);
            ASSERT_EQ(screen.lines.size(), 1u) << screen.offChart;
            ASSERT_EQ(paper.lines.size(), 1u);
            ASSERT_EQ(screen.lines[0].size(), paper.lines[0].size());
            for (std::size_t i = 0; i < screen.lines[0].size(); ++i) {
                const DevicePoint s = screen.lines[0][i];
                const DevicePoint p = paper.lines[0][i];
                EXPECT_NEAR((s.x - c.screen.left) / (c.screen.right - c.screen.left),
                            (p.x - c.paper.left) / (c.paper.right - c.paper.left), 1e-4);
                EXPECT_NEAR((s.y - c.screen.top) / (c.screen.bottom - c.screen.top),
                            (p.y - c.paper.top) / (c.paper.bottom - c.paper.top), 1e-4);
            }
        }
    }
}

// The reading is drawn in its own colour and pen, which is then given back.
TEST(DrawReading, DrawsItsLinesInItsPenAndRestoresThePen) {
    const FixedTextMetrics metrics;
    RecordingSurface surface(metrics);
    surface.setdrawwidth(1);
    surface.setdrawstyle(PenStyle::Dot);
    ReadingPath path;
    path.lines = {{{10, 0}, {10, 50}, {60, 50}, {60, 100}}, {{80, 20}, {80, 100}}};
    drawreading(surface, path);
    const std::vector<SurfaceOp>& ops = surface.ops();
    using enum SurfaceOpKind;
    const std::vector<SurfaceOpKind> expected{
        SetDrawWidth, SetDrawStyle, SetDrawWidth, SetDrawStyle, MoveTo,       LineTo,
        LineTo,       LineTo,       MoveTo,       LineTo,       SetDrawStyle, SetDrawWidth};
    EXPECT_EQ(surface.kinds(), expected);
    for (const SurfaceOp& op : surface.opsOf(SurfaceOpKind::LineTo)) {
        EXPECT_EQ(op.colour, kReadingColour);
        EXPECT_EQ(op.width, kReadingPenWidth);
        EXPECT_EQ(op.style, PenStyle::Solid);
    }
    EXPECT_EQ(ops[8].x, 80);
    EXPECT_EQ(ops[9].y, 100);
    EXPECT_EQ(surface.drawWidth(), 1);
    EXPECT_EQ(surface.drawStyle(), PenStyle::Dot);

    RecordingSurface untouched(metrics);
    drawreading(untouched, ReadingPath{});
    EXPECT_TRUE(untouched.ops().empty());
}

}  // namespace
}  // namespace pavechart

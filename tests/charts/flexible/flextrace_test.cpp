#include "charts/flexible/flextrace.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "charts/flexible/flexdevice.h"
#include "charts/recordingsurface.h"
#include "fixedtextmetrics.h"
#include "flexible/flextestcharts.h"
#include "numeric/failure.h"

namespace pavechart {
namespace {

using flextest::linearChart;

// Straight-line geometry of a linearChart with t0 = 100, Smin, D = 10, dS = 10
// and dt = 50 (ttop = 600), worked out without the chart code.
struct Geometry {
    FlexDevice device;
    double Smin;
    double X(double S) const { return device.L + (S - Smin) * device.W / 100; }
    double Y(double t) const { return device.T + (600 - t) * device.H / 500; }
    double tAt(double y) const { return 600 - (y - device.T) * 500 / device.H; }
    double Xt(double t) const { return device.L + (t - 100) * device.W / 500; }
};

std::vector<SurfaceOp> linetos(const RecordingSurface& surface) {
    return surface.opsOf(SurfaceOpKind::LineTo);
}

// ---------------------------------------------------------------- tracedown

TEST(FlexTraceDown, AddsTheStepToTheLastYUntilItPassesTheLimit) {
    std::vector<double> ys;
    tracedown(90, 240, 0.1, [&](double y) {
        ys.push_back(y);
        return true;
    });
    ASSERT_GT(ys.size(), 1000u);
    EXPECT_EQ(ys.front(), 90);
    for (std::size_t n = 1; n < ys.size(); ++n) {
        // Each y is the one before plus the step, as rounded, not 90 + n * 0.1.
        ASSERT_EQ(ys[n], ys[n - 1] + 0.1) << n;
    }
    EXPECT_LE(ys.back(), 240);
    EXPECT_GT(ys.back() + 0.1, 240);
}

TEST(FlexTraceDown, EndsWhenTheStepSaysSo) {
    int calls = 0;
    tracedown(0, 100, 1, [&](double y) {
        ++calls;
        return y < 3;
    });
    EXPECT_EQ(calls, 4);
}

TEST(FlexTraceDown, StartBelowTheLimitDrawsNothing) {
    int calls = 0;
    tracedown(7936, 7935, 1, [&](double) {
        ++calls;
        return true;
    });
    EXPECT_EQ(calls, 0);
}

struct RunawayTrace {
    const char* name;
    double start;
    double limit;
    double delta;
};

class FlexTraceDownRunaway : public ::testing::TestWithParam<RunawayTrace> {};

TEST_P(FlexTraceDownRunaway, FailsAsAnOverflowInsteadOfRunningOn) {
    const RunawayTrace& c = GetParam();
    int calls = 0;
    try {
        tracedown(c.start, c.limit, c.delta, [&](double) {
            ++calls;
            return true;
        });
        ADD_FAILURE() << "no failure";
    } catch (const RunTimeFailure& e) {
        EXPECT_EQ(e.kind(), FailureKind::Overflow);
    }
    EXPECT_EQ(calls, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FlexTraceDownRunaway,
    ::testing::Values(RunawayTrace{"StepLostInTheMagnitudeOfY", 1e16, 1e16 + 8, 1},
                      RunawayTrace{"StartFarAboveThePlot", -1e7, 7935, 1},
                      RunawayTrace{"PaperStartFarAboveThePage", -2e4, 240, 0.1}),
    flextest::RowName());

// ------------------------------------------------------------ curve starts

// The screen's constants, but a start height for the top edge that differs
// from the plot's top, so that the two start rules can be told apart.
constexpr FlexDevice kTopApart = [] {
    FlexDevice d = kFlexScreen;
    d.Ytop = d.T + 100;
    return d;
}();

struct CurveStart {
    const char* name;
    double Smin;
    double c1;  // level 1: S = c1 - 0.2 t, t from 100 to 600
    double r;
    double x;
    double y;
};

class FlexOverloadCurveStart : public ::testing::TestWithParam<CurveStart> {};

TEST_P(FlexOverloadCurveStart, StartsOnTheTopEdgeOnlyAboveThirtyKilonewtons) {
    const CurveStart& c = GetParam();
    const FlexChartData chart = linearChart(100, c.Smin, 10, 10, 50, {c.c1, 0, 0, 0, 0});
    FixedTextMetrics metrics;
    RecordingSurface surface(metrics);
    traceoverloadcurve(surface, chart, kTopApart, c.r);
    ASSERT_FALSE(surface.ops().empty());
    const SurfaceOp& start = surface.ops().front();
    EXPECT_EQ(start.kind, SurfaceOpKind::MoveTo);
    EXPECT_NEAR(start.x, c.x, 1e-9);
    EXPECT_NEAR(start.y, c.y, 1e-9);
}

// Screen: X(S) = 840 + (S - Smin) * 51.75, Y(t) = 2760 + (600 - t) * 10.35.
INSTANTIATE_TEST_SUITE_P(
    Cases, FlexOverloadCurveStart,
    ::testing::Values(
        // S / r at ttop = 30: on the left edge where S / r is 30, i.e. at ttop.
        CurveStart{"ExactlyThirtyAtTheTop", 30, 150, 1.00, 840, 2760},
        CurveStart{"ExactlyThirtyAfterTheRatio", 30, 157.5, 1.25, 840, 2760},
        CurveStart{"AboveThirtyEntersThroughTheTop", 30, 160, 1.00, 840 + 10 * 51.75, 2860},
        // 210 - 0.2 * 600 = 90 kN, / 1.25 = 72 kN.
        CurveStart{"AboveThirtyAfterTheRatio", 30, 210, 1.25, 840 + 42 * 51.75, 2860},
        // Above Smin = 20 but not above 30: still the left edge, at S / r = 30
        // (t = 575), not at the top.
        CurveStart{"AboveSminButNotAboveThirty", 20, 145, 1.00, 840, 2760 + 25 * 10.35},
        CurveStart{"BelowThirty", 30, 135, 1.00, 840, 2760 + 75 * 10.35}),
    flextest::RowName());

// ------------------------------------------------------------ curve traces

struct CurveTrace {
    const char* name;
    FlexDevice device;
    double c1;
    double r;
    double yEnd;  // last y that may be drawn: where x reaches Xright, or Ycurve
};

class FlexOverloadCurveTrace : public ::testing::TestWithParam<CurveTrace> {};

TEST_P(FlexOverloadCurveTrace, FollowsSOverRStepByStepUntilItLeavesThePlot) {
    const CurveTrace& c = GetParam();
    const FlexChartData chart = linearChart(100, 30, 10, 10, 50, {c.c1, 0, 0, 0, 0});
    const Geometry g{c.device, 30};
    FixedTextMetrics metrics;
    RecordingSurface surface(metrics);
    traceoverloadcurve(surface, chart, c.device, c.r);

    const std::vector<SurfaceOp> steps = linetos(surface);
    ASSERT_GT(steps.size(), 10u);
    EXPECT_EQ(surface.ops().size(), steps.size() + 1);  // one moveto, then lines only
    for (const SurfaceOp& op : steps) {
        const double S = (c.c1 - 0.2 * g.tAt(op.y)) / c.r;
        ASSERT_NEAR(op.x, g.X(S), 1e-6) << "y " << op.y;
        ASSERT_LE(op.x, c.device.Xright) << "y " << op.y;
    }
    EXPECT_EQ(steps.front().y, surface.ops().front().y);
    EXPECT_LE(steps.back().y, c.yEnd);
    EXPECT_GT(steps.back().y + c.device.delta, c.yEnd);
}

// With c1 = 160 the 1.00 curve reaches the right of the screen's plot at
// S = 30 + 5160 / 51.75; on paper with c1 = 160.3 it reaches 175 at S = 130,
// t = 151.5, y = 90 + 448.5 * 0.3. The 2.00 curve never leaves the plot.
INSTANTIATE_TEST_SUITE_P(
    Cases, FlexOverloadCurveTrace,
    ::testing::Values(CurveTrace{"ScreenLeavesOnTheRight", kFlexScreen, 160, 1.00,
                                 2760 + (600 - (160 - (30 + 5160 / 51.75)) / 0.2) * 10.35},
                      CurveTrace{"ScreenRunsToTheBottom", kFlexScreen, 160, 2.00, 7935},
                      CurveTrace{"PaperLeavesOnTheRight", kFlexPaper, 160.3, 1.00,
                                 90 + 448.5 * 0.3},
                      CurveTrace{"PaperRunsToTheBottom", kFlexPaper, 160, 2.00, 240}),
    flextest::RowName());

TEST(FlexOverloadCurveSamples, LevelOneSamplesReplaceTheScanOnlyOverTheFirst21Entries) {
    FlexChartData chart = linearChart(100, 30, 10, 10, 50, {170, 160, 150, 140, 130});
    for (int u = 1; u <= 40; ++u)
        chart.TS[u] = -u;  // as the scan left them
    keeplevelonesamples(chart);
    for (int j = 1; j <= 21; ++j)
        EXPECT_EQ(chart.TS[j], 170 - 0.2 * chart.t[j]) << j;
    for (int u = 22; u <= 40; ++u)
        EXPECT_EQ(chart.TS[u], -u) << u;
}

// ------------------------------------------------------------ weight lines

struct LevelsCase {
    double d45;
    std::vector<int> levels;
};

class FlexWeightLineLevels : public ::testing::TestWithParam<LevelsCase> {};

TEST_P(FlexWeightLineLevels, FollowTheSpreadOfTheLightestLevels) {
    EXPECT_EQ(flexweightlinelevels(GetParam().d45), GetParam().levels) << GetParam().d45;
}

INSTANTIATE_TEST_SUITE_P(Cases, FlexWeightLineLevels,
                         ::testing::Values(LevelsCase{-10, {}}, LevelsCase{1, {}},
                                           LevelsCase{2.5, {}}, LevelsCase{4.999, {}},
                                           LevelsCase{5, {3, 5}}, LevelsCase{24.999, {3, 5}},
                                           LevelsCase{25, {2, 3, 4, 5}},
                                           LevelsCase{100, {2, 3, 4, 5}}));

TEST(FlexWeightLineD45, IsTheGapBetweenTheTwoLightestWeights) {
    AircraftData aircraft;
    aircraft.Weight[1] = 1000;
    aircraft.Weight[2] = 975;
    aircraft.Weight[3] = 950;
    aircraft.Weight[4] = 925;
    aircraft.Weight[5] = 905;
    EXPECT_EQ(flexd45(aircraft), 20);
}

struct WeightLine {
    const char* name;
    FlexDevice device;
    int k;
    double below;  // level k needs `below` kN less than level 1 at every t
};

class FlexWeightLineTrace : public ::testing::TestWithParam<WeightLine> {};

// Level k reads the level-1 strength 5 * below mm thinner, so its line is the
// diagonal moved that far to the left on the bottom scale.
TEST_P(FlexWeightLineTrace, RunsParallelToTheDiagonalUntilItLeavesTheLeftEdge) {
    const WeightLine& c = GetParam();
    std::array<double, kLevelCount> levels{170, 170, 170, 170, 170};
    levels[static_cast<std::size_t>(c.k - 1)] = 170 - c.below;
    const FlexChartData chart = linearChart(100, 30, 10, 10, 50, levels);
    const Geometry g{c.device, 30};
    const double shift = 5 * c.below;
    FixedTextMetrics metrics;
    RecordingSurface surface(metrics);
    traceweightline(surface, chart, c.device, c.k);

    ASSERT_FALSE(surface.ops().empty());
    const SurfaceOp& start = surface.ops().front();
    EXPECT_EQ(start.kind, SurfaceOpKind::MoveTo);
    EXPECT_NEAR(start.x, g.Xt(600 - shift), 1e-6);
    EXPECT_EQ(start.y, c.device.T);

    const std::vector<SurfaceOp> steps = linetos(surface);
    ASSERT_GT(steps.size(), 10u);
    EXPECT_EQ(surface.ops().size(), steps.size() + 1);
    EXPECT_NEAR(steps.front().x, start.x, 1e-9);  // the first step repeats the start
    EXPECT_EQ(steps.front().y, start.y);
    for (const SurfaceOp& op : steps) {
        ASSERT_NEAR(op.x, g.Xt(g.tAt(op.y) - shift), 1e-6) << "y " << op.y;
        ASSERT_GE(op.x, c.device.L) << "y " << op.y;
    }
    // The line reaches the left edge where level k is at t0.
    const double yEnd = g.Y(100 + shift);
    EXPECT_LE(steps.back().y, yEnd);
    EXPECT_GT(steps.back().y + c.device.delta, yEnd);
}

INSTANTIATE_TEST_SUITE_P(Cases, FlexWeightLineTrace,
                         ::testing::Values(WeightLine{"ScreenLevel3", kFlexScreen, 3, 21.1},
                                           WeightLine{"ScreenLevel5", kFlexScreen, 5, 52.3},
                                           WeightLine{"PaperLevel2", kFlexPaper, 2, 21.1},
                                           WeightLine{"PaperLevel5", kFlexPaper, 5, 52.3}),
                         flextest::RowName());

TEST(FlexWeightLineEnd, LineLeftOfThePlotAtTheTopDrawsNothing) {
    // Level 5 never needs as much as level 1 does at ttop: no thickness is
    // read, which maps far left of the plot.
    const FlexChartData chart = linearChart(100, 30, 10, 10, 50, {170, 170, 170, 170, 50});
    FixedTextMetrics metrics;
    RecordingSurface surface(metrics);
    traceweightline(surface, chart, kFlexScreen, 5);
    EXPECT_EQ(surface.kinds(), std::vector<SurfaceOpKind>{SurfaceOpKind::MoveTo});
}

TEST(FlexDiagonal, JoinsTheTopRightToTheBottomLeftCorner) {
    FixedTextMetrics metrics;
    for (const FlexDevice& device : {kFlexScreen, kFlexPaper}) {
        RecordingSurface surface(metrics);
        drawflexdiagonal(surface, device);
        ASSERT_EQ(surface.kinds(),
                  (std::vector<SurfaceOpKind>{SurfaceOpKind::MoveTo, SurfaceOpKind::LineTo}));
        EXPECT_EQ(surface.ops()[0].x, device.L + device.W);
        EXPECT_EQ(surface.ops()[0].y, device.T);
        EXPECT_EQ(surface.ops()[1].x, device.L);
        EXPECT_EQ(surface.ops()[1].y, device.T + device.H);
        EXPECT_EQ(surface.ops()[1].colour, kBlack);
    }
}

// ------------------------------------------------------------ example path

struct ExamplePath {
    const char* name;
    FlexDevice device;
    std::array<double, 4> xy;  // x at Se, ye, x at te, bottom edge
};

class FlexExamplePathCase : public ::testing::TestWithParam<ExamplePath> {};

// Level 1: S = 170 - 0.2 t. Screen: Se = 30 + 0.7 * 100 = 100, te = 350.
// Paper: Se = 30 + 0.67 * 100 = 97, te = 365.
TEST_P(FlexExamplePathCase, GoesDownAcrossAndDownThroughTheReading) {
    const ExamplePath& c = GetParam();
    const FlexChartData chart = linearChart(100, 30, 10, 10, 50, {170, 0, 0, 0, 0});
    FixedTextMetrics metrics;
    RecordingSurface surface(metrics);
    drawexamplepath(surface, chart, c.device);
    using enum SurfaceOpKind;
    ASSERT_EQ(surface.kinds(), (std::vector<SurfaceOpKind>{MoveTo, LineTo, LineTo, LineTo}));
    const std::vector<SurfaceOp>& ops = surface.ops();
    const auto [xS, ye, xt, bottom] = c.xy;
    EXPECT_NEAR(ops[0].x, xS, 1e-9);
    EXPECT_EQ(ops[0].y, c.device.T);
    EXPECT_NEAR(ops[1].x, xS, 1e-9);
    EXPECT_NEAR(ops[1].y, ye, 1e-9);
    EXPECT_NEAR(ops[2].x, xt, 1e-9);
    EXPECT_NEAR(ops[2].y, ye, 1e-9);
    EXPECT_NEAR(ops[3].x, xt, 1e-9);
    EXPECT_EQ(ops[3].y, bottom);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FlexExamplePathCase,
    ::testing::Values(
        ExamplePath{
            "Screen", kFlexScreen, {840 + 70 * 51.75, 7935 - 250 * 10.35, 840 + 250 * 10.35, 7935}},
        ExamplePath{"Paper", kFlexPaper, {25 + 67 * 1.5, 240 - 265 * 0.3, 25 + 265 * 0.3, 240}}),
    flextest::RowName());

TEST(FlexExamplePathFailure, AReadingBeyondEveryTabulatedStrengthFailsBeforeDrawing) {
    // Level 1 only reaches 90 kN and the scan entries are empty: the search
    // for Se = 100 runs past entry 40.
    const FlexChartData chart = linearChart(100, 30, 10, 10, 50, {110, 0, 0, 0, 0});
    FixedTextMetrics metrics;
    RecordingSurface surface(metrics);
    try {
        drawexamplepath(surface, chart, kFlexScreen);
        ADD_FAILURE() << "no failure";
    } catch (const RunTimeFailure& e) {
        EXPECT_EQ(e.kind(), FailureKind::IndexOutOfRange);
    }
    EXPECT_TRUE(surface.ops().empty());
}

}  // namespace
}  // namespace pavechart

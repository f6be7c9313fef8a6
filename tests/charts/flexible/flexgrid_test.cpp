/*
 * Tests the flexible-chart grid: the square cell size and line counts that flexgrid derives from D
 * on the screen and paper devices, its failure when D is zero, the integer strength and thickness
 * tick values, and the grey lines drawflexgrid sends to a recording surface. Each test builds a
 * bare FlexChartData and sets only D, or the scale starts and steps, before calling the function
 * under test.
 */
#include "charts/flexible/flexgrid.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "charts/recordingsurface.h"
#include "fixedtextmetrics.h"
#include "flexible/flextestcharts.h"
#include "numeric/failure.h"

namespace pavechart {
namespace {

// Expected grid for one device and D. gx is also checked as gy, so cells are square; gx times D is
// 5175 in both screen rows and 150 in both paper rows, and lines is always D - 1 with lastTick D.
struct GridCase {
    const char* name;
    FlexDevice device;
    int D;
    double gx;
    int lines;
    int lastTick;
};

class FlexGridCase : public ::testing::TestWithParam<GridCase> {};

TEST_P(FlexGridCase, DividesThePlotIntoDSquares) {
    const GridCase& c = GetParam();
    FlexChartData chart;
    chart.D = c.D;
    const FlexGrid grid = flexgrid(chart, c.device);
    EXPECT_DOUBLE_EQ(grid.gx, c.gx);
    EXPECT_DOUBLE_EQ(grid.gy, c.gx);
    EXPECT_EQ(grid.lines, c.lines);
    EXPECT_EQ(grid.lastTick, c.lastTick);
}

INSTANTIATE_TEST_SUITE_P(Cases, FlexGridCase,
                         ::testing::Values(GridCase{"Screen16", kFlexScreen, 16, 323.4375, 15, 16},
                                           GridCase{"Screen9", kFlexScreen, 9, 575, 8, 9},
                                           GridCase{"Paper8", kFlexPaper, 8, 18.75, 7, 8},
                                           GridCase{"Paper9", kFlexPaper, 9, 150.0 / 9, 8, 9}),
                         flextest::RowName());

// A default FlexChartData leaves D at zero, and flexgrid must throw DivisionByZero on both devices
// rather than return a grid.
TEST(FlexGridFailure, NoAxisChosenIsADivisionByZero) {
    const FlexChartData chart;  // D = 0
    for (const FlexDevice& device : {kFlexScreen, kFlexPaper}) {
        try {
            flexgrid(chart, device);
            ADD_FAILURE() << "no failure";
        } catch (const RunTimeFailure& e) {
            EXPECT_EQ(e.kind(), FailureKind::DivisionByZero);
        }
    }
}

// Ticks are counted from the scale starts: in Middle, S = 20 + 4 * 5 = 40 and t = 200 + 4 * 100 =
// 600; in FarEdgeOf16, S = 30 + 16 * 20 = 350 and t = 400 + 16 * 200 = 3600.
struct TickCase {
    const char* name;
    double Smin;
    double dS;
    double t0;
    double dt;
    int i;
    int S;  // printed on the top edge
    int t;  // printed on the bottom edge
};

class FlexTickValues : public ::testing::TestWithParam<TickCase> {};

TEST_P(FlexTickValues, CountGridStepsFromTheScaleStarts) {
    const TickCase& c = GetParam();
    FlexChartData chart;
    chart.Smin = c.Smin;
    chart.dS = c.dS;
    chart.t0 = c.t0;
    chart.dt = c.dt;
    EXPECT_EQ(flexstrengthtick(chart, c.i), c.S);
    EXPECT_EQ(flexthicknesstick(chart, c.i), c.t);
}

INSTANTIATE_TEST_SUITE_P(Cases, FlexTickValues,
                         ::testing::Values(TickCase{"Origin", 30, 10, 300, 50, 0, 30, 300},
                                           TickCase{"Middle", 20, 5, 200, 100, 4, 40, 600},
                                           TickCase{"FarEdgeOf16", 30, 20, 400, 200, 16, 350, 3600},
                                           TickCase{"LargestT0", 10, 5, 32700, 25, 2, 20, 32750}),
                         flextest::RowName());

// 32700 + 2 * 200 = 33100 must raise Overflow, while LargestT0 accepts 32750, so the limit lies
// between the two.
TEST(FlexTickValueFailure, AThicknessBeyondTheIntegerRangeIsAnOverflow) {
    FlexChartData chart;
    chart.Smin = 30;
    chart.dS = 10;
    chart.t0 = 32700;
    chart.dt = 200;
    EXPECT_EQ(flexthicknesstick(chart, 0), 32700);
    try {
        flexthicknesstick(chart, 2);
        ADD_FAILURE() << "no failure";
    } catch (const RunTimeFailure& e) {
        EXPECT_EQ(e.kind(), FailureKind::Overflow);
    }
}

class FlexGridLines : public ::testing::TestWithParam<FlexDevice> {};

// With D = 9 there are 8 interior lines each way, recorded as vertical, horizontal pairs for i = 1
// to 8. Both offsets use W * i / 9, which holds because the cells are square.
TEST_P(FlexGridLines, AlternateVerticalAndHorizontalGreyLinesAcrossThePlot) {
    const FlexDevice& d = GetParam();
    FlexChartData chart;
    chart.D = 9;
    const FlexGrid grid = flexgrid(chart, d);
    FixedTextMetrics metrics;
    RecordingSurface surface(metrics);
    drawflexgrid(surface, d, grid);

    const std::vector<SurfaceOp>& ops = surface.ops();
    ASSERT_EQ(ops.size(), 16u);
    for (int i = 1; i <= 8; ++i) {
        const SurfaceOp& vertical = ops[static_cast<std::size_t>(2 * i - 2)];
        const SurfaceOp& horizontal = ops[static_cast<std::size_t>(2 * i - 1)];
        const double step = d.W * i / 9;
        EXPECT_EQ(vertical.kind, SurfaceOpKind::Line);
        EXPECT_NEAR(vertical.x1, d.L + step, 1e-9);
        EXPECT_NEAR(vertical.x2, d.L + step, 1e-9);
        EXPECT_EQ(vertical.y1, d.T);
        EXPECT_EQ(vertical.y2, d.T + d.H);
        EXPECT_EQ(vertical.colour, kGrey);
        EXPECT_EQ(horizontal.kind, SurfaceOpKind::Line);
        EXPECT_EQ(horizontal.x1, d.L);
        EXPECT_EQ(horizontal.x2, d.L + d.W);
        EXPECT_NEAR(horizontal.y1, d.T + step, 1e-9);
        EXPECT_NEAR(horizontal.y2, d.T + step, 1e-9);
        EXPECT_EQ(horizontal.colour, kGrey);
    }
}

INSTANTIATE_TEST_SUITE_P(Devices, FlexGridLines, ::testing::Values(kFlexScreen, kFlexPaper));

}  // namespace
}  // namespace pavechart

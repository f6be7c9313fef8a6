/*
 * Checks the two scale readers, which turn a device point on a chart's plot into the values its
 * top, left and bottom scales read there, or no reading off the plot. Tables pin corners, centre
 * and edges against hand-set scales through expectReading. A flexible test maps readings back
 * through FlexMapping on both devices, and a rigid test walks the diagonal.
 */
#include "charts/scalereading.h"

#include <gtest/gtest.h>

#include <optional>

#include "charts/flexible/flexmapping.h"
#include "typedaircraft.h"

namespace pavechart {
namespace {

// A point of a plot and what its three scales read there; none for a point
// off the plot.
struct Case {
    const char* where;
    double x;
    double y;
    std::optional<ScaleReading> expected;
};

void expectReading(const std::optional<ScaleReading>& got, const Case& c) {
    SCOPED_TRACE(c.where);
    // Comparing presence first keeps the dereferences below to cases where both sides hold a
    // reading; ASSERT only leaves this helper, so the test's loop goes on with its next case.
    ASSERT_EQ(got.has_value(), c.expected.has_value());
    if (!got) return;
    EXPECT_NEAR(got->top, c.expected->top, 1e-9);
    EXPECT_NEAR(got->left, c.expected->left, 1e-9);
    EXPECT_NEAR(got->bottom, c.expected->bottom, 1e-9);
}

// S from 20 to 420 kN, t from 100 to 700 mm.
FlexChartData flexScales() {
    FlexChartData chart;
    // Sspan and tspan are the widths of the S and t scales, and ttop is t0 + tspan; the centre
    // reads S = 20 + 400 / 2 = 220 and t = 100 + 600 / 2 = 400.
    chart.Smin = 20;
    chart.Sspan = 400;
    chart.t0 = 100;
    chart.tspan = 600;
    chart.ttop = 700;
    return chart;
}

TEST(ScaleReading, FlexibleScalesAcrossThePlot) {
    const FlexDevice& d = kFlexScreen;
    // Top reads S rising to the right, left reads t falling downward, and bottom reads t rising to
    // the right: a quarter in and three quarters down gives 20 + 400 / 4 = 120, 700 - 0.75 * 600 =
    // 250 and 100 + 0.25 * 600 = 250.
    const Case cases[] = {
        {"top left corner", d.L, d.T, ScaleReading{20, 700, 100}},
        {"bottom right corner", d.L + d.W, d.T + d.H, ScaleReading{420, 100, 700}},
        {"centre", d.L + d.W / 2, d.T + d.H / 2, ScaleReading{220, 400, 400}},
        {"a quarter in, three quarters down", d.L + d.W / 4, d.T + 3 * d.H / 4,
         ScaleReading{120, 250, 250}},
        {"left of the plot", d.L - 1, d.T + d.H / 2, std::nullopt},
        {"right of the plot", d.L + d.W + 1, d.T, std::nullopt},
        {"above the plot (the tick values)", d.L + d.W / 2, d.T - 1, std::nullopt},
        {"below the plot", d.L, d.T + d.H + 1, std::nullopt},
    };
    for (const Case& c : cases)
        expectReading(flexscalereading(flexScales(), d, c.x, c.y), c);
}

// The reading undoes the mappings the chart is drawn with, on both devices.
TEST(ScaleReading, FlexibleReadingIsTheInverseOfTheDrawing) {
    const FlexChartData chart =
        flexchartcalc(testing::aircraftOf({"Twin", 780, 420, 47, 1.4, {{0, 0}, {0, 92}}}));
    for (const FlexDevice& d : {kFlexScreen, kFlexPaper}) {
        const FlexMapping map(chart, d);
        for (const double fx : {0.0, 0.3, 1.0}) {
            for (const double fy : {0.0, 0.55, 1.0}) {
                const double x = d.L + fx * d.W;
                const double y = d.T + fy * d.H;
                const std::optional<ScaleReading> r = flexscalereading(chart, d, x, y);
                ASSERT_TRUE(r.has_value());
                // Tolerances scale with each device's plot width or height, so one relative bound
                // serves both screen and paper.
                EXPECT_NEAR(map.X(r->top), x, 1e-9 * d.W);
                EXPECT_NEAR(map.Y(r->left), y, 1e-9 * d.H);
                EXPECT_NEAR(map.Xt(r->bottom), x, 1e-9 * d.W);
            }
        }
    }
}

TEST(ScaleReading, RigidScalesAcrossThePlot) {
    RigidChartData chart;  // 200 to 500 mm
    chart.ThicknessMin = 200;
    chart.ThicknessStep = 20;
    chart.ThicknessMax = 500;
    const RigidChartFrame screen = rigidscreenframe(kShape1);
    const RigidChartFrame& paper = kRigidPaperFrame;
    const double L = screen.PlotLeft;
    const double T = screen.PlotTop;
    const double W = screen.PlotSide;
    // The rigid plot is square, PlotSide across and down; top reads 10 to 160, so K = 40 sits at W
    // / 5 (10 + 150 / 5), the left reads 500 - 300 / 3 = 400 a third down, and the bottom reads
    // 200 + 300 / 5 = 260.
    const Case onScreen[] = {
        {"top left corner", L, T, ScaleReading{10, 500, 200}},
        {"bottom right corner", L + W, T + W, ScaleReading{160, 200, 500}},
        {"centre", L + W / 2, T + W / 2, ScaleReading{85, 350, 350}},
        {"K = 40 at a third down", L + W / 5, T + W / 3, ScaleReading{40, 400, 260}},
        {"left of the plot", L - 1, T, std::nullopt},
        {"below the plot", L + W, T + W + 1, std::nullopt},
    };
    for (const Case& c : onScreen)
        expectReading(rigidscalereading(chart, screen, c.x, c.y), c);
    // The paper frame is fixed, and the point (100, 165) must read the centre values.
    expectReading(rigidscalereading(chart, paper, 100, 165),
                  {"page centre", 100, 165, ScaleReading{85, 350, 350}});
}

// The maximum weight's diagonal turns the vertical scale onto the bottom
// one: a point on it reads the same thickness on both.
TEST(ScaleReading, RigidDiagonalReadsTheSameThicknessOnBothScales) {
    RigidChartData chart;
    chart.ThicknessMin = 150;
    chart.ThicknessMax = 600;
    const RigidChartFrame f = rigidscreenframe(kShape1);
    for (const double along : {0.0, 0.2, 0.5, 0.9, 1.0}) {
        const double x = f.PlotLeft + along * f.PlotSide;
        // x + y stays at L + W + T, a line from the bottom left corner to the top right; with 150
        // to 600 mm, along = 0.2 puts y at T + 0.8 W, which reads 150 + 0.2 * 450 = 240 on the
        // left scale as on the bottom one.
        const double y = f.PlotLeft + f.PlotSide + f.PlotTop - x;
        const std::optional<ScaleReading> r = rigidscalereading(chart, f, x, y);
        ASSERT_TRUE(r.has_value());
        EXPECT_NEAR(r->left, r->bottom, 1e-9) << "at " << along;
    }
}

}  // namespace
}  // namespace pavechart

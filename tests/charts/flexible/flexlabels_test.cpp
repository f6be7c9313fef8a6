#include "charts/flexible/flexlabels.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "flexible/flextestcharts.h"
#include "numeric/failure.h"

namespace pavechart {
namespace {

using flextest::linearChart;

// The charts below have t0 = 100, Smin = 30, D = 10, dS = 10, dt = 50, so on
// screen X(S) = 840 + (S - 30) * 51.75, Y(t) = 2760 + (600 - t) * 10.35 and on
// paper X(S) = 25 + (S - 30) * 1.5, Y(t) = 90 + (600 - t) * 0.3.

struct RatioRow {
    const char* name;
    FlexDevice device;
    double c1;  // level 1: S = c1 - 0.2 t
    double yL;
    std::array<double, 4> x;
    double xm;
};

class FlexRatioLabelRow : public ::testing::TestWithParam<RatioRow> {};

TEST_P(FlexRatioLabelRow, SitsOneGridStepAboveWhereTheFirstCurveLeavesThePlot) {
    const RatioRow& c = GetParam();
    const FlexChartData chart = linearChart(100, 30, 10, 10, 50, {c.c1, 0, 0, 0, 0});
    const FlexRatioLabels labels = flexratiolabels(chart, c.device);
    EXPECT_NEAR(labels.yL, c.yL, 1e-9);
    for (int n = 1; n <= 4; ++n) {
        EXPECT_NEAR(labels.x[n], c.x[static_cast<std::size_t>(n - 1)], 1e-9) << n;
    }
    EXPECT_NEAR(labels.xm, c.xm, 1e-9);
}

// c1 = 170: TS[20] = S(125) = 145 >= Smax = 130, the 1.00 curve leaves through
// the right edge at t = 200: tL = 250, SL = 120. c1 = 150: TS[20] = 125 < 130,
// tL = 50 + t0 = 150, SL = 120 again. Labels at SL / r = 120, 96, 80, 60.
INSTANTIATE_TEST_SUITE_P(
    Cases, FlexRatioLabelRow,
    ::testing::Values(
        RatioRow{"ScreenRightEdgeExit",
                 kFlexScreen,
                 170,
                 2760 + 350 * 10.35 - 180,
                 {840 + 90 * 51.75, 840 + 66 * 51.75, 840 + 50 * 51.75, 840 + 30 * 51.75},
                 840 + 60 * 51.75},
        RatioRow{"ScreenAboveT0",
                 kFlexScreen,
                 150,
                 2760 + 450 * 10.35 - 180,
                 {840 + 90 * 51.75, 840 + 66 * 51.75, 840 + 50 * 51.75, 840 + 30 * 51.75},
                 840 + 60 * 51.75},
        RatioRow{"PaperRightEdgeExit",
                 kFlexPaper,
                 170,
                 90 + 350 * 0.3 - 4,
                 {25 + 90 * 1.5 - 1, 25 + 66 * 1.5 - 1, 25 + 50 * 1.5 - 1, 25 + 30 * 1.5 - 1},
                 25 + 60 * 1.5 - 1},
        RatioRow{"PaperAboveT0",
                 kFlexPaper,
                 150,
                 90 + 450 * 0.3 - 4,
                 {25 + 90 * 1.5 - 1, 25 + 66 * 1.5 - 1, 25 + 50 * 1.5 - 1, 25 + 30 * 1.5 - 1},
                 25 + 60 * 1.5 - 1}),
    flextest::RowName());

TEST(FlexRatioLabelRowFailure, ALabelThicknessBelowEveryTabulatedOneReadsPastTheTables) {
    // Every thickness of the 40 entries lies above tL = 150 mm: the reading
    // of SL finds no interval and runs past entry 40.
    FlexChartData chart = linearChart(100, 30, 10, 10, 50, {150, 0, 0, 0, 0});
    for (int j = 1; j <= 21; ++j)
        chart.TT[j] += 1000;
    for (int u = 22; u <= 40; ++u)
        chart.TT[u] = (u - 1) * 100;
    try {
        flexratiolabels(chart, kFlexScreen);
        ADD_FAILURE() << "no failure";
    } catch (const RunTimeFailure& e) {
        EXPECT_EQ(e.kind(), FailureKind::IndexOutOfRange);
    }
}

struct LabelsCase {
    double d45;
    std::vector<int> levels;  // top first
};

class FlexWeightLabelsPlaced : public ::testing::TestWithParam<LabelsCase> {};

TEST_P(FlexWeightLabelsPlaced, DependOnTheSpreadOfTheLightestLevels) {
    std::vector<int> levels;
    for (const FlexWeightLabel& label : flexweightlabels(GetParam().d45)) {
        EXPECT_EQ(label.k, 6 - label.p);
        levels.push_back(label.k);
    }
    EXPECT_EQ(levels, GetParam().levels) << GetParam().d45;
}

INSTANTIATE_TEST_SUITE_P(Cases, FlexWeightLabelsPlaced,
                         ::testing::Values(LabelsCase{0, {}}, LabelsCase{1, {}},
                                           LabelsCase{1.5, {5, 3, 1}}, LabelsCase{2.5, {5, 3, 1}},
                                           LabelsCase{5, {5, 3, 1}}, LabelsCase{24.9, {5, 3, 1}},
                                           LabelsCase{25, {5, 4, 3, 2, 1}},
                                           LabelsCase{300, {5, 4, 3, 2, 1}}));

struct LabelHeight {
    const char* name;
    FlexDevice device;
    int p;
    double y;
};

class FlexWeightLabelHeight : public ::testing::TestWithParam<LabelHeight> {};

TEST_P(FlexWeightLabelHeight, StartsOneGridRowDownAndStepsByTheDeviceShift) {
    const LabelHeight& c = GetParam();
    const FlexChartData chart = linearChart(100, 30, 10, 10, 50, {170, 0, 0, 0, 0});
    EXPECT_NEAR(flexweightlabely(chart, c.device, c.p), c.y, 1e-9);
}

// One grid row: 517.5 twips, 15 mm.
INSTANTIATE_TEST_SUITE_P(
    Cases, FlexWeightLabelHeight,
    ::testing::Values(LabelHeight{"ScreenFirst", kFlexScreen, 1, 2760 + 517.5},
                      LabelHeight{"ScreenThird", kFlexScreen, 3, 2760 + 517.5 + 400},
                      LabelHeight{"ScreenLast", kFlexScreen, 5, 2760 + 517.5 + 800},
                      LabelHeight{"PaperFirst", kFlexPaper, 1, 91 + 15},
                      LabelHeight{"PaperLast", kFlexPaper, 5, 91 + 15 + 20}),
    flextest::RowName());

struct LabelAcross {
    const char* name;
    FlexDevice device;
    double y;
    double x;
};

class FlexWeightLabelAcross : public ::testing::TestWithParam<LabelAcross> {};

// Level 3 needs 20 kN less than level 1, i.e. the level-1 strength 100 mm
// thinner: its line runs 100 mm left of the diagonal on the bottom scale.
TEST_P(FlexWeightLabelAcross, IsTheWeightLinesXAtTheLabelHeight) {
    const LabelAcross& c = GetParam();
    const FlexChartData chart = linearChart(100, 30, 10, 10, 50, {170, 170, 150, 170, 170});
    EXPECT_NEAR(flexweightlabelx(chart, c.device, c.y, 3), c.x, 1e-6);
}

// Screen: y 3277.5 is t = 550, so level 3 is read at 450 mm: 840 + 350 * 10.35.
// Paper: y 106 is t = 600 - 16 / 0.3, read 100 mm thinner.
INSTANTIATE_TEST_SUITE_P(
    Cases, FlexWeightLabelAcross,
    ::testing::Values(LabelAcross{"Screen", kFlexScreen, 3277.5, 840 + 350 * 10.35},
                      LabelAcross{"Paper", kFlexPaper, 106, 25 + (400 - 16 / 0.3) * 0.3}),
    flextest::RowName());

TEST(FlexWeightTitle, IsCentredOnTheMiddleOfTheFirstGridRow) {
    const FlexChartData chart = linearChart(100, 30, 10, 10, 50, {170, 0, 0, 0, 0});
    EXPECT_NEAR(flexweighttitley(chart, kFlexScreen, 195), 2760 + 258.75 - 97.5, 1e-9);
    EXPECT_NEAR(flexweighttitley(chart, kFlexPaper, 4), 90 + 7.5 - 2, 1e-9);
}

}  // namespace
}  // namespace pavechart

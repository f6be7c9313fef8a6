#include "charts/rigid/rigidgeometry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "../fixedtextmetrics.h"
#include "charts/recordingsurface.h"
#include "numeric/failure.h"

namespace pavechart {
namespace {

// Scales of the hand-made charts below: 200 to 500 mm in 15 steps of 20 mm.
constexpr double kMin = 200;
constexpr double kMax = 500;

RigidChartData scales() {
    RigidChartData data;
    data.ThicknessMin = kMin;
    data.ThicknessStep = 20;
    data.ThicknessMax = kMax;
    return data;
}

// Strength curve s of the maximum weight falling linearly with the modulus:
// `atTen` mm at K = 10 MPa/m, `slope` mm less per MPa/m. The interpolation
// reproduces a straight line, so every reading off the curve is known.
void setLinearCurve(RigidChartData& data, int s, double atTen, double slope = 2) {
    for (int m = 1; m <= 9; ++m) {
        data.RequiredThickness[1][s][m] = atTen - slope * (kModulusValues[m] - 10);
    }
}

void setConstantCurve(RigidChartData& data, int s, double h) {
    for (int m = 1; m <= 9; ++m)
        data.RequiredThickness[1][s][m] = h;
}

const RigidChartFrame kScreen = rigidscreenframe(kShape1);

// One traced curve: where it starts and the points it visits.
struct Polyline {
    double startX = 0;
    double startY = 0;
    std::vector<SurfaceOp> points;
};

// Splits a recording into polylines, one per moveto.
std::vector<Polyline> polylines(const RecordingSurface& surface) {
    std::vector<Polyline> result;
    for (const SurfaceOp& op : surface.ops()) {
        if (op.kind == SurfaceOpKind::MoveTo) {
            result.push_back({op.x, op.y, {}});
        } else if (op.kind == SurfaceOpKind::LineTo) {
            EXPECT_FALSE(result.empty()) << "lineto before any moveto";
            if (!result.empty()) result.back().points.push_back(op);
        }
    }
    return result;
}

FailureKind failureOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const RunTimeFailure& e) {
        return e.kind();
    }
    ADD_FAILURE() << "no RunTimeFailure";
    return FailureKind::Overflow;
}

// ---------------------------------------------------------------- curves

struct CurveCase {
    const char* name;
    RigidChartFrame frame;
    double atTen;  // thickness of the linear curve at K = 10
    double slope;  // mm per MPa/m
    double startX;
    double startY;
    std::size_t points;  // linetos traced
    double lastX;
};
void PrintTo(const CurveCase& c, std::ostream* os) {
    *os << c.name;
}

class StrengthCurveTrace : public ::testing::TestWithParam<CurveCase> {};

TEST_P(StrengthCurveTrace, StartsByTheRuleAndStopsAtTheEdge) {
    const CurveCase& c = GetParam();
    RigidChartData data = scales();
    for (int s = 1; s <= 4; ++s)
        setLinearCurve(data, s, c.atTen, c.slope);
    FixedTextMetrics metrics;
    RecordingSurface surface(metrics);

    drawstrengthcurves(surface, data, c.frame);

    const std::vector<Polyline> curves = polylines(surface);
    ASSERT_EQ(curves.size(), 4u);
    const double bottom = c.frame.PlotTop + c.frame.PlotSide;
    const double right = c.frame.PlotLeft + c.frame.PlotSide;
    for (const Polyline& curve : curves) {
        EXPECT_NEAR(curve.startX, c.startX, 1e-9);
        EXPECT_NEAR(curve.startY, c.startY, 1e-9);
        ASSERT_EQ(curve.points.size(), c.points);
        // The first segment runs from the start to the first traced point.
        EXPECT_NEAR(curve.points.front().x, c.startX, 1e-9);
        EXPECT_NEAR(curve.points.back().x, c.lastX, 1e-9);
        for (const SurfaceOp& p : curve.points) {
            ASSERT_LE(p.x, right);
            ASSERT_LE(p.y, bottom);
            ASSERT_GE(p.y, c.frame.PlotTop - 1e-9);
        }
    }
}

// Screen: K = 10 + (x - 840) * 150 / 5175, y = 2760 + (500 - h) * 5175 / 300.
// Paper: K = 10 + (x - 25), y = 90 + (500 - h) / 2.
INSTANTIATE_TEST_SUITE_P(
    Cases, StrengthCurveTrace,
    ::testing::Values(
        // 450 mm at K = 10 starts on the left edge and reaches 200 mm (the
        // bottom) at K = 135, x = 5152.5: the last whole twip is 5152.
        CurveCase{"screen_left_edge_to_bottom", kScreen, 450, 2, 840, 3622.5, 4313, 5152},
        // 550 mm crosses ThicknessMax at K = 35, x = 1702.5, and leaves through
        // the right edge, 200 mm being reached only at K = 185.
        CurveCase{"screen_top_edge_to_right", kScreen, 550, 2, 1702.5, 2760, 4313, 6014.5},
        // The right edge itself is traced: x = 840 .. 6015.
        CurveCase{"screen_whole_width", kScreen, 450, 1, 840, 3622.5, 5176, 6015},
        // 451.1 mm reaches the bottom at K = 135.55, x = 150.55: the last
        // tenth of a millimetre before it is 150.5.
        CurveCase{"paper_left_edge_to_bottom", kRigidPaperFrame, 451.1, 2, 25, 114.45, 1256, 150.5},
        // 500 mm at K = 35.025, x = 50.025, then tenths up to 174.925.
        CurveCase{"paper_top_edge_to_right", kRigidPaperFrame, 550.05, 2, 50.025, 90, 1250,
                  174.925}),
    [](const auto& row) { return std::string(row.param.name); });

// A curve starting exactly at ThicknessMax starts in the top left corner,
// also when its first two thicknesses are equal (no reading of K over h, which
// would divide by zero there); just below ThicknessMax it starts on the left
// edge.
TEST(StrengthCurveStart, ExactlyThicknessMaxStartsInTheCorner) {
    RigidChartData data = scales();
    for (int s = 1; s <= 4; ++s)
        setLinearCurve(data, s, 450);
    FixedTextMetrics metrics;

    RigidChartData corner = data;
    setLinearCurve(corner, 1, kMax);
    RigidChartData flatStart = corner;
    flatStart.RequiredThickness[1][1][2] = kMax;
    for (const RigidChartData& chart : {corner, flatStart}) {
        RecordingSurface surface(metrics);
        drawstrengthcurves(surface, chart, kScreen);
        const std::vector<Polyline> curves = polylines(surface);
        ASSERT_EQ(curves.size(), 4u);
        EXPECT_EQ(curves[0].startX, 840);
        EXPECT_EQ(curves[0].startY, 2760);
        ASSERT_FALSE(curves[0].points.empty());
        EXPECT_EQ(curves[0].points.front().y, 2760);
    }

    flatStart.RequiredThickness[1][1][1] = kMax - 1e-6;
    RecordingSurface leftSurface(metrics);
    drawstrengthcurves(leftSurface, flatStart, kScreen);
    EXPECT_EQ(leftSurface.ops().front().x, 840);
    EXPECT_GT(leftSurface.ops().front().y, 2760);
}

// A curve through unevenly spaced thicknesses, as a real chart's are, enters
// through the top edge where the traced curve itself comes down to
// ThicknessMax: its first traced point is on the top edge. Reading the entry
// off the samples as K over h would start it near K = 32.08 instead of 31.95,
// and drop it straight down to the curve.
TEST(StrengthCurveStart, EntersThroughTheTopEdgeWhereTheCurveReadsThicknessMax) {
    RigidChartData data = scales();
    for (int s = 1; s <= 4; ++s)
        setLinearCurve(data, s, 450);
    // 900 mm at K = 10 falling steeply, then flattening: 900 * sqrt(10 / K).
    for (int m = 1; m <= 9; ++m) {
        data.RequiredThickness[1][1][m] = 900 * std::sqrt(10 / kModulusValues[m]);
    }
    FixedTextMetrics metrics;
    for (const RigidChartFrame& frame : {kScreen, kRigidPaperFrame}) {
        RecordingSurface surface(metrics);
        drawstrengthcurves(surface, data, frame);
        const std::vector<Polyline> curves = polylines(surface);
        ASSERT_EQ(curves.size(), 4u);
        const Polyline& curve = curves[0];
        const double perUnit = 150 / frame.PlotSide;
        const double K0 = (curve.startX - frame.PlotLeft) * perUnit + 10;
        EXPECT_EQ(curve.startY, frame.PlotTop);
        EXPECT_NEAR(strengthcurve(data, 1, K0), kMax, 1e-9);
        // A step back the curve is still above the plot.
        EXPECT_GT(strengthcurve(data, 1, K0 - perUnit * frame.TraceStep), kMax);

        ASSERT_FALSE(curve.points.empty());
        EXPECT_NEAR(curve.points.front().x, curve.startX, 1e-9);
        EXPECT_NEAR(curve.points.front().y, frame.PlotTop, 1e-9 * frame.PlotSide);
    }
}

// A curve that stays above ThicknessMax across the whole plot is not drawn.
TEST(StrengthCurveStart, ACurveAboveThePlotIsNotDrawn) {
    RigidChartData data = scales();
    for (int s = 1; s <= 4; ++s)
        setLinearCurve(data, s, 450);
    setConstantCurve(data, 1, kMax + 10);
    FixedTextMetrics metrics;
    RecordingSurface surface(metrics);
    drawstrengthcurves(surface, data, kScreen);
    EXPECT_EQ(polylines(surface).size(), 3u);
}

// ------------------------------------------------- bottom edge precision

struct BottomCase {
    const char* name;
    RigidChartFrame frame;
    double below;  // how far the flat curve lies below the bottom edge
    bool traced;
};
void PrintTo(const BottomCase& c, std::ostream* os) {
    *os << c.name;
}

class StrengthCurveBottom : public ::testing::TestWithParam<BottomCase> {};

TEST_P(StrengthCurveBottom, SinglePrecisionOnScreenDoubleOnPaper) {
    const BottomCase& c = GetParam();
    RigidChartData data = scales();
    const double perUnit = (kMax - kMin) / c.frame.PlotSide;
    for (int s = 1; s <= 4; ++s)
        setConstantCurve(data, s, kMin - c.below * perUnit);
    FixedTextMetrics metrics;
    RecordingSurface surface(metrics);

    drawstrengthcurves(surface, data, c.frame);

    const std::vector<Polyline> curves = polylines(surface);
    ASSERT_EQ(curves.size(), 4u);
    const std::size_t expected = c.traced ? (c.frame.TraceStep == 1 ? 5176u : 1501u) : 0u;
    for (const Polyline& curve : curves) {
        if (c.traced) {
            // Lines along the bottom edge, right to the right edge.
            EXPECT_GE(curve.points.size(), expected - 1);
            EXPECT_LE(curve.points.size(), expected);
        } else {
            EXPECT_EQ(curve.points.size(), 0u);
        }
    }
}

RigidChartFrame paperSingle() {
    RigidChartFrame f = kRigidPaperFrame;
    f.SinglePrecisionBottomTest = true;
    return f;
}

// Single precision resolves about 0.00049 twips at 7935 and 0.000015 mm at 240.
INSTANTIATE_TEST_SUITE_P(
    Cases, StrengthCurveBottom,
    ::testing::Values(BottomCase{"screen_within_float_of_edge", kScreen, 1e-4, true},
                      BottomCase{"screen_beyond_float_of_edge", kScreen, 1e-3, false},
                      BottomCase{"screen_on_the_edge", kScreen, 0, true},
                      BottomCase{"paper_double_below_edge", kRigidPaperFrame, 1e-6, false},
                      BottomCase{"paper_just_above_edge", kRigidPaperFrame, -1e-6, true},
                      BottomCase{"paper_frame_compared_single", paperSingle(), 1e-6, true}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(StrengthCurveTrace, AStepThatDoesNotMoveXFails) {
    RigidChartData data = scales();
    for (int s = 1; s <= 4; ++s)
        setLinearCurve(data, s, 450);
    RigidChartFrame frame = kScreen;
    frame.TraceStep = 0;
    FixedTextMetrics metrics;
    RecordingSurface surface(metrics);
    EXPECT_EQ(failureOf([&] { drawstrengthcurves(surface, data, frame); }), FailureKind::Overflow);
    // The first point was drawn before the loop noticed.
    EXPECT_EQ(surface.opsOf(SurfaceOpKind::LineTo).size(), 1u);
}

TEST(StrengthCurveTrace, EqualThicknessScaleEndsFailBeforeTheFirstPoint) {
    RigidChartData data = scales();
    data.ThicknessMax = kMin;
    for (int s = 1; s <= 4; ++s)
        setLinearCurve(data, s, 450);
    FixedTextMetrics metrics;
    RecordingSurface surface(metrics);
    EXPECT_EQ(failureOf([&] { drawstrengthcurves(surface, data, kRigidPaperFrame); }),
              FailureKind::DivisionByZero);
    EXPECT_TRUE(surface.opsOf(SurfaceOpKind::LineTo).empty());
}

// ----------------------------------------------------------- weight lines

// On paper (thickness 2 mm per mm) the maximum weight's 1.00 .. 2.00
// thicknesses 480, 400, 350, 300 mm sit at y = 100, 140, 165, 190. Level i's
// thicknesses put its 1.00 point at x = 120 + 5 (i - 2).
RigidChartData weightLineData(const double (&levelAtTen)[4]) {
    RigidChartData data = scales();
    const double maxWeight[4] = {480, 400, 350, 300};
    for (int s = 1; s <= 4; ++s) {
        data.RequiredThickness[1][s][1] = maxWeight[s - 1];
        for (int i = 2; i <= 5; ++i) {
            data.RequiredThickness[i][s][1] = levelAtTen[s - 1] + 10 * (i - 2);
        }
    }
    return data;
}

AircraftData weights(double w4, double w5) {
    AircraftData a;
    a.Weight[1] = 900;
    a.Weight[2] = 800;
    a.Weight[3] = 700;
    a.Weight[4] = w4;
    a.Weight[5] = w5;
    return a;
}

struct LevelCase {
    const char* name;
    double w4;
    double w5;
    std::vector<int> levels;  // levels whose line is drawn
};
void PrintTo(const LevelCase& c, std::ostream* os) {
    *os << c.name;
}

class WeightLineLevels : public ::testing::TestWithParam<LevelCase> {};

TEST_P(WeightLineLevels, DrawsTheLevelsOfTheGapRule) {
    const LevelCase& c = GetParam();
    // Collinear points on x = 120 + 5 (i - 2) - 0.5 (y - 100).
    const RigidChartData data = weightLineData({390, 350, 325, 300});
    FixedTextMetrics metrics;
    RecordingSurface surface(metrics);
    RigidLabelAnchors anchors;

    drawdiagonal(surface, kRigidPaperFrame, anchors);
    drawweightlines(surface, data, kRigidPaperFrame, weights(c.w4, c.w5), anchors);

    const std::vector<SurfaceOp> lines = surface.opsOf(SurfaceOpKind::Line);
    ASSERT_EQ(lines.size(), c.levels.size());
    for (std::size_t n = 0; n < lines.size(); ++n) {
        const double shift = 5.0 * (c.levels[n] - 2);
        // Unclipped: the left end lies below the plot's bottom (240).
        EXPECT_NEAR(lines[n].x1, 125 + shift, 1e-9);
        EXPECT_EQ(lines[n].y1, 90);
        EXPECT_EQ(lines[n].x2, 25);
        EXPECT_NEAR(lines[n].y2, 290 + 2 * shift, 1e-9);
    }
    EXPECT_EQ(anchors.WeightLabelX[1], 164.6875);
    for (int i = 2; i <= 5; ++i) {
        const bool drawn = std::find(c.levels.begin(), c.levels.end(), i) != c.levels.end();
        EXPECT_NEAR(anchors.WeightLabelX[i], drawn ? 119.845 + 5 * (i - 2) : 0, 1e-9)
            << "level " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, WeightLineLevels,
                         ::testing::Values(LevelCase{"gap_100_all", 500, 400, {2, 3, 4, 5}},
                                           LevelCase{"gap_25_all", 525, 500, {2, 3, 4, 5}},
                                           LevelCase{"gap_20_odd_levels", 240, 220, {3, 5}},
                                           LevelCase{"gap_5_odd_levels", 1000, 995, {3, 5}},
                                           LevelCase{"gap_2_5_none", 292.5, 290, {}},
                                           LevelCase{"gap_negative_none", 600, 650, {}}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST(WeightLine, SlopeIsTheMeanOfTheThreeSlopes) {
    // Slopes dx/dy from the 1.00 point: -0.25 to 1.50, -0.75 to 1.25 and
    // -0.5 to 2.00; their mean is -0.5, as for the collinear points.
    const RigidChartData data = weightLineData({390, 330, 357.5, 300});
    FixedTextMetrics metrics;
    RecordingSurface surface(metrics);
    RigidLabelAnchors anchors;
    drawweightlines(surface, data, kRigidPaperFrame, weights(500, 400), anchors);
    const std::vector<SurfaceOp> lines = surface.opsOf(SurfaceOpKind::Line);
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_NEAR(lines[0].x1, 125, 1e-9);
    EXPECT_NEAR(lines[0].y2, 290, 1e-9);
    EXPECT_NEAR(anchors.WeightLabelX[2], 119.845, 1e-9);
}

struct LineFailureCase {
    const char* name;
    double levelAtTen[4];
    double maxAtTen3;  // the maximum weight's 1.50 thickness
};
void PrintTo(const LineFailureCase& c, std::ostream* os) {
    *os << c.name;
}

class WeightLineFailure : public ::testing::TestWithParam<LineFailureCase> {};

TEST_P(WeightLineFailure, DividesByZeroAndDrawsNothing) {
    const LineFailureCase& c = GetParam();
    RigidChartData data = weightLineData(c.levelAtTen);
    data.RequiredThickness[1][3][1] = c.maxAtTen3;
    FixedTextMetrics metrics;
    RecordingSurface surface(metrics);
    RigidLabelAnchors anchors;
    EXPECT_EQ(failureOf([&] {
                  drawweightlines(surface, data, kRigidPaperFrame, weights(500, 400), anchors);
              }),
              FailureKind::DivisionByZero);
    EXPECT_TRUE(surface.ops().empty());
}

INSTANTIATE_TEST_SUITE_P(Cases, WeightLineFailure,
                         ::testing::Values(
                             // 1.00 and 1.50 of the maximum weight equally thick.
                             LineFailureCase{"equal_vertical_points", {390, 350, 325, 300}, 480},
                             // Level 2 equally thick at every strength: slope 0.
                             LineFailureCase{"zero_slope", {390, 390, 390, 390}, 350}),
                         [](const auto& row) { return std::string(row.param.name); });

// ------------------------------------------------- example path, labels

struct AnchorCase {
    const char* name;
    RigidChartFrame frame;
    double y75;  // y of the 2.75 MPa curve (320 mm at K = 75)
    Array1<double, 4> ratioY;
};
void PrintTo(const AnchorCase& c, std::ostream* os) {
    *os << c.name;
}

Array1<double, 4> ys(double a, double b, double c, double d) {
    Array1<double, 4> r;
    r[1] = a;
    r[2] = b;
    r[3] = c;
    r[4] = d;
    return r;
}

class PathAndAnchors : public ::testing::TestWithParam<AnchorCase> {};

TEST_P(PathAndAnchors, FollowTheCurves) {
    const AnchorCase& c = GetParam();
    RigidChartData data = scales();
    const double atTen[4] = {450, 400, 350, 300};
    for (int s = 1; s <= 4; ++s)
        setLinearCurve(data, s, atTen[s - 1]);
    FixedTextMetrics metrics;
    RecordingSurface surface(metrics);

    drawexamplepath(surface, data, c.frame);

    const double L = c.frame.PlotLeft;
    const double T = c.frame.PlotTop;
    const double W = c.frame.PlotSide;
    const std::vector<SurfaceOp>& ops = surface.ops();
    ASSERT_EQ(ops.size(), 4u);
    EXPECT_EQ(ops[0].kind, SurfaceOpKind::MoveTo);
    EXPECT_EQ(ops[0].x, c.frame.ExampleX);
    EXPECT_EQ(ops[0].y, T);
    EXPECT_EQ(ops[1].x, c.frame.ExampleX);
    EXPECT_NEAR(ops[1].y, c.y75, 1e-9);
    // Across to the diagonal, where x + y = L + W + T.
    EXPECT_NEAR(ops[2].x + ops[2].y, L + W + T, 1e-9);
    EXPECT_NEAR(ops[2].y, c.y75, 1e-9);
    EXPECT_NEAR(ops[3].x, ops[2].x, 1e-9);
    EXPECT_EQ(ops[3].y, T + W);
    for (std::size_t i = 1; i < 4; ++i)
        EXPECT_EQ(ops[i].kind, SurfaceOpKind::LineTo);

    RigidLabelAnchors anchors;
    ratiolabely(data, c.frame, anchors);
    for (int s = 1; s <= 4; ++s)
        EXPECT_NEAR(anchors.RatioLabelY[s], c.ratioY[s], 1e-9);
}

// At K = 140 the curves read 190, 140, 90 and 40 mm, all below ThicknessMin:
// the anchors lie below the bottom edge and are kept as they are.
INSTANTIATE_TEST_SUITE_P(
    Cases, PathAndAnchors,
    ::testing::Values(AnchorCase{"screen", kScreen, 5865, ys(8107.5, 8970, 9832.5, 10695)},
                      AnchorCase{"paper", kRigidPaperFrame, 180, ys(245, 270, 295, 320)}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(Diagonal, RunsCornerToCornerOnBothFrames) {
    FixedTextMetrics metrics;
    for (const RigidChartFrame& frame : {kScreen, kRigidPaperFrame}) {
        RecordingSurface surface(metrics);
        RigidLabelAnchors anchors;
        drawdiagonal(surface, frame, anchors);
        const std::vector<SurfaceOp>& ops = surface.ops();
        ASSERT_EQ(ops.size(), 2u);
        EXPECT_EQ(ops[0].kind, SurfaceOpKind::MoveTo);
        EXPECT_EQ(ops[0].x + ops[0].y, ops[1].x + ops[1].y);
        EXPECT_EQ(ops[1].x, frame.PlotLeft);
        EXPECT_EQ(ops[1].y, frame.PlotTop + frame.PlotSide);
        // The first weight label sits where the diagonal crosses the label line.
        EXPECT_NEAR(anchors.WeightLabelX[1] + frame.WeightLabelLine, ops[0].x + ops[0].y, 0.003);
    }
}

}  // namespace
}  // namespace pavechart

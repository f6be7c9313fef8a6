#include "charts/qt/polylinesimplify.h"

#include <gtest/gtest.h>

#include <QLineF>
#include <algorithm>
#include <cmath>
#include <numbers>
#include <ostream>
#include <string>

namespace pavechart {
namespace {

constexpr double kTolerance = 0.5;

// The distance from p to the segment a-b.
double distanceToSegment(const QPointF& p, const QPointF& a, const QPointF& b) {
    const QPointF ab = b - a;
    const double length2 = QPointF::dotProduct(ab, ab);
    const double along =
        length2 > 0 ? std::clamp(QPointF::dotProduct(p - a, ab) / length2, 0.0, 1.0) : 0.0;
    return QLineF(p, a + along * ab).length();
}

// How far the farthest vertex of `original` lies from the polyline `kept`.
double farthestFrom(const QPolygonF& original, const QPolygonF& kept) {
    double farthest = 0;
    for (const QPointF& p : original) {
        double nearest = QLineF(p, kept.first()).length();
        for (qsizetype i = 1; i < kept.size(); ++i)
            nearest = std::min(nearest, distanceToSegment(p, kept[i - 1], kept[i]));
        farthest = std::max(farthest, nearest);
    }
    return farthest;
}

// A curve traced one unit at a time down y, as the charts trace theirs.
QPolygonF tracedArc(double radius, int steps) {
    QPolygonF points;
    for (int i = 0; i <= steps; ++i) {
        const double y = i;
        points.append(QPointF(std::sqrt(radius * radius - (radius - y) * (radius - y)), y));
    }
    return points;
}

QPolygonF straightRun(int steps) {
    QPolygonF points;
    for (int i = 0; i <= steps; ++i)
        points.append(QPointF(1000 + 0.37 * i, 2000 + i));
    return points;
}

struct SimplifyCase {
    const char* name;
    QPolygonF points;
    QPolygonF mustKeep;  // vertices the line cannot do without
    qsizetype atMost;    // vertices left at most
};

void PrintTo(const SimplifyCase& row, std::ostream* os) {
    *os << row.name;
}

class SimplifiedPolyline : public ::testing::TestWithParam<SimplifyCase> {};

// Whatever is dropped lies within the tolerance of what is kept, the ends
// stay, and the turns the line makes stay with them.
TEST_P(SimplifiedPolyline, DropsOnlyWhatStaysWithinTheTolerance) {
    const SimplifyCase& c = GetParam();
    const QPolygonF kept = simplifiedPolyline(c.points, kTolerance);
    ASSERT_GE(kept.size(), 2);
    EXPECT_EQ(kept.first(), c.points.first());
    EXPECT_EQ(kept.last(), c.points.last());
    EXPECT_LE(farthestFrom(c.points, kept), kTolerance);
    EXPECT_LE(kept.size(), c.atMost);
    for (const QPointF& p : c.mustKeep)
        EXPECT_TRUE(kept.contains(p)) << p.x() << "," << p.y();
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, SimplifiedPolyline,
    ::testing::Values(SimplifyCase{"StraightRunKeepsItsEnds", straightRun(5000), {}, 2},
                      // A radius of 3000 bends by 0.5 over about 110 units of its length:
                      // a few dozen vertices for 3000 steps.
                      SimplifyCase{"TracedCurveKeepsFewVertices", tracedArc(3000, 3000), {}, 80},
                      SimplifyCase{"CornerStays",
                                   QPolygonF{{0, 0}, {100, 0}, {200, 0}, {200, 100}, {200, 200}},
                                   QPolygonF{{200, 0}}, 3},
                      // Back along itself: the far end of the run is no vertex of a chord
                      // that covers it, and must stay.
                      SimplifyCase{"DoublingBackKeepsTheTurn",
                                   QPolygonF{{0, 0}, {50, 0}, {100, 0}, {60, 0}, {30, 0}},
                                   QPolygonF{{100, 0}}, 3},
                      SimplifyCase{"ClosedLoopKeepsItsFarSide",
                                   QPolygonF{{0, 0}, {100, 0}, {100, 100}, {0, 100}, {0, 0}},
                                   QPolygonF{{100, 0}, {100, 100}, {0, 100}}, 5},
                      SimplifyCase{"SubToleranceWobbleIsSmoothed",
                                   QPolygonF{{0, 0}, {10, 0.3}, {20, -0.3}, {30, 0.4}, {40, 0}},
                                   {},
                                   2}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(SimplifiedPolylineUnchanged, WithoutToleranceOrInnerVertices) {
    const QPolygonF wobble{{0, 0}, {10, 0.001}, {20, 0}};
    EXPECT_EQ(simplifiedPolyline(wobble, 0), wobble);
    EXPECT_EQ(simplifiedPolyline(wobble, -1), wobble);
    const QPolygonF two{{0, 0}, {10, 10}};
    EXPECT_EQ(simplifiedPolyline(two, kTolerance), two);
}

TEST(SimplifiedPolylineUnchanged, CoordinatesTooLargeToMeasure) {
    const QPolygonF huge{{0, 0}, {1e300, 1e-300}, {2e300, 0}, {1e300, 1e300}};
    EXPECT_EQ(simplifiedPolyline(huge, kTolerance), huge);
}

}  // namespace
}  // namespace pavechart

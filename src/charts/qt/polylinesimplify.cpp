#include "charts/qt/polylinesimplify.h"

#include <QPointF>
#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace pavechart {
namespace {

// The squared distance from p to the segment a-b, times `scale`: the
// segment's squared length `length2`, or 1 when a and b are one point. One
// span so compares its vertices without dividing.
double scaledSquaredDistance(const QPointF& p, const QPointF& a, const QPointF& b, double length2,
                             double scale) {
    const QPointF ab = b - a;
    const QPointF ap = p - a;
    const double along = QPointF::dotProduct(ap, ab);
    if (along <= 0) return QPointF::dotProduct(ap, ap) * scale;
    if (along >= length2) {
        const QPointF bp = p - b;
        return QPointF::dotProduct(bp, bp) * scale;
    }
    const double cross = ab.x() * ap.y() - ab.y() * ap.x();
    return cross * cross;
}

}  // namespace

QPolygonF simplifiedPolyline(const QPolygonF& points, double tolerance) {
    const qsizetype n = points.size();
    if (n < 3 || !(tolerance > 0)) return points;
    const double tolerance2 = tolerance * tolerance;

    // Douglas-Peucker: a span keeps its farthest vertex, and is split there,
    // while that vertex lies beyond the tolerance of the span's chord. The
    // spans wait on an explicit stack: a curve may have thousands of vertices.
    std::vector<bool> keep(static_cast<std::size_t>(n), false);
    keep.front() = true;
    keep.back() = true;
    std::vector<std::pair<qsizetype, qsizetype>> spans{{0, n - 1}};
    while (!spans.empty()) {
        const auto [first, last] = spans.back();
        spans.pop_back();
        const QPointF a = points[first];
        const QPointF b = points[last];
        const double length2 = QPointF::dotProduct(b - a, b - a);
        const double scale = length2 > 0 ? length2 : 1;
        double farthest = tolerance2 * scale;
        if (!std::isfinite(farthest)) {
            // Too far apart to measure in doubles: nothing is dropped.
            std::fill(keep.begin() + first, keep.begin() + last, true);
            continue;
        }
        qsizetype split = -1;
        for (qsizetype i = first + 1; i < last; ++i) {
            const double d = scaledSquaredDistance(points[i], a, b, length2, scale);
            if (d > farthest) {
                farthest = d;
                split = i;
            }
        }
        if (split < 0) continue;
        keep[static_cast<std::size_t>(split)] = true;
        if (split - first > 1) spans.emplace_back(first, split);
        if (last - split > 1) spans.emplace_back(split, last);
    }

    QPolygonF kept;
    for (qsizetype i = 0; i < n; ++i) {
        if (keep[static_cast<std::size_t>(i)]) kept.append(points[i]);
    }
    return kept;
}

}  // namespace pavechart

#pragma once

#include <QPolygonF>

namespace pavechart {

// `points` with the vertices left out that the line does not need: every
// vertex dropped lies within `tolerance` (in the points' units) of the
// polyline that is kept, whose first and last vertices are those of `points`.
// A traced curve stepped one small unit at a time keeps only the vertices
// where it bends by more than the tolerance. A tolerance of zero or below,
// or fewer than three points, returns `points` unchanged.
QPolygonF simplifiedPolyline(const QPolygonF& points, double tolerance);

}  // namespace pavechart

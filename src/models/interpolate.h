#pragma once

#include "numeric/array1.h"

namespace pavechart {

// Reads a tabulated curve at x: searches i = 2..n for the first xs[i] such
// that x lies between xs[1] and xs[i] (ends included), moves the window of
// four points i-2..i+1 away from the ends (i = 2 -> 3, then i = n -> n-1,
// then i = n-1 -> n-2) and returns the cubic Lagrange value through it.
// Returns 0 when no interval holds x. Throws RunTimeFailure: a zero divisor
// (xs[1] = xs[i], or equal abscissae in the window), or any index outside
// the tables (a window starting below 1 when n is 3 or 4, or a search or
// window past the end of the arrays).
double interpolate(int n, Table1<double> ys, Table1<double> xs, double x);

}  // namespace pavechart

#pragma once

#include <functional>

namespace pavechart {

// A function whose root is sought: the value at x less the target. It may
// throw RunTimeFailure; the failure ends the search and reaches the caller.
using RootFunction = std::function<double(double)>;

// Brent's method: a root of f between a and b, where f(a) = fa and f(b) = fb
// have opposite signs (or one of them is 0), to within `tolerance` of x. Never
// leaves [a, b]; every step either interpolates or halves the bracket, so it
// ends after at most a few hundred evaluations even for a jump in f.
double findroot(const RootFunction& f, double a, double fa, double b, double fb, double tolerance);

// Where a search for the root of a monotone function ended.
enum class RootOutcome {
    Found,
    AboveRange,  // the root would lie above the range searched
    BelowRange,  // the root would lie below it
};

struct RootResult {
    RootOutcome outcome = RootOutcome::Found;
    double x = 0;  // the root when found
};

// A monotone function's root in [lo, hi] (0 < lo < hi), searched outward from
// `guess`: steps of `step` (> 1), then step^2, step^4, ... times the last
// point until f changes sign or the range ends, then findroot. A good guess
// costs two evaluations before the polishing.
struct MonotoneSearch {
    double lo = 0;
    double hi = 0;
    double guess = 0;
    double step = 1.05;
    bool increasing = true;  // f rises with x
    double tolerance = 0.01;
};
RootResult findmonotoneroot(const RootFunction& f, const MonotoneSearch& search);

}  // namespace pavechart

#include "numeric/rootfinder.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace pavechart {
namespace {

bool sameSign(double a, double b) {
    return (a > 0 && b > 0) || (a < 0 && b < 0);
}

// Bracket halvings enough to shrink any double range to its last bit.
constexpr int kMaxIterations = 2200;

}  // namespace

double findroot(const RootFunction& f, double a, double fa, double b, double fb, double tolerance) {
    if (fa == 0) return a;
    if (fb == 0) return b;
    // b is the best estimate, c the other end of the bracket, a the previous b.
    double c = b;
    double fc = fb;
    double d = b - a;
    double e = d;
    for (int iteration = 0; iteration < kMaxIterations; ++iteration) {
        if (sameSign(fb, fc)) {
            c = a;
            fc = fa;
            d = b - a;
            e = d;
        }
        if (std::fabs(fc) < std::fabs(fb)) {
            a = b;
            b = c;
            c = a;
            fa = fb;
            fb = fc;
            fc = fa;
        }
        const double tol1 =
            2 * std::numeric_limits<double>::epsilon() * std::fabs(b) + 0.5 * tolerance;
        const double half = 0.5 * (c - b);
        if (std::fabs(half) <= tol1 || fb == 0) return b;
        if (std::fabs(e) >= tol1 && std::fabs(fa) > std::fabs(fb)) {
            // Secant or inverse quadratic interpolation, taken only while it
            // stays well inside the bracket and shrinks fast enough.
            const double s = fb / fa;
            double p;
            double q;
            if (a == c) {
                p = 2 * half * s;
                q = 1 - s;
            } else {
                const double qa = fa / fc;
                const double r = fb / fc;
                p = s * (2 * half * qa * (qa - r) - (b - a) * (r - 1));
                q = (qa - 1) * (r - 1) * (s - 1);
            }
            if (p > 0) q = -q;
            p = std::fabs(p);
            if (2 * p < std::min(3 * half * q - std::fabs(tol1 * q), std::fabs(e * q))) {
                e = d;
                d = p / q;
            } else {
                d = half;
                e = d;
            }
        } else {
            d = half;
            e = d;
        }
        a = b;
        fa = fb;
        b += std::fabs(d) > tol1 ? d : std::copysign(tol1, half);
        fb = f(b);
    }
    return b;
}

RootResult findmonotoneroot(const RootFunction& f, const MonotoneSearch& search) {
    double x = std::clamp(search.guess, search.lo, search.hi);
    double fx = f(x);
    if (fx == 0) return {RootOutcome::Found, x};
    // Below the root an increasing function is negative: the root lies above.
    const bool up = (fx < 0) == search.increasing;
    const double end = up ? search.hi : search.lo;
    double factor = search.step;
    while (x != end) {
        const double next = up ? std::min(x * factor, end) : std::max(x / factor, end);
        const double fnext = f(next);
        if (!sameSign(fx, fnext)) {
            return {RootOutcome::Found, findroot(f, x, fx, next, fnext, search.tolerance)};
        }
        x = next;
        fx = fnext;
        factor *= factor;
    }
    return {up ? RootOutcome::AboveRange : RootOutcome::BelowRange, 0};
}

}  // namespace pavechart

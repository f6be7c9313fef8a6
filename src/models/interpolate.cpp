#include "models/interpolate.h"

#include <cstdint>

#include "numeric/checked.h"

namespace pavechart {

double interpolate(int n, Table1<double> ys, Table1<double> xs, double x) {
    // The first i for which x lies between xs[1] and xs[i], ends included.
    // Every read goes through the views, so a search that runs past the end
    // of the arrays fails there rather than reading beyond them.
    int i = 2;
    bool found = false;
    while (i <= n) {
        const double below = checkFinite(xs[1] - x, "interpolate xs[1] - x");
        const double span = checkFinite(xs[1] - xs[i], "interpolate xs[1] - xs[i]");
        const double r = checkedDiv(below, span, "interpolate search ratio");
        if (0.0 <= r && r <= 1.0) {
            found = true;
            break;
        }
        i = checkInt16(static_cast<std::int64_t>(i) + 1, "interpolate search index");
    }
    if (!found) return 0;

    // The window of four points i-2..i+1 is moved off the ends; each test sees
    // the outcome of the one before, so a stop at n ends at n-2. For n of 3 or
    // 4 the window then starts below 1 and the reads below fail.
    if (i == 2) i = 3;
    if (i == n) i = n - 1;
    if (i == n - 1) i = n - 2;

    double value = 0.0;
    for (int k = i - 2; k <= i + 1; ++k) {
        double p = 1.0;
        for (int j = i - 2; j <= i + 1; ++j) {
            if (j == k) continue;
            const double numerator =
                checkFinite(p * checkFinite(x - xs[j], "interpolate x - xs[j]"),
                            "interpolate Lagrange product");
            p = checkedDiv(numerator, checkFinite(xs[k] - xs[j], "interpolate xs[k] - xs[j]"),
                           "interpolate Lagrange divisor");
        }
        value = checkFinite(p * ys[k] + value, "interpolate Lagrange sum");
    }
    return value;
}

}  // namespace pavechart

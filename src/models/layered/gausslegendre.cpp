/*
 * Builds the n-point Gauss-Legendre rule by refining each node with Newton's method on P_n and
 * weighting it with the derivative from the last iteration.
 */
#include "models/layered/gausslegendre.h"

#include <cmath>
#include <numbers>
#include <stdexcept>

namespace pavechart::layered {

GaussLegendre makeGaussLegendre(int n) {
    if (n < 1) throw std::invalid_argument("a Gauss-Legendre rule needs at least one point");
    GaussLegendre rule;
    rule.nodes.resize(n);
    rule.weights.resize(n);
    for (int i = 0; i < n; ++i) {
        // Newton's method on P_n from the Chebyshev-like first guess.
        double x = std::cos(std::numbers::pi * (i + 0.75) / (n + 0.5));
        double derivative = 1;
        for (int iteration = 0; iteration < 100; ++iteration) {
            double p0 = 1, p1 = x;
            for (int k = 2; k <= n; ++k) {
                const double p2 = ((2 * k - 1) * x * p1 - (k - 1) * p0) / k;
                p0 = p1;
                p1 = p2;
            }
            // P_n' from P_n and P_{n-1}; for n = 1 the guess cos(pi / 2) is stepped to 0 with
            // derivative 1, giving the single weight 2.
            derivative = n * (x * p1 - p0) / (x * x - 1);
            const double step = p1 / derivative;
            x -= step;
            if (std::fabs(step) < 1e-16) break;
        }
        rule.nodes[i] = x;
        rule.weights[i] = 2 / ((1 - x * x) * derivative * derivative);
    }
    return rule;
}

}  // namespace pavechart::layered

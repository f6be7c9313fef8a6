// Gauss-Legendre quadrature nodes and weights on [-1, 1].
#pragma once

#include <vector>

namespace pavechart::layered {

struct GaussLegendre {
    std::vector<double> nodes;
    std::vector<double> weights;
};

// The n-point rule (n >= 1), computed to double precision.
GaussLegendre makeGaussLegendre(int n);

}  // namespace pavechart::layered

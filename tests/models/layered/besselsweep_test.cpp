#include "models/layered/besselsweep.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "models/layered/gausslegendre.h"

namespace pavechart::layered {
namespace {

// Against the library's J0 term by term, over many panels (so that the
// rotated phases run long between their fresh starts) and over radii where
// few, some or most terms are asymptotic.
TEST(BesselJ0Sum, AgreesWithTheLibrarysBesselFunctionTermByTerm) {
    const GaussLegendre rule = makeGaussLegendre(8);
    const double panel = 0.007;
    std::vector<double> m, f;
    for (int p = 0; p < 300; ++p) {
        for (int j = 0; j < 8; ++j) {
            m.push_back(p * panel + 0.5 * panel * (1 + rule.nodes[j]));
            f.push_back(std::exp(-0.5 * m.back()) * (1 + 0.3 * std::sin(7.0 * p + j)));
        }
    }
    const BesselJ0Sum sum;
    double scale = 0;
    for (const double v : f)
        scale += std::fabs(v);
    for (const double r : {0.0, 3.0, 40.0, 150.0, 420.0, 999.0}) {
        double direct = 0;
        for (std::size_t k = 0; k < m.size(); ++k)
            direct += f[k] * ::j0(m[k] * r);
        EXPECT_NEAR(sum(m, f, panel, 8, r), direct, 1e-9 * scale) << "r = " << r;
    }
}

TEST(BesselJ0Sum, ItsJ0IsTheLibrarysWithinItsTolerance) {
    const BesselJ0Sum sum;
    for (double x = 0; x < 60; x += 0.0137)
        EXPECT_NEAR(sum.j0(x), ::j0(x), 1.5e-9) << x;
}

}  // namespace
}  // namespace pavechart::layered

// Sums of f_k J0(m_k r) over Gauss-Legendre panels of equal width, fast.
#pragma once

#include <span>
#include <vector>

namespace pavechart::layered {

// The nodes m_k lie in panels of equal width, `perPanel` nodes each, panel by
// panel. Where m r is large, J0 is its asymptotic series (within 3e-9 of its
// amplitude), whose cosine and sine advance from one panel to the next by one
// rotation rather than a new evaluation; below, J0 is interpolated (cubic
// Hermite, with J0' = -J1) in a table made once, within 1e-9. A term then
// costs a few multiplications instead of a library call.
class BesselJ0Sum {
public:
    BesselJ0Sum();

    double operator()(std::span<const double> m, std::span<const double> f, double panel,
                      int perPanel, double r) const;

    // J0(x) as the sum computes it, for x >= 0.
    double j0(double x) const;

private:
    double tabulated(double x) const;

    std::vector<double> value_;  // J0 at the table's steps
    std::vector<double> slope_;  // J0' = -J1 there
};

}  // namespace pavechart::layered

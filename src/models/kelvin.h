#pragma once

#include <cstddef>

namespace pavechart {

// Radial integrals of the bending moments of a point load on a slab on a
// dense-liquid subgrade, as truncated Kelvin-function series in a = z^2 and
// ln z with the tabulated coefficients, cut after a^12. With x = 2z:
//   kelvinsum(z)  = (2/pi) x kei'(x)                     (0 for z > 4)
//   kelvindiff(z) = (1/pi) (x kei'(x) - 2 kei(x)) - 1/2  (-0.5 for z > 4)
// z = 4 still uses the series. z <= 0 throws the invalid-argument failure of
// ln z, which is formed first whatever follows.
double kelvinsum(double z);
double kelvindiff(double z);

// Both series at once, sharing one logarithm: the same values as the two
// functions above, term for term.
struct KelvinPair {
    double sum;
    double diff;
};
KelvinPair kelvinpair(double z);

// kelvinpair(z[i]) into out[i] for i < count: the same values to the last
// bit, evaluated a block at a time for speed. Fails as kelvinpair does, at
// the first z <= 0.
void kelvinpairs(const double* z, KelvinPair* out, std::size_t count);

}  // namespace pavechart

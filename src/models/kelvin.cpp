#include "models/kelvin.h"

#include <algorithm>
#include <array>
#include <cstddef>

#include "numeric/checked.h"

namespace pavechart {
namespace {

// One term of a series: a^n * (c + d * ln z).
struct Coefficients {
    double c;
    double d;
};

constexpr std::size_t kTermCount = 12;
using Series = std::array<Coefficients, kTermCount>;

// The coefficients are the rounded values the charts have always used, not
// recomputed ones: the computed stresses must come out the same to the last
// digit, so e.g. the a^1 term of the difference is -0.3183102, not -1/pi.
constexpr Series kSumSeries = {{
    {-0.09831318, -1.273239},
    {+0.5, 0.0},
    {-0.1155944, +0.1061032},
    {-0.006944444, 0.0},
    {+0.0007100599, -0.000442097},
    {+1.157407e-05, 0.0},
    {-6.821676e-07, +3.508706e-07},
    {-4.92095e-09, 0.0},
    {+1.911164e-10, -8.702153e-11},
    {+7.594058e-13, 0.0},
    {-2.107158e-14, +8.790051e-15},
    {-5.230068e-17, 0.0},
}};

constexpr Series kDiffSeries = {{
    {-0.3183102, 0.0},
    {+0.125, 0.0},
    {-0.03558414, +0.03536776},
    {-0.002604166, 0.0},
    {+0.000279603, -0.0001768388},
    {+4.82253e-06, 0.0},
    {-2.905672e-07, +1.50373e-07},
    {-2.152916e-09, 0.0},
    {+8.467206e-11, -3.867624e-11},
    {+3.417326e-13, 0.0},
    {-9.55983e-15, +3.995477e-15},
    {-2.397115e-17, 0.0},
}};

// Beyond z = 4 (mean distance above 8 radii of relative stiffness) the series
// are no longer used; both integrals are taken at their limits.
constexpr double kSeriesLimit = 4.0;
constexpr double kSumBeyondLimit = 0.0;
constexpr double kDiffBeyondLimit = -0.5;

// The series at a = z^2 and m = ln z, terms added in rising n from 0. The
// powers a^n are a running product. With 0 < z <= 4, a lies in (0, 16], so
// no power or term can leave the double range (underflow is harmless).
KelvinPair sumOfSeries(double a, double m) {
    double sum = 0.0;
    double diff = 0.0;
    double power = 1.0;
    for (std::size_t n = 0; n < kTermCount; ++n) {
        power *= a;
        sum = sum + power * (kSumSeries[n].c + kSumSeries[n].d * m);
        diff = diff + power * (kDiffSeries[n].c + kDiffSeries[n].d * m);
    }
    return {sum, diff};
}

// ln z comes first for every z: a non-positive argument fails even where
// the result would have been a constant.
double logOfArgument(double z) {
    return checkedLn(z, "Kelvin series ln z");
}

}  // namespace

double kelvinsum(double z) {
    return kelvinpair(z).sum;
}

double kelvindiff(double z) {
    return kelvinpair(z).diff;
}

KelvinPair kelvinpair(double z) {
    const double m = logOfArgument(z);
    if (z > kSeriesLimit) return {kSumBeyondLimit, kDiffBeyondLimit};
    return sumOfSeries(z * z, m);
}

void kelvinpairs(const double* z, KelvinPair* out, std::size_t count) {
    // Lanes of a block go through the very operations of sumOfSeries, side
    // by side, so the processor works on several independent series at once.
    constexpr std::size_t kBlock = 8;
    for (std::size_t start = 0; start < count; start += kBlock) {
        const std::size_t lanes = std::min(kBlock, count - start);
        std::array<double, kBlock> a{};
        std::array<double, kBlock> m{};
        for (std::size_t i = 0; i < lanes; ++i) {
            const double zi = z[start + i];
            m[i] = logOfArgument(zi);
            a[i] = zi > kSeriesLimit ? 0.0 : zi * zi;
        }
        std::array<double, kBlock> power;
        power.fill(1.0);
        std::array<double, kBlock> sum{};
        std::array<double, kBlock> diff{};
        for (std::size_t n = 0; n < kTermCount; ++n) {
            for (std::size_t i = 0; i < kBlock; ++i) {
                power[i] *= a[i];
                sum[i] = sum[i] + power[i] * (kSumSeries[n].c + kSumSeries[n].d * m[i]);
                diff[i] = diff[i] + power[i] * (kDiffSeries[n].c + kDiffSeries[n].d * m[i]);
            }
        }
        for (std::size_t i = 0; i < lanes; ++i) {
            out[start + i] = z[start + i] > kSeriesLimit
                                 ? KelvinPair{kSumBeyondLimit, kDiffBeyondLimit}
                                 : KelvinPair{sum[i], diff[i]};
        }
    }
}

}  // namespace pavechart

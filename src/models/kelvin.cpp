#include "models/kelvin.h"

#include <array>

#include "numeric/checked.h"

namespace pavechart {
namespace {

// One term of a series: a^n * (c + d * ln z).
struct Coefficients {
    double c;
    double d;
};

constexpr int kTermCount = 12;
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

// a^n, each power formed on its own rather than as a running product, so
// that no term inherits the rounding of the ones before it. With 0 < z <= 4
// the power lies between 0 (underflow is harmless) and 16^12.
double power(double a, int n) {
    return checkedPow(a, static_cast<double>(n), "Kelvin series power");
}

// The term of index n (1-based); terms are added in rising n from 0.
double term(const Series& series, int n, double powerOfA, double m) {
    const Coefficients& k = series[static_cast<std::size_t>(n - 1)];
    return checkFinite(powerOfA * (k.c + k.d * m), "Kelvin series term");
}

double sumOfSeries(const Series& series, double z, double m) {
    const double a = z * z;
    double value = 0.0;
    for (int n = 1; n <= kTermCount; ++n) {
        value = checkFinite(value + term(series, n, power(a, n), m), "Kelvin series sum");
    }
    return value;
}

// ln z comes first for every z: a non-positive argument fails even where
// the result would have been a constant.
double logOfArgument(double z) {
    return checkedLn(z, "Kelvin series ln z");
}

}  // namespace

double kelvinsum(double z) {
    const double m = logOfArgument(z);
    if (z > kSeriesLimit) return kSumBeyondLimit;
    return sumOfSeries(kSumSeries, z, m);
}

double kelvindiff(double z) {
    const double m = logOfArgument(z);
    if (z > kSeriesLimit) return kDiffBeyondLimit;
    return sumOfSeries(kDiffSeries, z, m);
}

KelvinPair kelvinpair(double z) {
    const double m = logOfArgument(z);
    if (z > kSeriesLimit) return {kSumBeyondLimit, kDiffBeyondLimit};
    // The same powers, terms and order of addition as the two functions
    // above, so the values agree to the last bit; only ln z and the powers
    // are formed once for both.
    const double a = z * z;
    double sum = 0.0;
    double diff = 0.0;
    for (int n = 1; n <= kTermCount; ++n) {
        const double p = power(a, n);
        sum = checkFinite(sum + term(kSumSeries, n, p, m), "Kelvin series sum");
        diff = checkFinite(diff + term(kDiffSeries, n, p, m), "Kelvin series sum");
    }
    return {sum, diff};
}

}  // namespace pavechart

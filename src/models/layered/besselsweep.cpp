#include "models/layered/besselsweep.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "models/layered/bessel.h"

namespace pavechart::layered {
namespace {

// From here on the asymptotic series to the seventh term is within 3e-9;
// below it the table, whose step keeps the cubic within 1e-9.
constexpr double kAsymptotic = 15.0;
constexpr double kStep = 0.02;
// Rotations drift by rounding: start again from the library's cosine every so often.
constexpr int kReseed = 32;
constexpr int kMaxPerPanel = 32;

struct Phase {
    double c, s;
};

Phase phaseAt(double x) {
    const double chi = x - std::numbers::pi / 4;
    return {std::cos(chi), std::sin(chi)};
}

// J0(x) from cos and sin of x - pi/4: the Hankel asymptotic series,
// P to 1/x^6 and Q to 1/x^7.
double asymptoticJ0(double x, Phase phase) {
    const double y = 1 / x;
    const double y2 = y * y;
    const double p = 1 - y2 * (9.0 / 128 - y2 * (3675.0 / 32768 - y2 * (2401245.0 / 4194304)));
    const double q =
        y *
        (-1.0 / 8 + y2 * (75.0 / 1024 - y2 * (59535.0 / 262144 - y2 * (57972915.0 / 33554432))));
    return std::sqrt(2 / std::numbers::pi * y) * (p * phase.c - q * phase.s);
}

}  // namespace

BesselJ0Sum::BesselJ0Sum() {
    const int steps = static_cast<int>(std::ceil(kAsymptotic / kStep)) + 2;
    value_.resize(steps);
    slope_.resize(steps);
    for (int i = 0; i < steps; ++i) {
        value_[i] = besselJ0(i * kStep);
        slope_[i] = -besselJ1(i * kStep);
    }
}

double BesselJ0Sum::tabulated(double x) const {
    const double position = x / kStep;
    const auto i = static_cast<std::size_t>(position);
    const double t = position - static_cast<double>(i);
    const double t2 = t * t;
    const double t3 = t2 * t;
    return (2 * t3 - 3 * t2 + 1) * value_[i] + (t3 - 2 * t2 + t) * kStep * slope_[i] +
           (3 * t2 - 2 * t3) * value_[i + 1] + (t3 - t2) * kStep * slope_[i + 1];
}

double BesselJ0Sum::j0(double x) const {
    return x < kAsymptotic ? tabulated(x) : asymptoticJ0(x, phaseAt(x));
}

double BesselJ0Sum::operator()(std::span<const double> m, std::span<const double> f, double panel,
                               int perPanel, double r) const {
    const std::size_t n = m.size();
    if (perPanel > kMaxPerPanel) {
        double sum = 0;
        for (std::size_t k = 0; k < n; ++k)
            sum += f[k] * j0(m[k] * r);
        return sum;
    }
    const std::size_t per = static_cast<std::size_t>(perPanel);
    const Phase step = phaseAt(panel * r + std::numbers::pi / 4);  // rotation by panel * r
    Phase phase[kMaxPerPanel];
    int sinceSeed = kReseed;
    double sum = 0;
    for (std::size_t start = 0; start < n; start += per) {
        const std::size_t end = std::min(start + per, n);
        if (m[start] * r < kAsymptotic) {
            for (std::size_t k = start; k < end; ++k)
                sum += f[k] * j0(m[k] * r);
            continue;
        }
        for (std::size_t k = start; k < end; ++k) {
            Phase& p = phase[k - start];
            if (sinceSeed >= kReseed) {
                p = phaseAt(m[k] * r);
            } else {
                p = {p.c * step.c - p.s * step.s, p.s * step.c + p.c * step.s};
            }
            sum += f[k] * asymptoticJ0(m[k] * r, p);
        }
        sinceSeed = sinceSeed >= kReseed ? 1 : sinceSeed + 1;
    }
    return sum;
}

}  // namespace pavechart::layered

#include "classification/basesublayers.h"

#include <cmath>

namespace pavechart::acr {
namespace {

// The modulus ratio law of a granular sublayer on its support (t in inches,
// E in psi, logarithms to base 10).
constexpr double kC = 10.52;
constexpr double kD = 2.0;
constexpr double kSublayer = 10.0;
constexpr double kThinnest = 5.0;

double onSupport(double support, double thickness) {
    const double logT = std::log10(thickness);
    return support * (1 + kC * logT - kD * std::log10(support) * logT);
}

}  // namespace

std::vector<Sublayer> baseSublayers(double thickness, double subgradeModulus) {
    std::vector<Sublayer> layers;
    if (thickness < kThinnest) {
        layers.push_back({thickness, 0});
    } else {
        // Halves round to even, as the reference rounding does.
        const double n = std::nearbyint(thickness / kSublayer);
        const double rest = thickness - kSublayer * n;
        const int count = static_cast<int>(n) + (rest < kThinnest ? 0 : 1);
        layers.assign(count, Sublayer{kSublayer, 0});
        layers[0].thickness = rest < kThinnest ? kSublayer + rest : rest;
    }
    const int count = static_cast<int>(layers.size());
    const double top = layers[0].thickness;
    double support = subgradeModulus;
    double second = 0;  // the second sublayer's modulus before its thickness is evened out
    for (int i = count - 1; i >= 0; --i) {
        double e = onSupport(support, layers[i].thickness);
        if (top < kSublayer && i == 1) {
            second = e;
            e = onSupport(support, layers[i].thickness + kSublayer - top);
        }
        if (top < kSublayer && i == 0 && count > 1) {
            const double full = second * (1 + kC - kD * std::log10(second));
            e = support + (top - kThinnest) / kThinnest * (full - support);
        }
        layers[i].modulus = e;
        support = e;
    }
    return layers;
}

}  // namespace pavechart::acr

/*
 * Rotates each load's polar horizontal stresses into fixed x and y axes and sums them.
 */
#include "models/layered/superposition.h"

#include <cmath>

namespace pavechart::layered {

double HorizontalStress::maxPrincipal() const {
    const double half = 0.5 * (sigmaX - sigmaY);
    return 0.5 * (sigmaX + sigmaY) + std::sqrt(half * half + tauXY * tauXY);
}

HorizontalStress superpose(std::span<const HorizontalContribution> loads) {
    HorizontalStress sum;
    for (const HorizontalContribution& load : loads) {
        const double r = std::hypot(load.dx, load.dy);
        if (r == 0) {
            sum.sigmaX += load.sigmaR;
            sum.sigmaY += load.sigmaR;
            continue;
        }
        const double c = load.dx / r;
        const double s = load.dy / r;
        // With c and s the cosine and sine of the direction from load centre to point, a point on
        // the positive x axis adds sigmaR to x, sigmaT to y and no shear.
        sum.sigmaX += load.sigmaR * c * c + load.sigmaT * s * s;
        sum.sigmaY += load.sigmaR * s * s + load.sigmaT * c * c;
        sum.tauXY += (load.sigmaR - load.sigmaT) * c * s;
    }
    return sum;
}

}  // namespace pavechart::layered

// Horizontal stresses of many circular loads at one point, in x and y.
#pragma once

#include <span>

namespace pavechart::layered {

// A load's centre and the radial and tangential stresses it causes at the
// point (about its own centre).
struct HorizontalContribution {
    double dx = 0;  // point minus load centre
    double dy = 0;
    double sigmaR = 0;
    double sigmaT = 0;
};

// The summed horizontal stress state at the point.
struct HorizontalStress {
    double sigmaX = 0;
    double sigmaY = 0;
    double tauXY = 0;

    // The larger principal stress of the horizontal plane.
    double maxPrincipal() const;
};

// Turns each load's radial and tangential stresses into x, y and shear
// components and sums them. A load centred on the point adds its radial
// stress to both directions (there radial and tangential are equal).
HorizontalStress superpose(std::span<const HorizontalContribution> loads);

}  // namespace pavechart::layered

// The flexible reference pavement's granular base, split into sublayers whose
// moduli grow upward from the subgrade.
#pragma once

#include <vector>

namespace pavechart::acr {

struct Sublayer {
    double thickness = 0;  // in
    double modulus = 0;    // psi
};

// The sublayers of a base `thickness` inches thick over a subgrade of
// `subgradeModulus` psi, top first. 10 in sublayers under a top one of 5 to
// 15 in (a base under 5 in is one sublayer); the top one's modulus blends
// toward the next so that the structure changes smoothly as a sublayer is
// added or removed with the thickness.
std::vector<Sublayer> baseSublayers(double thickness, double subgradeModulus);

}  // namespace pavechart::acr

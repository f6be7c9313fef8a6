// The layered solution in the Hankel domain: one parameter m at a time.
#pragma once

#include <vector>

#include "models/layered/structure.h"

namespace pavechart::layered {

// The responses at one depth to the surface traction -J0(m r) (a unit
// pressure pattern, compression), as the factors of the Bessel functions of
// m r. Stresses and strains are positive in tension.
struct TransformedResponse {
    double sigmaZ = 0;      // times J0(m r)
    double sigmaR0 = 0;     // radial stress, times J0(m r)
    double sigmaT0 = 0;     // tangential stress, times J0(m r)
    double horizontal = 0;  // times J1(m r) / (m r): less from the radial, more to the tangential
    double tauRZ = 0;       // times J1(m r)
    double epsZ = 0;        // times J0(m r)
};

// Solves the layers' boundary and interface conditions for each m at one
// depth. Every exponential it forms decays (is at most 1), so the system
// stays well conditioned for any m and any thickness. Keeps its workspace;
// not shared between threads.
class TransformedSolver {
public:
    // The structure must pass checkStructure; z >= 0.
    TransformedSolver(const Structure& structure, double z);

    // Throws RunTimeFailure when the conditions have no unique solution.
    TransformedResponse at(double m);

private:
    void basis(int layer, double z, double m, double d[4][4]) const;
    void solve();

    Structure structure_;
    std::vector<double> tops_;  // depth of the top of each layer
    double z_;
    int layer_;
    int unknowns_;
    std::vector<double> matrix_;  // unknowns_ x (unknowns_ + 1), row by row
};

}  // namespace pavechart::layered

// One classification rating with the reference pavement behind it.
#pragma once

namespace pavechart::acr {

struct Rating {
    double acr = 0;        // twice the derived single wheel load in hundreds of kg
    double thickness = 0;  // in: the flexible pavement's total (surface + base) or the slab
    double dswl = 0;       // lb: the derived single wheel load at 1.50 MPa
};

// The rating of a derived single wheel load in lb.
double ratingOfDswl(double dswlLb);

// The single wheel at the derived tire pressure, psi.
inline constexpr double kDswlPressure = 1.50 * 145.03773773;

}  // namespace pavechart::acr

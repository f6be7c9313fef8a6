/*
 * Checks a flexible or rigid pavement's two values for sign and finiteness alone, and returns the
 * first complaint as a sentence, or an empty string when both pass.
 */
#include "evaluation/pavement.h"

#include <cmath>

namespace pavechart {

std::string flexiblepavementproblem(double strength, double thickness) {
    // The negated isfinite test also refuses NaN, which the comparison alone would let through.
    if (!std::isfinite(strength) || strength <= 0) {
        return "the subgrade bearing strength must be a number above 0 kN";
    }
    if (!std::isfinite(thickness) || thickness < 0) {
        return "the pavement thickness must be a number of 0 mm or more";
    }
    return {};
}

std::string rigidpavementproblem(double modulus, double thickness) {
    if (!std::isfinite(modulus) || modulus <= 0) {
        return "the bearing modulus must be a number above 0 MPa/m";
    }
    if (!std::isfinite(thickness) || thickness <= 0) {
        return "the slab thickness must be a number above 0 mm";
    }
    return {};
}

}  // namespace pavechart

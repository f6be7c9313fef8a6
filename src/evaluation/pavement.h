#pragma once

#include <string>

namespace pavechart {

// Why a pavement cannot be evaluated, or an empty text when it can. Strengths
// and moduli must be positive, thicknesses positive (a flexible pavement may
// be 0 mm: the bare subgrade), and every value finite.
std::string flexiblepavementproblem(double strength, double thickness);
std::string rigidpavementproblem(double modulus, double thickness);

}  // namespace pavechart

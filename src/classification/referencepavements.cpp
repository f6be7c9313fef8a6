/*
 * Builds the flexible and rigid reference structures in inch and psi from fixed material constants
 * and a subgrade category's modulus.
 */
#include "classification/referencepavements.h"

#include <array>
#include <stdexcept>

#include "classification/acrunits.h"
#include "classification/basesublayers.h"

namespace pavechart::acr {
namespace {

// Indexed by category 0 to 3: category 1 gives 120 × 145.04 ≈ 17,405 psi.
constexpr std::array<double, 4> kSubgradeMpa{200, 120, 80, 50};
constexpr double kAsphaltPsi = 200000;
constexpr double kFlexiblePoisson = 0.35;
constexpr double kConcretePsi = 4000000;
constexpr double kConcretePoisson = 0.15;
constexpr double kRigidBaseMpa = 500;
constexpr double kRigidBaseMm = 200;
constexpr double kRigidBasePoisson = 0.35;
constexpr double kRigidSubgradePoisson = 0.40;

}  // namespace

double subgradeModulusPsi(int category) {
    // An out-of-range category throws before the array is indexed.
    if (category < 0 || category > 3) throw std::invalid_argument("no such subgrade category");
    return kSubgradeMpa[category] * kPsiPerMpa;
}

double flexibleSurfaceThickness(int wheelsPerLeg) {
    // 76 mm is about 2.99 in.
    return wheelsPerLeg <= 2 ? 76 / kMmPerInch : 5.0;
}

layered::Structure flexibleStructure(double surface, double base, double subgradeModulus) {
    layered::Structure s;
    s.layers.push_back({surface, kAsphaltPsi, kFlexiblePoisson});
    // The base sublayers go between the surface and the subgrade, top first, as baseSublayers
    // returns them.
    for (const Sublayer& sub : baseSublayers(base, subgradeModulus))
        s.layers.push_back({sub.thickness, sub.modulus, kFlexiblePoisson});
    s.layers.push_back({0, subgradeModulus, kFlexiblePoisson});
    // There is one interface per adjacent pair of layers, hence one fewer than the layers.
    s.interfaces.assign(s.layers.size() - 1, layered::Interface::Bonded);
    return s;
}

layered::Structure rigidStructure(double slab, double subgradeModulus) {
    layered::Structure s;
    s.layers = {{slab, kConcretePsi, kConcretePoisson},
                {kRigidBaseMm / kMmPerInch, kRigidBaseMpa * kPsiPerMpa, kRigidBasePoisson},
                {0, subgradeModulus, kRigidSubgradePoisson}};
    // The slab sits frictionless on the base, and the base is bonded to the subgrade.
    s.interfaces = {layered::Interface::Frictionless, layered::Interface::Bonded};
    return s;
}

}  // namespace pavechart::acr

/*
 * Rates a gear on the rigid reference pavement. legSlabStress sums every tire of the typed leg at
 * each tire centre, at a depth equal to the slab thickness, and keeps the largest maximum
 * principal stress. rigidRating searches for the slab whose stress is 2.75 MPa. It then finds the
 * single wheel at the derived pressure giving that radial stress on its own axis, and rates its
 * load.
 */
#include "classification/rigidrating.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <stdexcept>
#include <vector>

#include "classification/acrunits.h"
#include "classification/referencepavements.h"
#include "models/layered/circularload.h"
#include "models/layered/superposition.h"
#include "numeric/checked.h"
#include "numeric/rootfinder.h"

namespace pavechart::acr {
namespace {

// 2.75 MPa.
constexpr double kRatingStress = 2.75 * kPsiPerMpa;
constexpr double kMinSlab = 2;
constexpr double kMaxSlab = 200;
constexpr double kFirstSlab = 5;

double tireRadius(double load, double pressure) {
    // This is the radius of the circle carrying `load` at `pressure`: 50,000 lb at 200 psi gives
    // about 8.92 in.
    return std::sqrt(load / (std::numbers::pi * pressure));
}

}  // namespace

double legSlabStress(const AcrGear& gear, double slab, double subgradeModulus) {
    // Only the typed leg is used, untranslated; the mirrored leg plays no part.
    const std::vector<Wheel>& wheels = gear.leg;
    const std::size_t n = wheels.size();
    std::vector<double> distance(n * n);
    for (std::size_t i = 0; i < n; ++i)
        for (std::size_t k = 0; k < n; ++k)
            distance[i * n + k] = std::hypot(wheels[i].x - wheels[k].x, wheels[i].y - wheels[k].y);
    // A regular gear has few different distances between its tires: each is
    // integrated once.
    std::vector<double> distinct = distance;
    std::sort(distinct.begin(), distinct.end());
    // On a dual tandem the 16 distances collapse to 4: 0, the dual spacing, the tandem spacing and
    // the diagonal.
    distinct.erase(std::unique(distinct.begin(), distinct.end()), distinct.end());
    const layered::CircularLoad load{tireRadius(gear.wheelLoad, gear.pressure), gear.pressure};
    const layered::HankelKernel kernel(rigidStructure(slab, subgradeModulus), slab, load.radius,
                                       distinct.back());
    const std::vector<layered::PointResponse> responses = kernel.responses(load, distinct);
    auto at = [&](double r) {
        // Every lookup distance comes from the same matrix, so lower_bound lands on its exact
        // entry.
        return responses[std::lower_bound(distinct.begin(), distinct.end(), r) - distinct.begin()];
    };
    double worst = -std::numeric_limits<double>::infinity();
    std::vector<layered::HorizontalContribution> contributions(n);
    for (std::size_t i = 0; i < n; ++i) {
        for (std::size_t k = 0; k < n; ++k) {
            const layered::PointResponse& p = at(distance[i * n + k]);
            contributions[k] = {wheels[i].x - wheels[k].x, wheels[i].y - wheels[k].y, p.sigmaR,
                                p.sigmaT};
        }
        // Only the tire centres are evaluated, and the largest principal stress among them is the
        // leg's stress.
        worst = std::max(worst, layered::superpose(contributions).maxPrincipal());
    }
    return worst;
}

Rating rigidRating(const AcrGear& gear, double subgradeModulus) {
    const double target = std::log(kRatingStress);
    const RootFunction f = [&](double slab) {
        const double stress = legSlabStress(gear, slab, subgradeModulus);
        // A non-positive stress has no logarithm, so it stops the search.
        if (!(stress > 0))
            fail(FailureKind::InvalidArgument, "slab stress: no tension under the gear");
        return std::log(stress) - target;
    };
    const RootResult r = findmonotoneroot(f, {.lo = kMinSlab,
                                              .hi = kMaxSlab,
                                              .guess = kFirstSlab,
                                              .step = 1.3,
                                              .increasing = false,
                                              .tolerance = 1e-4});
    if (r.outcome == RootOutcome::AboveRange)
        throw std::invalid_argument("the gear needs a slab of more than 200 in");
    double slab = r.x;
    double stress = kRatingStress;
    // A gear whose 2 in slab already stays under 2.75 MPa is rated on that slab at its own stress.
    if (r.outcome == RootOutcome::BelowRange) {
        slab = kMinSlab;
        stress = legSlabStress(gear, slab, subgradeModulus);
    }
    const layered::Structure structure = rigidStructure(slab, subgradeModulus);
    const double total = gear.wheelLoad * static_cast<double>(gear.leg.size());
    const double maxLoad = 4 * total;
    // The kernel is sized for the widest tire the search can reach: 800,000 lb at 1.50 MPa gives
    // about 34.2 in.
    const layered::HankelKernel kernel(structure, slab, tireRadius(maxLoad, kDswlPressure), 0);
    const std::vector<double> axis{0};
    const RootFunction g = [&](double load) {
        return kernel.responses({tireRadius(load, kDswlPressure), kDswlPressure}, axis)[0].sigmaR -
               stress;
    };
    // The axis stress grows with the single wheel's load, and the search starts from the gear's
    // per-tire load.
    const RootResult d = findmonotoneroot(g, {.lo = 1e-6 * total,
                                              .hi = maxLoad,
                                              .guess = gear.wheelLoad,
                                              .step = 1.2,
                                              .increasing = true,
                                              .tolerance = 1e-6 * gear.wheelLoad});
    // A single wheel outside 10⁻⁶ to 4 times the leg's total load is refused.
    if (d.outcome != RootOutcome::Found)
        throw std::invalid_argument("no single wheel matches the gear's slab stress");
    Rating rating;
    rating.thickness = slab;
    rating.dswl = d.x;
    rating.acr = ratingOfDswl(rating.dswl);
    return rating;
}

}  // namespace pavechart::acr

#include "classification/flexiblerating.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <stdexcept>

#include "classification/acrunits.h"
#include "classification/referencepavements.h"
#include "classification/strainprofile.h"
#include "classification/subgradefailure.h"
#include "numeric/checked.h"
#include "numeric/rootfinder.h"

namespace pavechart::acr {
namespace {

constexpr double kMinBase = 40 / kMmPerInch;
constexpr double kMaxBase = 400;
// The strain is read just inside the subgrade.
constexpr double kBelowTop = 0.001;
// The search for the worst line: a square grid of 100 mm about the leg's
// centroid, over the leg and 200 mm around it.
constexpr double kMesh = 100 / kMmPerInch;
constexpr double kBuffer = 200 / kMmPerInch;
// The line: 1800 points, 160 in beyond the leg's first and last tire.
constexpr int kLinePoints = 1800;
constexpr double kLineOverhang = 160;

double tireRadius(double load, double pressure) {
    return std::sqrt(load / (std::numbers::pi * pressure));
}

struct Box {
    double xmin, xmax, ymin, ymax;
};

Box extent(const std::vector<Wheel>& wheels) {
    Box b{wheels[0].x, wheels[0].x, wheels[0].y, wheels[0].y};
    for (const Wheel& w : wheels) {
        b.xmin = std::min(b.xmin, w.x);
        b.xmax = std::max(b.xmax, w.x);
        b.ymin = std::min(b.ymin, w.y);
        b.ymax = std::max(b.ymax, w.y);
    }
    return b;
}

double strainAt(const StrainProfile& profile, const std::vector<Wheel>& wheels, double x,
                double y) {
    double sum = 0;
    for (const Wheel& w : wheels)
        sum += profile.at(std::hypot(x - w.x, y - w.y));
    return sum;
}

// The depth of the strain reading and the structure for a base.
struct Reading {
    layered::Structure structure;
    double depth;
};

Reading readingFor(const AcrGear& gear, double base, double subgradeModulus) {
    const double surface = flexibleSurfaceThickness(gear.wheelsPerLeg);
    return {flexibleStructure(surface, base, subgradeModulus), surface + base + kBelowTop};
}

// The gear's worst strain line and its repetitions on one structure.
struct GearStrain {
    double repetitions;
    double peakStrain;  // the most compressive strain on the line
};

GearStrain gearStrain(const AcrGear& gear, const Reading& reading) {
    const Box leg = extent(gear.firstLeg);
    const Box all = extent(gear.bothLegs);
    const double lineStart = leg.ymin - kLineOverhang;
    const double lineLength = leg.ymax - leg.ymin + 2 * kLineOverhang;
    // The farthest any point read lies from any wheel.
    const double reachX =
        std::max(all.xmax, leg.xmax + kBuffer) - std::min(all.xmin, leg.xmin - kBuffer);
    const double reachY =
        std::max(all.ymax, lineStart + lineLength) - std::min(all.ymin, lineStart);
    const StrainProfile profile(reading.structure, reading.depth,
                                {tireRadius(gear.wheelLoad, gear.pressure), gear.pressure},
                                std::hypot(reachX, reachY));

    // The most compressive point of the grid and the tire centres gives the line.
    double cx = 0, cy = 0;
    for (const Wheel& w : gear.firstLeg) {
        cx += w.x;
        cy += w.y;
    }
    cx /= static_cast<double>(gear.firstLeg.size());
    cy /= static_cast<double>(gear.firstLeg.size());
    double worst = std::numeric_limits<double>::infinity();
    double lineX = cx;
    auto consider = [&](double x, double y) {
        const double e = strainAt(profile, gear.bothLegs, x, y);
        if (e < worst) {
            worst = e;
            lineX = x;
        }
    };
    for (const Wheel& w : gear.firstLeg)
        consider(w.x, w.y);
    const int iLow = static_cast<int>(std::ceil((leg.xmin - kBuffer - cx) / kMesh - 1e-9));
    const int iHigh = static_cast<int>(std::floor((leg.xmax + kBuffer - cx) / kMesh + 1e-9));
    const int jLow = static_cast<int>(std::ceil((leg.ymin - kBuffer - cy) / kMesh - 1e-9));
    const int jHigh = static_cast<int>(std::floor((leg.ymax + kBuffer - cy) / kMesh + 1e-9));
    for (int i = iLow; i <= iHigh; ++i)
        for (int j = jLow; j <= jHigh; ++j)
            consider(cx + i * kMesh, cy + j * kMesh);

    std::vector<double> line(kLinePoints);
    for (int j = 1; j <= kLinePoints; ++j)
        line[j - 1] =
            strainAt(profile, gear.bothLegs, lineX, lineStart + j * lineLength / kLinePoints);
    // Each compression peak is a repetition; each valley between two peaks
    // takes back the part of the load that never left.
    double damage = 0;
    double peak = 0;
    for (int j = 1; j + 1 < kLinePoints; ++j) {
        const double e = line[j];
        if (!(e < 0)) continue;
        peak = std::min(peak, e);
        if (e < line[j - 1] && e <= line[j + 1]) damage += 1 / subgradeRepetitions(e);
        if (e > line[j - 1] && e >= line[j + 1]) damage -= 1 / subgradeRepetitions(e);
    }
    if (!(damage > 0)) fail(FailureKind::DivisionByZero, "gear repetitions: no compression peak");
    return {1 / damage, peak};
}

// The single wheel at the derived pressure whose strain on its axis at the
// reading depth is `strain` (negative, compression).
double dswlForStrain(const AcrGear& gear, const Reading& reading, double strain) {
    const double total = gear.wheelLoad * static_cast<double>(gear.bothLegs.size());
    const double maxLoad = 4 * total;
    const layered::HankelKernel kernel(reading.structure, reading.depth,
                                       tireRadius(maxLoad, kDswlPressure), 0);
    const std::vector<double> axis{0};
    const RootFunction f = [&](double load) {
        return kernel.verticalStrains({tireRadius(load, kDswlPressure), kDswlPressure}, axis)[0] -
               strain;
    };
    // The strain grows more compressive with the load.
    const RootResult r = findmonotoneroot(f, {.lo = 1e-6 * total,
                                              .hi = maxLoad,
                                              .guess = gear.wheelLoad,
                                              .step = 1.2,
                                              .increasing = false,
                                              .tolerance = 1e-6 * gear.wheelLoad});
    if (r.outcome != RootOutcome::Found)
        throw std::invalid_argument("no single wheel matches the gear's strain");
    return r.x;
}

}  // namespace

double gearRepetitions(const AcrGear& gear, double base, double subgradeModulus) {
    return gearStrain(gear, readingFor(gear, base, subgradeModulus)).repetitions;
}

double firstBaseGuess(const AcrGear& gear) {
    return gear.wheelsPerLeg <= 2 ? 27.0 : 30.0;
}

Rating flexibleRating(const AcrGear& gear, double subgradeModulus, double guess) {
    const double target = std::log(kRatingPasses);
    const RootFunction f = [&](double base) {
        return std::log(gearRepetitions(gear, base, subgradeModulus)) - target;
    };
    const RootResult r = findmonotoneroot(f, {.lo = kMinBase,
                                              .hi = kMaxBase,
                                              .guess = std::clamp(guess, kMinBase, kMaxBase),
                                              .step = 1.15,
                                              .increasing = true,
                                              .tolerance = 1e-4});
    if (r.outcome == RootOutcome::AboveRange)
        throw std::invalid_argument("the gear needs more than 400 in of flexible pavement");
    Rating rating;
    double strain = -kRatingStrain;
    double base = r.x;
    if (r.outcome == RootOutcome::BelowRange) {
        base = kMinBase;
        strain = gearStrain(gear, readingFor(gear, base, subgradeModulus)).peakStrain;
    }
    const Reading reading = readingFor(gear, base, subgradeModulus);
    rating.thickness = flexibleSurfaceThickness(gear.wheelsPerLeg) + base;
    rating.dswl = dswlForStrain(gear, reading, strain);
    rating.acr = ratingOfDswl(rating.dswl);
    return rating;
}

}  // namespace pavechart::acr

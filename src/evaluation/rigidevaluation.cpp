/*
 * Works out the rigid chart's readings for one slab: the stress under each operating weight, the
 * slab thickness at which each flexural strength is reached, the weight that reaches each strength
 * at the maximum weight's imprint, and the origin check. Each level's imprints are built once and
 * reused for its stress and all four thickness searches. Each search starts from a guess fitted to
 * the points already found on that level. A failure of the model is caught and kept as the answer
 * it hits, so one bad value leaves the others standing.
 */
#include "evaluation/rigidevaluation.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "charts/rigid/rigidchartcalc.h"
#include "evaluation/allowableweight.h"
#include "models/rigidcalc.h"
#include "numeric/rootfinder.h"

namespace pavechart {
namespace {

// Searches stop once the thickness is known to within this width.
constexpr double kThicknessTolerance = 0.01;  // mm

// Guesses where the stress reaches a strength from the last two points known
// on the curve: the stress falls about as a power of the thickness, the
// power read from those points (1.5 until there are two).
class ThicknessGuess {
public:
    void add(double h, double stress) {
        // Points without a positive thickness and stress are dropped, so the logarithms below stay
        // defined.
        if (!(h > 0 && stress > 0)) return;
        previous_ = last_;
        last_ = {h, stress};
    }
    double at(double strength) const {
        if (!(last_.h > 0)) return 300;
        double power = 1.5;
        if (previous_.h > 0 && previous_.h != last_.h && previous_.stress != last_.stress) {
            power = -std::log(last_.stress / previous_.stress) / std::log(last_.h / previous_.h);
            // The power is kept between 0.5 and 4, and falls back to 1.5 when the fit is not
            // finite, so a poor pair of points cannot throw the guess far off.
            power = std::clamp(std::isfinite(power) ? power : 1.5, 0.5, 4.0);
        }
        return last_.h * std::pow(last_.stress / strength, 1 / power);
    }

private:
    struct Point {
        double h = 0;
        double stress = 0;
    };
    Point last_;
    Point previous_;
};

// For each strength, searches for the weight at which the level-1 stress on this slab equals it.
// Only Weight[1] of a copy is changed, so the caller's record is left as it was.
std::array<Answer, 4> allowableWeights(const AircraftData& aircraft, double modulus,
                                       double thickness, const Answer& atMaximum) {
    AircraftData tried = aircraft;
    const auto stressAt = [&](double weight) {
        tried.Weight[1] = weight;
        return rigidcalc(tried, thickness, modulus, 1);
    };
    const double maximum = aircraft.Weight[1];
    std::array<Answer, 4> out;
    for (int s = 1; s <= kFlexuralStrengths.size(); ++s) {
        const double strength = kFlexuralStrengths[s];
        // The stress grows about in proportion to the weight.
        const double guess = atMaximum.has() && *atMaximum.value > 0
                                 ? maximum * strength / *atMaximum.value
                                 : maximum;
        out[static_cast<std::size_t>(s - 1)] = allowableweight(stressAt, strength, maximum, guess);
    }
    return out;
}

}  // namespace

RigidRating raterigid(const AircraftData& aircraft, double modulus, double thickness) {
    RigidRating rating;
    // Imprints that cannot be built fail the stress as evaluaterigid's level does.
    rating.stress = answerof([&] { return RigidImprints(aircraft, 1).stress(thickness, modulus); });
    rating.allowableWeight = allowableWeights(aircraft, modulus, thickness, rating.stress);
    return rating;
}

int strengthsreached(double stress) {
    int reached = 0;
    // Strengths run upward, so the last one met wins. Example: 4.0 MPa meets 2.75 and 3.50 but not
    // 4.10, giving 2.
    for (int s = 1; s <= kFlexuralStrengths.size(); ++s) {
        if (stress >= kFlexuralStrengths[s]) reached = s;
    }
    return reached;
}

Answer rigiddesignthickness(const RigidImprints& imprints, double modulus, double strength,
                            double guess) {
    MonotoneSearch search;
    search.lo = kRigidThicknessLow;
    search.hi = kRigidThicknessHigh;
    search.guess = std::isfinite(guess) ? guess : 300;
    search.step = 1.03;
    // The difference between stress and strength falls as the slab thickens, so the search is set
    // as decreasing.
    search.increasing = false;
    search.tolerance = kThicknessTolerance;
    try {
        const RootResult root = findmonotoneroot(
            [&](double h) { return imprints.stress(h, modulus) - strength; }, search);
        switch (root.outcome) {
            case RootOutcome::Found:
                return Answer::of(root.x);
            // At the thickest slab searched, the stress is still above the strength.
            case RootOutcome::AboveRange:
                return Answer::none("needs a slab thicker than " +
                                    reasonnumber(kRigidThicknessHigh) + " mm");
            case RootOutcome::BelowRange:
                break;
        }
        // Reached from BelowRange: even the thinnest slab stays under the strength.
        return Answer::none("the stress stays below " + reasonnumber(strength) +
                            " MPa on every slab from " + reasonnumber(kRigidThicknessLow) + " mm");
    } catch (const RunTimeFailure& failure) {
        // The model's failure is kept as the answer, so callers see why no thickness was found.
        return Answer::failed(failure);
    }
}

RigidEvaluation evaluaterigid(const AircraftData& aircraft, double modulus, double thickness) {
    RigidEvaluation e;
    e.modulus = modulus;
    e.thickness = thickness;
    for (int level = 1; level <= kLevelCount; ++level) {
        RigidLevelEvaluation& l = e.levels[static_cast<std::size_t>(level - 1)];
        l.weight = aircraft.Weight[level];
        try {
            // Built once per level. If it throws, the catch below gives every value of the level
            // the same failure.
            const RigidImprints imprints(aircraft, level);
            l.stress = answerof([&] { return imprints.stress(thickness, modulus); });
            ThicknessGuess guess;
            // The evaluated slab seeds the guess, so even the first strength's search starts near
            // the stress curve.
            if (l.stress.has()) guess.add(thickness, *l.stress.value);
            for (int s = 1; s <= kFlexuralStrengths.size(); ++s) {
                const double strength = kFlexuralStrengths[s];
                Answer& answer = l.designThickness[static_cast<std::size_t>(s - 1)];
                answer = rigiddesignthickness(imprints, modulus, strength, guess.at(strength));
                // Each thickness found becomes a point of the curve, so the next strength's guess
                // is fitted through the last two points.
                if (answer.has()) guess.add(*answer.value, strength);
            }
        } catch (const RunTimeFailure& failure) {
            // The imprints of the level cannot be built: every value of the
            // level fails alike.
            l.stress = Answer::failed(failure);
            l.designThickness.fill(l.stress);
        }
    }

    // Level 1 is the maximum weight. Its stress scales the first guess of every allowable-weight
    // search.
    e.allowableWeight = allowableWeights(aircraft, modulus, thickness, e.levels[0].stress);

    // On the check's own modulus the slab of the check is a design
    // thickness found above already.
    std::optional<Answer> checkThickness;
    // designThickness[0] is the first strength at the maximum weight. On any other modulus nothing
    // is passed, and origincheck gets no thickness.
    if (modulus == kOriginCheckModulus) checkThickness = e.levels[0].designThickness[0];
    e.origin = origincheck(aircraft, checkThickness);
    return e;
}

}  // namespace pavechart

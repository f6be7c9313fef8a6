// How far a reading taken off the drawn charts can be from the exact answer
// of the models, for the example aircraft. The charts draw interpolated
// curves and, on the rigid chart, straight weight lines; a pencil reading
// follows them. The largest differences are printed for the README.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <iostream>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "charts/flexible/flexchartcalc.h"
#include "charts/flexible/flextrace.h"
#include "charts/rigid/rigidchartcalc.h"
#include "charts/rigid/rigidgeometry.h"
#include "evaluation/flexevaluation.h"
#include "evaluation/rigidevaluation.h"
#include "models/interpolate.h"
#include "models/rigidcalc.h"
#include "typedaircraft.h"

namespace pavechart {
namespace {

using testing::aircraftOf;
using testing::Typed;

std::vector<std::pair<double, double>> exampleTwentyTires() {
    std::vector<std::pair<double, double>> tires;
    for (const double x : {0, 150, 300, 450, 600}) {
        for (const double y : {0, 80, 250, 330})
            tires.emplace_back(x, y);
    }
    return tires;
}

// The aircraft of examples/.
const Typed kExamples[] = {
    {"Example twin", 780, 420, 47, 1.4, {{0, 0}, {0, 92}}},
    {"Example twin-tandem", 1700, 900, 47.5, 1.38, {{0, 0}, {0, 140}, {147, 0}, {147, 140}}},
    {"Example single wheel", 160, 95, 46, 0.9, {{0, 0}}},
    {"Example 20-tire gear", 4000, 2200, 90, 1.2, exampleTwentyTires()},
};

// The largest difference between a drawn reading and the exact one, and
// where it is. Percentages are of the exact thickness, from 100 mm up, where
// a fraction of the pavement still means something.
struct Difference {
    double mm = 0;
    double fraction = 0;
    double at = 0;  // S or K of the largest difference in mm
    int level = 0;
    int curve = 0;  // ratio or strength, 1..4
    double drawn = 0;
    double exact = 0;
    double division = 0;  // mm of thickness per grid division of the chart
    void add(double d, double e, double where, int k, int c) {
        const double diff = std::fabs(d - e);
        if (diff > mm) {
            mm = diff;
            at = where;
            level = k;
            curve = c;
            drawn = d;
            exact = e;
        }
        if (e >= 100) fraction = std::max(fraction, diff / e);
    }
};

std::ostream& operator<<(std::ostream& out, const Difference& d) {
    return out << d.mm << " mm at " << d.at << ", weight " << d.level << ", curve " << d.curve
               << " (drawn " << d.drawn << ", exact " << d.exact << "); " << 100 * d.fraction
               << " % at most";
}

// The largest root of f within [lo, hi] for a function falling through 0
// as x grows: scanned from the top in fine steps, then halved to 1e-6.
template <typename F>
std::optional<double> fromTheTop(F&& f, double lo, double hi) {
    const int steps = 4000;
    double upper = hi;
    double fUpper = f(upper);
    for (int i = steps - 1; i >= 0; --i) {
        const double x = lo + (hi - lo) * i / steps;
        const double fx = f(x);
        if (fUpper <= 0 && fx >= 0) {
            double a = x;
            double b = upper;
            while (b - a > 1e-6) {
                const double m = (a + b) / 2;
                (f(m) >= 0 ? a : b) = m;
            }
            return (a + b) / 2;
        }
        upper = x;
        fUpper = fx;
    }
    return std::nullopt;
}

// Design thicknesses read on the drawn flexible chart: down from S on the
// top scale to the curve of ratio r (level-1 samples / r, interpolated),
// across to the weight line of level k (the level's samples read at the
// level-1 strength there) and down to the bottom scale.
Difference flexibleDifference(const AircraftData& aircraft) {
    FlexChartData chart = flexchartcalc(aircraft);
    flexsamples(chart, aircraft);
    Array1<double, 21> level1;
    for (int j = 1; j <= 21; ++j)
        level1[j] = chart.S[j][1];
    std::vector<int> levels = flexweightlinelevels(flexd45(aircraft));
    levels.insert(levels.begin(), 1);

    Difference worst;
    worst.division = chart.dt;
    for (int i = 0; i <= 40; ++i) {
        const double S = chart.Smin + chart.Sspan * i / 40;
        const FlexEvaluation exact = evaluateflexible(aircraft, S, 0);
        for (std::size_t r = 0; r < kOverloadRatios.size(); ++r) {
            const double target = kOverloadRatios[r] * S;
            const std::optional<double> t1 =
                fromTheTop([&](double t) { return interpolate(21, level1, chart.t, t) - target; },
                           chart.t0, chart.ttop);
            if (!t1) continue;
            for (const int k : levels) {
                Array1<double, 21> levelK;
                for (int j = 1; j <= 21; ++j)
                    levelK[j] = chart.S[j][k];
                const double drawn = k == 1 ? *t1
                                            : interpolate(21, chart.t, levelK,
                                                          interpolate(21, level1, chart.t, *t1));
                if (drawn < chart.t0) continue;  // the weight line has left the plot
                const Answer& answer =
                    exact.levels[static_cast<std::size_t>(k - 1)].designThickness[r];
                // No thickness reaches the ratio: the subgrade alone would do.
                const double exactT = answer.has() ? *answer.value : 0;
                EXPECT_TRUE(answer.has() || answer.reason.find("even at 0 mm") != std::string::npos)
                    << answer.reason;
                worst.add(drawn, exactT, S, k, static_cast<int>(r + 1));
            }
        }
    }
    return worst;
}

// Design thicknesses read on the drawn rigid chart: down from K to the
// strength curve (the nine moduli's thicknesses, interpolated), across to
// the diagonal or the straight weight line of the level, and down.
Difference rigidDifference(const AircraftData& aircraft) {
    const RigidChartData chart = rigidchartcalc(aircraft);
    const auto& req = chart.RequiredThickness;
    Difference worst;
    worst.division = chart.ThicknessStep;
    for (int level = 1; level <= kLevelCount; ++level) {
        if (level > 1 && !weightlevelshown(aircraft, level)) continue;
        const RigidImprints imprints(aircraft, level);
        // The level's line through its 1.00 point, with the mean slope to
        // the three other strengths, in thicknesses.
        const auto slope = [&](int s) {
            return (req[level][1][1] - req[level][s][1]) / (req[1][s][1] - req[1][1][1]);
        };
        const double g = (slope(3) + slope(2) + slope(4)) / 3;
        for (double K = 10; K <= 160; K += 5) {
            for (int s = 1; s <= kFlexuralStrengths.size(); ++s) {
                const double vertical = strengthcurve(chart, s, K);
                if (vertical < chart.ThicknessMin || vertical > chart.ThicknessMax) continue;
                const double drawn =
                    level == 1 ? vertical : req[level][1][1] + g * (req[1][1][1] - vertical);
                if (drawn < chart.ThicknessMin || drawn > chart.ThicknessMax) continue;
                const Answer exact =
                    rigiddesignthickness(imprints, K, kFlexuralStrengths[s], drawn);
                EXPECT_TRUE(exact.has()) << exact.reason;
                if (exact.has()) worst.add(drawn, *exact.value, K, level, s);
            }
        }
    }
    return worst;
}

// A pencil reading of the flexible chart stays within one grid division of
// the model; the rigid chart's straight weight lines may take it a little
// further for the lightest weights on the stiffest subgrades, within two.
TEST(ChartReading, DrawnChartsStayCloseToTheExactReading) {
    for (const Typed& example : kExamples) {
        const AircraftData aircraft = aircraftOf(example);
        const Difference flexible = flexibleDifference(aircraft);
        const Difference rigid = rigidDifference(aircraft);
        std::cout << example.name << ":\n  flexible " << flexible << "\n  rigid " << rigid << "\n";
        EXPECT_LT(flexible.mm, flexible.division) << example.name;
        EXPECT_LT(rigid.mm, 2 * rigid.division) << example.name;
    }
}

}  // namespace
}  // namespace pavechart

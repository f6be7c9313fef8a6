/*
 * Checks the flexible and rigid evaluations against the chart calculations and the models behind
 * them. A parameterised suite runs four gears. It compares design thicknesses and required
 * strengths with the chart's own samples, and feeds each weight or thickness found back into
 * flexRatioAt, rigidStressAt or the models to confirm it puts the ratio or stress at its target.
 * Fixed tables check that questions without an answer give their exact reason, that the flexible
 * weight search stops at the touching weight, and how strengthsreached counts strengths.
 */
#include <gtest/gtest.h>

#include <cstddef>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "aircraft/loadlevels.h"
#include "charts/flexible/flexchartcalc.h"
#include "charts/flexible/flextrace.h"
#include "charts/rigid/rigidchartcalc.h"
#include "evaluation/allowableweight.h"
#include "evaluation/flexevaluation.h"
#include "evaluation/rigidevaluation.h"
#include "evaluation/touchingweight.h"
#include "models/flexstrength.h"
#include "models/rigidcalc.h"
#include "typedaircraft.h"

namespace pavechart {
namespace {

using testing::aircraftOf;
using testing::kDual;
using testing::kDualTandem;
using testing::kSingle;
using testing::Typed;

// The ratio a weight gives, worked out again the way the charts derive a
// weight's tire load and clear spacing.
double flexRatioAt(const AircraftData& aircraft, double weight, double strength, double t) {
    // A copy keeps the fixture's aircraft unchanged. The first and fifth levels take the weight
    // before loadlevels recomputes the levels' tire load and spacing, and the first level's
    // required strength is divided by the given one.
    AircraftData tried = aircraft;
    tried.Weight[1] = weight;
    tried.Weight[5] = weight;
    loadlevels(tried);
    return flexstrength(tried, t, 1) / strength;
}

// Only the first level's weight is replaced before the stress is computed at slab h on modulus k.
// Callers divide the result by a chart strength and expect 1.
double rigidStressAt(const AircraftData& aircraft, double weight, double h, double k) {
    AircraftData tried = aircraft;
    tried.Weight[1] = weight;
    return rigidcalc(tried, h, k, 1);
}

// The example 20-tire gear, typed from its first tire.
std::vector<std::pair<double, double>> exampleTwentyTires() {
    // Five x positions by four y positions give 20 tires, x-major, beginning at (0, 0).
    std::vector<std::pair<double, double>> tires;
    for (const double x : {0, 150, 300, 450, 600}) {
        for (const double y : {0, 80, 250, 330})
            tires.emplace_back(x, y);
    }
    return tires;
}
const Typed kExampleTwentyTires{"ExampleTwentyTires", 4000, 2200, 90, 1.2, exampleTwentyTires()};

// SetUp builds a fresh AircraftData from each parameter, so no test sees another's changes.
class EvaluationOfAircraft : public ::testing::TestWithParam<Typed> {
protected:
    void SetUp() override { aircraft = aircraftOf(GetParam()); }
    AircraftData aircraft;
};

INSTANTIATE_TEST_SUITE_P(Gears, EvaluationOfAircraft,
                         ::testing::Values(kSingle, kDual, kDualTandem, kExampleTwentyTires));

// Where the chart is exact, the two agree: its required thicknesses of the
// maximum weight, read from samples, on all nine moduli.
TEST_P(EvaluationOfAircraft, RigidDesignThicknessesMatchTheChartOnEveryModulus) {
    // For each of the nine moduli the evaluation at h = 300 gives level 1's design thickness per
    // strength. It must lie within 0.5 % of the chart's RequiredThickness, and the stress at it
    // must come back to the strength within 1e-3. The chart tables are indexed from 1 and the
    // evaluation's vectors from 0, hence s - 1.
    const RigidChartData chart = rigidchartcalc(aircraft);
    for (int m = 1; m <= kModulusValues.size(); ++m) {
        const RigidEvaluation e = evaluaterigid(aircraft, kModulusValues[m], 300);
        for (int s = 1; s <= kFlexuralStrengths.size(); ++s) {
            const double drawn = chart.RequiredThickness[1][s][m];
            const Answer& exact = e.levels[0].designThickness[static_cast<std::size_t>(s - 1)];
            ASSERT_TRUE(exact.has()) << exact.reason;
            EXPECT_NEAR(*exact.value, drawn, 0.005 * drawn)
                << "K = " << kModulusValues[m] << ", " << kStrengthTexts[s - 1] << " MPa";
            EXPECT_NEAR(rigidcalc(aircraft, *exact.value, kModulusValues[m], 1),
                        kFlexuralStrengths[s], 1e-3);
        }
    }
}

TEST_P(EvaluationOfAircraft, FlexibleRequiredStrengthsAreTheChartSamples) {
    FlexChartData chart = flexchartcalc(aircraft);
    flexsamples(chart, aircraft);
    // EXPECT_EQ rather than NEAR: at each of the 21 sample thicknesses the evaluation must
    // reproduce the chart samples bit for bit, and the ratio must be exactly the sample over the
    // subgrade strength 50.
    for (int j = 1; j <= 21; ++j) {
        const FlexEvaluation e = evaluateflexible(aircraft, 50, chart.t[j]);
        for (int k = 1; k <= kLevelCount; ++k) {
            const FlexLevelEvaluation& level = e.levels[static_cast<std::size_t>(k - 1)];
            ASSERT_TRUE(level.requiredStrength.has());
            EXPECT_EQ(*level.requiredStrength.value, chart.S[j][k]) << "t = " << chart.t[j];
            EXPECT_EQ(*level.overloadRatio.value, chart.S[j][k] / 50);
            EXPECT_EQ(level.weight, aircraft.Weight[k]);
        }
    }
}

TEST_P(EvaluationOfAircraft, FlexibleAnswersPutTheRatioAtItsValue) {
    const double strength = 60;
    const double t = 500;
    const FlexEvaluation e = evaluateflexible(aircraft, strength, t);
    // For each overload ratio, both the allowable weight and every level's design thickness must
    // bring the ratio back to its value when recomputed.
    for (std::size_t r = 0; r < kOverloadRatios.size(); ++r) {
        const Answer& weight = e.allowableWeight[r];
        ASSERT_TRUE(weight.has()) << kOverloadRatioTexts[r] << ": " << weight.reason;
        EXPECT_NEAR(flexRatioAt(aircraft, *weight.value, strength, t), kOverloadRatios[r], 1e-6)
            << kOverloadRatioTexts[r];
        for (int k = 1; k <= kLevelCount; ++k) {
            const Answer& design = e.levels[static_cast<std::size_t>(k - 1)].designThickness[r];
            ASSERT_TRUE(design.has()) << design.reason;
            EXPECT_NEAR(flexstrength(aircraft, *design.value, k) / strength, kOverloadRatios[r],
                        1e-4)
                << "level " << k << ", ratio " << kOverloadRatioTexts[r];
        }
    }
}

TEST_P(EvaluationOfAircraft, RigidAnswersPutTheStressAtTheStrength) {
    const double k = 60;
    const double h = 350;
    const RigidEvaluation e = evaluaterigid(aircraft, k, h);
    // Each level's stress must equal rigidcalc exactly, and each strength's allowable weight must
    // give a stress over strength of 1 within 1e-6.
    for (int level = 1; level <= kLevelCount; ++level) {
        const RigidLevelEvaluation& l = e.levels[static_cast<std::size_t>(level - 1)];
        ASSERT_TRUE(l.stress.has());
        EXPECT_EQ(*l.stress.value, rigidcalc(aircraft, h, k, level));
    }
    for (int s = 1; s <= kFlexuralStrengths.size(); ++s) {
        const Answer& weight = e.allowableWeight[static_cast<std::size_t>(s - 1)];
        ASSERT_TRUE(weight.has()) << weight.reason;
        EXPECT_NEAR(rigidStressAt(aircraft, *weight.value, h, k) / kFlexuralStrengths[s], 1, 1e-6)
            << kStrengthTexts[s - 1];
    }
}

// Questions without an answer in range say why, and values that have one
// are unaffected.
TEST(Evaluation, QuestionsWithoutAnswerSayWhy) {
    // The answers are computed as the table is built, and each one must have no value and carry
    // exactly the listed reason.
    const struct {
        const char* name;
        Answer answer;
        const char* reason;
    } rows[] = {
        {"a subgrade stronger than any ratio needs",
         evaluateflexible(aircraftOf(kDual), 5000, 300).levels[0].designThickness[0],
         "the overload ratio is below 1.00 even at 0 mm"},
        {"a subgrade too weak for any thickness",
         evaluateflexible(aircraftOf(kDual), 0.001, 300).levels[4].designThickness[3],
         "needs more than 4000 mm"},
        {"a pavement no tenfold weight overloads",
         evaluateflexible(aircraftOf(kSingle), 5000, 300).allowableWeight[0],
         "beyond 10 times the maximum weight (1500 kN)"},
        {"a slab no tenfold weight overloads",
         evaluaterigid(aircraftOf(kDual), 100, 1900).allowableWeight[3],
         "beyond 10 times the maximum weight (7000 kN)"},
        {"a load no slab up to 2 m carries",
         evaluaterigid(aircraftOf({"Heavy", 40000, 40000, 95, 1.5, {{0, 0}}}), 1, 300)
             .levels[0]
             .designThickness[0],
         "needs a slab thicker than 2000 mm"},
        {"a load too light for the strength",
         evaluaterigid(aircraftOf({"Feather", 2, 1, 100, 0.2, {{0, 0}}}), 100, 100)
             .levels[0]
             .designThickness[3],
         "the stress stays below 5.5 MPa on every slab from 20 mm"},
    };
    for (const auto& row : rows) {
        EXPECT_FALSE(row.answer.has()) << row.name;
        EXPECT_EQ(row.answer.reason, row.reason) << row.name;
    }
}

// Two tires 80 cm apart touch at about five times the maximum weight, where
// the flexible model ends: the answers that would need a heavier weight say
// so, and the others are unaffected.
TEST(Evaluation, AllowableWeightsEndWhereTheTiresTouch) {
    const Typed close{"Close dual", 200, 150, 95, 1.5, {{0, 0}, {80, 0}}};
    const AircraftData aircraft = aircraftOf(close);
    // Three times the first level's required strength at 400 mm puts the ratio at the maximum
    // weight at 1/3, so ratio 1.00 needs about three times the weight. The last ratio needs a
    // weight past the touch.
    const double strength = 3 * flexstrength(aircraft, 400, 1);
    const FlexEvaluation e = evaluateflexible(aircraft, strength, 400);
    EXPECT_TRUE(e.levels[0].requiredStrength.has());
    ASSERT_TRUE(e.allowableWeight[0].has()) << e.allowableWeight[0].reason;
    EXPECT_NEAR(flexRatioAt(aircraft, *e.allowableWeight[0].value, strength, 400), 1, 1e-6);
    const std::optional<double> touching = touchingweight(aircraft, 2000);
    ASSERT_TRUE(touching.has_value());
    // The expected text is built from touchingweight's result through reasonnumber, so the
    // number's formatting must match the evaluation's message.
    EXPECT_EQ(e.allowableWeight[3].reason,
              "beyond " + reasonnumber(*touching) +
                  " kN, where the two closest tires' imprints touch and the model ends");
}

// The twin's weight for the ratio 2.00 lies a little below the weight at
// which its tires touch; a search whose widening steps leap past that weight
// into the model's failure must not hide it.
TEST(Evaluation, AnAllowableWeightJustBelowTheTouchIsFound) {
    const Typed twin{"Twin", 780, 420, 47, 1.4, {{0, 0}, {0, 92}}};
    const AircraftData aircraft = aircraftOf(twin);
    const double strength = 350;
    const double t = 300;
    // The touching weight is searched up to 7800 kN. The ratio 2.00 answer must come out below it
    // and still give the ratio 2 when recomputed.
    const std::optional<double> touching = touchingweight(aircraft, 7800);
    ASSERT_TRUE(touching.has_value());
    const FlexEvaluation e = evaluateflexible(aircraft, strength, t);
    const Answer& weight = e.allowableWeight[3];
    ASSERT_TRUE(weight.has()) << weight.reason;
    EXPECT_LT(*weight.value, *touching);
    EXPECT_NEAR(flexRatioAt(aircraft, *weight.value, strength, t), 2, 1e-6);
}

TEST(Evaluation, StrengthsReachedPlaceAStressAmongTheChartStrengths) {
    const struct {
        double stress;
        int reached;
    } rows[] = {{0, 0}, {2.7499, 0}, {2.75, 1}, {3.49, 1}, {3.5, 2}, {4.2, 3}, {5.5, 4}, {9, 4}};
    for (const auto& row : rows)
        EXPECT_EQ(strengthsreached(row.stress), row.reached) << row.stress;
}

}  // namespace
}  // namespace pavechart

/*
 * Tests the weight search of allowableweight and the touching weight of touchingweight. The first
 * test runs a table of rows through allowableweight, each row giving a weight-to-value function, a
 * target, a maximum weight, a starting guess and an optional ceiling. It then checks either the
 * weight found, within kWeightTolerance, or the exact reason text. The second test works out the
 * clear spacing again through loadlevels at the weight touchingweight returns and just above it,
 * to confirm that weight is the boundary where the tires meet.
 */
#include "evaluation/allowableweight.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <optional>
#include <string>

#include "aircraft/loadlevels.h"
#include "evaluation/touchingweight.h"
#include "numeric/failure.h"
#include "typedaircraft.h"

namespace pavechart {
namespace {

using testing::aircraftOf;
using testing::Typed;

// A value that is the weight itself up to `nearAbove` kN; the model fails
// above it, saying "near", and above `farAbove`, saying "far".
std::function<double(double)> linearFailingAbove(double nearAbove, double farAbove = 500) {
    // The limits are captured by value and farAbove is tested first, so a weight above both says
    // "far". With linearFailingAbove(150), 600 throws "far" (above 500), 200 throws "near" and 120
    // returns 120.
    return [=](double w) {
        if (w > farAbove) throw RunTimeFailure(FailureKind::InvalidArgument, "far");
        if (w > nearAbove) throw RunTimeFailure(FailureKind::InvalidArgument, "near");
        return w;
    };
}

// No finite weight exceeds infinity, so a function built with this limit never throws.
constexpr double kNever = std::numeric_limits<double>::infinity();
// The weight itself, everywhere.
const auto kLinear = linearFailingAbove(kNever, kNever);
// A ceiling at 250 kN, which the ceiling rows search up to or beyond.
const WeightCeiling kTouch{250, "where the tires touch"};

// One search case: with found set, the weight must match it and reason stays empty; with found
// empty, reason must match the answer's text exactly.
struct WeightRow {
    const char* name;
    std::function<double(double)> valueAt;
    double target;
    double maximum;
    double guess;
    std::optional<WeightCeiling> ceiling;
    std::optional<double> found;  // none: no answer, for `reason`
    const char* reason;
};

TEST(AllowableWeight, AnswersOrSaysWhereTheSearchEnded) {
    // In "below the range" the value w + 1 is already 1.0001 at 0.0001 kN, above the target 0.5,
    // so no weight gives it. In "above the range" the target 1001 lies beyond 10 × 100 kN.
    const WeightRow rows[] = {
        {"from a close guess", kLinear, 120, 100, 119, std::nullopt, 120, ""},
        {"from a guess far below", kLinear, 900, 100, 0.01, std::nullopt, 900, ""},
        {"from no usable guess", kLinear, 40, 100, std::nan(""), std::nullopt, 40, ""},
        // The guess lies where the model fails; the retry from the maximum
        // weight, which the chart has evaluated, reaches the answer below.
        {"retried from the maximum", linearFailingAbove(150), 120, 100, 600, std::nullopt, 120, ""},
        {"failing from the maximum too", linearFailingAbove(110), 120, 100, 600, std::nullopt,
         std::nullopt, "the model fails: invalid argument (near)"},
        {"failing at the maximum itself", linearFailingAbove(50), 120, 100, 100, std::nullopt,
         std::nullopt, "the model fails: invalid argument (near)"},
        {"above the range", kLinear, 1001, 100, 100, std::nullopt, std::nullopt,
         "beyond 10 times the maximum weight (1000 kN)"},
        {"just inside the range", kLinear, 999.99, 100, 100, std::nullopt, 999.99, ""},
        {"below the range", [](double w) { return w + 1; }, 0.5, 100, 100, std::nullopt,
         std::nullopt, "exceeded already at 0.0001 kN"},
        {"a maximum of 0", kLinear, 10, 0, 10, std::nullopt, std::nullopt,
         "the maximum weight is not above 0 kN"},
        {"no maximum", kLinear, 10, std::nan(""), 10, std::nullopt, std::nullopt,
         "the maximum weight is not above 0 kN"},
        {"below the ceiling", kLinear, 200, 100, 300, kTouch, 200, ""},
        {"beyond the ceiling", kLinear, 300, 100, 300, kTouch, std::nullopt,
         "beyond 250 kN, where the tires touch and the model ends"},
        {"a ceiling above the range", kLinear, 1500, 100, 100,
         WeightCeiling{2000, "where the tires touch"}, std::nullopt,
         "beyond 10 times the maximum weight (1000 kN)"},
        {"a ceiling at the start of the range", kLinear, 10, 100, 10,
         WeightCeiling{0, "where the tires touch"}, std::nullopt,
         "the model holds only below 0 kN, where the tires touch"},
    };
    for (const WeightRow& row : rows) {
        const Answer answer =
            allowableweight(row.valueAt, row.target, row.maximum, row.guess, row.ceiling);
        // ASSERT ends the test at the first row whose presence of an answer differs, and prints
        // the reason so an unexpected failure shows why.
        ASSERT_EQ(answer.has(), row.found.has_value()) << row.name << ": " << answer.reason;
        if (row.found) {
            EXPECT_NEAR(*answer.value, *row.found, kWeightTolerance) << row.name;
        } else {
            EXPECT_EQ(answer.reason, row.reason) << row.name;
        }
    }
}

// Works on a copy: sets the first and the last load level to the weight, lets loadlevels derive
// the rest, and reads the first level's clear spacing, which is positive while the tires are
// apart.
double clearSpacingAt(const AircraftData& aircraft, double weight) {
    AircraftData tried = aircraft;
    tried.Weight[1] = weight;
    tried.Weight[kLevelCount] = weight;
    loadlevels(tried);
    return tried.ClearSpacing[1];
}

// Rows with touches false must get no weight up to `limit`. For the others the spacing must be
// positive at the returned weight and gone at a weight larger by a factor of 1 + 1e-12, so the
// answer sits on the boundary to that relative step.
TEST(TouchingWeight, IsTheLastWeightWithTheTiresApart) {
    const struct {
        Typed gear;
        double limit;
        bool touches;
    } rows[] = {
        {{"Close dual", 200, 150, 95, 1.5, {{0, 0}, {80, 0}}}, 2000, true},
        {{"Close across", 200, 150, 95, 1.5, {{0, 0}, {0, 80}}}, 20000, true},
        {{"Tandem of three", 300, 150, 95, 1.5, {{0, 0}, {200, 0}, {90, 60}}}, 100000, true},
        {{"Wide dual", 200, 150, 95, 1.5, {{0, 0}, {0, 500}}}, 2000, false},
        {{"Single", 200, 150, 95, 1.5, {{0, 0}}}, 2000, false},
    };
    for (const auto& row : rows) {
        const AircraftData aircraft = aircraftOf(row.gear);
        const std::optional<double> touching = touchingweight(aircraft, row.limit);
        // On a mismatch the message shows the spacing at the limit, so it is clear whether the
        // tires really meet within it.
        ASSERT_EQ(touching.has_value(), row.touches)
            << row.gear.name << ": " << clearSpacingAt(aircraft, row.limit);
        if (!touching) continue;
        EXPECT_GT(clearSpacingAt(aircraft, *touching), 0) << row.gear.name;
        EXPECT_LE(clearSpacingAt(aircraft, *touching * (1 + 1e-12)), 0) << row.gear.name;
    }
}

}  // namespace
}  // namespace pavechart

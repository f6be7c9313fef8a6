/*
 * Tests the two root finders. findroot receives a bracket together with the function values
 * already computed at both ends. findmonotoneroot starts from a guess inside bounds, uses the
 * stated direction of a monotone function, and reports whether the root was found or lies below or
 * above the range. A wrapper counts the calls each search makes.
 */
#include "numeric/rootfinder.h"

#include <gtest/gtest.h>

#include <cmath>

namespace pavechart {
namespace {

// The jump case has no zero, only a sign change at 1.3, so the finder has to converge on that
// change. The power-law root is about 237.
TEST(RootFinder, FindsRootsOfSmoothAndJumpingFunctionsWithinTolerance) {
    const struct {
        const char* name;
        RootFunction f;
        double a, b, root;
    } rows[] = {
        {"cubic", [](double x) { return x * x * x - 2; }, 0, 3, std::cbrt(2.0)},
        {"power law", [](double x) { return 1e4 * std::pow(x, -1.5) - 2.75; }, 20, 2000,
         std::pow(1e4 / 2.75, 1 / 1.5)},
        {"jump", [](double x) { return x < 1.3 ? -1.0 : 1.0; }, 0, 10, 1.3},
    };
    for (const auto& row : rows) {
        int evaluations = 0;
        // Only calls made by findroot itself are counted: the endpoint values are computed with
        // the unwrapped row.f, so the limit of 60 excludes them.
        const RootFunction counted = [&](double x) {
            ++evaluations;
            return row.f(x);
        };
        const double x = findroot(counted, row.a, row.f(row.a), row.b, row.f(row.b), 0.01);
        EXPECT_NEAR(x, row.root, 0.01) << row.name;
        EXPECT_LE(evaluations, 60) << row.name;
    }
}

// falling is decreasing, so a range wholly above 50 gives only negative values (BelowRange) and
// one wholly below gives only positive values (AboveRange). A guess outside the range, such as
// 5000, still finds the root.
TEST(RootFinder, MonotoneSearchSaysOnWhichSideOfTheRangeARootLies) {
    const RootFunction falling = [](double x) { return 100 / x - 2; };  // root 50
    const struct {
        double lo, hi, guess;
        RootOutcome outcome;
    } rows[] = {
        {1, 1000, 300, RootOutcome::Found},       {1, 1000, 2, RootOutcome::Found},
        {60, 1000, 300, RootOutcome::BelowRange}, {1, 40, 30, RootOutcome::AboveRange},
        {1, 1000, 5000, RootOutcome::Found},
    };
    for (const auto& row : rows) {
        MonotoneSearch search;
        search.lo = row.lo;
        search.hi = row.hi;
        search.guess = row.guess;
        search.increasing = false;
        search.tolerance = 1e-6;
        const RootResult r = findmonotoneroot(falling, search);
        EXPECT_EQ(r.outcome, row.outcome) << row.lo << ".." << row.hi << " from " << row.guess;
        // r.x is checked only for Found, since the other outcomes carry no root.
        if (r.outcome == RootOutcome::Found) {
            EXPECT_NEAR(r.x, 50, 1e-6);
        }
    }
}

}  // namespace
}  // namespace pavechart

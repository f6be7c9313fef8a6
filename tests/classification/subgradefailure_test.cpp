/*
 * Checks subgradeRepetitions, the allowed passes for a subgrade strain. It gives kRatingPasses at
 * kRatingStrain whatever the strain's sign, is continuous at a handover strain, is flat below
 * 0.001 and falls as the strain grows.
 */
#include "classification/subgradefailure.h"

#include <gtest/gtest.h>

namespace pavechart::acr {
namespace {

TEST(SubgradeFailure, TheRatingStrainAllowsTheRatingPasses) {
    EXPECT_NEAR(subgradeRepetitions(kRatingStrain), kRatingPasses, 1e-5 * kRatingPasses);
    EXPECT_NEAR(subgradeRepetitions(-kRatingStrain), kRatingPasses, 1e-5 * kRatingPasses);
}

TEST(SubgradeFailure, IsContinuousAtTheHandoverAndFloored) {
    const double handover = 0.001765093;
    EXPECT_NEAR(
        subgradeRepetitions(handover * (1 - 1e-9)) / subgradeRepetitions(handover * (1 + 1e-9)),
        1.0, 1e-4);
    EXPECT_DOUBLE_EQ(subgradeRepetitions(0.0), subgradeRepetitions(0.001));
    EXPECT_DOUBLE_EQ(subgradeRepetitions(0.0005), subgradeRepetitions(0.001));
    EXPECT_GT(subgradeRepetitions(0.0012), subgradeRepetitions(0.0013));
    EXPECT_GT(subgradeRepetitions(0.002), subgradeRepetitions(0.003));
}

}  // namespace
}  // namespace pavechart::acr

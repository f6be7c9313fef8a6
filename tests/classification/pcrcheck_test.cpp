/*
 * Checks pcrVerdict's three bands and checkPcr, which rates an aircraft against a parsed PCR code.
 * checkPcr reports the verdict, a tire pressure check, whether the maximum weight fits, and the
 * highest weight that stays at the code's rating.
 */
#include "classification/pcrcheck.h"

#include <gtest/gtest.h>

#include "classification/publishedcases.h"

namespace pavechart {
namespace {

TEST(PcrVerdict, WithinOverloadAndBeyond) {
    EXPECT_EQ(pcrVerdict(550, 550), PcrVerdict::Within);
    // Within holds up to an equal rating, Overload up to 10 % above (605 = 550 * 1.1), and Beyond
    // anything past that.
    EXPECT_EQ(pcrVerdict(550.01, 550), PcrVerdict::Overload);
    EXPECT_EQ(pcrVerdict(605, 550), PcrVerdict::Overload);
    EXPECT_EQ(pcrVerdict(605.1, 550), PcrVerdict::Beyond);
    EXPECT_STREQ(pcrVerdictName(PcrVerdict::Overload), "overload");
}

const double kMaxKn = 79333 * testing::kKnPerKg;

// The allowable weight rates at the code's rating: 0.1 kN more rates above it.
TEST(PcrCheck, FindsTheHighestWeightAtTheCodesRating) {
    const AircraftData a = testing::b737800();
    // The weight asked and the maximum weight are the same here.
    const PcrCheck check = checkPcr(a, kMaxKn, kMaxKn, parsePcrCode("PCR 500/R/B/X/T"));
    EXPECT_EQ(check.verdict, PcrVerdict::Overload);  // about 523 on rigid B
    EXPECT_TRUE(check.tirePressureOk);
    EXPECT_FALSE(check.maximumWithin);
    const double w = check.allowableWeightKn;
    EXPECT_LT(w, kMaxKn);
    EXPECT_LE(classificationRating(a, w, PavementType::Rigid, SubgradeCategory::B).acr, 500);
    // Together these two checks pin the allowable weight to within 0.1 kN of where the rating
    // crosses 500.
    EXPECT_GT(classificationRating(a, w + 0.1, PavementType::Rigid, SubgradeCategory::B).acr, 500);
}

TEST(PcrCheck, SaysWhenTheMaximumWeightIsWithinTheCode) {
    const AircraftData a = testing::b737800();
    const double half = kMaxKn / 2;
    const PcrCheck check = checkPcr(a, half, kMaxKn, parsePcrCode("PCR 600/R/D/Y/T"));
    EXPECT_EQ(check.verdict, PcrVerdict::Within);
    EXPECT_FALSE(check.tirePressureOk);  // 1.41 MPa above Y's 1.25
    EXPECT_TRUE(check.maximumWithin);
    // When the maximum weight fits, the allowable weight is the maximum itself.
    EXPECT_EQ(check.allowableWeightKn, kMaxKn);
    EXPECT_LT(check.rating.acr, 300);  // rated at the weight asked, not the maximum
}

TEST(PcrCheck, FarBeyondTheCode) {
    const PcrCheck check =
        checkPcr(testing::b737800(), kMaxKn, kMaxKn, parsePcrCode("PCR 100/R/A/W/T"));
    EXPECT_EQ(check.verdict, PcrVerdict::Beyond);
    // Even at a far lower rating the search returns a positive weight, here under 30 % of the
    // maximum.
    EXPECT_LT(check.allowableWeightKn, kMaxKn * 0.3);
    EXPECT_GT(check.allowableWeightKn, 0);
}

}  // namespace
}  // namespace pavechart

/*
 * Checks parsePcrCode, pcrCodeText and tirePressureWithin. Codes typed in several forms must read
 * into their five parts and write back in the one published form. Bad codes must be refused with
 * std::invalid_argument and a one-line message naming the part at fault. Each tire pressure
 * category must bound the pressure at its limit.
 */
#include "classification/pcrcode.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "common/tablerows.h"

namespace pavechart {
namespace {

using testing::CaseName;

struct ReadCase {
    std::string name;
    std::string text;
    std::string published;  // as written back
};

class PcrCodesRead : public ::testing::TestWithParam<ReadCase> {};

TEST_P(PcrCodesRead, AsPublished) {
    EXPECT_EQ(pcrCodeText(parsePcrCode(GetParam().text)), GetParam().published);
}

INSTANTIATE_TEST_SUITE_P(
    Forms, PcrCodesRead,
    ::testing::Values(ReadCase{"Published", "PCR 550/F/B/X/T", "PCR 550/F/B/X/T"},
                      ReadCase{"WithoutPcr", "550/F/B/X/T", "PCR 550/F/B/X/T"},
                      ReadCase{"LowerCaseAndBlanks", "  pcr 760 / r / d / w / u ",
                               "PCR 760/R/D/W/U"},
                      ReadCase{"NoBlankAfterPcr", "PCR1200/R/A/Z/T", "PCR 1200/R/A/Z/T"},
                      ReadCase{"Decimal", "PCR 45.5/F/C/Y/T", "PCR 45.5/F/C/Y/T"}),
    CaseName());

TEST(PcrCodesRead, IntoTheirParts) {
    const PcrCode c = parsePcrCode("PCR 760/R/D/Y/U");
    EXPECT_EQ(c.pcr, 760);
    EXPECT_EQ(c.pavement, PavementType::Rigid);
    EXPECT_EQ(c.subgrade, SubgradeCategory::D);
    EXPECT_EQ(c.pressure, TirePressureCategory::Y);
    EXPECT_EQ(c.method, EvaluationMethod::Usage);
}

struct RefusedCase {
    std::string name;
    std::string text;
    std::string says;
};

class PcrCodesRefused : public ::testing::TestWithParam<RefusedCase> {};

TEST_P(PcrCodesRefused, WithOneLineSayingWhat) {
    try {
        parsePcrCode(GetParam().text);
        FAIL() << "read " << GetParam().text;
    } catch (const std::invalid_argument& e) {
        const std::string message = e.what();
        EXPECT_NE(message.find(GetParam().says), std::string::npos) << message;
        // The message must stay on one line.
        EXPECT_EQ(message.find('\n'), std::string::npos);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Codes, PcrCodesRefused,
    ::testing::Values(RefusedCase{"Empty", "", "five parts"},
                      RefusedCase{"TooFewParts", "PCR 550/F/B/X", "five parts"},
                      RefusedCase{"TooManyParts", "PCR 550/F/B/X/T/T", "five parts"},
                      RefusedCase{"OldPcnCode", "PCN 55/F/B/X/T", "rating"},
                      RefusedCase{"ZeroRating", "PCR 0/F/B/X/T", "positive number"},
                      RefusedCase{"NegativeRating", "PCR -5/F/B/X/T", "positive number"},
                      RefusedCase{"Exponent", "PCR 5e2/F/B/X/T", "positive number"},
                      RefusedCase{"TwoPoints", "PCR 5.5.5/F/B/X/T", "positive number"},
                      RefusedCase{"PavementType", "PCR 550/S/B/X/T", "F (flexible) or R"},
                      RefusedCase{"Subgrade", "PCR 550/F/E/X/T", "A, B, C or D"},
                      RefusedCase{"SubgradeWord", "PCR 550/F/BB/X/T", "A, B, C or D"},
                      RefusedCase{"Pressure", "PCR 550/F/B/V/T", "W, X, Y or Z"},
                      RefusedCase{"Method", "PCR 550/F/B/X/E", "T (technical) or U"},
                      RefusedCase{"EmptyPart", "PCR 550//B/X/T", "pavement type"}),
    CaseName());

TEST(TirePressureCategories, BoundTheTirePressure) {
    struct Row {
        TirePressureCategory category;
        double limit;
    };
    // The limits, in MPa, are inclusive: each limit passes and 0.001 above it fails.
    for (const Row r : {Row{TirePressureCategory::X, 1.75}, Row{TirePressureCategory::Y, 1.25},
                        Row{TirePressureCategory::Z, 0.50}}) {
        EXPECT_TRUE(tirePressureWithin(r.category, r.limit));
        EXPECT_FALSE(tirePressureWithin(r.category, r.limit + 0.001));
    }
    // W has no limit shown here; 5.0 MPa still passes.
    EXPECT_TRUE(tirePressureWithin(TirePressureCategory::W, 5.0));
}

}  // namespace
}  // namespace pavechart

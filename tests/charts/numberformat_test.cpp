/*
 * Pins the texts produced by plainDecimal and formatNumber. plainDecimal writes a double with at
 * most fifteen significant digits and switches to an E form, with an exponent of at least two
 * digits, beyond fifteen integer digits or below 0.0001. formatNumber rounds to a picture such as
 * ##0, ###, ##0.0 or 0.00, with halves going away from zero. Both throw a RunTimeFailure of kind
 * Overflow for values that are not finite, and formatNumber throws one of kind InvalidArgument for
 * a pattern it does not accept.
 */
#include "charts/numberformat.h"

#include <gtest/gtest.h>

#include <limits>
#include <ostream>
#include <string>

#include "numeric/failure.h"

namespace pavechart {
namespace {

// A value goes in and the expected text comes out; these suites have no name generator, so gtest
// numbers their tests by row index.
struct DecimalCase {
    double value;
    const char* text;
};

// Prints the expected text, because at the stream's default six digits values such as 1.0 / 3
// would lose the digits the case is about.
void PrintTo(const DecimalCase& c, std::ostream* os) {
    *os << c.text;
}

class PlainDecimal : public ::testing::TestWithParam<DecimalCase> {};

TEST_P(PlainDecimal, WritesAtMostFifteenSignificantDigits) {
    // Exact string comparison: -0.0 must lose its sign, and 0.1 + 0.2 must come out as 0.3 without
    // its binary error showing.
    EXPECT_EQ(plainDecimal(GetParam().value), GetParam().text);
}

// 1234567890123456 is cut to fifteen significant digits, and its dropped 6 rounds the kept 5 up to
// 6. 999999999999999, with fifteen integer digits, stays plain while 1e15, with sixteen, does not;
// likewise 0.0001 stays plain and 1e-5 does not.
INSTANTIATE_TEST_SUITE_P(
    Texts, PlainDecimal,
    ::testing::Values(
        DecimalCase{1200, "1200"}, DecimalCase{0, "0"}, DecimalCase{-0.0, "0"},
        DecimalCase{0.5, "0.5"}, DecimalCase{-12.25, "-12.25"},
        // The binary error of the sum lies beyond the 15th digit.
        DecimalCase{0.1 + 0.2, "0.3"}, DecimalCase{1.0 / 3, "0.333333333333333"},
        DecimalCase{2.0 / 3, "0.666666666666667"}, DecimalCase{-2.0 / 3, "-0.666666666666667"},
        DecimalCase{123456789012345, "123456789012345"},
        DecimalCase{999999999999999, "999999999999999"},
        // Beyond 15 digits before the point, and below 0.0001, the exponent form.
        DecimalCase{1e15, "1E+15"}, DecimalCase{1234567890123456, "1.23456789012346E+15"},
        DecimalCase{1e20, "1E+20"}, DecimalCase{-2.5e100, "-2.5E+100"},
        DecimalCase{0.0001, "0.0001"}, DecimalCase{1e-5, "1E-05"}, DecimalCase{-1.5e-7, "-1.5E-07"},
        DecimalCase{506.666666666666667, "506.666666666667"}));

TEST(PlainDecimalFailure, NonFiniteIsAnOverflow) {
    for (const double v :
         {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
          -std::numeric_limits<double>::infinity()}) {
        // NaN and both infinities must each throw; a returned text is recorded as a failure, and
        // the loop moves on to the next value.
        try {
            plainDecimal(v);
            ADD_FAILURE() << v << " gave a text";
        } catch (const RunTimeFailure& e) {
            EXPECT_EQ(e.kind(), FailureKind::Overflow);
        }
    }
}

// A value, a pattern and the expected text; the pattern must be one of the exact strings
// formatNumber accepts, or the call throws.
struct FormatCase {
    double value;
    const char* pattern;
    const char* text;
};

// Prints all three fields, so a failing row can be told apart even though its test is named only
// by index.
void PrintTo(const FormatCase& c, std::ostream* os) {
    *os << c.value << " as " << c.pattern << " -> \"" << c.text << '"';
}

class FormatNumber : public ::testing::TestWithParam<FormatCase> {};

TEST_P(FormatNumber, RoundsToTheDigitsShown) {
    EXPECT_EQ(formatNumber(GetParam().value, GetParam().pattern), GetParam().text);
}

// ##0 and ###0 give the same digits without padding, so 7 is written as 7 and 12345678 in full.
// 1e20 is written out digit by digit rather than in E form.
INSTANTIATE_TEST_SUITE_P(
    WholeNumbers, FormatNumber,
    ::testing::Values(FormatCase{0, "##0", "0"}, FormatCase{0, "###0", "0"},
                      FormatCase{7, "##0", "7"}, FormatCase{12345678, "##0", "12345678"},
                      FormatCase{1234.4, "###0", "1234"}, FormatCase{1234.5, "###0", "1235"},
                      // Halves go away from zero.
                      FormatCase{2.5, "##0", "3"}, FormatCase{-2.5, "##0", "-3"},
                      FormatCase{0.5, "##0", "1"}, FormatCase{-1.49, "##0", "-1"},
                      // A negative value that rounds to zero has no sign.
                      FormatCase{-0.4, "##0", "0"}, FormatCase{-0.0, "###0", "0"},
                      FormatCase{1e20, "##0", "100000000000000000000"}));

// ### forces no digit before the point, so anything that rounds to zero, of either sign, comes out
// empty, while 0.5 rounds away from zero to 1.
INSTANTIATE_TEST_SUITE_P(NoDigitForZero, FormatNumber,
                         ::testing::Values(FormatCase{0, "###", ""}, FormatCase{0.49, "###", ""},
                                           FormatCase{-0.3, "###", ""}, FormatCase{0.5, "###", "1"},
                                           FormatCase{300, "###", "300"},
                                           FormatCase{-42, "###", "-42"}));

// A carry can lengthen the text, as 99.96 becomes 100.0 and 0.995 becomes 1.00. A negative value
// smaller than half the last place loses its sign, so -0.04 becomes 0.0.
INSTANTIATE_TEST_SUITE_P(
    Decimals, FormatNumber,
    ::testing::Values(FormatCase{95, "##0.0", "95.0"}, FormatCase{0, "##0.0", "0.0"},
                      FormatCase{0.04, "##0.0", "0.0"}, FormatCase{-0.04, "##0.0", "0.0"},
                      FormatCase{95.04, "##0.0", "95.0"}, FormatCase{95.05, "##0.0", "95.1"},
                      FormatCase{99.96, "##0.0", "100.0"}, FormatCase{-7.25, "##0.0", "-7.3"},
                      FormatCase{1234.56, "##0.0", "1234.6"}, FormatCase{1.2, "0.00", "1.20"},
                      FormatCase{0, "0.00", "0.00"}, FormatCase{0.005, "0.00", "0.01"},
                      FormatCase{0.0049, "0.00", "0.00"}, FormatCase{0.994, "0.00", "0.99"},
                      FormatCase{0.995, "0.00", "1.00"}, FormatCase{-3.14159, "0.00", "-3.14"},
                      // 2.675 is stored just below the half; its written value is the half.
                      FormatCase{2.675, "0.00", "2.68"}, FormatCase{1e-20, "0.00", "0.00"},
                      FormatCase{1.5e-3, "0.00", "0.00"}, FormatCase{12.3456, "0.00", "12.35"}));

TEST(FormatNumberFailure, UnknownPatternAndNonFiniteValuesFail) {
    // The two checks are separate: the unaccepted pattern "#,##0" fails as InvalidArgument, and
    // infinity with an accepted pattern fails as Overflow.
    try {
        formatNumber(1, "#,##0");
        ADD_FAILURE() << "unknown pattern accepted";
    } catch (const RunTimeFailure& e) {
        EXPECT_EQ(e.kind(), FailureKind::InvalidArgument);
    }
    try {
        formatNumber(std::numeric_limits<double>::infinity(), "##0.0");
        ADD_FAILURE() << "infinity formatted";
    } catch (const RunTimeFailure& e) {
        EXPECT_EQ(e.kind(), FailureKind::Overflow);
    }
}

}  // namespace
}  // namespace pavechart

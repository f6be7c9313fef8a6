/*
 * Tests numberFromText, which reads the longest leading number in a text and returns 0 when none
 * is found. The cases show that spaces, tabs and newlines inside a number are skipped, while a
 * carriage return stops reading. Reading ends at the first character that cannot extend the
 * number. A value too large for a double throws Overflow, while one too small becomes 0.
 */
#include "numeric/numbertext.h"

#include <gtest/gtest.h>

#include <string>

#include "numeric/failure.h"

namespace pavechart {
namespace {

struct NumberCase {
    const char* text;
    double value;
};

class NumberFromText : public ::testing::TestWithParam<NumberCase> {};

TEST_P(NumberFromText, ReadsTheLongestLeadingNumber) {
    EXPECT_DOUBLE_EQ(numberFromText(GetParam().text), GetParam().value) << GetParam().text;
}

INSTANTIATE_TEST_SUITE_P(
    Rule, NumberFromText,
    ::testing::Values(NumberCase{"", 0}, NumberCase{"abc", 0}, NumberCase{"12.5", 12.5},
                      NumberCase{"  1 2 3", 123}, NumberCase{"1\t0\n0", 100},
                      NumberCase{"-4.5kN", -4.5}, NumberCase{"+.5", 0.5}, NumberCase{"5.", 5},
                      NumberCase{".", 0}, NumberCase{"-", 0}, NumberCase{"1.2.3", 1.2},
                      NumberCase{"3,7", 3}, NumberCase{"1E3", 1000}, NumberCase{"1e-2", 0.01},
                      NumberCase{"2E", 2}, NumberCase{"2E+", 2}, NumberCase{"2 E - 1", 0.2},
                      NumberCase{"1e-400", 0}, NumberCase{"-0", 0}, NumberCase{"0x10", 0},
                      NumberCase{"\r5", 0},
                      NumberCase{"1.7976931348623157E308", 1.7976931348623157e308}));

TEST(NumberFromTextFailure, TooLargeForADoubleIsAnOverflow) {
    // The last text is about 1e320: its mantissa alone fits in a double, but the exponent pushes
    // the result past the maximum.
    for (const char* text : {"1E309", "-2e400", "99999999999999999999E300"}) {
        try {
            numberFromText(text);
            ADD_FAILURE() << text << " did not fail";
        } catch (const RunTimeFailure& e) {
            EXPECT_EQ(e.kind(), FailureKind::Overflow) << text;
        }
    }
}

TEST(NumberFromTextFailure, NeverReadsPastTheText) {
    const std::string buffer = "12345";
    // The view covers only the first two characters of "12345", so the result 12 shows the reader
    // stops at the view's length.
    EXPECT_DOUBLE_EQ(numberFromText(std::string_view(buffer.data(), 2)), 12);
}

}  // namespace
}  // namespace pavechart

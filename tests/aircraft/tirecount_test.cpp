/*
 * Checks the tire-count rules shared with the input window. countProblem sorts a text into
 * missing, out of range or fine; countProblemMessage gives each problem its text; tiresOfCount
 * turns an accepted count into a whole number of tires.
 */
#include "aircraft/tirecount.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace pavechart {
namespace {

struct CountCase {
    const char* label;
    std::string text;
    CountProblem problem;
};

// Lets gtest print a row by its label instead of dumping its bytes.
void PrintTo(const CountCase& row, std::ostream* os) {
    *os << row.label;
}

class TireCounts : public ::testing::TestWithParam<CountCase> {};

TEST_P(TireCounts, AreCheckedAsTheInputWindowChecksThem) {
    EXPECT_EQ(countProblem(GetParam().text), GetParam().problem);
}

// Only the empty text is Missing; a blank, unreadable or overflowing text is OutOfRange, like any
// number outside 1 to 20. Both ends are inclusive and fractions pass, so 20 is fine but 20.001 is
// not.
INSTANTIATE_TEST_SUITE_P(
    Texts, TireCounts,
    ::testing::Values(CountCase{"Empty", "", CountProblem::Missing},
                      CountCase{"Blank", " ", CountProblem::OutOfRange},
                      CountCase{"Zero", "0", CountProblem::OutOfRange},
                      CountCase{"One", "1", CountProblem::None},
                      CountCase{"Fraction", "3.5", CountProblem::None},
                      CountCase{"Twenty", "20", CountProblem::None},
                      CountCase{"JustAboveTwenty", "20.001", CountProblem::OutOfRange},
                      CountCase{"Negative", "-4", CountProblem::OutOfRange},
                      CountCase{"NotANumber", "abc", CountProblem::OutOfRange},
                      CountCase{"TooLargeToRead", "1e400", CountProblem::OutOfRange},
                      CountCase{"TooNegativeToRead", " -1e400", CountProblem::OutOfRange}),
    [](const auto& row) { return std::string(row.param.label); });

TEST(TireCount, MessagesAreTheInputWindows) {
    EXPECT_STREQ(countProblemMessage(CountProblem::Missing),
                 "You must enter the number of tires in the gear (1 to 20).");
    EXPECT_STREQ(countProblemMessage(CountProblem::OutOfRange),
                 "The number of tires must be between 1 and 20");
    EXPECT_STREQ(countProblemMessage(CountProblem::None), "");
}

// Any fractional part rounds the count up: 3.0001 gives 4 and 3.5 gives 4, while whole counts stay
// as they are.
TEST(TireCount, AFractionalCountReadsOneTireMore) {
    EXPECT_EQ(tiresOfCount(1), 1);
    EXPECT_EQ(tiresOfCount(3.5), 4);
    EXPECT_EQ(tiresOfCount(3.0001), 4);
    EXPECT_EQ(tiresOfCount(20), 20);
}

}  // namespace
}  // namespace pavechart

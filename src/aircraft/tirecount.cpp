#include "aircraft/tirecount.h"

#include <cmath>
#include <limits>

#include "aircraft/aircraftdata.h"
#include "numeric/failure.h"
#include "numeric/numbertext.h"

namespace pavechart {
namespace {

// The sign of the number in a text, for a count too large to read: the
// number rule skips blanks, tabs and line feeds, so the sign is the first
// other character.
bool negative(std::string_view text) {
    for (const char c : text) {
        if (c == ' ' || c == '\t' || c == '\n') continue;
        return c == '-';
    }
    return false;
}

}  // namespace

double countFromText(std::string_view text) {
    try {
        return numberFromText(text);
    } catch (const RunTimeFailure&) {
        const double inf = std::numeric_limits<double>::infinity();
        return negative(text) ? -inf : inf;
    }
}

CountProblem countProblem(std::string_view countText) {
    if (countText.empty()) return CountProblem::Missing;
    const double count = countFromText(countText);
    if (count < 1 || count > kMaxTires) return CountProblem::OutOfRange;
    return CountProblem::None;
}

const char* countProblemMessage(CountProblem problem) {
    switch (problem) {
        case CountProblem::Missing:
            return "You must enter the number of tires in the gear (1 to 20).";
        case CountProblem::OutOfRange:
            return "The number of tires must be between 1 and 20";
        case CountProblem::None:
            break;
    }
    return "";
}

int tiresOfCount(double count) {
    return static_cast<int>(std::ceil(count));
}

}  // namespace pavechart

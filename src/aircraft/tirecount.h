#pragma once

#include <string_view>

// The tire-count check of the input window, for every reader of Text6: the
// window when the count box loses focus, and the aircraft files.
namespace pavechart {

// The tire count read from the text of Text6 by the text-to-number rule. A
// count too large for a number reads as an infinity of its sign, so that it is
// simply out of range: reading it never fails.
double countFromText(std::string_view text);

// What the tire-count check finds wrong with the text of Text6.
enum class CountProblem {
    None,        // any count from 1 to 20, fractions included
    Missing,     // the text is empty (a text of blanks is not)
    OutOfRange,  // below 1 or above 20, non-numeric text included (it reads 0)
};
CountProblem countProblem(std::string_view countText);

// The window's message for a count it refuses (empty for None), and the
// title it shows them under.
const char* countProblemMessage(CountProblem problem);
inline constexpr const char* kCountProblemTitle = "Incorrect Number of Tires";

// How many tires a valid count reads coordinates for: a fractional count
// reads one tire more than its integer part.
int tiresOfCount(double count);

}  // namespace pavechart

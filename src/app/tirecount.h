#pragma once

#include <QString>

namespace pavechart {

// Box numbers of tire k's coordinates: x in Text(2k+5), y in Text(2k+6).
constexpr int xBoxOfTire(int tire) {
    return 2 * tire + 5;
}
constexpr int yBoxOfTire(int tire) {
    return 2 * tire + 6;
}

// The tire count as the input window reads it from the text of Text6, by the
// text-to-number rule. A count too large for a number reads as an infinity of
// its sign, so that it is simply out of range: reading it never fails.
double countFromText(const QString& text);

// What the tire-count check finds wrong with the text of Text6.
enum class CountProblem {
    None,        // any count from 1 to 20, fractions included
    Missing,     // the text is empty (a text of blanks is not)
    OutOfRange,  // below 1 or above 20, non-numeric text included (it reads 0)
};
CountProblem countProblem(const QString& countText);

// Whether the coordinate boxes of tire k (2 to 20) are in use for this count
// text: count >= k.
bool tireInUse(int tire, const QString& countText);

// The box (1 to 46) the focus moves to when Enter is pressed in box `box`,
// with `countText` the text of Text6 at that moment. From the y box of tire k
// it moves on to tire k + 1 only while count > k or Text6 is empty, else back
// to Text1.
int enterTarget(int box, const QString& countText);

}  // namespace pavechart

#pragma once

#include <QString>

#include "aircraft/inputboxes.h"
#include "aircraft/tirecount.h"

namespace pavechart {

// The tire-count check of aircraft/tirecount.h on the text of Text6.
double countFromText(const QString& text);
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

#pragma once

#include <QString>
#include <QStringList>

#include "app/inputbox.h"
#include "app/inputwindow.h"

namespace pavechart {

// Aircraft typed into the input window for the command tests: the texts of
// Text1, Text2, ... in order; the other boxes stay empty.
struct TestAircraft {
    const char* tag;
    QStringList boxes;
};

// Two tires 1 m apart: both charts draw to the end.
inline const TestAircraft kTwin{
    "twin", {"Test Twin 780", "780", "420", "47", "1.4", "2", "0", "0", "0", "100"}};
// A tire count of 0: getinputs fails at the centroid, before anything is drawn.
inline const TestAircraft kNoTires{"no tires", {"No Tires", "780", "420", "47", "1.4", "0"}};
// Far beyond the charts' scales: both fail once the header and gear plan are drawn.
inline const TestAircraft kHeavySingle{"heavy single",
                                       {"Heavy Single", "5000", "4000", "100", "2", "1", "0", "0"}};
// The rigid chart fails late, after its curves, still before the window is shown.
inline const TestAircraft kHugeSingle{
    "huge single", {"Huge Single", "100000", "90000", "100", "3", "1", "0", "0"}};
// A minimum weight below zero: the flexible chart fails in its weight lines,
// after the window has been shown.
inline const TestAircraft kNegativeMinimum{
    "negative minimum", {"Negative Minimum", "20", "-100", "95", "1.4", "1", "0", "0"}};

inline void typeAircraft(InputWindow& window, const TestAircraft& aircraft) {
    for (int n = 1; n <= 46; ++n) {
        window.box(n)->setText(n <= aircraft.boxes.size() ? aircraft.boxes[n - 1] : QString());
    }
}

}  // namespace pavechart

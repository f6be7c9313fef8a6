/*
 * Reads the aircraft boxes into the record and derives the gear geometry at level 1. Scalars come
 * first, then the tire coordinates, then a centroid, the reference tire nearest it, the largest
 * distance from that tire, the per-tire load and the clear spacing, each step feeding the next.
 * Every arithmetic step goes through a checked helper labelled with its stage, so a failure names
 * where it happened, and fields written before it keep their new values.
 */
#include "aircraft/getinputs.h"

#include "aircraft/inputboxes.h"
#include "numeric/checked.h"
#include "numeric/numbertext.h"

namespace pavechart {
namespace {

// Tire coordinates are typed in cm and kept in mm.
double millimetresFromBox(const InputTexts& texts, int box) {
    // The tenfold product is checked because a large but finite number in a box can become
    // infinite once multiplied.
    return checkFinite(10.0 * numberFromText(texts[box]), "getinputs: tire coordinate");
}

double distance(double dx, double dy, const char* where) {
    return checkedSqrt(checkFinite(dx * dx + dy * dy, where), where);
}

}  // namespace

void getinputs(AircraftData& a, const InputTexts& texts) {
    a.AircraftName = texts[inputbox::kName];
    a.Weight[1] = numberFromText(texts[inputbox::kMaxWeight]);
    a.Weight[5] = numberFromText(texts[inputbox::kMinWeight]);
    a.PctMainGear = numberFromText(texts[inputbox::kPercent]);
    a.TirePressure = numberFromText(texts[inputbox::kPressure]);
    a.NumTires = numberFromText(texts[inputbox::kTireCount]);

    a.TireX[1] = millimetresFromBox(texts, inputbox::tireX(1));
    a.TireY[1] = millimetresFromBox(texts, inputbox::tireY(1));
    // A fractional count reads one tire more than its integer part.
    for (int k = 2; k <= kMaxTires; ++k) {
        // With NumTires 2.5, k=2 and k=3 are read (2.5 > 1, 2.5 > 2) and k=4 stops the loop.
        if (!(a.NumTires > k - 1)) break;
        a.TireX[k] = millimetresFromBox(texts, inputbox::tireX(k));
        a.TireY[k] = millimetresFromBox(texts, inputbox::tireY(k));
    }

    // Centroid: sums over the rounded count divided by the count as entered.
    const int n = roundToInt16(a.NumTires, "getinputs: tire count");
    double sumX = 0.0;
    double sumY = 0.0;
    for (int i = 1; i <= n; ++i) {
        sumX = checkFinite(sumX + a.TireX[i], "getinputs: centroid");
        sumY = checkFinite(sumY + a.TireY[i], "getinputs: centroid");
    }
    // Example: tires at (0,0) and (0,1000) mm with a count of 2 give a centroid of (0,500).
    const double cx = checkedDiv(sumX, a.NumTires, "getinputs: centroid");
    const double cy = checkedDiv(sumY, a.NumTires, "getinputs: centroid");

    // Reference tire: the first one strictly nearest the centroid.
    double best = 1e7;
    double refX = 0.0;
    double refY = 0.0;
    for (int j = 1; j <= n; ++j) {
        const double d = distance(cx - a.TireX[j], cy - a.TireY[j], "getinputs: reference tire");
        // The strict < keeps the first of equally near tires: in that example both tires are 500
        // mm away, so tire 1 wins and MaxTireDistance becomes 1000.
        if (d < best) {
            best = d;
            refX = a.TireX[j];
            refY = a.TireY[j];
        }
    }

    a.MaxTireDistance = 0.0;
    for (int k = 1; k <= n; ++k) {
        const double d =
            distance(refX - a.TireX[k], refY - a.TireY[k], "getinputs: largest tire distance");
        if (d > a.MaxTireDistance) a.MaxTireDistance = d;
    }

    // Weight in kN times 10 times the percent gives newtons on the gear: 1000 kN at 95 % over 2
    // tires is 1000*10*95/2 = 475000 N per tire.
    a.TireLoad[1] =
        checkedDiv(checkFinite(a.Weight[1] * 10.0 * a.PctMainGear, "getinputs: tire load"),
                   a.NumTires, "getinputs: tire load");

    a.ClearSpacing[1] = 0.0;
    if (a.NumTires > 1) {
        a.ClearSpacing[1] = 1e8;
        double dy = best;  // what the reference-tire search ended with
        const int outer = roundToInt16(a.NumTires - 1, "getinputs: tire count");
        for (int k = 1; k <= outer; ++k) {
            const int inner = roundToInt16(a.NumTires, "getinputs: tire count");
            for (int l = k + 1; l <= inner; ++l) {
                // The y and x differences are passed in swapped order, but the root of the sum of
                // squares is the same either way.
                const double d = distance(a.TireY[k] - a.TireY[l], a.TireX[k] - a.TireX[l],
                                          "getinputs: clear spacing");
                if (d < a.ClearSpacing[1]) {
                    a.ClearSpacing[1] = d;
                    dy = a.TireY[k] - a.TireY[l];
                }
            }
        }
        // The factor depends only on whether the closest pair differs in y: tires at (0,0) and
        // (0,1000) give dy = -1000 and 0.8298, while two tires differing only in x give 1.383.
        const double f = dy != 0.0 ? 0.8298 : 1.383;
        // Load over pressure is N/MPa, which is mm², so its root is a length in mm: 475000 N at
        // 1.5 MPa gives about 563 mm.
        const double contact =
            checkedSqrt(checkedDiv(a.TireLoad[1], a.TirePressure, "getinputs: contact area"),
                        "getinputs: contact area");
        a.ClearSpacing[1] =
            checkFinite(a.ClearSpacing[1] - contact * f, "getinputs: clear spacing");
    }
}

}  // namespace pavechart

#include "app/tirecount.h"

#include <string_view>

#include "aircraft/aircraftdata.h"

namespace pavechart {

double countFromText(const QString& text) {
    return countFromText(std::string_view(text.toStdString()));
}

CountProblem countProblem(const QString& countText) {
    return countProblem(std::string_view(countText.toStdString()));
}

bool tireInUse(int tire, const QString& countText) {
    return countFromText(countText) >= tire;
}

int enterTarget(int box, const QString& countText) {
    if (box < inputbox::tireX(1)) return box + 1;             // Text1 to Text6: the next box
    if (box == inputbox::tireY(kMaxTires)) return 1;          // the last tire wraps round
    if ((box - inputbox::tireX(1)) % 2 == 0) return box + 1;  // x box: the y box of the same tire
    const int tire = (box - inputbox::tireY(1)) / 2 + 1;
    if (countText.isEmpty() || countFromText(countText) > tire) return inputbox::tireX(tire + 1);
    return 1;
}

}  // namespace pavechart

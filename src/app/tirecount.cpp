#include "app/tirecount.h"

#include <limits>

#include "aircraft/aircraftdata.h"
#include "numeric/failure.h"
#include "numeric/numbertext.h"

namespace pavechart {

namespace {

// The sign of the number in a text, for a count too large to read: the
// number rule skips blanks, tabs and line feeds, so the sign is the first
// other character.
bool negative(const QString& text) {
    for (const QChar c : text) {
        if (c == u' ' || c == u'\t' || c == u'\n') continue;
        return c == u'-';
    }
    return false;
}

}  // namespace

double countFromText(const QString& text) {
    try {
        return numberFromText(text.toStdString());
    } catch (const RunTimeFailure&) {
        const double inf = std::numeric_limits<double>::infinity();
        return negative(text) ? -inf : inf;
    }
}

CountProblem countProblem(const QString& countText) {
    if (countText.isEmpty()) return CountProblem::Missing;
    const double count = countFromText(countText);
    if (count < 1 || count > kMaxTires) return CountProblem::OutOfRange;
    return CountProblem::None;
}

bool tireInUse(int tire, const QString& countText) {
    return countFromText(countText) >= tire;
}

int enterTarget(int box, const QString& countText) {
    if (box < xBoxOfTire(1)) return box + 1;             // Text1 to Text6: the next box
    if (box == yBoxOfTire(kMaxTires)) return 1;          // the last tire wraps round
    if ((box - xBoxOfTire(1)) % 2 == 0) return box + 1;  // x box: the y box of the same tire
    const int tire = (box - yBoxOfTire(1)) / 2 + 1;
    if (countText.isEmpty() || countFromText(countText) > tire) return xBoxOfTire(tire + 1);
    return 1;
}

}  // namespace pavechart

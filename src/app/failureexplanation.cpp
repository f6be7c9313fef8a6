/*
 * Turns a RunTimeFailure raised while drawing a chart into a sentence for the engineer.
 * explainFailure first checks the box texts for input that no chart can use, in a fixed order: an
 * unreadable number, the tire count, the pressure, the load, the minimum weight, and then two
 * tires in one place. Only when the input passes does it match the failure's kind and detail text
 * against known limits of the rigid or flexible chart. Failing both, it gives a general sentence.
 * The failure's kind name and detail always follow after a blank line.
 */
#include "app/failureexplanation.h"

#include <QStringList>
#include <array>
#include <charconv>
#include <cmath>
#include <optional>

#include "aircraft/inputboxes.h"
#include "app/tirecount.h"
#include "numeric/failure.h"
#include "numeric/numbertext.h"

namespace pavechart {

namespace {

// Writes the shortest text that reads back as the same double, whatever the locale: 0.5 gives
// "0.5" and 1e300 gives "1e+300". The 32-byte buffer holds any double written this way.
QString number(double value) {
    std::array<char, 32> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    return QString::fromLatin1(buffer.data(), result.ptr - buffer.data());
}

// The box's number, or nothing when it is too large to be read.
std::optional<double> read(const InputTexts& texts, int box) {
    try {
        return numberFromText(texts[box]);
    } catch (const RunTimeFailure&) {
        return std::nullopt;
    }
}

QString boxName(int box) {
    switch (box) {
        case inputbox::kMaxWeight:
            return QStringLiteral("the maximum operating weight");
        case inputbox::kMinWeight:
            return QStringLiteral("the minimum operating weight");
        case inputbox::kPercent:
            return QStringLiteral("the percent weight on the main gear");
        case inputbox::kPressure:
            return QStringLiteral("the tire pressure");
        case inputbox::kTireCount:
            return QStringLiteral("the number of tires");
        default:
            break;
    }
    // Tire boxes come in pairs starting at tireX(1), so halving the offset gives the tire. For
    // example, box = tireX(1) + 3 gives (3) / 2 + 1 = 2, and the box is named "x" only if it
    // equals tireX(2); otherwise it is named "y".
    const int tire = (box - inputbox::tireX(1)) / 2 + 1;
    return QStringLiteral("the %1 coordinate of tire %2")
        .arg(box == inputbox::tireX(tire) ? QStringLiteral("x") : QStringLiteral("y"))
        .arg(tire);
}

// What in the boxes makes every chart impossible, if anything.
std::optional<QString> inputProblem(const InputTexts& texts) {
    // Every box is checked for readability before any value is used, which is why each later step
    // may dereference read() without a check.
    for (int box = inputbox::kMaxWeight; box <= kInputBoxCount; ++box) {
        if (!read(texts, box)) {
            return QStringLiteral("The number in %1 is too large to be read.").arg(boxName(box));
        }
    }
    const double count = *read(texts, inputbox::kTireCount);
    // A count is used rounded, halves to even.
    const double tires = std::nearbyint(count);
    // A count of 0.4 rounds to 0 and is refused here, but the message quotes 0.4 as typed, not the
    // rounded value.
    if (tires < 1) {
        return QStringLiteral(
                   "The number of tires reads as %1: the gear has no tire to carry "
                   "the load. Enter 1 to 20 tires.")
            .arg(number(count));
    }
    if (tires > kMaxTires) {
        return QStringLiteral("The number of tires reads as %1: a gear has at most 20 tires.")
            .arg(number(count));
    }
    const double pressure = *read(texts, inputbox::kPressure);
    if (pressure <= 0) {
        return QStringLiteral("The tire pressure reads as %1 MPa: it must be above 0.")
            .arg(number(pressure));
    }
    const double weight = *read(texts, inputbox::kMaxWeight);
    const double percent = *read(texts, inputbox::kPercent);
    // A zero or negative value in either figure leaves no load on the tires, so both are reported
    // together.
    if (weight <= 0 || percent <= 0) {
        return QStringLiteral(
                   "The load on the tires is not above 0: the maximum operating weight "
                   "reads as %1 kN and the percent weight on the main gear as %2.")
            .arg(number(weight), number(percent));
    }
    const double minimum = *read(texts, inputbox::kMinWeight);
    // Zero is accepted here; only a negative minimum is refused.
    if (minimum < 0) {
        return QStringLiteral(
                   "The minimum operating weight reads as %1 kN: it must not be below "
                   "0.")
            .arg(number(minimum));
    }
    // Only the tires in use are compared, each pair once with a < b, and by exact equality of the
    // numbers read. The first clashing pair in this order is reported: with tires 2, 3 and 5 in
    // one spot, the message names tires 2 and 3.
    const int used = static_cast<int>(tires);
    for (int a = 1; a <= used; ++a) {
        for (int b = a + 1; b <= used; ++b) {
            if (*read(texts, inputbox::tireX(a)) == *read(texts, inputbox::tireX(b)) &&
                *read(texts, inputbox::tireY(a)) == *read(texts, inputbox::tireY(b))) {
                return QStringLiteral(
                           "Tires %1 and %2 are both at x = %3 cm, y = %4 cm: two tires "
                           "cannot stand in one place.")
                    .arg(a)
                    .arg(b)
                    .arg(number(*read(texts, inputbox::tireX(a))),
                         number(*read(texts, inputbox::tireY(a))));
            }
        }
    }
    return std::nullopt;
}

// The limit of the chart the aircraft runs past, if it is a known one.
std::optional<QString> chartLimit(ChartKind chart, const RunTimeFailure& failure) {
    // The detail text is matched by substrings below, so the wording of the failures raised
    // elsewhere decides which message is chosen.
    const QString detail = QString::fromStdString(failure.detail());
    if (chart == ChartKind::Rigid) {
        // On the rigid chart, any index out of range is reported as a slab deeper than the chart
        // reaches, whatever the detail says.
        if (failure.kind() == FailureKind::IndexOutOfRange) {
            return QStringLiteral(
                "At the maximum operating weight the slab would need more than 800 mm of "
                "concrete at K = 10 MPa/m and 2.75 MPa, the most the rigid chart reaches. Check "
                "the weights, the percent weight on the main gear and the tire pressure.");
        }
        if (detail.contains(QLatin1String("weight line")) ||
            detail.contains(QLatin1String("ThicknessStep"))) {
            return QStringLiteral(
                "The operating weights need slabs too close in thickness to draw their weight "
                "lines. Check that the maximum and minimum operating weights are far enough "
                "apart.");
        }
        // Nothing is returned for an unknown rigid failure, so the caller falls back to its
        // general sentence.
        return std::nullopt;
    }
    // For the flexible chart, the detail text is checked before the kind, so a failure that
    // matches both gets the scale message.
    if (detail.contains(QLatin1String("grid spacing")) ||
        detail.contains(QLatin1String("axis search"))) {
        return QStringLiteral(
            "No scale of the flexible chart holds this aircraft: it would need a range of "
            "subgrade strength above 320 kN or a thickness above 3400 mm.");
    }
    if (failure.kind() == FailureKind::IndexOutOfRange) {
        return QStringLiteral(
            "The thicknesses this aircraft needs lie outside those the flexible chart samples.");
    }
    return std::nullopt;
}

}  // namespace

QString explainFailure(ChartKind chart, const InputTexts& texts, const RunTimeFailure& failure) {
    // value_or takes its argument already evaluated, so chartLimit runs even when an input problem
    // is found. It only builds text, and its result is then dropped.
    QString reason = inputProblem(texts).value_or(
        chartLimit(chart, failure)
            .value_or(
                QStringLiteral("The chart's arithmetic cannot be carried out for these figures.")));
    return reason + QStringLiteral("\n\n(%1 in %2)")
                        .arg(QString::fromUtf8(failureKindName(failure.kind())),
                             QString::fromStdString(failure.detail()));
}

}  // namespace pavechart

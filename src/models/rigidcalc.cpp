#include "models/rigidcalc.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>

#include "models/kelvin.h"
#include "numeric/checked.h"

namespace pavechart {
namespace {

// Points on each imprint outline; the last lies one 5-degree step short of a
// full turn, next to the first, so the outline has 72 segments.
constexpr int kOutlinePoints = 73;
constexpr double kAngleStep = 0.0872664;  // 5 degrees, as rounded in the model

// The unit imprint: an ellipse with semi-axis 21.86884 along x and
// 21.86884 / sqrt(2.25775) along y, about 999.92 mm^2, so that scaling it by
// s gives the contact area 1000 s^2 to within 0.01 %.
constexpr double kUnitSemiAxisX = 21.86884;
constexpr double kAxisRatioSquaredMinusOne = 1.25775;

// (1000 E / (12 (1 - nu^2)))^(1/4) for E = 27580 MPa and nu = 0.15: turns
// (h^3 / k)^(1/4) with h in mm and k in MPa/m into the radius of relative
// stiffness in mm.
constexpr double kStiffnessFactor = 39.15832102;
constexpr double kImprintScaleFactor = 0.1;
constexpr double kSumWeight = 1.15;  // 1 + nu
constexpr double kDiffWeight = 1.7;  // 2 (1 - nu)
constexpr double kMomentDivisor = 8.0;
constexpr double kSectionFactor = 6.0;

struct UnitOutline {
    std::array<double, kOutlinePoints> u;
    std::array<double, kOutlinePoints> v;
};

UnitOutline makeUnitOutline() {
    UnitOutline outline{};
    for (int i = 1; i <= kOutlinePoints; ++i) {
        const double theta = static_cast<double>(i - 1) * kAngleStep;
        const double sinTheta = std::sin(theta);
        const double q =
            std::sqrt(1.0 + kAxisRatioSquaredMinusOne * (sinTheta * sinTheta));  // q >= 1
        const double radius = kUnitSemiAxisX / q;
        const auto at = static_cast<std::size_t>(i - 1);
        outline.u[at] = std::cos(theta) * radius;
        outline.v[at] = sinTheta * radius;
    }
    return outline;
}

// The outline depends on constants alone: built once, never changed.
const UnitOutline& unitOutline() {
    static const UnitOutline outline = makeUnitOutline();
    return outline;
}

struct OutlinePoint {
    double x;
    double y;
    double r;  // distance from the origin, the point of evaluation
};

}  // namespace

RigidImprints::RigidImprints(const AircraftData& aircraft, int level)
    : tirePressure_(aircraft.TirePressure) {
    const UnitOutline& unit = unitOutline();

    // Imprint scale: the contact area W 10 pct / (N p) is 1000 s^2.
    const double weightShare =
        checkFinite(aircraft.Weight[level] * aircraft.PctMainGear, "rigidcalc W pct");
    const double perPressure = checkedDiv(weightShare, aircraft.TirePressure, "rigidcalc / p");
    const double perTire = checkedDiv(perPressure, aircraft.NumTires, "rigidcalc / N");
    const double s = kImprintScaleFactor * checkedSqrt(perTire, "rigidcalc imprint scale");

    const int imprints = roundToInt16(aircraft.NumTires, "rigidcalc imprint count");
    if (imprints > 0) {
        segments_.reserve(static_cast<std::size_t>(std::min(imprints, kMaxTires)) *
                          kSegmentsPerImprint);
    }

    std::array<OutlinePoint, kOutlinePoints> points{};
    for (int j = 1; j <= imprints; ++j) {
        const double tireX = aircraft.TireX[j];
        const double tireY = aircraft.TireY[j];
        for (std::size_t i = 0; i < points.size(); ++i) {
            const double x = checkFinite(unit.u[i] * s + tireX, "rigidcalc outline x");
            const double y = checkFinite(unit.v[i] * s + tireY, "rigidcalc outline y");
            const double r =
                checkedSqrt(checkFinite(y * y + x * x, "rigidcalc r^2"), "rigidcalc r");
            points[i] = {x, y, r};
        }
        for (std::size_t i = 0; i + 1 < points.size(); ++i) {
            const OutlinePoint& p0 = points[i];
            const OutlinePoint& p1 = points[i + 1];
            // A point at the origin makes d zero; the division fails there.
            const double d = checkFinite(p1.r * p0.r, "rigidcalc d");
            const double sn = checkedDiv(p1.y * p0.x - p0.y * p1.x, d, "rigidcalc sn");
            const double cs = checkedDiv(p1.x * p0.x - p1.y * p0.y, d, "rigidcalc cs");
            const double ss = checkedDiv(p0.y * p1.x + p1.y * p0.x, d, "rigidcalc ss");
            // A segment subtending a right angle (|sn| = 1, or above by
            // rounding) has no finite angle in this form and fails.
            const double cosine = checkedSqrt(1.0 - sn * sn, "rigidcalc sqrt(1 - sn^2)");
            const double angle = std::atan(checkedDiv(sn, cosine, "rigidcalc sn/cos"));
            segments_.push_back({checkFinite(p1.r + p0.r, "rigidcalc r sum"), angle,
                                 checkFinite(cs * sn, "rigidcalc cs sn"),
                                 checkFinite(ss * sn, "rigidcalc ss sn")});
        }
    }
}

double RigidImprints::stress(double h, double k) const {
    const double hCubed = checkedPow(h, 3.0, "rigidcalc h^3");
    const double l =
        kStiffnessFactor *
        checkedSqrt(checkedSqrt(checkedDiv(hCubed, k, "rigidcalc h^3/k"), "rigidcalc root"),
                    "rigidcalc root");
    const double fourL = checkFinite(l * 4.0, "rigidcalc 4 l");

    // The series of every segment first, then the sums in segment order: the
    // segments are independent, so the first loop keeps the processor busy
    // while the running sums stay in their one fixed order.
    const std::size_t count = segments_.size();
    std::array<double, kMaxTires * kSegmentsPerImprint> z;
    for (std::size_t i = 0; i < count; ++i) {
        z[i] = checkedDiv(segments_[i].rSum, fourL, "rigidcalc z");
    }
    std::array<KelvinPair, kMaxTires * kSegmentsPerImprint> kelvin;
    kelvinpairs(z.data(), kelvin.data(), count);
    double s1 = 0.0;
    double s2 = 0.0;
    double s3 = 0.0;
    for (std::size_t i = 0; i < count; ++i) {
        const Segment& segment = segments_[i];
        s1 = s1 + segment.angle * kelvin[i].sum;
        s2 = s2 + segment.csSn * kelvin[i].diff;
        s3 = s3 + segment.ssSn * kelvin[i].diff;
    }
    checkFinite(s1 + s2 + s3, "rigidcalc sums");

    const double t = checkedSqrt(checkFinite(s3 * s3 + s2 * s2, "rigidcalc T^2"), "rigidcalc T");
    // With no imprint in the sums (fewer than half a tire) the moment has no
    // direction; that is a failure, not a zero stress.
    if (s2 == 0.0) fail(FailureKind::DivisionByZero, "rigidcalc S2 = 0");

    const double lSquaredP =
        checkFinite(checkFinite(l * l, "rigidcalc l^2") * tirePressure_, "rigidcalc l^2 p");
    const double moments = checkFinite(kDiffWeight * t + kSumWeight * s1, "rigidcalc moments");
    const double m = checkFinite(lSquaredP * moments, "rigidcalc M") / kMomentDivisor;
    return checkedDiv(checkFinite(kSectionFactor * m, "rigidcalc 6 M"),
                      checkFinite(h * h, "rigidcalc h^2"), "rigidcalc sigma");
}

double rigidcalc(const AircraftData& aircraft, double h, double k, int level) {
    return RigidImprints(aircraft, level).stress(h, k);
}

}  // namespace pavechart

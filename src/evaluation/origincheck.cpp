#include "evaluation/origincheck.h"

#include <algorithm>
#include <cstddef>

#include "evaluation/rigidevaluation.h"
#include "numeric/checked.h"

namespace pavechart {
namespace {

struct Point {
    double x;
    double y;
};

// Imprints the rigid model places: the tire count rounded, at most 20.
int imprintCount(const AircraftData& aircraft) {
    try {
        return std::clamp<int>(roundToInt16(aircraft.NumTires, "origin check"), 0, kMaxTires);
    } catch (const RunTimeFailure&) {
        return 0;
    }
}

// No third tire on or inside the circle whose diameter joins tires j and k:
// then nothing lies between them and their midpoint is a point of the gear
// worth checking. Diagonals of a rectangle fail (the other corners lie on
// that circle), and so does a pair with a tire in line between them.
bool neighbours(const std::vector<Point>& tires, std::size_t j, std::size_t k) {
    const double mx = (tires[j].x + tires[k].x) / 2;
    const double my = (tires[j].y + tires[k].y) / 2;
    const double rx = tires[j].x - mx;
    const double ry = tires[j].y - my;
    const double radius2 = rx * rx + ry * ry;
    for (std::size_t m = 0; m < tires.size(); ++m) {
        if (m == j || m == k) continue;
        const double dx = tires[m].x - mx;
        const double dy = tires[m].y - my;
        if (dx * dx + dy * dy <= radius2) return false;
    }
    return true;
}

// The gear with its tire coordinates shifted so that (x, y) is the origin.
AircraftData shiftedTo(const AircraftData& aircraft, double x, double y) {
    AircraftData shifted = aircraft;
    for (int j = 1; j <= imprintCount(aircraft); ++j) {
        shifted.TireX[j] = aircraft.TireX[j] - x;
        shifted.TireY[j] = aircraft.TireY[j] - y;
    }
    return shifted;
}

std::vector<Point> tiresOf(const AircraftData& aircraft) {
    std::vector<Point> tires;
    for (int j = 1; j <= imprintCount(aircraft); ++j)
        tires.push_back({aircraft.TireX[j], aircraft.TireY[j]});
    return tires;
}

Point centroidOf(const std::vector<Point>& tires) {
    double sx = 0;
    double sy = 0;
    for (const Point& t : tires) {
        sx += t.x;
        sy += t.y;
    }
    const auto n = static_cast<double>(tires.size());
    return {sx / n, sy / n};
}

// The 2.75 MPa slab on the check's modulus at the maximum weight, under the
// point (x, y).
Answer checkThicknessAt(const AircraftData& aircraft, double x, double y) {
    try {
        const RigidImprints imprints(x == 0 && y == 0 ? aircraft : shiftedTo(aircraft, x, y), 1);
        return rigiddesignthickness(imprints, kOriginCheckModulus, kOriginCheckStrength, 300);
    } catch (const RunTimeFailure& failure) {
        return Answer::failed(failure);
    }
}

void addPoint(std::vector<SlabPoint>& points, std::string name, double x, double y) {
    for (const SlabPoint& p : points) {
        if (p.x == x && p.y == y) return;
    }
    SlabPoint point;
    point.name = std::move(name);
    point.x = x;
    point.y = y;
    points.push_back(std::move(point));
}

}  // namespace

bool OriginCheck::understated() const {
    if (!mostLoaded) return false;
    const Answer& most = points[*mostLoaded].stress;
    if (!origin.stress.has()) return true;
    return *most.value > *origin.stress.value * (1 + kOriginCheckMargin);
}

double stressat(const AircraftData& aircraft, double x, double y, double h, double k, int level) {
    if (x == 0 && y == 0) return rigidcalc(aircraft, h, k, level);
    return rigidcalc(shiftedTo(aircraft, x, y), h, k, level);
}

std::vector<SlabPoint> checkpoints(const AircraftData& aircraft) {
    const std::vector<Point> tires = tiresOf(aircraft);
    std::vector<SlabPoint> points;
    if (tires.empty()) return points;
    for (std::size_t j = 0; j < tires.size(); ++j)
        addPoint(points, "tire " + std::to_string(j + 1), tires[j].x, tires[j].y);
    const Point centroid = centroidOf(tires);
    addPoint(points, "centroid", centroid.x, centroid.y);
    for (std::size_t j = 0; j < tires.size(); ++j) {
        for (std::size_t k = j + 1; k < tires.size(); ++k) {
            if (!neighbours(tires, j, k)) continue;
            addPoint(
                points,
                "midway between tires " + std::to_string(j + 1) + " and " + std::to_string(k + 1),
                (tires[j].x + tires[k].x) / 2, (tires[j].y + tires[k].y) / 2);
        }
    }
    return points;
}

OriginCheck origincheck(const AircraftData& aircraft, std::optional<Answer> thickness) {
    OriginCheck check;
    check.origin.name = "origin";
    check.thickness = thickness ? *thickness : checkThicknessAt(aircraft, 0, 0);
    // An origin off the loaded area may never carry 2.75 MPa; the slab is
    // then the one the tire nearest the centroid needs.
    const std::vector<Point> tires = tiresOf(aircraft);
    if (!check.thickness.has() && !tires.empty()) {
        const Point centroid = centroidOf(tires);
        std::size_t nearest = 0;
        double best = 0;
        for (std::size_t j = 0; j < tires.size(); ++j) {
            const double dx = tires[j].x - centroid.x;
            const double dy = tires[j].y - centroid.y;
            if (j == 0 || dx * dx + dy * dy < best) {
                nearest = j;
                best = dx * dx + dy * dy;
            }
        }
        const Answer underTire = checkThicknessAt(aircraft, tires[nearest].x, tires[nearest].y);
        if (underTire.has()) check.thickness = underTire;
    }
    if (!check.thickness.has()) {
        check.origin.stress = check.thickness;
        return check;
    }
    const double h = *check.thickness.value;
    check.origin.stress = answerof([&] { return rigidcalc(aircraft, h, kOriginCheckModulus, 1); });
    check.points = checkpoints(aircraft);
    for (std::size_t i = 0; i < check.points.size(); ++i) {
        SlabPoint& p = check.points[i];
        p.stress =
            answerof([&] { return stressat(aircraft, p.x, p.y, h, kOriginCheckModulus, 1); });
        if (p.stress.has() && (!check.mostLoaded ||
                               *p.stress.value > *check.points[*check.mostLoaded].stress.value)) {
            check.mostLoaded = i;
        }
    }
    return check;
}

}  // namespace pavechart

/*
 * Produces the numbers the chart commands compute as JSON, one part for the aircraft record and
 * one for each requested chart. Each part rebuilds its own record through levelledRecord, so a
 * failure in one part leaves the others untouched. addPart turns a RunTimeFailure in any part into
 * an error object and a failure entry, and the remaining parts are still computed. Every real
 * passes through finiteReal, which throws rather than write NaN or infinity.
 */
#include "cli/chartdata.h"

#include <QJsonArray>
#include <cmath>
#include <string>

#include "aircraft/getinputs.h"
#include "aircraft/loadlevels.h"
#include "numeric/checked.h"

namespace pavechart::cli {
namespace {

// The arrays are 1-based, so the N values are read from indices 1 to N and index 0 is not written.
template <int N>
QJsonArray realArray(const Array1<double, N>& values, const char* key) {
    QJsonArray out;
    for (int i = 1; i <= N; ++i)
        out.append(finiteReal(values[i], key));
    return out;
}

// A chart command's record: a fresh one, read from the boxes and levelled.
AircraftData levelledRecord(const InputTexts& texts) {
    // loadlevels follows getinputs, as in the chart commands.
    AircraftData aircraft;
    getinputs(aircraft, texts);
    loadlevels(aircraft);
    return aircraft;
}

QJsonObject aircraftJson(const AircraftData& a) {
    // getinputs has already rounded this count successfully.
    const int tireCount = roundToInt16(a.NumTires, "chart data: tire count");
    QJsonArray tires;
    // Only the first tireCount positions are written, one [x, y] pair per tire.
    for (int i = 1; i <= tireCount; ++i) {
        tires.append(
            QJsonArray{finiteReal(a.TireX[i], "tires_mm"), finiteReal(a.TireY[i], "tires_mm")});
    }
    QJsonObject o;
    o.insert("name", QString::fromStdString(a.AircraftName));
    o.insert("main_gear_percent", finiteReal(a.PctMainGear, "main_gear_percent"));
    o.insert("num_tires", finiteReal(a.NumTires, "num_tires"));
    o.insert("tire_pressure_mpa", finiteReal(a.TirePressure, "tire_pressure_mpa"));
    o.insert("tires_mm", tires);
    o.insert("max_tire_distance_mm", finiteReal(a.MaxTireDistance, "max_tire_distance_mm"));
    o.insert("weight_kn", realArray(a.Weight, "weight_kn"));
    o.insert("tire_load_n", realArray(a.TireLoad, "tire_load_n"));
    o.insert("clear_spacing_mm", realArray(a.ClearSpacing, "clear_spacing_mm"));
    return o;
}

QJsonObject flexibleJson(const InputTexts& texts) {
    const AircraftData aircraft = levelledRecord(texts);
    FlexChartData c = flexchartcalc(aircraft);

    // The scan as flexchartcalc left it: the samples overwrite TT[1..21].
    QJsonArray scanT;
    QJsonArray scanS;
    for (int i = 1; i <= c.u; ++i) {
        scanT.append(finiteReal(c.TT[i], "scan.t"));
        scanS.append(finiteReal(c.TS[i], "scan.s"));
    }
    // The chart command divides its plot by D right after this computation,
    // so a chart for which no axis combination fits has no data to show.
    if (c.D == 0) {
        fail(FailureKind::DivisionByZero,
             "flexible chart: grid spacing (no axis combination fits)");
    }
    // This runs only after the scan above has been copied, because it reuses TT.
    flexsamples(c, aircraft);

    QJsonArray levels;
    // The table is written level by level: an outer array of kLevelCount levels, each holding the
    // 21 strengths S[1..21][k], the transpose of the stored order.
    for (int k = 1; k <= kLevelCount; ++k) {
        QJsonArray s;
        for (int j = 1; j <= 21; ++j)
            s.append(finiteReal(c.S[j][k], "samples.s"));
        levels.append(s);
    }
    QJsonObject o;
    o.insert("t0", finiteReal(c.t0, "t0"));
    o.insert("s0", finiteReal(c.S0, "s0"));
    o.insert("smin", finiteReal(c.Smin, "smin"));
    o.insert("sx", finiteReal(c.Sx, "sx"));
    o.insert("scan", QJsonObject{{"count", c.u}, {"t", scanT}, {"s", scanS}});
    o.insert("tneed", finiteReal(c.tneed, "tneed"));
    o.insert("divisions", c.D);
    o.insert("strength_step", finiteReal(c.dS, "strength_step"));
    o.insert("thickness_step", finiteReal(c.dt, "thickness_step"));
    o.insert("smax", finiteReal(c.Smax, "smax"));
    o.insert("ttop", finiteReal(c.ttop, "ttop"));
    o.insert("samples", QJsonObject{{"t", realArray(c.t, "samples.t")}, {"s", levels}});
    return o;
}

QJsonObject rigidJson(const InputTexts& texts) {
    const AircraftData aircraft = levelledRecord(texts);
    const RigidChartData r = rigidchartcalc(aircraft);

    QJsonArray sampleCount;
    for (int level = 1; level <= kLevelCount; ++level)
        sampleCount.append(r.SampleCount[level]);
    QJsonArray required;
    // Nested as level, then strength 1 to 4, then the thicknesses for that pair.
    for (int level = 1; level <= kLevelCount; ++level) {
        QJsonArray byStrength;
        for (int s = 1; s <= 4; ++s) {
            byStrength.append(realArray(r.RequiredThickness[level][s], "required_thickness"));
        }
        required.append(byStrength);
    }
    QJsonObject o;
    o.insert("sample_count", sampleCount);
    o.insert("required_thickness", required);
    o.insert("thickness_min", finiteReal(r.ThicknessMin, "thickness_min"));
    o.insert("thickness_step", r.ThicknessStep);
    o.insert("thickness_max", finiteReal(r.ThicknessMax, "thickness_max"));
    return o;
}

// Runs one part; a RunTimeFailure becomes its error object and a failure entry.
template <typename Compute>
void addPart(ChartDataResult& result, const char* key, const char* title, Compute compute) {
    // Only RunTimeFailure is caught here; NonFiniteValue and any other exception leave chartData
    // entirely.
    try {
        result.data.insert(QLatin1String(key), compute());
    } catch (const RunTimeFailure& failure) {
        // The part's key keeps its place but holds the error object, so a reader can tell a failed
        // part by its error key.
        result.data.insert(QLatin1String(key), QJsonObject{{"error", errorJson(failure, title)}});
        result.failures.push_back(ChartFailure{QLatin1String(key), QLatin1String(title),
                                               failure.kind(),
                                               QString::fromStdString(failure.detail())});
    }
}

}  // namespace

QJsonValue finiteReal(double value, const char* key) {
    if (!std::isfinite(value)) {
        throw NonFiniteValue(std::string("chart data: non-finite value for ") + key);
    }
    return QJsonValue(value);
}

QJsonObject errorJson(const RunTimeFailure& failure, const char* title) {
    QJsonObject e;
    e.insert("message", QLatin1String(kInvalidDataMessage));
    // The aircraft part passes an empty title, so its error object has no title key.
    if (title[0] != '\0') e.insert("title", QLatin1String(title));
    e.insert("kind", QLatin1String(failureKindName(failure.kind())));
    e.insert("detail", QString::fromStdString(failure.detail()));
    return e;
}

ChartDataResult chartData(const InputTexts& texts, ChartRequest request) {
    ChartDataResult result;
    // The aircraft part is always computed, even when neither chart is asked for; the lambdas run
    // inside addPart, so capturing texts by reference is enough.
    addPart(result, "aircraft", "", [&] { return aircraftJson(levelledRecord(texts)); });
    if (request.flexible) {
        addPart(result, "flexible", chartTitle(ChartKind::Flexible),
                [&] { return flexibleJson(texts); });
    }
    if (request.rigid) {
        addPart(result, "rigid", chartTitle(ChartKind::Rigid), [&] { return rigidJson(texts); });
    }
    return result;
}

}  // namespace pavechart::cli

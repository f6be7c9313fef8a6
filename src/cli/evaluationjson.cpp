/*
 * Turns one pavement's reading on the flexible or rigid chart into the JSON of the evaluation
 * format and checks the pavement options that feed it. readPavementOptions parses and vets the
 * option texts into PavementValues; evaluationJson then echoes the pavement, builds the aircraft
 * record and hands it to flexibleJson or rigidJson. Those two run the chart's evaluation and lay
 * out its levels, with the rigid one adding the origin check built from pointJson and
 * strengthBand. Absent answers are written through putScalar and putKeyed, which pair a null with
 * its reason.
 */
#include "cli/evaluationjson.h"

#include <QJsonArray>
#include <QJsonValue>
#include <array>
#include <cstddef>
#include <limits>
#include <string>

#include "aircraft/getinputs.h"
#include "aircraft/loadlevels.h"
#include "cli/answerjson.h"
#include "evaluation/flexevaluation.h"
#include "evaluation/pavementrange.h"
#include "evaluation/rigidevaluation.h"
#include "files/oneline.h"

namespace pavechart::cli {
namespace {

// A number the option holds, in the C locale; NaN when it holds none.
double optionNumber(const QString& text) {
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    return ok ? value : std::numeric_limits<double>::quiet_NaN();
}

// Builds the one-line refusal, e.g. --thickness: <sentence>, got "abc"; oneLine keeps a typed text
// with line breaks from splitting the error line.
QString refusal(const char* option, const std::string& problem, const QString& text) {
    return QStringLiteral("--%1: %2, got \"%3\"")
        .arg(QLatin1String(option), QString::fromStdString(problem), files::oneLine(text));
}

// Each level carries its weight, the strength it requires and its overload ratio, plus design
// thicknesses keyed by overload ratio; the allowable weights use the same ratio keys.
QJsonObject flexibleJson(const AircraftData& aircraft, const PavementValues& p) {
    const FlexEvaluation e = evaluateflexible(aircraft, p.strengthOrModulus, p.thickness);
    QJsonObject o;
    QJsonArray levels;
    for (const FlexLevelEvaluation& l : e.levels) {
        QJsonObject level;
        level.insert("weight_kn", finiteReal(l.weight, "weight_kn"));
        putScalar(level, "required_strength_kn", l.requiredStrength);
        putScalar(level, "overload_ratio", l.overloadRatio);
        putKeyed(level, "design_thickness_mm", l.designThickness, kOverloadRatioTexts);
        levels.append(level);
    }
    o.insert("levels", levels);
    putKeyed(o, "allowable_weight_kn", e.allowableWeight, kOverloadRatioTexts);
    return o;
}

// A point of the slab in the tire coordinates as typed (cm).
QJsonObject pointJson(const SlabPoint& point) {
    QJsonObject o;
    o.insert("name", QString::fromStdString(point.name));
    // The stored coordinates are divided by 10 to give cm, so a stored 1250 is written as 125.
    o.insert("x_cm", finiteReal(point.x / 10, "x_cm"));
    o.insert("y_cm", finiteReal(point.y / 10, "y_cm"));
    putScalar(o, "stress_mpa", point.stress);
    return o;
}

// The chart strengths on either side of a stress; null past the ends.
QJsonArray strengthBand(double stress) {
    // Each neighbour is written only when strengthsreached leaves an index on that side, and is
    // null otherwise.
    const int reached = strengthsreached(stress);
    const QJsonValue below =
        reached > 0 ? finiteReal(kFlexuralStrengths[reached], "lies_between_mpa") : QJsonValue();
    const QJsonValue above = reached < kFlexuralStrengths.size()
                                 ? finiteReal(kFlexuralStrengths[reached + 1], "lies_between_mpa")
                                 : QJsonValue();
    return QJsonArray{below, above};
}

QJsonObject rigidJson(const AircraftData& aircraft, const PavementValues& p) {
    // Levels are laid out as on the flexible chart, but with the stress and, when there is one,
    // the chart strengths bracketing it; thicknesses and allowable weights are keyed by strength
    // texts.
    const RigidEvaluation e = evaluaterigid(aircraft, p.strengthOrModulus, p.thickness);
    QJsonObject o;
    QJsonArray levels;
    for (const RigidLevelEvaluation& l : e.levels) {
        QJsonObject level;
        level.insert("weight_kn", finiteReal(l.weight, "weight_kn"));
        putScalar(level, "stress_mpa", l.stress);
        if (l.stress.has()) level.insert("lies_between_mpa", strengthBand(*l.stress.value));
        putKeyed(level, "design_thickness_mm", l.designThickness, kStrengthTexts);
        levels.append(level);
    }
    o.insert("levels", levels);
    putKeyed(o, "allowable_weight_kn", e.allowableWeight, kStrengthTexts);

    // The origin check is computed at fixed modulus and strength constants with the record's
    // Weight[1], and those inputs are echoed so the reader can see what it assumed.
    const OriginCheck& check = e.origin;
    o.insert("origin", pointJson(check.origin));
    // mostLoaded indexes check.points; when it is empty the key is still present as null.
    o.insert("most_loaded_point", check.mostLoaded
                                      ? QJsonValue(pointJson(check.points[*check.mostLoaded]))
                                      : QJsonValue());
    QJsonObject c;
    c.insert("modulus_mpa_m", finiteReal(kOriginCheckModulus, "modulus_mpa_m"));
    c.insert("strength_mpa", finiteReal(kOriginCheckStrength, "strength_mpa"));
    c.insert("weight_kn", finiteReal(aircraft.Weight[1], "weight_kn"));
    putScalar(c, "thickness_mm", check.thickness);
    c.insert("understated", check.understated());
    QJsonArray points;
    for (const SlabPoint& point : check.points)
        points.append(pointJson(point));
    c.insert("points", points);
    o.insert("origin_check", c);
    return o;
}

}  // namespace

QString readPavementOptions(ChartKind chart, const PavementOptions& options,
                            PavementValues& values) {
    // Options are vetted in a fixed order: an option of the other chart first, then a missing one,
    // then the numbers. So --modulus on the flexible chart is refused for that even when
    // --strength is also missing.
    const bool flexible = chart == ChartKind::Flexible;
    const QString* first = flexible ? options.strength : options.modulus;
    const QString* other = flexible ? options.modulus : options.strength;
    const char* firstName = flexible ? "strength" : "modulus";
    if (other) {
        return QStringLiteral("--%1 does not apply to the %2 chart, which takes --%3 (see --help)")
            .arg(QLatin1String(flexible ? "modulus" : "strength"),
                 QLatin1String(flexible ? "flexible" : "rigid"), QLatin1String(firstName));
    }
    if (!first || !options.thickness) {
        return flexible ? QStringLiteral(
                              "--format evaluation --chart flexible needs --strength S "
                              "(kN) and --thickness t (mm)")
                        : QStringLiteral(
                              "--format evaluation --chart rigid needs --modulus K "
                              "(MPa/m) and --thickness h (mm)");
    }
    // values is written before the check, so it holds the parsed numbers even when a refusal is
    // returned; callers must act on the returned text, which is empty only on success.
    values.strengthOrModulus = optionNumber(*first);
    values.thickness = optionNumber(*options.thickness);
    const std::optional<PavementProblem> problem =
        flexible ? flexiblePavementProblem(values.strengthOrModulus, values.thickness)
                 : rigidPavementProblem(values.strengthOrModulus, values.thickness);
    if (problem) {
        // The problem names which value failed, so the refusal quotes that option's own text.
        return problem->value == PavementValue::First
                   ? refusal(firstName, problem->sentence, *first)
                   : refusal("thickness", problem->sentence, *options.thickness);
    }
    return {};
}

EvaluationResult evaluationJson(const InputTexts& texts, ChartKind chart,
                                const PavementValues& pavement) {
    const bool flexible = chart == ChartKind::Flexible;
    EvaluationResult result;
    QJsonObject& o = result.data;
    // Chart and pavement are inserted before the record is built, so even a failed record's output
    // says what was asked.
    o.insert("chart", flexible ? QStringLiteral("flexible") : QStringLiteral("rigid"));
    QJsonObject p;
    p.insert(flexible ? "strength_kn" : "modulus_mpa_m",
             finiteReal(pavement.strengthOrModulus, "pavement"));
    p.insert("thickness_mm", finiteReal(pavement.thickness, "pavement"));
    o.insert("pavement", p);

    AircraftData aircraft;
    try {
        // loadlevels works on what getinputs filled in, so the two run in this order; a
        // RunTimeFailure from either one ends the evaluation.
        getinputs(aircraft, texts);
        loadlevels(aircraft);
    } catch (const RunTimeFailure& failure) {
        o.insert("aircraft", QJsonObject{{"error", errorJson(failure, "")}});
        // The failure is keyed "aircraft" with an empty title.
        result.failure = ChartFailure{QStringLiteral("aircraft"), QString(), failure.kind(),
                                      QString::fromStdString(failure.detail())};
        return result;
    }
    const QJsonObject reading =
        flexible ? flexibleJson(aircraft, pavement) : rigidJson(aircraft, pavement);
    // The reading's keys are copied beside "chart" and "pavement"; they are distinct keys, so
    // nothing echoed is replaced.
    for (auto it = reading.begin(); it != reading.end(); ++it)
        o.insert(it.key(), it.value());
    return result;
}

}  // namespace pavechart::cli

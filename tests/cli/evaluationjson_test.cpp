// pavechart-render --format evaluation: the real binary on real files, its
// numbers against the evaluation it reports, and its refusals.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>
#include <QStringList>
#include <cstddef>
#include <string>

#include "aircraft/getinputs.h"
#include "aircraft/loadlevels.h"
#include "evaluation/flexevaluation.h"
#include "evaluation/rigidevaluation.h"
#include "files/aircraftfile.h"
#include "renderprocess.h"

namespace {

using namespace pavechart;
using pavechart::cli::testing::data;
using pavechart::cli::testing::expectOneLine;
using pavechart::cli::testing::Outcome;
using pavechart::cli::testing::render;

// Builds a path to an example aircraft file under the directory named by the PAVECHART_EXAMPLES
// macro.
QString example(const char* name) {
    return QStringLiteral(PAVECHART_EXAMPLES "/") + QString::fromLatin1(name);
}

// Reads an aircraft file, fills the data with getinputs and then runs loadlevels. The test can
// then compute its expected evaluation directly from the library and compare it with the binary's
// output.
AircraftData levelled(const QString& path) {
    AircraftData aircraft;
    getinputs(aircraft, files::readAircraftFile(path).texts);
    loadlevels(aircraft);
    return aircraft;
}

// Runs the binary and returns its stdout parsed as a JSON object. A nonzero exit code or any text
// on stderr fails the test, but parsing still goes ahead.
QJsonObject run(const QStringList& arguments) {
    const Outcome outcome = render(arguments);
    EXPECT_EQ(outcome.exitCode, 0) << outcome.err.toStdString();
    EXPECT_TRUE(outcome.err.isEmpty()) << outcome.err.toStdString();
    return QJsonDocument::fromJson(outcome.out).object();
}

// The output carries an answer exactly (same double), or null with its reason.
void expectAnswer(const QJsonObject& o, const QString& key, const std::string& reasonKey,
                  const QJsonObject& reasons, const Answer& answer) {
    if (answer.has()) {
        EXPECT_EQ(o.value(key).toDouble(), *answer.value) << key.toStdString();
    } else {
        EXPECT_TRUE(o.value(key).isNull()) << key.toStdString();
        // Reasons are looked up in a separate object. Callers pass the same object as o when the
        // reason sits beside its value.
        EXPECT_EQ(reasons.value(QString::fromStdString(reasonKey)).toString().toStdString(),
                  answer.reason);
    }
}

// Expects exactly four answers under key and their reasons in a sibling object whose key is key
// plus "_reasons". Answers and names are paired by index, so both arrays must list the cases in
// the same order.
void expectKeyed(const QJsonObject& parent, const char* key, const std::array<Answer, 4>& answers,
                 const std::array<const char*, 4>& names) {
    const QJsonObject values = parent.value(QLatin1String(key)).toObject();
    const QJsonObject reasons = parent.value(QLatin1String(key) + "_reasons").toObject();
    EXPECT_EQ(values.size(), 4) << key;
    for (std::size_t i = 0; i < answers.size(); ++i)
        expectAnswer(values, QLatin1String(names[i]), names[i], reasons, answers[i]);
}

// One example run: a row name for gtest, an example file, and the two pavement values that go on
// the command line.
struct Reading {
    const char* name;
    const char* file;
    double valueA;  // S or K
    double thickness;
};

class FlexibleReadings : public ::testing::TestWithParam<Reading> {};
class RigidReadings : public ::testing::TestWithParam<Reading> {};

// The binary receives the values as text made by QString::number, while the expected evaluation
// uses the doubles directly, so exact equality also depends on that text round trip.
TEST_P(FlexibleReadings, AreTheEvaluationNumberForNumber) {
    const Reading& r = GetParam();
    const QJsonObject out = run({"--chart", "flexible", "--format", "evaluation", "--strength",
                                 QString::number(r.valueA), "--thickness",
                                 QString::number(r.thickness), example(r.file)});
    const FlexEvaluation e = evaluateflexible(levelled(example(r.file)), r.valueA, r.thickness);
    EXPECT_EQ(out.value("chart").toString(), "flexible");
    EXPECT_EQ(out.value("pavement").toObject(),
              (QJsonObject{{"strength_kn", r.valueA}, {"thickness_mm", r.thickness}}));
    const QJsonArray levels = out.value("levels").toArray();
    // ASSERT stops the test here if the output lacks five levels, before the loop indexes the
    // array by the evaluation's own level count.
    ASSERT_EQ(levels.size(), 5);
    for (std::size_t k = 0; k < e.levels.size(); ++k) {
        const QJsonObject level = levels.at(static_cast<qsizetype>(k)).toObject();
        EXPECT_EQ(level.value("weight_kn").toDouble(), e.levels[k].weight);
        // Per-level reasons sit in the level object itself, so that object is passed both as the
        // values and as the reasons.
        expectAnswer(level, "required_strength_kn", "required_strength_kn_reason", level,
                     e.levels[k].requiredStrength);
        expectAnswer(level, "overload_ratio", "overload_ratio_reason", level,
                     e.levels[k].overloadRatio);
        // On the flexible chart, design thickness and allowable weight are keyed by the
        // overload-ratio texts; on the rigid chart they are keyed by the strength texts.
        expectKeyed(level, "design_thickness_mm", e.levels[k].designThickness, kOverloadRatioTexts);
    }
    expectKeyed(out, "allowable_weight_kn", e.allowableWeight, kOverloadRatioTexts);
    // An origin appears only in the rigid chart's evaluation.
    EXPECT_FALSE(out.contains("origin"));
}

// StrongSubgrade uses 350 kN, the top of the flexible range quoted in the refusal test below, so
// the upper bound must be accepted.
INSTANTIATE_TEST_SUITE_P(Examples, FlexibleReadings,
                         ::testing::Values(Reading{"Twin", "twin.json", 60, 450},
                                           Reading{"TwentyTires", "twenty-tire.json", 80, 900},
                                           Reading{"StrongSubgrade", "twin.json", 350, 300}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_P(RigidReadings, AreTheEvaluationNumberForNumber) {
    const Reading& r = GetParam();
    const QJsonObject out =
        run({"--chart", "rigid", "--format", "evaluation", "--modulus", QString::number(r.valueA),
             "--thickness", QString::number(r.thickness), example(r.file)});
    const RigidEvaluation e = evaluaterigid(levelled(example(r.file)), r.valueA, r.thickness);
    EXPECT_EQ(out.value("chart").toString(), "rigid");
    const QJsonArray levels = out.value("levels").toArray();
    ASSERT_EQ(levels.size(), 5);
    for (std::size_t k = 0; k < e.levels.size(); ++k) {
        const QJsonObject level = levels.at(static_cast<qsizetype>(k)).toObject();
        expectAnswer(level, "stress_mpa", "stress_mpa_reason", level, e.levels[k].stress);
        expectKeyed(level, "design_thickness_mm", e.levels[k].designThickness, kStrengthTexts);
    }
    expectKeyed(out, "allowable_weight_kn", e.allowableWeight, kStrengthTexts);
    // The origin is expected at x 0 with the evaluation's origin stress. That stress is
    // dereferenced directly, so every rigid row here must produce one.
    const QJsonObject origin = out.value("origin").toObject();
    EXPECT_EQ(origin.value("x_cm").toDouble(), 0);
    EXPECT_EQ(origin.value("stress_mpa").toDouble(), *e.origin.origin.stress.value);
    const QJsonObject most = out.value("most_loaded_point").toObject();
    // mostLoaded indexes into the origin check's points, and it too is dereferenced without a
    // check.
    const SlabPoint& point = e.origin.points[*e.origin.mostLoaded];
    EXPECT_EQ(most.value("name").toString().toStdString(), point.name);
    // Point coordinates are held in millimetres and reported in centimetres, hence the division by
    // ten.
    EXPECT_EQ(most.value("x_cm").toDouble(), point.x / 10);
    EXPECT_EQ(most.value("y_cm").toDouble(), point.y / 10);
    EXPECT_EQ(most.value("stress_mpa").toDouble(), *point.stress.value);
    // Only the number of points in the origin check is compared, not their contents.
    EXPECT_EQ(out.value("origin_check").toObject().value("points").toArray().size(),
              static_cast<qsizetype>(e.origin.points.size()));
}

INSTANTIATE_TEST_SUITE_P(Examples, RigidReadings,
                         ::testing::Values(Reading{"TwinTandem", "twin-tandem.json", 75, 350},
                                           Reading{"TwentyTires", "twenty-tire.json", 80, 400},
                                           Reading{"ThickSlab", "twin.json", 150, 1900}),
                         [](const auto& row) { return std::string(row.param.name); });

// The stress of the centred dual tandem's chart is taken between its tires:
// the output says where the slab is loaded most.
TEST(Evaluation, NamesTheMostLoadedPointOfAGearTypedAboutItsCentre) {
    const QJsonObject out = run({"--chart", "rigid", "--format", "evaluation", "--modulus", "75",
                                 "--thickness", "300", data("centred-dual-tandem.json")});
    const QJsonArray levels = out.value("levels").toArray();
    // The first level's stress is checked to two decimal places, within half a hundredth.
    EXPECT_NEAR(levels.at(0).toObject().value("stress_mpa").toDouble(), 2.00, 0.005);
    const QJsonObject check = out.value("origin_check").toObject();
    EXPECT_TRUE(check.value("understated").toBool());
    const QJsonObject most = out.value("most_loaded_point").toObject();
    EXPECT_TRUE(most.value("name").toString().startsWith("tire "))
        << most.value("name").toString().toStdString();
    // The sign is ignored, so a tire on either side of the centre passes, as long as the offsets
    // are 71.1 and 57.15 cm.
    EXPECT_NEAR(std::abs(most.value("x_cm").toDouble()), 71.1, 1e-9);
    EXPECT_NEAR(std::abs(most.value("y_cm").toDouble()), 57.15, 1e-9);
    // The most loaded point must exceed the origin's stress by more than thirty percent.
    EXPECT_GT(most.value("stress_mpa").toDouble(),
              1.3 * out.value("origin").toObject().value("stress_mpa").toDouble());
}

// This aircraft cannot be evaluated, so the binary must exit with code 1 and write one line to
// stderr. It must still write a JSON document to stdout whose aircraft error has the kind
// "division by zero" and which has no levels.
TEST(Evaluation, AnAircraftWithoutRecordFailsWithItsErrorObject) {
    const Outcome outcome = render({"--chart", "flexible", "--format", "evaluation", "--strength",
                                    "50", "--thickness", "300", data("zero-pressure.json")});
    EXPECT_EQ(outcome.exitCode, 1);
    expectOneLine(outcome.err);
    const QJsonObject out = QJsonDocument::fromJson(outcome.out).object();
    EXPECT_EQ(out.value("aircraft").toObject().value("error").toObject().value("kind").toString(),
              "division by zero");
    EXPECT_FALSE(out.contains("levels"));
}

// Each row must exit with code 2, write nothing to stdout and write exactly one stderr line
// containing the expected text. The rows cover missing, misplaced, unparseable and out-of-range
// pavement values, and flags that do not belong with the evaluation format.
TEST(Evaluation, RefusesBadOrMissingPavementValuesWithOneLine) {
    const struct {
        const char* name;
        QStringList arguments;
        const char* says;
    } rows[] = {
        {"no strength",
         {"--chart", "flexible", "--format", "evaluation", "--thickness", "300"},
         "needs --strength S (kN) and --thickness t (mm)"},
        {"no thickness",
         {"--chart", "rigid", "--format", "evaluation", "--modulus", "80"},
         "needs --modulus K (MPa/m) and --thickness h (mm)"},
        {"no chart",
         {"--format", "evaluation", "--strength", "50", "--thickness", "300"},
         "add --chart flexible or --chart rigid"},
        {"both charts",
         {"--chart", "both", "--format", "evaluation", "--strength", "50", "--thickness", "300"},
         "add --chart flexible or --chart rigid"},
        {"modulus on the flexible chart",
         {"--chart", "flexible", "--format", "evaluation", "--modulus", "50", "--thickness", "3"},
         "--modulus does not apply to the flexible chart"},
        {"strength on the rigid chart",
         {"--chart", "rigid", "--format", "evaluation", "--strength", "50", "--thickness", "3"},
         "--strength does not apply to the rigid chart"},
        {"text for a strength",
         {"--chart", "flexible", "--format", "evaluation", "--strength", "5O", "--thickness", "3"},
         "--strength: the subgrade bearing strength must be a number above 0 kN, got \"5O\""},
        {"zero strength",
         {"--chart", "flexible", "--format", "evaluation", "--strength", "0", "--thickness", "3"},
         "--strength: the subgrade bearing strength must be a number above 0 kN"},
        {"negative thickness",
         {"--chart", "flexible", "--format", "evaluation", "--strength", "50", "--thickness", "-1"},
         "--thickness: the pavement thickness must be a number of 0 mm or more"},
        {"zero slab",
         {"--chart", "rigid", "--format", "evaluation", "--modulus", "80", "--thickness", "0"},
         "--thickness: the slab thickness must be a number above 0 mm"},
        {"infinite modulus",
         {"--chart", "rigid", "--format", "evaluation", "--modulus", "inf", "--thickness", "300"},
         "--modulus: the bearing modulus must be a number above 0 MPa/m"},
        {"comma decimal",
         {"--chart", "rigid", "--format", "evaluation", "--modulus", "80", "--thickness", "3,5"},
         "--thickness: the slab thickness must be a number above 0 mm, got \"3,5\""},
        {"strength off the scales",
         {"--chart", "flexible", "--format", "evaluation", "--strength", "1e-308", "--thickness",
          "300"},
         "--strength: the subgrade bearing strength 1e-308 kN is outside the range the flexible "
         "chart covers, 10 to 350 kN"},
        {"slab in metres",
         {"--chart", "rigid", "--format", "evaluation", "--modulus", "75", "--thickness", "0.35"},
         "--thickness: the slab thickness 0.35 mm is outside the range the rigid chart covers, 40 "
         "to 1565 mm on K = 75 MPa/m"},
        {"modulus off the scale",
         {"--chart", "rigid", "--format", "evaluation", "--modulus", "200", "--thickness", "300"},
         "--modulus: the bearing modulus 200 MPa/m is outside the range the rigid chart covers"},
        {"pavement with another format",
         {"--chart", "rigid", "--format", "ops", "--modulus", "80"},
         "--modulus applies to --format evaluation only"},
        {"pavement with the chart data",
         {"--thickness", "80"},
         "--thickness applies to --format evaluation only"},
        {"device with an evaluation",
         {"--chart", "rigid", "--format", "evaluation", "--modulus", "80", "--thickness", "300",
          "--device", "paper"},
         "--device does not apply to the evaluation format"},
    };
    for (const auto& row : rows) {
        // The same example file is appended to every row, so only the arguments decide which
        // refusal appears.
        const Outcome outcome = render(row.arguments + QStringList{example("twin.json")});
        EXPECT_EQ(outcome.exitCode, 2) << row.name;
        EXPECT_TRUE(outcome.out.isEmpty()) << row.name;
        expectOneLine(outcome.err);
        // Messages are matched by containment, so a row can check the stem of a message without
        // the quoted input that follows it.
        EXPECT_TRUE(outcome.err.contains(row.says))
            << row.name << ": " << outcome.err.toStdString();
    }
}

}  // namespace

// pavechart-render --format acr end to end: the real binary on real files.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>
#include <QStringList>
#include <cmath>
#include <string>

#include "aircraft/getinputs.h"
#include "aircraft/maingeartrack.h"
#include "classification/acr.h"
#include "common/tablerows.h"
#include "files/aircraftfile.h"
#include "renderprocess.h"

namespace {

using namespace pavechart;
using pavechart::cli::testing::data;
using pavechart::cli::testing::expectOneLine;
using pavechart::cli::testing::Outcome;
using pavechart::cli::testing::render;

// Every test here renders this one shipped aircraft file, whose path is fixed at compile time by
// PAVECHART_SHIPPED_LIBRARY.
const QString kB737 = QStringLiteral(PAVECHART_SHIPPED_LIBRARY "/b737-800.json");

// Output that is not a JSON object yields an empty object, so broken output shows up as failed
// field checks rather than a crash.
QJsonObject parsed(const QByteArray& json) {
    return QJsonDocument::fromJson(json).object();
}

// The ratings the file's record has, as the core computes them.
ClassificationRatings coreRatings(const QString& path, double weightKn) {
    // The ratings are computed in this process from the same file, with the library calls in the
    // order shown, so the binary's JSON is compared against live core values rather than against
    // fixed numbers.
    const files::AircraftFile file = files::readAircraftFile(path);
    AircraftData aircraft;
    getinputs(aircraft, file.texts);
    readMainGearTrack(aircraft, file.track);
    return classificationRatings(aircraft, weightKn);
}

// Walks both pavements and every subgrade category; the JSON is keyed first by pavement name, then
// by the category's letter. ACR and thickness in mm must agree to 0.05, DSWL in kg to 0.5.
void expectSameRatings(const QJsonObject& rating, const ClassificationRatings& core) {
    for (const auto& [key, values] :
         {std::pair{"flexible", core.flexible}, std::pair{"rigid", core.rigid}}) {
        const QJsonObject pavement = rating.value(key).toObject();
        for (const SubgradeCategory s : kSubgradeCategories) {
            const QJsonObject r =
                pavement.value(QString(QLatin1Char(subgradeLetter(s)))).toObject();
            // The core's array is indexed by the category's enum value, so each category's enum
            // value must be a valid position in that array.
            const ClassificationRating& c = values[static_cast<int>(s)];
            // The pavement name and letter streamed after a failure say which cell differs.
            EXPECT_NEAR(r.value("acr").toDouble(), c.acr, 0.05) << key << subgradeLetter(s);
            EXPECT_NEAR(r.value("thickness_mm").toDouble(), c.thicknessMm, 0.05);
            EXPECT_NEAR(r.value("dswl_kg").toDouble(), c.dswlKg, 0.5);
        }
    }
}

// Without --weight the file is rated twice, maximum then minimum, in that order, and without --pcr
// the pcr_check key is absent altogether.
TEST(AcrFormat, RatesTheFileAtItsMaximumAndMinimumWeight) {
    const Outcome run = render({"--format", "acr", kB737});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_TRUE(run.err.isEmpty()) << run.err.toStdString();
    const QJsonObject top = parsed(run.out);
    EXPECT_EQ(top.value("aircraft").toString(), "B737-800");
    // Two main gears and no notes, in contrast to the files in SaysWhatTheRatingsLeaveOut.
    EXPECT_EQ(top.value("main_gears_counted").toInt(), 2);
    EXPECT_TRUE(top.value("notes").toArray().isEmpty());
    EXPECT_FALSE(top.contains("pcr_check"));
    const QJsonArray ratings = top.value("ratings").toArray();
    ASSERT_EQ(ratings.size(), 2);
    const QJsonObject max = ratings[0].toObject();
    const QJsonObject min = ratings[1].toObject();
    EXPECT_EQ(max.value("weight").toString(), "max");
    EXPECT_EQ(max.value("weight_kn").toDouble(), 777.1);
    // Mass is weight over standard gravity: 777.1 × 1000 / 9.80665 ≈ 79242.1 kg, checked to 0.05
    // kg.
    EXPECT_NEAR(max.value("mass_kg").toDouble(), 777.1 * 1000 / 9.80665, 0.05);
    EXPECT_EQ(min.value("weight").toString(), "min");
    EXPECT_EQ(min.value("weight_kn").toDouble(), 406.1);
    expectSameRatings(max, coreRatings(kB737, 777.1));
    expectSameRatings(min, coreRatings(kB737, 406.1));
}

TEST(AcrFormat, RatesAWeightAskedAndChecksACode) {
    // The code has a leading space, lower case and spaces around each slash; the check reports it
    // back upper-cased with the spaces dropped.
    const Outcome run =
        render({"--format", "acr", "--weight", "700", "--pcr", " pcr 500 / r / b / y / t", kB737});
    EXPECT_EQ(run.exitCode, 0);
    const QJsonObject top = parsed(run.out);
    const QJsonArray ratings = top.value("ratings").toArray();
    ASSERT_EQ(ratings.size(), 1);
    EXPECT_EQ(ratings[0].toObject().value("weight").toString(), "asked");
    EXPECT_EQ(ratings[0].toObject().value("weight_kn").toDouble(), 700);
    const QJsonObject check = top.value("pcr_check").toObject();
    EXPECT_EQ(check.value("code").toString(), "PCR 500/R/B/Y/T");
    EXPECT_EQ(check.value("pavement").toString(), "rigid");
    EXPECT_EQ(check.value("subgrade").toString(), "B");
    const double acr = check.value("acr").toDouble();
    // The check uses the one rating's rigid, subgrade B cell, the pavement and subgrade that the
    // code names.
    EXPECT_EQ(acr, ratings[0]
                       .toObject()
                       .value("rigid")
                       .toObject()
                       .value("B")
                       .toObject()
                       .value("acr")
                       .toDouble());
    // An ACR exactly equal to the code's 500 still counts as within.
    EXPECT_EQ(check.value("verdict").toString(), acr <= 500 ? "within" : "overload");
    EXPECT_FALSE(check.value("tire_pressure_ok").toBool());  // 1.41 MPa above Y
    // The allowable weight must fall between 600 kN and the file's maximum of 777.1 kN.
    const double allowable = check.value("allowable_weight_kn").toDouble();
    EXPECT_GT(allowable, 600);
    EXPECT_LT(allowable, 777.1);
    // Holds only for a value with at most one decimal: 654.3 passes, while 654.37 would round to
    // 654.4 and fail.
    EXPECT_EQ(allowable, std::floor(allowable * 10 + 0.5) / 10);
}

TEST(AcrFormat, SaysWhatTheRatingsLeaveOut) {
    // A dual gear with no track is rated on its own, counted once, with one note saying so.
    const Outcome alone = render({"--format", "acr", data("dual-without-track.json")});
    EXPECT_EQ(alone.exitCode, 0);
    const QJsonObject top = parsed(alone.out);
    EXPECT_EQ(top.value("main_gears_counted").toInt(), 1);
    ASSERT_EQ(top.value("notes").toArray().size(), 1);
    EXPECT_TRUE(top.value("notes").toArray()[0].toString().contains("typed gear alone"));

    const Outcome body =
        render({"--format", "acr", "--weight", "1500", data("wing-gear-with-body-gears.json")});
    EXPECT_EQ(body.exitCode, 0);
    const QJsonObject wing = parsed(body.out);
    EXPECT_EQ(wing.value("main_gears_counted").toInt(), 2);
    ASSERT_EQ(wing.value("notes").toArray().size(), 1);
    EXPECT_TRUE(
        wing.value("notes").toArray()[0].toString().contains("body gears are not included"));
}

// One refused command line: the gtest case name, the arguments, the expected exit code and text
// that the single error line must contain.
struct Refused {
    std::string name;
    QStringList arguments;
    int exitCode;
    const char* says;
};

class AcrRefusals : public ::testing::TestWithParam<Refused> {};

// Nothing on standard output, one line on standard error.
TEST_P(AcrRefusals, EndWithOneLine) {
    const Refused& c = GetParam();
    const Outcome run = render(c.arguments);
    EXPECT_EQ(run.exitCode, c.exitCode);
    // A refusal writes nothing to standard output, not even a partial object.
    EXPECT_TRUE(run.out.isEmpty()) << run.out.toStdString();
    expectOneLine(run.err);
    EXPECT_TRUE(run.err.contains(c.says)) << run.err.toStdString();
}

// Bad options, option combinations and unreadable files exit 2; a file that reads but whose gear
// cannot be rated (zero tire pressure, no contact area) exits 1. --weight and --pcr are accepted
// only together with --format acr.
INSTANTIATE_TEST_SUITE_P(
    CommandLines, AcrRefusals,
    ::testing::Values(
        Refused{"BadCode",
                {"--format", "acr", "--pcr", "PCR 550/F/E/X/T", kB737},
                2,
                "subgrade category"},
        Refused{"NegativeWeight", {"--format", "acr", "--weight", "-700", kB737}, 2, "--weight"},
        Refused{"WordWeight", {"--format", "acr", "--weight", "heavy", kB737}, 2, "--weight"},
        Refused{"WeightWithoutAcr", {"--weight", "700", kB737}, 2, "--format acr only"},
        Refused{"CodeWithoutAcr",
                {"--format", "json", "--pcr", "550/F/B/X/T", kB737},
                2,
                "--format acr only"},
        Refused{"ChartWithAcr", {"--format", "acr", "--chart", "rigid", kB737}, 2, "--chart"},
        Refused{"MissingFile",
                {"--format", "acr", "no-such-aircraft.json"},
                2,
                "no-such-aircraft.json"},
        Refused{"BadFile", {"--format", "acr", data("malformed.json")}, 2, "malformed"},
        Refused{
            "UnratableGear", {"--format", "acr", data("zero-pressure.json")}, 1, "contact area"}),
    pavechart::testing::CaseName());

}  // namespace

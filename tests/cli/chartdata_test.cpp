/*
 * Checks chartData, which turns the input box texts into a JSON object holding an aircraft block
 * and, as ChartRequest asks, flexible and rigid chart blocks, together with a list of failures.
 * Aircraft are typed as box texts, put into InputTexts by textsOf, and each block's keys and
 * numbers are checked against those texts and against one another. A failing input must replace
 * each failed block with an object holding only an error, and the number of failures must match.
 * The last tests check that finiteReal refuses NaN and infinities with NonFiniteValue, and how
 * errorJson names each failure kind.
 */
#include "cli/chartdata.h"

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonObject>
#include <QSet>
#include <QStringList>
#include <cmath>
#include <initializer_list>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "aircraft/inputboxes.h"
#include "numeric/numbertext.h"

namespace pavechart::cli {
namespace {

// Names the cases of a table after their label.
struct ByLabel {
    // A template, so the same functor names any table whose row type has a label.
    template <typename T>
    std::string operator()(const ::testing::TestParamInfo<T>& row) const {
        return row.param.label;
    }
};

struct Aircraft {
    const char* label;
    const char* boxes[inputbox::kTireCount];  // Text1 .. Text6
    std::vector<std::pair<const char*, const char*>> tires;
};

InputTexts textsOf(const Aircraft& a) {
    InputTexts texts;
    // boxes[n - 1] assumes the box numbers run from 1, kName first, to kTireCount, the size of
    // boxes.
    for (int n = inputbox::kName; n <= inputbox::kTireCount; ++n)
        texts[n] = a.boxes[n - 1];
    // Tire boxes are numbered from 1.
    int k = 1;
    for (const auto& [x, y] : a.tires) {
        texts[inputbox::tireX(k)] = x;
        texts[inputbox::tireY(k)] = y;
        ++k;
    }
    return texts;
}

// Keys are compared as sets, so their order in the object does not matter.
QSet<QString> keysOf(const QJsonObject& o) {
    const QStringList keys = o.keys();
    return QSet<QString>(keys.begin(), keys.end());
}

QSet<QString> setOf(const std::vector<const char*>& keys) {
    QSet<QString> set;
    for (const char* k : keys)
        set.insert(QString::fromLatin1(k));
    return set;
}

double at(const QJsonValue& array, int i) {
    return array.toArray().at(i).toDouble();
}

// Aircraft that chart on both charts.
const Aircraft kChartable[] = {
    {"TwinTandem",
     {"Example twin-tandem", "1700", "900", "47.5", "1.38", "4"},
     {{"0", "0"}, {"0", "140"}, {"147", "0"}, {"147", "140"}}},
    {"Twin", {"Example twin", "780", "420", "47", "1.4", "2"}, {{"0", "0"}, {"0", "92"}}},
    {"SingleWheel", {"Example single wheel", "160", "95", "46", "0.9", "1"}, {{"0", "0"}}},
    {"EqualWeights", {"Equal weights", "400", "400", "95", "1.2", "2"}, {{"0", "0"}, {"100", "0"}}},
};

class ChartableAircraft : public ::testing::TestWithParam<Aircraft> {};

TEST_P(ChartableAircraft, AircraftBlockHoldsTheRecordOfTheBoxes) {
    const InputTexts texts = textsOf(GetParam());
    // A default ChartRequest asks for both charts, as the failing cases below rely on.
    const ChartDataResult result = chartData(texts, ChartRequest{});
    ASSERT_TRUE(result.failures.empty());
    const QJsonObject a = result.data.value("aircraft").toObject();
    EXPECT_EQ(keysOf(a),
              setOf({"name", "main_gear_percent", "num_tires", "tire_pressure_mpa", "tires_mm",
                     "max_tire_distance_mm", "weight_kn", "tire_load_n", "clear_spacing_mm"}));
    EXPECT_EQ(a.value("name").toString().toStdString(), texts[inputbox::kName]);
    // weight_kn[0] is the maximum weight as typed.
    EXPECT_EQ(at(a.value("weight_kn"), 0), numberFromText(texts[inputbox::kMaxWeight]));
    EXPECT_EQ(a.value("main_gear_percent").toDouble(), numberFromText(texts[inputbox::kPercent]));
    EXPECT_EQ(a.value("tire_pressure_mpa").toDouble(), numberFromText(texts[inputbox::kPressure]));
    EXPECT_EQ(a.value("num_tires").toDouble(), numberFromText(texts[inputbox::kTireCount]));
    for (const char* key : {"weight_kn", "tire_load_n", "clear_spacing_mm"}) {
        // Five entries each, one per load level, as in the chart blocks below.
        EXPECT_EQ(a.value(key).toArray().size(), 5) << key;
    }
    const QJsonArray tires = a.value("tires_mm").toArray();
    ASSERT_EQ(tires.size(), static_cast<qsizetype>(GetParam().tires.size()));
    for (int k = 1; k <= tires.size(); ++k) {
        // Typed positions are in cm and the block holds mm: a typed 147 must come back as 1470.
        EXPECT_EQ(at(tires.at(k - 1), 0), 10 * numberFromText(texts[inputbox::tireX(k)])) << k;
        EXPECT_EQ(at(tires.at(k - 1), 1), 10 * numberFromText(texts[inputbox::tireY(k)])) << k;
    }
}

TEST_P(ChartableAircraft, FlexibleBlockIsConsistentWithItsScales) {
    const ChartDataResult result = chartData(textsOf(GetParam()), ChartRequest{true, false});
    ASSERT_TRUE(result.failures.empty());
    const QJsonObject f = result.data.value("flexible").toObject();
    EXPECT_EQ(keysOf(f), setOf({"t0", "s0", "smin", "sx", "scan", "tneed", "divisions",
                                "strength_step", "thickness_step", "smax", "ttop", "samples"}));
    const double t0 = f.value("t0").toDouble();
    const double s0 = f.value("s0").toDouble();
    const double smin = f.value("smin").toDouble();
    const int d = f.value("divisions").toInt();
    const double dS = f.value("strength_step").toDouble();
    const double dt = f.value("thickness_step").toDouble();
    // Each axis choice must come from the fixed sets of scale minimum, divisions and steps.
    EXPECT_TRUE(smin == 10 || smin == 20 || smin == 30) << smin;
    EXPECT_GE(d, 8);
    EXPECT_LE(d, 16);
    EXPECT_TRUE(dS == 5 || dS == 10 || dS == 20) << dS;
    EXPECT_TRUE(dt == 25 || dt == 50 || dt == 100 || dt == 200) << dt;
    // The top of each scale is its start plus d steps: for example smin 20, d 10 and dS 20 give
    // smax 220.
    EXPECT_EQ(f.value("smax").toDouble(), smin + d * dS);
    EXPECT_EQ(f.value("ttop").toDouble(), t0 + d * dt);
    // s0 / 1.25 must be exact, so the stored sx is compared with ==.
    EXPECT_EQ(f.value("sx").toDouble(), s0 / 1.25);
    // The chosen axes hold both Sx and tneed (the axis search's acceptance).
    EXPECT_LT(f.value("sx").toDouble(), smin + d * dS);
    EXPECT_LT(f.value("tneed").toDouble(), (d + 1) * dt);

    // The scan as it ran: every 100 mm from 0, stopping at the first strength
    // below Smin after the third entry.
    const QJsonObject scan = f.value("scan").toObject();
    EXPECT_EQ(keysOf(scan), setOf({"count", "t", "s"}));
    const int u = scan.value("count").toInt();
    ASSERT_GE(u, 4);
    // At 100 mm per entry, 40 entries reach 3900 mm.
    ASSERT_LE(u, 40);
    ASSERT_EQ(scan.value("t").toArray().size(), u);
    ASSERT_EQ(scan.value("s").toArray().size(), u);
    for (int i = 0; i < u; ++i)
        EXPECT_EQ(at(scan.value("t"), i), 100.0 * i) << i;
    EXPECT_LT(at(scan.value("s"), u - 1), smin);
    // The first three entries are exempt from the stop; every later entry before the last must be
    // at least smin.
    for (int i = 3; i < u - 1; ++i)
        EXPECT_GE(at(scan.value("s"), i), smin) << i;

    // Samples from ttop down to t0; level 1 at t0 is S0 itself.
    const QJsonObject samples = f.value("samples").toObject();
    EXPECT_EQ(keysOf(samples), setOf({"t", "s"}));
    ASSERT_EQ(samples.value("t").toArray().size(), 21);
    // Index 0 is the top of the thickness scale and index 20 is t0.
    EXPECT_EQ(at(samples.value("t"), 0), t0 + d * dt);
    EXPECT_EQ(at(samples.value("t"), 20), t0);
    const QJsonArray levels = samples.value("s").toArray();
    ASSERT_EQ(levels.size(), 5);
    for (const QJsonValue& level : levels)
        EXPECT_EQ(level.toArray().size(), 21);
    // Level 0 at its last sample, t0, is s0 itself.
    EXPECT_EQ(at(levels.at(0), 20), s0);
}

TEST_P(ChartableAircraft, RigidBlockIsConsistentWithItsScales) {
    const ChartDataResult result = chartData(textsOf(GetParam()), ChartRequest{false, true});
    ASSERT_TRUE(result.failures.empty());
    const QJsonObject r = result.data.value("rigid").toObject();
    EXPECT_EQ(keysOf(r), setOf({"sample_count", "required_thickness", "thickness_min",
                                "thickness_step", "thickness_max"}));
    const QJsonArray counts = r.value("sample_count").toArray();
    ASSERT_EQ(counts.size(), 5);
    for (const QJsonValue& c : counts) {
        EXPECT_GE(c.toInt(), 6);
        // Each load level is drawn from 6 to 25 samples.
        EXPECT_LE(c.toInt(), 25);
    }
    const QJsonArray required = r.value("required_thickness").toArray();
    ASSERT_EQ(required.size(), 5);
    // required_thickness is indexed by load level, then strength, then subgrade modulus: 5 by 4 by
    // 9.
    for (int level = 0; level < 5; ++level) {
        const QJsonArray byStrength = required.at(level).toArray();
        ASSERT_EQ(byStrength.size(), 4);
        for (int s = 0; s < 4; ++s) {
            const QJsonArray byModulus = byStrength.at(s).toArray();
            ASSERT_EQ(byModulus.size(), 9);
            // Only the maximum weight has the family over the moduli.
            for (int m = 1; m < 9 && level > 0; ++m) {
                EXPECT_EQ(byModulus.at(m).toDouble(), 0) << level << s << m;
            }
        }
    }
    // A stiffer subgrade needs a thinner slab: the 2.75 MPa family falls with K.
    const QJsonArray family = required.at(0).toArray().at(0).toArray();
    for (int m = 1; m < 9; ++m) {
        EXPECT_LT(family.at(m).toDouble(), family.at(m - 1).toDouble()) << m;
    }
    const double tmin = r.value("thickness_min").toDouble();
    const int step = r.value("thickness_step").toInt();
    // The thinnest slab is at level 0, the last strength and the stiffest modulus; tmin is a
    // multiple of 10 no more than 20 below it, so a thinnest of 187 allows a tmin of 170 or 180.
    const double thinnest = at(required.at(0).toArray().at(3), 8);
    EXPECT_EQ(std::fmod(tmin, 10.0), 0.0) << tmin;
    EXPECT_LE(tmin, thinnest);
    EXPECT_GT(tmin, thinnest - 20);
    EXPECT_EQ(step % 5, 0);
    // The rigid thickness scale spans 15 steps from tmin.
    EXPECT_EQ(r.value("thickness_max").toDouble(), tmin + 15 * step);
    // The top of the scale must lie above the slab needed at level 0, strength index 1, on the
    // softest modulus.
    EXPECT_GT(tmin + 15 * step, at(required.at(0).toArray().at(1), 0));
}

INSTANTIATE_TEST_SUITE_P(Aircraft, ChartableAircraft, ::testing::ValuesIn(kChartable), ByLabel());

struct RequestCase {
    const char* label;
    ChartRequest request;
    std::vector<const char*> keys;
};

class ChartRequests : public ::testing::TestWithParam<RequestCase> {};

TEST_P(ChartRequests, GiveOnlyTheRequestedCharts) {
    // kChartable[0] is the twin tandem, which charts on both charts.
    const ChartDataResult result = chartData(textsOf(kChartable[0]), GetParam().request);
    EXPECT_TRUE(result.failures.empty());
    EXPECT_EQ(keysOf(result.data), setOf(GetParam().keys));
}

INSTANTIATE_TEST_SUITE_P(
    Requests, ChartRequests,
    ::testing::Values(RequestCase{"Both", {true, true}, {"aircraft", "flexible", "rigid"}},
                      RequestCase{"Flexible", {true, false}, {"aircraft", "flexible"}},
                      RequestCase{"Rigid", {false, true}, {"aircraft", "rigid"}}),
    ByLabel());

struct FailingCase {
    const char* label;
    Aircraft aircraft;
    bool aircraftFails;
    bool flexibleFails;
    bool rigidFails;
    const char* kind;  // of every failure of the case
};

class FailingAircraft : public ::testing::TestWithParam<FailingCase> {};

TEST_P(FailingAircraft, ReplaceEachFailedPartByItsErrorObject) {
    const FailingCase& c = GetParam();
    const ChartDataResult result = chartData(textsOf(c.aircraft), ChartRequest{});
    const std::pair<const char*, bool> parts[] = {
        {"aircraft", c.aircraftFails}, {"flexible", c.flexibleFails}, {"rigid", c.rigidFails}};
    std::size_t failures = 0;
    for (const auto& [key, fails] : parts) {
        const QJsonObject part = result.data.value(key).toObject();
        // A failed block stays in the output, holding its error object in place of its data.
        ASSERT_FALSE(part.isEmpty()) << key;
        if (!fails) {
            EXPECT_FALSE(part.contains("error")) << key;
            continue;
        }
        ++failures;
        EXPECT_EQ(keysOf(part), setOf({"error"})) << key;
        const QJsonObject error = part.value("error").toObject();
        EXPECT_EQ(error.value("message").toString(),
                  QStringLiteral("Invalid Data - Please Check Input Data"));
        EXPECT_EQ(error.value("kind").toString(), QString::fromLatin1(c.kind)) << key;
        EXPECT_FALSE(error.value("detail").toString().isEmpty()) << key;
        // Only the chart blocks carry a title; the aircraft block's error has no title key at all.
        const QString title = QString::fromLatin1(key) == QLatin1String("flexible")
                                  ? QStringLiteral("Flexible Design Chart")
                              : QString::fromLatin1(key) == QLatin1String("rigid")
                                  ? QStringLiteral("Rigid Design Chart")
                                  : QString();
        EXPECT_EQ(error.value("title").toString(), title) << key;
        EXPECT_EQ(error.contains("title"), !title.isEmpty()) << key;
    }
    // The failure list has one entry per failed block.
    EXPECT_EQ(result.failures.size(), failures);
}

// ByLabel names these cases by FailingCase::label; the inner Aircraft labels are not used for
// names.
INSTANTIATE_TEST_SUITE_P(
    Cases, FailingAircraft,
    ::testing::Values(
        FailingCase{"NoTires",
                    {"No tires", {"No tires", "400", "350", "95", "1.2", "0"}, {{"0", "0"}}},
                    true,
                    true,
                    true,
                    "division by zero"},
        FailingCase{"ZeroPressureTwoTires",
                    {"", {"No pressure", "400", "350", "95", "0", "2"}, {{"0", "0"}, {"0", "100"}}},
                    true,
                    true,
                    true,
                    "division by zero"},
        FailingCase{"NegativeContactArea",
                    {"", {"Negative", "-400", "350", "95", "1.2", "2"}, {{"0", "0"}, {"0", "100"}}},
                    true,
                    true,
                    true,
                    "invalid argument"},
        FailingCase{"TwentyOneTires",
                    {"", {"21", "400", "350", "95", "1.2", "21"}, {{"0", "0"}}},
                    true,
                    true,
                    true,
                    "index out of range"},
        // Sx beyond every S scale: no axis combination fits the flexible
        // chart, which the command cannot draw; the rigid chart is fine.
        FailingCase{"NoFlexibleAxisFits",
                    {"", {"Heavy single wheel", "1000", "500", "95", "1.5", "1"}, {{"0", "0"}}},
                    false,
                    true,
                    false,
                    "division by zero"}),
    ByLabel());

class NonFiniteReals : public ::testing::TestWithParam<double> {};

TEST_P(NonFiniteReals, AreRefused) {
    // finiteReal takes the value and its key.
    EXPECT_THROW(finiteReal(GetParam(), "key"), NonFiniteValue);
}

INSTANTIATE_TEST_SUITE_P(Values, NonFiniteReals,
                         ::testing::Values(std::numeric_limits<double>::quiet_NaN(),
                                           std::numeric_limits<double>::infinity(),
                                           -std::numeric_limits<double>::infinity()));

class FiniteReals : public ::testing::TestWithParam<double> {};

TEST_P(FiniteReals, PassUnchanged) {
    EXPECT_EQ(finiteReal(GetParam(), "key").toDouble(), GetParam());
}

// The smallest subnormal and the largest magnitudes of both signs must pass unchanged.
INSTANTIATE_TEST_SUITE_P(Values, FiniteReals,
                         ::testing::Values(0.0, -1.5, 5e-324, std::numeric_limits<double>::max(),
                                           -std::numeric_limits<double>::max()));

struct KindCase {
    FailureKind kind;
    const char* name;
};

class ErrorKinds : public ::testing::TestWithParam<KindCase> {};

TEST_P(ErrorKinds, AreNamedInTheErrorObject) {
    const QJsonObject e =
        errorJson(RunTimeFailure(GetParam().kind, "somewhere"), "Rigid Design Chart");
    EXPECT_EQ(e.value("kind").toString(), QString::fromLatin1(GetParam().name));
    EXPECT_EQ(e.value("detail").toString(), QStringLiteral("somewhere"));
    EXPECT_EQ(e.value("title").toString(), QStringLiteral("Rigid Design Chart"));
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, ErrorKinds,
    ::testing::Values(KindCase{FailureKind::Overflow, "overflow"},
                      KindCase{FailureKind::DivisionByZero, "division by zero"},
                      KindCase{FailureKind::InvalidArgument, "invalid argument"},
                      KindCase{FailureKind::IndexOutOfRange, "index out of range"}));

}  // namespace
}  // namespace pavechart::cli

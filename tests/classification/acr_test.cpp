/*
 * Checks classificationRating against published ratings and checks that classificationRatings
 * gives the same eight values, reports progress and can be stopped. It also checks that shifting
 * the drawn tires leaves a rating unchanged while the main gear track changes it, and that bad
 * gears throw std::invalid_argument naming the fault. Published rows come from the gears in
 * publishedcases.h through row(), and refused rows from with(), which makes one change to a
 * B737-800 record.
 */
#include "classification/acr.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "classification/publishedcases.h"
#include "common/tablerows.h"

namespace pavechart {
namespace {

using testing::CaseName;

// Published ratings: the method's own worked example (given to hundredths)
// and a manufacturer's table (whole numbers). The computation follows the
// method's reference implementation closely enough to land within 0.3 %.
struct PublishedCase {
    std::string name;
    AircraftData aircraft;
    double weightKn;
    PavementType pavement;
    SubgradeCategory subgrade;
    double published;
};

// A relative tolerance: the 641.64 example may land anywhere within about 641.64 * 0.003 = 1.92 of
// it.
constexpr double kAgreement = 0.003;

class PublishedRatings : public ::testing::TestWithParam<PublishedCase> {};

TEST_P(PublishedRatings, AgreeWithThePublishedValue) {
    const PublishedCase& c = GetParam();
    const ClassificationRating r =
        classificationRating(c.aircraft, c.weightKn, c.pavement, c.subgrade);
    EXPECT_NEAR(r.acr, c.published, kAgreement * c.published);
}

PublishedCase row(const char* name, const AircraftData& aircraft, double weightKn,
                  PavementType pavement, SubgradeCategory subgrade, double published) {
    return {name, aircraft, weightKn, pavement, subgrade, published};
}

using enum PavementType;
using enum SubgradeCategory;
// 400000 lb is 181436.8 kg, or about 1779.3 kN; 79333 kg is about 778.0 kN.
const double kExampleKn = 400000 * testing::kKnPerLb;
const double kB737MaxKn = 79333 * testing::kKnPerKg;
const double kB737MinKn = 41413 * testing::kKnPerKg;

INSTANTIATE_TEST_SUITE_P(
    Examples, PublishedRatings,
    ::testing::Values(
        row("DualTandemRigidA", testing::exampleDualTandem(), kExampleKn, Rigid, A, 641.64),
        row("DualTandemRigidB", testing::exampleDualTandem(), kExampleKn, Rigid, B, 744.03),
        row("DualTandemRigidC", testing::exampleDualTandem(), kExampleKn, Rigid, C, 817.88),
        row("DualTandemRigidD", testing::exampleDualTandem(), kExampleKn, Rigid, D, 894.67),
        row("B737MaxFlexibleA", testing::b737800(), kB737MaxKn, Flexible, A, 376),
        row("B737MaxFlexibleB", testing::b737800(), kB737MaxKn, Flexible, B, 409),
        row("B737MaxFlexibleC", testing::b737800(), kB737MaxKn, Flexible, C, 447),
        row("B737MaxFlexibleD", testing::b737800(), kB737MaxKn, Flexible, D, 506),
        row("B737MaxRigidA", testing::b737800(), kB737MaxKn, Rigid, A, 501),
        row("B737MaxRigidB", testing::b737800(), kB737MaxKn, Rigid, B, 523),
        row("B737MaxRigidC", testing::b737800(), kB737MaxKn, Rigid, C, 538),
        row("B737MaxRigidD", testing::b737800(), kB737MaxKn, Rigid, D, 555),
        row("B737MinFlexibleA", testing::b737800(), kB737MinKn, Flexible, A, 190),
        row("B737MinFlexibleB", testing::b737800(), kB737MinKn, Flexible, B, 197),
        row("B737MinFlexibleC", testing::b737800(), kB737MinKn, Flexible, C, 205),
        row("B737MinFlexibleD", testing::b737800(), kB737MinKn, Flexible, D, 223),
        row("B737MinRigidA", testing::b737800(), kB737MinKn, Rigid, A, 230),
        row("B737MinRigidB", testing::b737800(), kB737MinKn, Rigid, B, 242),
        row("B737MinRigidC", testing::b737800(), kB737MinKn, Rigid, C, 251),
        row("B737MinRigidD", testing::b737800(), kB737MinKn, Rigid, D, 261)),
    CaseName());

// The eight ratings at once are the single ratings, in their places, with
// the derived wheel and thickness that make them.
TEST(ClassificationRatings, AreTheSingleRatingsInTheirPlaces) {
    const AircraftData a = testing::b737800();
    int calls = 0;
    // The callback gets the count of ratings done so far; pre-incrementing calls checks that the
    // counts come as 1, 2, 3 and so on, with none skipped or repeated.
    const ClassificationRatings all =
        classificationRatings(a, kB737MaxKn, [&](int done) { EXPECT_EQ(done, ++calls); });
    // Eight ratings: Flexible and Rigid, each on every subgrade category the loop below walks.
    EXPECT_EQ(calls, 8);
    // The B737-800 record has a nonzero track, so both legs count.
    EXPECT_EQ(all.mainGearsCounted, 2);
    // The weight in kN is turned back into the 79333 kg it was made from.
    EXPECT_NEAR(all.massKg, 79333, 1e-6);
    for (const PavementType p : {Flexible, Rigid}) {
        for (const SubgradeCategory s : kSubgradeCategories) {
            const ClassificationRating one = classificationRating(a, kB737MaxKn, p, s);
            const ClassificationRating& r = all.at(p, s);
            // The batch may differ from a single rating by 0.1 %.
            EXPECT_NEAR(r.acr, one.acr, 1e-3 * one.acr) << subgradeLetter(s);
            // Every rating must equal twice dswlKg divided by 100, to a relative 1e-9.
            EXPECT_NEAR(r.acr, 2 * r.dswlKg / 100, 1e-9 * r.acr);
        }
    }
    // A weaker subgrade needs more pavement.
    for (int c = 0; c < 3; ++c) {
        // Thickness rises strictly from category A through D, for both pavements.
        EXPECT_LT(all.flexible[c].thicknessMm, all.flexible[c + 1].thicknessMm);
        EXPECT_LT(all.rigid[c].thicknessMm, all.rigid[c + 1].thicknessMm);
    }
}

TEST(ClassificationRatings, StopBetweenTwoRatingsWhenAsked) {
    std::stop_source source;
    int done = 0;
    EXPECT_THROW(classificationRatings(
                     testing::b737800(), kB737MinKn,
                     [&](int n) {
                         done = n;
                         // Asking to stop inside the second callback must throw RatingsStopped
                         // before a third rating reports, so done stays at 2.
                         if (n == 2) source.request_stop();
                     },
                     source.get_token()),
                 RatingsStopped);
    EXPECT_EQ(done, 2);
}

// Where the typed tires lie on the drawing does not move the ratings; the
// second gear counts: without the track the flexible rating is higher.
TEST(ClassificationRating, DependsOnTheGearNotOnWhereItIsDrawn) {
    const AircraftData a = testing::b737800();
    AircraftData moved = a;
    // Tire records start at index 1; both tires move by the same offset, so their spacing is kept.
    for (int i = 1; i <= 2; ++i) {
        moved.TireX[i] += 1234.5;
        moved.TireY[i] -= 987.6;
    }
    AircraftData alone = a;
    // With no track, only one main gear counts.
    alone.MainGearTrack = 0;
    EXPECT_EQ(mainGearsCounted(alone), 1);
    for (const PavementType p : {Flexible, Rigid}) {
        const double acr = classificationRating(a, kB737MaxKn, p, D).acr;
        EXPECT_NEAR(classificationRating(moved, kB737MaxKn, p, D).acr, acr, 1e-6 * acr);
        const double single = classificationRating(alone, kB737MaxKn, p, D).acr;
        // On rigid the one-leg rating is exactly the same, while on flexible it must rise by more
        // than 0.2 % but less than 1 %.
        if (p == Rigid) {
            EXPECT_DOUBLE_EQ(single, acr);
        } else {
            EXPECT_GT(single, acr * 1.002);
            EXPECT_LT(single, acr * 1.01);
        }
    }
}

struct RefusedCase {
    std::string name;
    AircraftData aircraft;
    double weightKn;
    std::string message;
};

class RefusedGears : public ::testing::TestWithParam<RefusedCase> {};

TEST_P(RefusedGears, SayWhy) {
    const RefusedCase& c = GetParam();
    try {
        classificationRating(c.aircraft, c.weightKn, Flexible, A);
        // Reaching this line means no exception was thrown.
        FAIL() << "rated";
    } catch (const std::invalid_argument& e) {
        EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
    }
}

// Captureless lambdas convert to this function pointer, so each row states its one change inline.
AircraftData with(void (*change)(AircraftData&)) {
    AircraftData a = testing::b737800();
    change(a);
    return a;
}

INSTANTIATE_TEST_SUITE_P(
    Gears, RefusedGears,
    ::testing::Values(
        RefusedCase{"NoTires", with([](AircraftData& a) { a.NumTires = 0; }), 700, "1 to 20 tires"},
        RefusedCase{"NoPressure", with([](AircraftData& a) { a.TirePressure = 0; }), 700,
                    "tire pressure"},
        RefusedCase{"NoShare", with([](AircraftData& a) { a.PctMainGear = 0; }), 700, "percent"},
        RefusedCase{"NoWeight", testing::b737800(), 0, "weight"},
        RefusedCase{"TrackInsideTheGear",
                    with([](AircraftData& a) { a.MainGearTrack = 30 * 25.4; }), 700, "track"}),
    CaseName());

}  // namespace
}  // namespace pavechart

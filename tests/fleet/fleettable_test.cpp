/*
 * Tests evaluatefleet, which rates each fleet aircraft on each pavement into a FleetTable, and
 * FleetClassifier, which adds ACR figures to that table afterwards. The first tests rebuild each
 * aircraft's record and check that every cell holds exactly the figures evaluateflexible or
 * evaluaterigid give for it. Later tests check overload bands, the governing aircraft per
 * pavement, aircraft that fail, and empty inputs. The classifier tests run evaluatefleet first and
 * then classify on the same fleet, and count ratings to check that repeated calls reuse earlier
 * ones and that a stop request is honoured.
 */
#include <gtest/gtest.h>

#include <cstddef>
#include <stop_token>
#include <string>
#include <vector>

#include "aircraft/inputboxes.h"
#include "classification/acr.h"
#include "common/tablerows.h"
#include "evaluation/flexevaluation.h"
#include "evaluation/rigidevaluation.h"
#include "fleet/fleetclassification.h"
#include "fleet/fleettable.h"
#include "fleet/overloadband.h"
#include "typedaircraft.h"

namespace pavechart {
namespace {

using testing::aircraftOf;
using testing::CaseName;
using testing::kDual;
using testing::kDualTandem;
using testing::kSingle;
using testing::kTwentyTires;
using testing::Typed;

// Turns the typed figures into the box texts a user would enter, so evaluatefleet parses them as
// it would real input; the tire count is the number of coordinate pairs, and tire boxes are
// numbered from 1, so tiresCm[0] fills tireX(1) and tireY(1).
InputTexts textsOf(const Typed& t) {
    InputTexts texts;
    texts[inputbox::kName] = t.name;
    texts[inputbox::kMaxWeight] = std::to_string(t.maxWeight);
    texts[inputbox::kMinWeight] = std::to_string(t.minWeight);
    texts[inputbox::kPercent] = std::to_string(t.pctMainGear);
    texts[inputbox::kPressure] = std::to_string(t.tirePressure);
    texts[inputbox::kTireCount] = std::to_string(t.tiresCm.size());
    for (int i = 0; i < static_cast<int>(t.tiresCm.size()); ++i) {
        texts[inputbox::tireX(i + 1)] = std::to_string(t.tiresCm[i].first);
        texts[inputbox::tireY(i + 1)] = std::to_string(t.tiresCm[i].second);
    }
    return texts;
}

// Only the texts carry figures; the last member is left std::nullopt, and later tests set
// operatingWeight on the result to override the typed maximum.
FleetAircraft fleetAircraft(const Typed& t) {
    return FleetAircraft{t.name, "test figures", textsOf(t), {}, std::nullopt};
}

// Flexible records carry the subgrade strength then the thickness; every member after them starts
// empty, and tests set pcr by hand where needed.
PavementRecord flexible(const char* name, double s, double t) {
    return PavementRecord{name, ChartKind::Flexible, s, t, {}, {}};
}

// Rigid records put the modulus k where flexible ones put strength, and the slab thickness h
// second.
PavementRecord rigid(const char* name, double k, double h) {
    return PavementRecord{name, ChartKind::Rigid, k, h, {}, {}};
}

// Two answers are the same figure: both the same double, or both missing
// for the same reason.
void expectSameAnswer(const Answer& cell, const Answer& evaluation, const std::string& what) {
    // Asserting first means value is dereferenced below only when both sides hold one; on a
    // mismatch both reasons are printed.
    ASSERT_EQ(cell.has(), evaluation.has()) << what << ": " << cell.reason << evaluation.reason;
    if (cell.has()) {
        EXPECT_EQ(*cell.value, *evaluation.value) << what;
    } else {
        EXPECT_EQ(cell.reason, evaluation.reason) << what;
    }
}

// Mixes both chart kinds so every loop over it runs the flexible and the rigid branch; the cases
// include a zero thickness and weak subgrades.
const std::vector<PavementRecord> kPavements{
    flexible("runway", 80, 900),     flexible("apron", 40, 300), flexible("bare subgrade", 120, 0),
    flexible("overloaded", 20, 100), rigid("taxiway", 75, 350),  rigid("thin slab", 20, 150),
    rigid("stiff", 150, 500),
};

// Every cell is the Evaluate panel's figure for the maximum weight: the same
// doubles, not a second computation that happens to come close.
TEST(FleetTable, EveryCellIsTheEvaluationOfItsAircraftAndPavement) {
    const std::vector<Typed> typed{kSingle, kDual, kDualTandem, kTwentyTires};
    std::vector<FleetAircraft> fleet;
    for (const Typed& t : typed)
        fleet.push_back(fleetAircraft(t));
    // cells is a flat list of aircraft times pavements, read through cell(a, p); with 4 aircraft
    // and 7 pavements that is 28 cells.
    const FleetTable table = evaluatefleet(fleet, kPavements);
    ASSERT_EQ(table.cells.size(), typed.size() * kPavements.size());
    for (std::size_t a = 0; a < typed.size(); ++a) {
        const AircraftData record = aircraftOf(typed[a]);
        // Weight[1] is the first load level, the maximum weight the cell is rated at when no
        // operating weight is given.
        EXPECT_EQ(table.aircraft[a].weight, record.Weight[1]);
        for (std::size_t p = 0; p < kPavements.size(); ++p) {
            const PavementRecord& pavement = kPavements[p];
            const FleetCell& cell = table.cell(a, p);
            const std::string what = std::string(typed[a].name) + " on " + pavement.name;
            if (pavement.kind == ChartKind::Flexible) {
                const FlexEvaluation e =
                    evaluateflexible(record, pavement.strengthOrModulus, pavement.thickness);
                // The cell's ratio is the first level's entry, levels[0], and all four allowable
                // weights must match entry for entry.
                expectSameAnswer(cell.overloadRatio, e.levels[0].overloadRatio, what);
                for (std::size_t r = 0; r < 4; ++r)
                    expectSameAnswer(cell.allowableWeight[r], e.allowableWeight[r], what);
            } else {
                const RigidEvaluation e =
                    evaluaterigid(record, pavement.strengthOrModulus, pavement.thickness);
                expectSameAnswer(cell.stress, e.levels[0].stress, what);
                ASSERT_TRUE(cell.overloadRatio.has()) << what;
                // The rigid ratio is the first level's stress over 2.75 MPa; EXPECT_EQ demands the
                // very same division, not a close value.
                EXPECT_EQ(*cell.overloadRatio.value, *e.levels[0].stress.value / 2.75) << what;
                for (std::size_t s = 0; s < 4; ++s)
                    expectSameAnswer(cell.allowableWeight[s], e.allowableWeight[s], what);
                // An aircraft rated on a rigid pavement carries an origin result, checked here
                // against the rigid evaluation's own.
                ASSERT_TRUE(table.aircraft[a].origin) << what;
                EXPECT_EQ(table.aircraft[a].origin->understated(), e.origin.understated()) << what;
            }
            // Until a classifier runs, no cell has an ACR or a verdict.
            EXPECT_FALSE(cell.acr.has());
            EXPECT_FALSE(cell.verdict);
        }
    }
}

// The operating weight stands in for the maximum weight: the cell is the
// evaluation of the aircraft with that weight typed as its maximum.
TEST(FleetTable, OperatingWeightIsRatedAsTheMaximumTypedAtIt) {
    // The reference record is the same aircraft with 1234.5 typed as its maximum, while the fleet
    // entry keeps its typed maximum and sets only the operating weight.
    Typed lighter = kDualTandem;
    lighter.maxWeight = 1234.5;
    FleetAircraft aircraft = fleetAircraft(kDualTandem);
    aircraft.operatingWeight = 1234.5;
    const FleetTable table = evaluatefleet({aircraft}, kPavements);
    const AircraftData record = aircraftOf(lighter);
    EXPECT_EQ(table.aircraft[0].weight, 1234.5);
    for (std::size_t p = 0; p < kPavements.size(); ++p) {
        const PavementRecord& pavement = kPavements[p];
        const FleetCell& cell = table.cell(0, p);
        // Each cell records the weight it was rated at, here the operating weight on every
        // pavement.
        EXPECT_EQ(cell.weight, 1234.5);
        if (pavement.kind == ChartKind::Flexible) {
            const FlexEvaluation e =
                evaluateflexible(record, pavement.strengthOrModulus, pavement.thickness);
            expectSameAnswer(cell.overloadRatio, e.levels[0].overloadRatio, pavement.name);
            expectSameAnswer(cell.allowableWeight[0], e.allowableWeight[0], pavement.name);
        } else {
            const RigidEvaluation e =
                evaluaterigid(record, pavement.strengthOrModulus, pavement.thickness);
            expectSameAnswer(cell.stress, e.levels[0].stress, pavement.name);
            expectSameAnswer(cell.allowableWeight[3], e.allowableWeight[3], pavement.name);
        }
    }
}

// One band case; value is what the band function takes: the overload ratio for flexible pavements,
// the stress for rigid ones.
struct BandRow {
    std::string name;
    ChartKind kind;
    double value;  // overload ratio, or stress in MPa
    OverloadBand band;
};

class OverloadBands : public ::testing::TestWithParam<BandRow> {};

TEST_P(OverloadBands, LieWithinTheLowestCurveNotExceeded) {
    const BandRow& row = GetParam();
    const OverloadBand band = row.kind == ChartKind::Flexible ? flexoverloadband(row.value)
                                                              : rigidoverloadband(row.value);
    EXPECT_EQ(band, row.band);
}

// A value exactly on a curve stays in that curve's band (1.0 gives Ratio100, 2.0 gives Ratio200);
// the smallest step past it moves up, and past the last curve is Beyond.
INSTANTIATE_TEST_SUITE_P(
    Fleet, OverloadBands,
    ::testing::Values(
        BandRow{"FlexibleLight", ChartKind::Flexible, 0.4, OverloadBand::Ratio100},
        BandRow{"FlexibleOnCurve", ChartKind::Flexible, 1.0, OverloadBand::Ratio100},
        BandRow{"FlexibleJustOver", ChartKind::Flexible, 1.0000001, OverloadBand::Ratio125},
        BandRow{"FlexibleOnLastCurve", ChartKind::Flexible, 2.0, OverloadBand::Ratio200},
        BandRow{"FlexibleBeyond", ChartKind::Flexible, 2.01, OverloadBand::Beyond},
        BandRow{"RigidBelow", ChartKind::Rigid, 2.0, OverloadBand::Ratio100},
        // A ratio of 1.2545 to 2.75 MPa, past 1.25, yet below the
        // 3.50 MPa curve: the rigid band goes by the chart's strengths.
        BandRow{"RigidUnderSecondCurve", ChartKind::Rigid, 3.45, OverloadBand::Ratio125},
        BandRow{"RigidOnThirdCurve", ChartKind::Rigid, 4.1, OverloadBand::Ratio150},
        BandRow{"RigidUnderLast", ChartKind::Rigid, 5.5, OverloadBand::Ratio200},
        BandRow{"RigidBeyond", ChartKind::Rigid, 5.6, OverloadBand::Beyond}),
    CaseName());

// The band is computed from the cell's own figure: its ratio on flexible pavements, its stress on
// rigid ones.
TEST(FleetTable, BandOfEachCellFollowsItsOwnFigure) {
    const FleetTable table = evaluatefleet({fleetAircraft(kDualTandem)}, kPavements);
    for (std::size_t p = 0; p < kPavements.size(); ++p) {
        const FleetCell& cell = table.cell(0, p);
        ASSERT_TRUE(cell.band) << kPavements[p].name;
        const OverloadBand expected = kPavements[p].kind == ChartKind::Flexible
                                          ? flexoverloadband(*cell.overloadRatio.value)
                                          : rigidoverloadband(*cell.stress.value);
        EXPECT_EQ(*cell.band, expected) << kPavements[p].name;
    }
}

// An aircraft the charts cannot be computed for fails its own cells alone
// and never governs; the others are rated as ever.
TEST(FleetTable, AnAircraftWithoutRecordFailsItsCellsAlone) {
    // The first aircraft fails on a zero tire pressure; the third on a negative operating weight;
    // the valid one sits between them at index 1.
    FleetAircraft broken = fleetAircraft(kDual);
    broken.name = "No pressure";
    broken.texts[inputbox::kPressure] = "0";
    FleetAircraft badWeight = fleetAircraft(kDual);
    badWeight.operatingWeight = -5;
    const FleetTable table = evaluatefleet({broken, fleetAircraft(kSingle), badWeight}, kPavements);
    for (const std::size_t a : {std::size_t{0}, std::size_t{2}}) {
        EXPECT_FALSE(table.aircraft[a].problem.empty());
        EXPECT_FALSE(table.aircraft[a].origin);
        for (std::size_t p = 0; p < kPavements.size(); ++p) {
            const FleetCell& cell = table.cell(a, p);
            EXPECT_FALSE(cell.overloadRatio.has());
            // A failed aircraft's cells carry its problem text as their reason, so the table shows
            // why each one is empty.
            EXPECT_EQ(cell.overloadRatio.reason, table.aircraft[a].problem);
            EXPECT_FALSE(cell.band);
            EXPECT_FALSE(cell.allowableWeight[2].has());
        }
    }
    EXPECT_NE(table.aircraft[2].problem.find("operating weight"), std::string::npos);
    for (std::size_t p = 0; p < kPavements.size(); ++p) {
        // Only aircraft 1 has figures, so it governs on every pavement: a failed aircraft never
        // takes the governing place.
        ASSERT_TRUE(table.governing[p]) << kPavements[p].name;
        EXPECT_EQ(*table.governing[p], 1u) << kPavements[p].name;
    }
}

// kTwentyTires appears twice, at indices 1 and 2, to give two equal ratios.
TEST(FleetTable, GoverningAircraftHasTheHighestRatioTheFirstOfEquals) {
    const std::vector<FleetAircraft> fleet{fleetAircraft(kSingle), fleetAircraft(kTwentyTires),
                                           fleetAircraft(kTwentyTires), fleetAircraft(kDual)};
    const FleetTable table = evaluatefleet(fleet, kPavements);
    for (std::size_t p = 0; p < kPavements.size(); ++p) {
        std::size_t highest = 0;
        // The strict > keeps the earlier index on a tie, the rule evaluatefleet must follow.
        for (std::size_t a = 1; a < fleet.size(); ++a) {
            if (*table.cell(a, p).overloadRatio.value > *table.cell(highest, p).overloadRatio.value)
                highest = a;
        }
        ASSERT_TRUE(table.governing[p]);
        EXPECT_EQ(*table.governing[p], highest) << kPavements[p].name;
        EXPECT_NE(*table.governing[p], 2u) << "the second of two equals governs";
    }
}

// With no pavements the aircraft rows still exist, but no origin is set because no rigid pavement
// asked for one.
TEST(FleetTable, NoPavementOrNoAircraftGivesAnEmptyTable) {
    const FleetTable noPavements = evaluatefleet({fleetAircraft(kDual)}, {});
    EXPECT_TRUE(noPavements.cells.empty());
    EXPECT_FALSE(noPavements.aircraft[0].origin) << "no rigid pavement, no origin check";
    const FleetTable noAircraft = evaluatefleet({}, kPavements);
    EXPECT_TRUE(noAircraft.cells.empty());
    // With no aircraft, governing still has one entry per pavement, each empty.
    ASSERT_EQ(noAircraft.governing.size(), kPavements.size());
    EXPECT_FALSE(noAircraft.governing[0]);
}

// Cells of a pavement with a PCR code wait for the classifier; a pavement without a code says so
// instead.
TEST(FleetTable, ClassificationWaitsForTheClassifierAndNeedsACode) {
    PavementRecord coded = flexible("coded", 80, 900);
    coded.pcr = "PCR 550/F/B/X/T";
    const FleetTable table =
        evaluatefleet({fleetAircraft(kDual)}, {coded, flexible("plain", 80, 900)});
    EXPECT_EQ(table.cell(0, 0).acr.reason, kNotClassifiedYet);
    EXPECT_EQ(table.cell(0, 1).acr.reason, kNoPublishedCode);
    EXPECT_FALSE(table.cell(0, 0).verdict);
}

// Each aircraft's ACR on each code's pavement type and subgrade, at its
// operating weight, rated once and kept while the aircraft is the same.
TEST(FleetClassifier, RatesEachAircraftOnceOnEachCodesPavementAndSubgrade) {
    // Runway and taxiway codes share pavement type F and subgrade B, so each aircraft is rated
    // once for both; apron adds R/C. Two aircraft on two pairs make 4 ratings.
    PavementRecord runway = flexible("runway", 80, 900);
    runway.pcr = "PCR 550/F/B/X/T";
    PavementRecord taxiway = flexible("taxiway", 60, 700);
    // Lower case and spaces must parse like the runway's code.
    taxiway.pcr = "pcr 300 / f / b / y / u";  // the same type and subgrade
    PavementRecord apron = rigid("apron", 75, 350);
    apron.pcr = "PCR 600/R/C/W/T";
    const std::vector<PavementRecord> pavements{runway, taxiway, apron, rigid("plain", 75, 350)};
    FleetAircraft heavy = fleetAircraft(kDualTandem);
    std::vector<FleetAircraft> fleet{fleetAircraft(kDual), heavy};

    FleetClassifier classifier;
    FleetTable table = evaluatefleet(fleet, pavements);
    classifier.classify(table, fleet);
    EXPECT_EQ(classifier.ratingsComputed(), 4u) << "two aircraft on F/B and R/C";
    for (std::size_t a = 0; a < fleet.size(); ++a) {
        // prepareaircraft builds the record from the same texts evaluatefleet reads, so the
        // reference ACR uses identical input.
        const AircraftData record = prepareaircraft(fleet[a]).record;
        const struct {
            std::size_t pavement;
            PavementType type;
            SubgradeCategory subgrade;
            double pcr;
            double pressureLimit;
        } expected[] = {{0, PavementType::Flexible, SubgradeCategory::B, 550, 1.75},
                        {1, PavementType::Flexible, SubgradeCategory::B, 300, 1.25},
                        {2, PavementType::Rigid, SubgradeCategory::C, 600, 1e9}};
        for (const auto& e : expected) {
            const FleetCell& cell = table.cell(a, e.pavement);
            const double acr =
                classificationRating(record, record.Weight[1], e.type, e.subgrade).acr;
            ASSERT_TRUE(cell.acr.has()) << cell.acr.reason;
            EXPECT_EQ(*cell.acr.value, acr);
            ASSERT_TRUE(cell.verdict);
            EXPECT_EQ(*cell.verdict, pcrVerdict(acr, e.pcr));
            // tirePressureWithin is true when the record's pressure does not exceed the limit of
            // the code's letter.
            EXPECT_EQ(cell.tirePressureWithin, record.TirePressure <= e.pressureLimit);
        }
        EXPECT_EQ(table.cell(a, 3).acr.reason, kNoPublishedCode);
    }

    // The same fleet again: nothing is rated anew. A new operating weight
    // is a new aircraft to rate.
    FleetTable again = evaluatefleet(fleet, pavements);
    // The same classifier on an identical fleet reuses its ratings, so the count stays 4 and the
    // values match.
    classifier.classify(again, fleet);
    EXPECT_EQ(classifier.ratingsComputed(), 4u);
    EXPECT_EQ(*again.cell(1, 0).acr.value, *table.cell(1, 0).acr.value);
    // A new operating weight makes aircraft 1 a new entry to rate: two more ratings on F/B and R/C
    // bring the count to 6, and the lighter aircraft gets a lower ACR.
    fleet[1].operatingWeight = 1200;
    FleetTable lighter = evaluatefleet(fleet, pavements);
    classifier.classify(lighter, fleet);
    EXPECT_EQ(classifier.ratingsComputed(), 6u);
    EXPECT_LT(*lighter.cell(1, 0).acr.value, *table.cell(1, 0).acr.value);
}

// The stop is requested before classify starts, so no rating is computed and the cell keeps its
// not-classified reason.
TEST(FleetClassifier, StopsBetweenRatingsAndKeepsWhatItRated) {
    PavementRecord runway = flexible("runway", 80, 900);
    runway.pcr = "PCR 550/F/B/X/T";
    const std::vector<FleetAircraft> fleet{fleetAircraft(kDual)};
    FleetTable table = evaluatefleet(fleet, {runway});
    std::stop_source stop;
    stop.request_stop();
    FleetClassifier classifier;
    classifier.classify(table, fleet, stop.get_token());
    EXPECT_EQ(classifier.ratingsComputed(), 0u);
    EXPECT_EQ(table.cell(0, 0).acr.reason, kNotClassifiedYet);
}

}  // namespace
}  // namespace pavechart

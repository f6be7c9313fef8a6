/*
 * Builds the acr output of the command line from an aircraft file. The file's texts and its main
 * gear track fill a fresh record, then classificationRatings rates that record at one or two
 * weights. The ratings, the notes and an optional PCR check become one JSON object. Both readers
 * run before any rating, texts first, and the note on counted gears reads the record they filled.
 */
#include "cli/acrjson.h"

#include <QJsonArray>
#include <QString>
#include <cmath>
#include <stdexcept>

#include "aircraft/getinputs.h"
#include "aircraft/maingeartrack.h"
#include "charts/qt/vectorstate.h"
#include "classification/acr.h"
#include "classification/pcrcheck.h"

namespace pavechart::cli {
namespace {

// To `decimals` places; dividing by a power of ten gives the double nearest
// the decimal, so JSON shows it in its short form.
double rounded(double value, int decimals) {
    // rounded(12.36, 1) scales to 123.6, rounds to 124 and divides back to 12.4; a thickness is
    // kept to 0.1 mm and a DSWL to whole kilograms.
    const double scale = std::pow(10.0, decimals);
    return std::round(value * scale) / scale;
}

QJsonObject ratingsOf(const std::array<ClassificationRating, 4>& ratings) {
    QJsonObject out;
    for (const SubgradeCategory s : kSubgradeCategories) {
        // Each rating is looked up by the category's enum value, so the array's order must match
        // that enumeration; the JSON key is the category's letter.
        const ClassificationRating& r = ratings[static_cast<int>(s)];
        out.insert(QString(QLatin1Char(subgradeLetter(s))),
                   QJsonObject{{QStringLiteral("acr"), rounded(r.acr, 1)},
                               {QStringLiteral("thickness_mm"), rounded(r.thicknessMm, 1)},
                               {QStringLiteral("dswl_kg"), rounded(r.dswlKg, 0)}});
    }
    return out;
}

QJsonObject ratingJson(const char* which, const ClassificationRatings& r) {
    // The weight in kN is written as given; only the mass is rounded.
    return QJsonObject{{QStringLiteral("weight"), QLatin1String(which)},
                       {QStringLiteral("weight_kn"), r.weightKn},
                       {QStringLiteral("mass_kg"), rounded(r.massKg, 1)},
                       {QStringLiteral("flexible"), ratingsOf(r.flexible)},
                       {QStringLiteral("rigid"), ratingsOf(r.rigid)}};
}

}  // namespace

QJsonObject acrJson(const files::AircraftFile& file, const AcrRequest& request) {
    // Qt's start-up leaves AVX state behind that slows the ratings' SSE code.
    clearUpperVectorState();
    AircraftData aircraft;
    getinputs(aircraft, file.texts);
    readMainGearTrack(aircraft, file.track);
    // Weight[1] and Weight[5] serve as the file's maximum and minimum weights; the maximum is also
    // the weight of the PCR check when no weight is asked.
    const double maxKn = aircraft.Weight[1];
    const double minKn = aircraft.Weight[5];

    QJsonArray ratings;
    // An asked weight gives a single entry named asked; otherwise there are two entries, max then
    // min.
    if (request.weightKn) {
        ratings.append(ratingJson("asked", classificationRatings(aircraft, *request.weightKn)));
    } else {
        ratings.append(ratingJson("max", classificationRatings(aircraft, maxKn)));
        ratings.append(ratingJson("min", classificationRatings(aircraft, minKn)));
    }
    QJsonArray notes;
    if (mainGearsCounted(aircraft) == 1) {
        notes.append(QStringLiteral(
            "No main gear track is given: the flexible ratings count the typed gear alone "
            "(about 0.5 % higher than with both main gears)."));
    }
    if (file.bodyGears) {
        notes.append(QStringLiteral(
            "The body gears are not included: the ratings count the typed gear (and, flexible, "
            "its mirror image on the other side)."));
    }
    QJsonObject out{{QStringLiteral("aircraft"), QString::fromStdString(file.name())},
                    {QStringLiteral("main_gears_counted"), mainGearsCounted(aircraft)},
                    {QStringLiteral("ratings"), ratings},
                    {QStringLiteral("notes"), notes}};
    if (request.pcr) {
        const double weight = request.weightKn ? *request.weightKn : maxKn;
        const PcrCheck check = checkPcr(aircraft, weight, maxKn, *request.pcr);
        out.insert(
            QStringLiteral("pcr_check"),
            QJsonObject{{QStringLiteral("code"), QString::fromStdString(pcrCodeText(check.code))},
                        {QStringLiteral("pavement"), check.code.pavement == PavementType::Flexible
                                                         ? QStringLiteral("flexible")
                                                         : QStringLiteral("rigid")},
                        {QStringLiteral("subgrade"),
                         QString(QLatin1Char(subgradeLetter(check.code.subgrade)))},
                        {QStringLiteral("acr"), rounded(check.rating.acr, 1)},
                        {QStringLiteral("verdict"), QLatin1String(pcrVerdictName(check.verdict))},
                        {QStringLiteral("tire_pressure_ok"), check.tirePressureOk},
                        {QStringLiteral("allowable_weight_kn"), check.allowableWeightKn}});
        if (check.maximumWithin) {
            notes.append(QStringLiteral("The maximum weight is within the code."));
            // The QJsonObject holds its own copy of the notes array, taken when out was built, so
            // the extra note only appears once the array is inserted again.
            out.insert(QStringLiteral("notes"), notes);
        }
    }
    return out;
}

}  // namespace pavechart::cli

/*
 * Writes the fleet table, aircraft by pavements, as one JSON object. fleetJson assembles the
 * pavement list, the aircraft list, every cell and the governing aircraft of each pavement. It
 * reads rows, pavements and cells straight from the FleetTable. A row's problem text turns its
 * weights into nulls with a reason rather than dropping the row.
 */
#include "cli/fleetjson.h"

#include <QJsonArray>
#include <QString>
#include <cstddef>

#include "cli/answerjson.h"
#include "cli/chartdata.h"
#include "evaluation/flexevaluation.h"

namespace pavechart::cli {
namespace {

QJsonValue textOrNull(const std::string& text) {
    // An empty text becomes JSON null rather than "", as for a pavement's pcr and notes.
    return text.empty() ? QJsonValue() : QJsonValue(QString::fromStdString(text));
}

QJsonObject aircraftJson(const FleetRow& row, const QString& file) {
    QJsonObject o;
    o.insert("name", QString::fromStdString(row.name));
    o.insert("file", file);
    o.insert("source", textOrNull(row.source));
    // A row that could not be evaluated keeps its name, file and source but gets only a null
    // weight with the problem as reason; the origin fields are skipped.
    if (!row.problem.empty()) {
        o.insert("weight_kn", QJsonValue());
        o.insert("weight_kn_reason", QString::fromStdString(row.problem));
        return o;
    }
    o.insert("weight_kn", finiteReal(row.weight, "weight_kn"));
    // Origin fields appear only when the row has an origin check; the most loaded point is given
    // by name.
    if (row.origin) {
        const OriginCheck& check = *row.origin;
        o.insert("origin_understated", check.understated());
        o.insert("most_loaded_point",
                 check.mostLoaded
                     ? QJsonValue(QString::fromStdString(check.points[*check.mostLoaded].name))
                     : QJsonValue());
    }
    return o;
}

QJsonObject cellJson(const FleetTable& table, std::size_t a, std::size_t p) {
    const FleetCell& cell = table.cell(a, p);
    const FleetRow& row = table.aircraft[a];
    const PavementRecord& pavement = table.pavements[p];
    QJsonObject o;
    o.insert("aircraft", QString::fromStdString(row.name));
    o.insert("pavement", QString::fromStdString(pavement.name));
    // The row's problem decides the weight, not the cell: a failed aircraft shows null in every
    // cell even if cell.weight holds a number.
    o.insert("weight_kn",
             row.problem.empty() ? finiteReal(cell.weight, "weight_kn") : QJsonValue());
    if (pavement.kind == ChartKind::Rigid) putScalar(o, "stress_mpa", cell.stress);
    putScalar(o, "overload_ratio", cell.overloadRatio);
    o.insert("band",
             cell.band ? QJsonValue(QLatin1String(overloadbandtext(*cell.band))) : QJsonValue());
    putKeyed(o, "allowable_weight_kn", cell.allowableWeight, kOverloadRatioTexts);
    putScalar(o, "acr", cell.acr);
    // With a verdict the tire pressure flag goes beside it; without one the verdict is null with
    // its reason, and no tire pressure flag is written.
    if (cell.verdict) {
        o.insert("pcr_verdict", QLatin1String(pcrVerdictName(*cell.verdict)));
        o.insert("tire_pressure_within", cell.tirePressureWithin);
    } else {
        o.insert("pcr_verdict", QJsonValue());
        o.insert("pcr_verdict_reason", QString::fromStdString(cell.verdictReason));
    }
    // The row's origin check applies only on rigid pavements, so flexible cells never carry
    // origin_understated.
    if (pavement.kind == ChartKind::Rigid && row.origin) {
        o.insert("origin_understated", row.origin->understated());
    }
    return o;
}

}  // namespace

QJsonObject pavementJson(const PavementRecord& pavement) {
    const bool flexible = pavement.kind == ChartKind::Flexible;
    QJsonObject o;
    o.insert("name", QString::fromStdString(pavement.name));
    o.insert("kind", flexible ? QStringLiteral("flexible") : QStringLiteral("rigid"));
    o.insert(flexible ? "strength_kn" : "modulus_mpa_m",
             finiteReal(pavement.strengthOrModulus, "pavement"));
    o.insert("thickness_mm", finiteReal(pavement.thickness, "pavement"));
    o.insert("pcr", textOrNull(pavement.pcr));
    o.insert("notes", textOrNull(pavement.notes));
    return o;
}

QJsonObject fleetJson(const FleetTable& table, const QStringList& files) {
    QJsonArray pavements;
    for (const PavementRecord& p : table.pavements)
        pavements.append(pavementJson(p));
    QJsonArray aircraft;
    for (std::size_t a = 0; a < table.aircraft.size(); ++a)
        aircraft.append(aircraftJson(table.aircraft[a], files.value(static_cast<qsizetype>(a))));
    QJsonArray cells;
    // Cells run aircraft-major: with 2 aircraft and 3 pavements, aircraft 1 on pavement 2 is
    // cells[1*3+2] = cells[5].
    for (std::size_t a = 0; a < table.aircraft.size(); ++a) {
        for (std::size_t p = 0; p < table.pavements.size(); ++p)
            cells.append(cellJson(table, a, p));
    }
    QJsonObject governing;
    for (std::size_t p = 0; p < table.pavements.size(); ++p) {
        const auto& g = table.governing[p];
        // Keyed by pavement name, so a later pavement of the same name replaces the earlier entry;
        // a pavement with no governing aircraft maps to null.
        governing.insert(
            QString::fromStdString(table.pavements[p].name),
            g ? QJsonValue(QString::fromStdString(table.aircraft[*g].name)) : QJsonValue());
    }
    QJsonObject o;
    o.insert("pavements", pavements);
    o.insert("aircraft", aircraft);
    o.insert("cells", cells);
    o.insert("governing", governing);
    return o;
}

}  // namespace pavechart::cli

/*
 * Renders the aircraft library for --library in two forms: tab-separated lines for reading or
 * piping, and an indented JSON document. Both walk library.entries in their stored order.
 */
#include "cli/librarylisting.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>

#include "files/oneline.h"

namespace pavechart::cli {
namespace {

// Formats a figure as boxTextOfNumber does, which gives the "768.8" of the lines' weight fields.
QString number(double value) {
    return QString::fromStdString(files::boxTextOfNumber(value));
}

}  // namespace

QByteArray libraryLines(const files::AircraftLibrary& library) {
    QByteArray out;
    for (const files::LibraryEntry& e : library.entries) {
        const QStringList fields{e.path, e.name, e.gear,
                                 number(e.maxWeightKn) + QStringLiteral(" kN"),
                                 number(e.tirePressureMpa) + QStringLiteral(" MPa")};
        QStringList safe;
        // Every field, path included, is passed through oneLine, so a tab or newline inside a name
        // cannot add a column or a line; an empty library yields no bytes.
        for (const QString& field : fields)
            safe << files::oneLine(field);
        out += safe.join(QLatin1Char('\t')).toUtf8() + '\n';
    }
    return out;
}

QByteArray libraryJson(const files::AircraftLibrary& library) {
    QJsonArray aircraft;
    for (const files::LibraryEntry& e : library.entries) {
        // Here the figures go in as JSON numbers, not through number(), and tire_count, source and
        // notes appear only in this form.
        aircraft.append(QJsonObject{
            {QStringLiteral("path"), e.path},
            {QStringLiteral("name"), e.name},
            {QStringLiteral("gear"), e.gear},
            {QStringLiteral("tire_count"), e.tireCount},
            {QStringLiteral("max_weight_kn"), e.maxWeightKn},
            {QStringLiteral("tire_pressure_mpa"), e.tirePressureMpa},
            {QStringLiteral("source"), e.source},
            {QStringLiteral("notes"), e.notes},
        });
    }
    const QJsonObject root{{QStringLiteral("directory"), library.directory},
                           {QStringLiteral("aircraft"), aircraft}};
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

}  // namespace pavechart::cli

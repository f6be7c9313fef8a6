/*
 * Writes the fleet table as CSV, one row per aircraft and pavement, looping over aircraft on the
 * outside. A figure with no answer leaves its field empty and adds its reason to the row's notes.
 * When the aircraft's own record failed, only that problem is noted, not the figure reasons it
 * causes. Every field goes through csvField, and the whole text is encoded once as UTF-8.
 */
#include "files/fleetcsv.h"

#include <QString>
#include <QStringList>
#include <cstddef>

#include "evaluation/flexevaluation.h"
#include "files/aircraftfile.h"

namespace pavechart::files {
namespace {

// A field quoted when it holds a comma, a quote or a line break.
QString csvField(const QString& text) {
    // Text without these characters stays bare. Otherwise quotes are doubled and the field is
    // wrapped, so 12,5 becomes "12,5" and a"b becomes "a""b".
    if (!text.contains(QLatin1Char(',')) && !text.contains(QLatin1Char('"')) &&
        !text.contains(QLatin1Char('\n')) && !text.contains(QLatin1Char('\r'))) {
        return text;
    }
    QString quoted = text;
    quoted.replace(QLatin1String("\""), QLatin1String("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

QString number(double value) {
    return QString::fromStdString(boxTextOfNumber(value));
}

// The value of `answer`, or empty with its reason added to `notes`.
QString answerField(const Answer& answer, const QString& what, QStringList& notes) {
    // Each reason is prefixed with what the figure is, so a note reads "stress: " followed by the
    // answer's reason.
    if (answer.has()) return number(*answer.value);
    notes << what + QStringLiteral(": ") + QString::fromStdString(answer.reason);
    return {};
}

}  // namespace

QByteArray fleetCsv(const FleetTable& table) {
    QStringList header{QStringLiteral("aircraft"),       QStringLiteral("pavement"),
                       QStringLiteral("kind"),           QStringLiteral("weight_kn"),
                       QStringLiteral("overload_ratio"), QStringLiteral("band"),
                       QStringLiteral("stress_mpa")};
    // There is one column per entry of kOverloadRatioTexts, in the same order the cell's allowable
    // weights are written below, so the header and fields line up.
    for (const char* ratio : kOverloadRatioTexts)
        header << QStringLiteral("allowable_weight_kn_%1").arg(QLatin1String(ratio));
    header << QStringLiteral("acr") << QStringLiteral("pcr_verdict")
           << QStringLiteral("origin_understated") << QStringLiteral("governing")
           << QStringLiteral("notes");
    QString out = header.join(QLatin1Char(',')) + QStringLiteral("\r\n");
    for (std::size_t a = 0; a < table.aircraft.size(); ++a) {
        const FleetRow& row = table.aircraft[a];
        for (std::size_t p = 0; p < table.pavements.size(); ++p) {
            const PavementRecord& pavement = table.pavements[p];
            const FleetCell& cell = table.cell(a, p);
            // The kind decides whether stress and origin_understated are filled at all. On a
            // flexible pavement they stay empty and add no note.
            const bool rigid = pavement.kind == ChartKind::Rigid;
            QStringList notes;
            QStringList fields{QString::fromStdString(row.name),
                               QString::fromStdString(pavement.name),
                               rigid ? QStringLiteral("rigid") : QStringLiteral("flexible")};
            // A row problem empties the weight, and the problem itself becomes the note.
            if (row.problem.empty()) {
                fields << number(cell.weight);
            } else {
                fields << QString();
                notes << QString::fromStdString(row.problem);
            }
            // A record that could not be made is said once, not per figure.
            QStringList figureNotes;
            fields << answerField(cell.overloadRatio, QStringLiteral("overload ratio"),
                                  figureNotes);
            fields << (cell.band ? QString::fromLatin1(overloadbandtext(*cell.band)) : QString());
            fields << (rigid ? answerField(cell.stress, QStringLiteral("stress"), figureNotes)
                             : QString());
            for (std::size_t r = 0; r < cell.allowableWeight.size(); ++r) {
                fields << answerField(cell.allowableWeight[r],
                                      QStringLiteral("allowable weight at %1")
                                          .arg(QLatin1String(kOverloadRatioTexts[r])),
                                      figureNotes);
            }
            // Figure reasons are dropped when the row has a problem. The ACR reason goes straight
            // into notes and is kept either way.
            if (row.problem.empty()) notes << figureNotes;
            fields << answerField(cell.acr, QStringLiteral("ACR"), notes);
            fields << (cell.verdict ? QString::fromLatin1(pcrVerdictName(*cell.verdict))
                                    : QString());
            // origin_understated is filled only for a rigid pavement when the row has an origin.
            fields << (rigid && row.origin ? (row.origin->understated() ? QStringLiteral("yes")
                                                                        : QStringLiteral("no"))
                                           : QString());
            // governing holds one aircraft index per pavement, so only the row whose index a
            // matches says "yes".
            fields << (table.governing[p] == a ? QStringLiteral("yes") : QString());
            // Notes that are exactly alike are written once.
            notes.removeDuplicates();
            fields << notes.join(QStringLiteral("; "));
            for (QString& field : fields)
                field = csvField(field);
            out += fields.join(QLatin1Char(',')) + QStringLiteral("\r\n");
        }
    }
    return out.toUtf8();
}

}  // namespace pavechart::files

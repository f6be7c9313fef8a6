/*
 * Builds the chart window's note for a rigid chart whose tire-coordinate origin understates the
 * slab stress. originnotice reads origincheck's result for a record already filled.
 * originnoticeforchart runs getinputs and loadlevels on its own copy of the record in a background
 * task, then calls originnotice; a RunTimeFailure there yields an empty text.
 */
#include "app/originnotice.h"

#include <QLocale>

#include "aircraft/getinputs.h"
#include "aircraft/loadlevels.h"
#include "evaluation/origincheck.h"
#include "numeric/failure.h"

namespace pavechart {

QString originnotice(const AircraftData& aircraft) {
    const OriginCheck check = origincheck(aircraft);
    if (!check.understated()) return {};
    const SlabPoint& most = check.points[*check.mostLoaded];
    const QLocale c = QLocale::c();
    // Coordinates are divided by 10 to print centimetres, so they are held in millimetres. The C
    // locale keeps "." as the decimal point whatever the system locale.
    const QString where =
        QStringLiteral("%1 at (%2, %3) cm")
            .arg(QString::fromStdString(most.name), c.toString(most.x / 10, 'g', 6),
                 c.toString(most.y / 10, 'g', 6));
    // Without a stress at the origin no percentage can be formed, so only the point's own stress
    // is quoted.
    if (!check.origin.stress.has()) {
        return QStringLiteral(
                   "This chart takes the slab stress at the origin of the tire "
                   "coordinates, where it cannot be computed; %1 carries %2 MPa.")
            .arg(where, c.toString(*most.stress.value, 'f', 2));
    }
    const double origin = *check.origin.stress.value;
    // Example: an origin at 2.00 MPa and a point at 2.50 MPa give 25 % more.
    const double more = 100 * (*most.stress.value - origin) / origin;
    return QStringLiteral(
               "This chart takes the slab stress at the origin of the tire coordinates "
               "(%1 MPa); %2 carries %3 % more (%4 MPa). Type the tires from there.")
        .arg(c.toString(origin, 'f', 2), where, c.toString(more, 'f', 0),
             c.toString(*most.stress.value, 'f', 2));
}

std::future<QString> originnoticeforchart(const AircraftData& aircraft, const InputTexts& texts) {
    // The record is captured by value, so the caller's record is left untouched; mutable lets
    // getinputs and loadlevels fill the copy.
    return std::async(std::launch::async, [record = aircraft, texts]() mutable {
        try {
            getinputs(record, texts);
            loadlevels(record);
            return originnotice(record);
        } catch (const RunTimeFailure&) {
            return QString();
        }
    });
}

}  // namespace pavechart

#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <stdexcept>
#include <vector>

#include "aircraft/aircraftdata.h"
#include "charts/chartcatalogue.h"
#include "charts/flexible/flexchartcalc.h"
#include "charts/rigid/rigidchartcalc.h"
#include "numeric/failure.h"

// The chart data of pavechart-render: what the chart commands compute for an
// aircraft, before anything is drawn, as JSON. Lengths in mm, weights and
// strengths in kN, loads in N, pressures in MPa, moduli in MPa/m. Reals are
// JSON numbers in their shortest form that reads back as the same double.
namespace pavechart::cli {

struct ChartRequest {
    bool flexible = true;
    bool rigid = true;
};

// One part of the chart data that could not be computed.
struct ChartFailure {
    QString key;    // "aircraft", "flexible" or "rigid"
    QString title;  // the chart's title; empty for the aircraft record
    FailureKind kind;
    QString detail;
};

struct ChartDataResult {
    // {"aircraft": {...}, "flexible": {...}, "rigid": {...}}, with only the
    // requested charts; a part that failed is {"error": {...}}.
    QJsonObject data;
    std::vector<ChartFailure> failures;  // empty when every part was computed
};

// A value bound for the output that is not finite. The core never lets one
// through, so this is a fault of the program, never of the aircraft.
class NonFiniteValue : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

// Runs what the requested chart commands compute, each afresh on its own
// record, as the chart buttons do: getinputs and loadlevels, then
//   flexible: flexchartcalc (failing as the chart does when no axis
//             combination fits), then flexsamples;
//   rigid:    rigidchartcalc.
// "aircraft" is the record after getinputs and loadlevels. A RunTimeFailure
// replaces that part by its error object; nothing else is caught. Throws
// NonFiniteValue (see above).
ChartDataResult chartData(const InputTexts& texts, ChartRequest request);

// {"message", "title" (only when not empty), "kind", "detail"} of a failure.
QJsonObject errorJson(const RunTimeFailure& failure, const char* title);

// value as a JSON number; throws NonFiniteValue naming `key` when it is NaN
// or infinite.
QJsonValue finiteReal(double value, const char* key);

}  // namespace pavechart::cli

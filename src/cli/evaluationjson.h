#pragma once

#include <QJsonObject>
#include <QString>
#include <optional>

#include "aircraft/aircraftdata.h"
#include "charts/chartframe.h"
#include "cli/chartdata.h"

// `--format evaluation`: the exact reading of one pavement on one chart, as
// JSON. Lengths in mm (tire points in cm, as typed), weights and strengths S
// in kN, stresses in MPa, moduli in MPa/m; reals as in the chart data.
namespace pavechart::cli {

// The pavement evaluated: S (kN) and t (mm) for the flexible chart, K
// (MPa/m) and h (mm) for the rigid one.
struct PavementValues {
    double strengthOrModulus = 0;
    double thickness = 0;
};

// The option texts of a pavement, null when the option was not given.
struct PavementOptions {
    const QString* strength = nullptr;
    const QString* modulus = nullptr;
    const QString* thickness = nullptr;
};

// Reads the pavement options for `chart` into `values`; returns why they
// cannot be used (one line), or an empty text.
QString readPavementOptions(ChartKind chart, const PavementOptions& options,
                            PavementValues& values);

struct EvaluationResult {
    QJsonObject data;
    std::optional<ChartFailure> failure;  // the aircraft record could not be made
};

// Reads the record as a chart command does (getinputs, loadlevels) and
// evaluates the pavement on it:
//   {"chart", "pavement", "levels": [5], "allowable_weight_kn", and for the
//    rigid chart "origin", "most_loaded_point", "origin_check"}.
// A value without an answer is null, with its reason in "<key>_reason" (or,
// within an object keyed by ratio or strength, "<key>_reasons"). A record
// that cannot be made gives {"chart", "pavement", "aircraft": {"error"}}.
// Throws NonFiniteValue (a fault of the program).
EvaluationResult evaluationJson(const InputTexts& texts, ChartKind chart,
                                const PavementValues& pavement);

}  // namespace pavechart::cli

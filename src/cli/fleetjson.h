#pragma once

// `--pavements` with `--format json`: the fleet table as JSON.

#include <QJsonObject>
#include <QJsonValue>
#include <QStringList>

#include "fleet/fleettable.h"

// {"pavements": [...], "aircraft": [...], "cells": [...], "governing": {...}}.
// A cell holds "aircraft" and "pavement" (their names), "weight_kn",
// "overload_ratio", "band", "allowable_weight_kn" keyed by the chart's
// ratios "1.00" to "2.00" (a rigid pavement's strengths 2.75 to 5.50 MPa go
// under the ratios' names), "acr" and "pcr_verdict" (with
// "tire_pressure_within" beside a verdict); a rigid cell also
// "stress_mpa" and "origin_understated". A figure without an answer is null
// with its reason beside it, as in the evaluation format. Reals are in their
// shortest round-trip form.
namespace pavechart::cli {

// The pavement as its file has it, with "pcr" and "notes" null when empty.
QJsonObject pavementJson(const PavementRecord& pavement);

// `files` names the file of each aircraft of the table, in its order.
// Throws NonFiniteValue (a fault of the program).
QJsonObject fleetJson(const FleetTable& table, const QStringList& files);

}  // namespace pavechart::cli

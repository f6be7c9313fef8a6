#pragma once

// The fleet table as CSV, one line per aircraft on a pavement, for spreadsheets.

#include <QByteArray>

#include "fleet/fleettable.h"

namespace pavechart::files {

// RFC 4180 CSV with a header line: aircraft, pavement, kind, weight_kn,
// overload_ratio, band, stress_mpa (rigid), the four allowable weights (kN;
// a rigid pavement's strengths 2.75 to 5.50 MPa under the ratios 1.00 to
// 2.00), acr, pcr_verdict, origin_understated (rigid), governing ("yes" for
// the pavement's governing aircraft) and notes: why each empty figure has
// no answer. Numbers in their shortest round-trip form; lines end in CRLF.
QByteArray fleetCsv(const FleetTable& table);

}  // namespace pavechart::files

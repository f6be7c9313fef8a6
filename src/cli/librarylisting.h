#pragma once

#include <QByteArray>

#include "files/aircraftlibrary.h"

// What pavechart-render --library writes.
namespace pavechart::cli {

// One line per aircraft, fields separated by tabs: the file's path (to chart
// it with), name, gear, maximum weight ("768.8 kN") and tire pressure
// ("1.44 MPa"). Control characters in a field are escaped, so every aircraft
// stays on its line.
QByteArray libraryLines(const files::AircraftLibrary& library);

// {"directory": ..., "aircraft": [{"path", "name", "gear", "tire_count",
// "max_weight_kn", "tire_pressure_mpa", "source", "notes"}, ...]}, indented.
QByteArray libraryJson(const files::AircraftLibrary& library);

}  // namespace pavechart::cli

#pragma once

#include "aircraft/aircraftdata.h"

namespace pavechart {

class DrawingSurface;

// The two charts of an aircraft.
enum class ChartKind { Flexible, Rigid };

// Which layout a chart is drawn with: the chart window in twips, or the
// printed page in millimetres.
enum class Device { Screen, Paper };

// The chart's name: the title of its failure message and of its print job.
const char* chartTitle(ChartKind kind);

// What a chart command shows, under the chart's title, when the chart fails.
inline constexpr const char* kInvalidDataMessage = "Invalid Data - Please Check Input Data";

// The one paint entry point: runs the drawing sequence of `kind` for `device`
// on `surface`, from getinputs to its last operation (`show` on screen,
// `enddoc` on paper). A screen command resets the window before calling it.
// Throws RunTimeFailure; what was drawn before stays on the surface, and a
// paper sequence that fails does not reach enddoc.
void drawChart(DrawingSurface& surface, ChartKind kind, Device device, AircraftData& aircraft,
               const InputTexts& texts);

}  // namespace pavechart

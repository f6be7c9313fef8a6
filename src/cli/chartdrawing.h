#pragma once

#include <QByteArray>
#include <optional>

#include "aircraft/aircraftdata.h"
#include "charts/chartcatalogue.h"
#include "charts/drawingsurface.h"
#include "charts/qt/chartexport.h"
#include "charts/textmetrics.h"
#include "cli/chartdata.h"

// The drawings of pavechart-render: a chart's display list as JSON, and the
// PDF, SVG and PNG files of the chart export.
namespace pavechart::cli {

// "flexible" or "rigid": the chart's name on the command line and in JSON.
const char* chartKey(ChartKind chart);
// "screen" or "paper".
const char* deviceName(Device device);

// A drawing's output, and the failure that ended the chart if it failed.
struct DrawingResult {
    QByteArray bytes;
    std::optional<ChartFailure> failure;
};

// The display list of `chart` drawn on `device` by its chart command, from a
// fresh aircraft record read from `texts`, as UTF-8 JSON:
//
//   {"chart": "flexible"|"rigid", "device": "screen"|"paper",
//    "units": "twips"|"mm",
//    "ops": [ one operation per line, in drawing order (see opJson) ],
//    "error": {"message", "title", "kind", "detail"}   only after a failure}
//
// The screen list starts with the command's `reset` of the chart window. After
// a RunTimeFailure the list holds what was drawn before it, and `failure` is
// set. Texts are measured with `metrics`. Throws NonFiniteValue (a fault of the
// program: the surfaces refuse non-finite coordinates).
DrawingResult drawingOps(ChartKind chart, Device device, const InputTexts& texts,
                         const TextMetrics& metrics);

// One operation as a one-line JSON object, its name first, then its arguments
// in the order the operation takes them:
//   moveto x y from to           line x1 y1 x2 y2 colour
//   lineto x y colour from to    box x y w h
//   fillbox x y w h colour       ellipse x y r aspect
//   printtext text endline from to
//   printnumber value text endline from to   (text: what it printed, spaces included)
//   setdrawwidth width   setdrawstyle style   setfontsize size   setbackground colour
//   reset, setpersistent, show, setmillimetres, enddoc: no arguments
// "from" and "to" are the current position [x, y] before and after. Colours
// are red + 256 green + 65536 blue. Throws NonFiniteValue for a non-finite
// number and std::logic_error for an operation it does not know.
QByteArray opJson(const SurfaceOp& op);

// The bytes of the requested file (exportChart). When the chart fails, no
// bytes and `failure` set. Throws what exportChart throws besides
// RunTimeFailure (ChartFontMissing, std::invalid_argument, std::runtime_error).
DrawingResult drawingFile(const ExportRequest& request, const InputTexts& texts,
                          const TextMetrics& metrics);

}  // namespace pavechart::cli

#pragma once

#include <QString>
#include <QStringList>

#include "charts/chartframe.h"
#include "charts/drawingsurface.h"
#include "charts/qt/chartexport.h"
#include "cli/acrjson.h"
#include "cli/chartdata.h"
#include "cli/evaluationjson.h"

// The command line of pavechart-render:
//
//   pavechart-render [--chart flexible|rigid|both] [--device screen|paper]
//                    [--format json|ops|pdf|svg|png] [--page a4|letter]
//                    [--dpi N] [-o OUT] AIRCRAFT.json
//   pavechart-render --chart flexible --format evaluation --strength S --thickness t AIRCRAFT.json
//   pavechart-render --chart rigid --format evaluation --modulus K --thickness h AIRCRAFT.json
//   pavechart-render --format acr [--weight KN] [--pcr CODE] AIRCRAFT.json
//   pavechart-render --library [--format json|acr] [-o OUT]
//   pavechart-render --pavements PAVEMENTS.json [--with-library] [--format json|csv|pdf]
//                    [--page a4|letter] [-o OUT] [AIRCRAFT.json ...]
//
// Every option is checked against the format it goes with: an option that
// would change nothing in the chosen output is refused rather than ignored,
// so a command line never seems to ask for something it does not get.
namespace pavechart::cli {

enum class OutputFormat { Json, Ops, Pdf, Svg, Png, Evaluation, Csv, Acr };

struct Options {
    QString aircraftPath;
    QString outputPath;  // empty: standard output
    OutputFormat format = OutputFormat::Json;
    ChartRequest charts;  // json: the charts computed
    // The drawing formats: one chart, one device; page for a whole paper
    // page (pdf, and svg or png of the paper layout); dpi for png.
    ChartKind chart = ChartKind::Flexible;
    Device device = Device::Screen;
    PageSize page = PageSize::A4;
    int dpi = 192;
    PavementValues pavement;  // evaluation (of `chart`)
    // --library: the listing as JSON rather than one line per aircraft.
    bool libraryJson = false;
    // --pavements: the fleet table of the aircraft files (and the library's
    // aircraft with --with-library) on the pavements of the file.
    QString pavementsPath;
    QStringList aircraftPaths;
    bool withLibrary = false;
    AcrRequest acr;  // acr: one weight instead of both, a code to check
};

// What the command line asks for: run with the options, list the aircraft
// library, rate a fleet on pavements, print the help or the version text and stop, or refuse with a
// one-line reason (no program name, no line end).
struct CommandLine {
    enum class Action { Run, Library, Fleet, Help, Version, Refuse };
    Action action = Action::Refuse;
    Options options;
    QString text;  // Help and Version: what to print; Refuse: why
};

// Parses the arguments, program name first. Needs a QCoreApplication for the
// help and version texts.
CommandLine parseCommandLine(const QStringList& arguments);

// pdf and png are binary: they go to a terminal only when nobody asked.
bool isBinaryFormat(OutputFormat format);

}  // namespace pavechart::cli

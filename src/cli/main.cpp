// pavechart-render: computes or draws an aircraft's charts without a window.
// The command line is described in cli/options.h and by --help.
//
// Exit status: 0 done; 1 a chart failed or the aircraft cannot be rated (json
// and ops: its error object is in the output; pdf, svg, png, acr: no output at
// all), with a line on standard error; 2 unusable command line, aircraft file,
// library file or output (one line on standard error; --library still lists
// the readable aircraft, otherwise nothing on standard output); 3 the charts'
// font is missing, or an internal fault.
#include <unistd.h>
#include <QByteArray>
#include <QCoreApplication>
#include <QDate>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <exception>
#include <optional>
#include <stdexcept>

#include "charts/qt/chartfont.h"
#include "charts/qt/fleetreport.h"
#include "charts/qt/qttextmetrics.h"
#include "cli/acrjson.h"
#include "cli/chartdata.h"
#include "cli/chartdrawing.h"
#include "cli/evaluationjson.h"
#include "cli/fleetjson.h"
#include "cli/librarylisting.h"
#include "cli/options.h"
#include "files/aircraftfile.h"
#include "files/aircraftlibrary.h"
#include "files/fleetaircraftfile.h"
#include "files/fleetcsv.h"
#include "files/nativepath.h"
#include "files/outputfile.h"
#include "files/pavementsfile.h"
#include "fleet/fleetclassification.h"
#include "fleet/fleettable.h"

namespace {

using namespace pavechart::cli;
using namespace pavechart::files;

constexpr int kExitChartFailed = 1;
constexpr int kExitUnusable = 2;
constexpr int kExitInternal = 3;

QtMessageHandler qtMessageHandler = nullptr;

// The offscreen platform notes on standard error that XDG_RUNTIME_DIR is not
// set (as under root shells and CI) and falls back to a private directory.
// That notice is not the tool's output and would break its one-line errors;
// every other Qt message goes through.
void filterQtMessage(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type == QtWarningMsg &&
        message.startsWith(QLatin1String("QStandardPaths: XDG_RUNTIME_DIR not set"))) {
        return;
    }
    qtMessageHandler(type, context, message);
}

void printError(const QString& line) {
    std::fprintf(stderr, "pavechart-render: %s\n", line.toUtf8().constData());
}

// Writes the whole output or reports why not. What a file output may and may
// not replace is the aircraft-file layer's rule, shared with the window; it
// never replaces one of the `inputs` the output was made from.
bool writeOutput(const QString& outputPath, const QByteArray& bytes, const QStringList& inputs) {
    if (outputPath.isEmpty()) {
        errno = 0;
        const bool written = std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()),
                                         stdout) == static_cast<size_t>(bytes.size());
        if (std::fflush(stdout) != 0 || !written) {
            const int error = errno;
            printError(error == 0 ? QStringLiteral("standard output: cannot be written")
                                  : QStringLiteral("standard output: cannot be written: %1")
                                        .arg(QString::fromLocal8Bit(std::strerror(error))));
            return false;
        }
        return true;
    }
    const QString problem = writeOutputFile(outputPath, bytes, inputs);
    if (!problem.isEmpty()) printError(problem);
    return problem.isEmpty();
}

void reportFailure(const Options& options, const ChartFailure& f) {
    const QString part = f.title.isEmpty() ? f.key : f.title;
    printError(QStringLiteral("%1: %2: %3 (%4: %5)")
                   .arg(oneLine(options.aircraftPath), part,
                        QLatin1String(pavechart::kInvalidDataMessage),
                        QLatin1String(pavechart::failureKindName(f.kind)), oneLine(f.detail)));
}

// A chart whose command failed where the aircraft record failed has the same
// cause: it is reported once, with the record.
bool sameCause(const ChartFailure& a, const ChartFailure& b) {
    return a.kind == b.kind && a.detail == b.detail;
}

int runChartData(const Options& options, const AircraftFile& aircraft) {
    const ChartDataResult result = chartData(aircraft.texts, options.charts);
    const ChartFailure* record = nullptr;
    for (const ChartFailure& f : result.failures) {
        if (record && sameCause(*record, f)) continue;
        if (f.key == QLatin1String("aircraft")) record = &f;
        reportFailure(options, f);
    }
    const QByteArray json = QJsonDocument(result.data).toJson(QJsonDocument::Indented);
    if (!writeOutput(options.outputPath, json, {options.aircraftPath})) return kExitUnusable;
    return result.failures.empty() ? 0 : kExitChartFailed;
}

int runEvaluation(const Options& options, const AircraftFile& aircraft) {
    const EvaluationResult result = evaluationJson(aircraft.texts, options.chart, options.pavement);
    if (result.failure) reportFailure(options, *result.failure);
    const QByteArray json = QJsonDocument(result.data).toJson(QJsonDocument::Indented);
    if (!writeOutput(options.outputPath, json, {options.aircraftPath})) return kExitUnusable;
    return result.failure ? kExitChartFailed : 0;
}

// The ratings of one aircraft file; a gear that cannot be rated is one line on
// standard error, naming the file.
std::optional<QJsonObject> acrOf(const QString& path, const AircraftFile& aircraft,
                                 const AcrRequest& request) {
    try {
        return acrJson(aircraft, request);
    } catch (const pavechart::RunTimeFailure& failure) {
        printError(QStringLiteral("%1: classification rating: %2 (%3)")
                       .arg(oneLine(path),
                            QLatin1String(pavechart::failureKindName(failure.kind())),
                            oneLine(QString::fromStdString(failure.detail()))));
    } catch (const std::invalid_argument& refused) {
        printError(QStringLiteral("%1: classification rating: %2")
                       .arg(oneLine(path), oneLine(QString::fromUtf8(refused.what()))));
    }
    return std::nullopt;
}

int runAcr(const Options& options, const AircraftFile& aircraft) {
    const std::optional<QJsonObject> ratings = acrOf(options.aircraftPath, aircraft, options.acr);
    if (!ratings) return kExitChartFailed;
    const QByteArray json = QJsonDocument(*ratings).toJson(QJsonDocument::Indented);
    return writeOutput(options.outputPath, json, {options.aircraftPath}) ? 0 : kExitUnusable;
}

// The ratings of every aircraft of the library, in the listing's order.
QByteArray libraryAcr(const AircraftLibrary& library, bool& allRated) {
    QJsonArray aircraft;
    for (const LibraryEntry& entry : library.entries) {
        std::optional<QJsonObject> ratings;
        try {
            ratings = acrOf(entry.path, readAircraftFile(entry.path), AcrRequest{});
        } catch (const AircraftFileError& error) {
            printError(error.line());
        }
        if (!ratings) {
            allRated = false;
            continue;
        }
        ratings->insert(QStringLiteral("path"), entry.path);
        aircraft.append(*ratings);
    }
    const QJsonObject root{{QStringLiteral("directory"), library.directory},
                           {QStringLiteral("aircraft"), aircraft}};
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

pavechart::ExportFormat exportFormat(OutputFormat format) {
    if (format == OutputFormat::Pdf) return pavechart::ExportFormat::Pdf;
    if (format == OutputFormat::Svg) return pavechart::ExportFormat::Svg;
    return pavechart::ExportFormat::Png;
}

int runDrawing(const Options& options, const AircraftFile& aircraft) {
    // The charts place their labels by these measurements: the real font,
    // as in the chart window and on the printer.
    const pavechart::QtTextMetrics metrics;
    DrawingResult result;
    if (options.format == OutputFormat::Ops) {
        result = drawingOps(options.chart, options.device, aircraft.texts, metrics);
    } else {
        pavechart::ExportRequest request;
        request.chart = options.chart;
        request.device = options.device;
        request.format = exportFormat(options.format);
        request.page = options.page;
        request.dpi = options.dpi;
        result = drawingFile(request, aircraft.texts, metrics);
    }
    if (result.failure) reportFailure(options, *result.failure);
    // A display list shows where the chart stopped; a half-drawn picture
    // would only look like a result, so a failed file is not written at all.
    const bool write = options.format == OutputFormat::Ops || !result.failure;
    if (write && !writeOutput(options.outputPath, result.bytes, {options.aircraftPath})) {
        return kExitUnusable;
    }
    return result.failure ? kExitChartFailed : 0;
}

int run(const Options& options) {
    if (options.outputPath.isEmpty() && isBinaryFormat(options.format) &&
        isatty(STDOUT_FILENO) == 1) {
        printError(
            QStringLiteral("binary output is not written to a terminal: give -o OUT or "
                           "redirect standard output"));
        return kExitUnusable;
    }
    // Nothing is computed for an output that could not be written anyway.
    if (!options.outputPath.isEmpty()) {
        const QString problem =
            outputFileProblem(options.outputPath, QStringList{options.aircraftPath});
        if (!problem.isEmpty()) {
            printError(problem);
            return kExitUnusable;
        }
    }
    AircraftFile aircraft;
    try {
        aircraft = readAircraftFile(options.aircraftPath);
        checkTireCount(aircraft, options.aircraftPath);
    } catch (const AircraftFileError& error) {
        printError(error.line());
        return kExitUnusable;
    }
    if (options.format == OutputFormat::Evaluation) return runEvaluation(options, aircraft);
    if (options.format == OutputFormat::Acr) return runAcr(options, aircraft);
    return options.format == OutputFormat::Json ? runChartData(options, aircraft)
                                                : runDrawing(options, aircraft);
}

// Lists the library; an aircraft file of it that cannot be read is named on
// standard error and fails the run, after the others are listed.
int runLibrary(const Options& options) {
    const QString directory = aircraftLibraryDirectory();
    if (directory.isEmpty()) {
        printError(QStringLiteral("no aircraft library found: set %1 to its directory")
                       .arg(QLatin1String(kLibraryVariable)));
        return kExitUnusable;
    }
    AircraftLibrary library;
    try {
        library = readAircraftLibrary(directory);
    } catch (const AircraftFileError& error) {
        printError(error.line());
        return kExitUnusable;
    }
    for (const AircraftFileError& problem : library.problems)
        printError(problem.line());
    bool allRated = true;
    const QByteArray listing = options.format == OutputFormat::Acr ? libraryAcr(library, allRated)
                               : options.libraryJson               ? libraryJson(library)
                                                                   : libraryLines(library);
    QStringList files;
    for (const LibraryEntry& entry : library.entries)
        files << entry.path;
    if (!writeOutput(options.outputPath, listing, files)) return kExitUnusable;
    return library.problems.empty() && allRated ? 0 : kExitUnusable;
}

// The fleet table of the aircraft files given (and the library's) on the
// pavements of the file. Every file is read before anything is computed: an
// unusable one ends the run with its line, and nothing is written.
int runFleet(const Options& options) {
    if (options.outputPath.isEmpty() && isBinaryFormat(options.format) &&
        isatty(STDOUT_FILENO) == 1) {
        printError(
            QStringLiteral("binary output is not written to a terminal: give -o OUT or "
                           "redirect standard output"));
        return kExitUnusable;
    }
    QStringList inputs{options.pavementsPath};
    std::vector<pavechart::FleetAircraft> fleet;
    QStringList files;
    try {
        if (!options.outputPath.isEmpty()) {
            QStringList protectedInputs = options.aircraftPaths;
            protectedInputs << options.pavementsPath;
            const QString problem = outputFileProblem(options.outputPath, protectedInputs);
            if (!problem.isEmpty()) {
                printError(problem);
                return kExitUnusable;
            }
        }
        const std::vector<pavechart::PavementRecord> pavements =
            readPavementsFile(options.pavementsPath);
        QStringList paths = options.aircraftPaths;
        if (options.withLibrary) {
            const QString directory = aircraftLibraryDirectory();
            if (directory.isEmpty()) {
                printError(QStringLiteral("no aircraft library found: set %1 to its directory")
                               .arg(QLatin1String(kLibraryVariable)));
                return kExitUnusable;
            }
            const AircraftLibrary library = readAircraftLibrary(directory);
            if (!library.problems.empty()) {
                for (const AircraftFileError& problem : library.problems)
                    printError(problem.line());
                return kExitUnusable;
            }
            for (const LibraryEntry& entry : library.entries)
                paths << entry.path;
        }
        // The table names its aircraft: a file given twice (also through the
        // library) is rated once, and two files may not share one name.
        QSet<QString> seen;
        QHash<QString, QString> fileOfName;
        for (const QString& path : paths) {
            const QString canonical = QFileInfo(path).canonicalFilePath();
            if (!canonical.isEmpty() && seen.contains(canonical)) continue;
            seen.insert(canonical);
            const AircraftFile aircraft = readAircraftFile(path);
            checkTireCount(aircraft, path);
            const QString name = QString::fromStdString(aircraft.name());
            if (fileOfName.contains(name)) {
                throw AircraftFileError(
                    path, QStringLiteral("name"),
                    QStringLiteral("\"%1\" is also the name of %2; expected each aircraft of the "
                                   "fleet under its own name")
                        .arg(name, fileOfName.value(name)));
            }
            fileOfName.insert(name, path);
            fleet.push_back(fleetAircraftOf(aircraft));
            files << path;
        }
        inputs << paths;
        pavechart::FleetTable table = pavechart::evaluatefleet(fleet, pavements);
        pavechart::FleetClassifier().classify(table, fleet);
        QByteArray bytes;
        if (options.format == OutputFormat::Csv) {
            bytes = fleetCsv(table);
        } else if (options.format == OutputFormat::Pdf) {
            pavechart::FleetReportInfo info;
            info.title = QStringLiteral("Fleet evaluation: %1")
                             .arg(QFileInfo(options.pavementsPath).completeBaseName());
            info.date = QDate::currentDate().toString(Qt::ISODate);
            info.version = QCoreApplication::applicationVersion();
            for (const QString& file : files)
                info.aircraftFiles << QFileInfo(file).fileName();
            bytes = pavechart::fleetReportPdf(table, info, options.page);
        } else {
            bytes = QJsonDocument(fleetJson(table, files)).toJson(QJsonDocument::Indented);
        }
        if (!writeOutput(options.outputPath, bytes, inputs)) return kExitUnusable;
        for (const pavechart::FleetRow& row : table.aircraft) {
            if (!row.problem.empty()) return kExitChartFailed;
        }
        return 0;
    } catch (const FileError& error) {
        printError(error.line());
        return kExitUnusable;
    }
}

}  // namespace

int main(int argc, char** argv) {
    // The tool never opens a window; the offscreen platform lets it run
    // without a display while keeping the fonts a drawing will measure with.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("offscreen"));
    }
    qtMessageHandler = qInstallMessageHandler(filterQtMessage);
    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("pavechart-render"));
    QGuiApplication::setApplicationVersion(QStringLiteral(PAVECHART_VERSION));

    // The arguments as given, bytes that are not UTF-8 included: a file name
    // is opened or written by exactly the name it was given.
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << pathFromNative(QByteArray(argv[i]));
    const CommandLine command = parseCommandLine(arguments);
    switch (command.action) {
        case CommandLine::Action::Refuse:
            printError(command.text);
            return kExitUnusable;
        case CommandLine::Action::Help:
        case CommandLine::Action::Version:
            return writeOutput(QString(), command.text.toUtf8(), {}) ? 0 : kExitUnusable;
        case CommandLine::Action::Run:
        case CommandLine::Action::Library:
        case CommandLine::Action::Fleet:
            break;
    }
    try {
        if (command.action == CommandLine::Action::Library) return runLibrary(command.options);
        if (command.action == CommandLine::Action::Fleet) return runFleet(command.options);
        return run(command.options);
    } catch (const pavechart::ChartFontMissing& missing) {
        printError(QString::fromUtf8(missing.what()));
        return kExitInternal;
    } catch (const std::exception& fault) {
        printError(
            QStringLiteral("internal error: %1").arg(oneLine(QString::fromUtf8(fault.what()))));
        return kExitInternal;
    }
}

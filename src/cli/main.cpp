// pavechart-render: computes an aircraft's charts without a window.
//
//   pavechart-render [--chart flexible|rigid|both] [-o OUT] AIRCRAFT.json
//
// Writes the chart data as JSON to standard output, or to OUT. Exit status:
// 0 every requested chart computed; 1 a chart failed (its error object is in
// the output, a line on standard error); 2 unusable command line, aircraft
// file or output (one line on standard error, nothing on standard output);
// 3 an internal fault.
#include <QByteArray>
#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QGuiApplication>
#include <QJsonDocument>
#include <QSaveFile>
#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <cstdio>
#include <exception>
#include <optional>

#include "cli/aircraftfile.h"
#include "cli/chartdata.h"

namespace {

using namespace pavechart::cli;

constexpr int kExitChartFailed = 1;
constexpr int kExitUnusable = 2;
constexpr int kExitInternal = 3;

struct Options {
    QString aircraftPath;
    QString outputPath;  // empty: standard output
    ChartRequest charts;
};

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

// The options, or nothing after printing why they are unusable. Help and
// version are printed here and end the program.
std::optional<Options> parseOptions(const QStringList& arguments) {
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Computes the flexible and rigid pavement chart data of an aircraft."));
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption chart(QStringLiteral("chart"),
                                   QStringLiteral("Chart to compute: flexible, rigid or both."),
                                   QStringLiteral("chart"), QStringLiteral("both"));
    const QCommandLineOption output(QStringList{QStringLiteral("o"), QStringLiteral("output")},
                                    QStringLiteral("Write to OUT instead of standard output."),
                                    QStringLiteral("OUT"));
    parser.addOption(chart);
    parser.addOption(output);
    parser.addPositionalArgument(QStringLiteral("AIRCRAFT.json"),
                                 QStringLiteral("The aircraft file (see README.md)."));

    if (!parser.parse(arguments)) {
        printError(oneLine(parser.errorText()) + QStringLiteral(" (see --help)"));
        return std::nullopt;
    }
    if (parser.isSet(QStringLiteral("help"))) parser.showHelp(0);
    if (parser.isSet(QStringLiteral("version"))) parser.showVersion();

    Options options;
    const QString which = parser.value(chart);
    if (which == QLatin1String("flexible")) {
        options.charts.rigid = false;
    } else if (which == QLatin1String("rigid")) {
        options.charts.flexible = false;
    } else if (which != QLatin1String("both")) {
        printError(QStringLiteral("--chart: expected flexible, rigid or both, got \"%1\"")
                       .arg(oneLine(which)));
        return std::nullopt;
    }
    const QStringList files = parser.positionalArguments();
    if (files.size() != 1) {
        printError(QStringLiteral("expected exactly one aircraft file, got %1 (see --help)")
                       .arg(files.size()));
        return std::nullopt;
    }
    options.aircraftPath = files.first();
    options.outputPath = parser.value(output);
    return options;
}

// Writes the whole output or reports why not. A file is replaced only once
// it is complete, so a failed write never leaves half an output behind.
bool writeOutput(const QString& path, const QByteArray& bytes) {
    if (path.isEmpty()) {
        const bool written = std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()),
                                         stdout) == static_cast<size_t>(bytes.size());
        if (std::fflush(stdout) != 0 || !written) {
            printError(QStringLiteral("standard output: cannot be written"));
            return false;
        }
        return true;
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        printError(QStringLiteral("%1: cannot be written (%2)")
                       .arg(oneLine(path), oneLine(file.errorString())));
        return false;
    }
    return true;
}

int run(const Options& options) {
    AircraftFile aircraft;
    try {
        aircraft = readAircraftFile(options.aircraftPath);
    } catch (const AircraftFileError& error) {
        printError(error.line());
        return kExitUnusable;
    }

    const ChartDataResult result = chartData(aircraft.texts, options.charts);
    for (const ChartFailure& f : result.failures) {
        const QString part = f.title.isEmpty() ? f.key : f.title;
        printError(QStringLiteral("%1: %2: %3 (%4: %5)")
                       .arg(oneLine(options.aircraftPath), part, QLatin1String(kInvalidDataMessage),
                            QLatin1String(pavechart::failureKindName(f.kind)), oneLine(f.detail)));
    }
    const QByteArray json = QJsonDocument(result.data).toJson(QJsonDocument::Indented);
    if (!writeOutput(options.outputPath, json)) return kExitUnusable;
    return result.failures.empty() ? 0 : kExitChartFailed;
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

    const std::optional<Options> options = parseOptions(QGuiApplication::arguments());
    if (!options) return kExitUnusable;
    try {
        return run(*options);
    } catch (const std::exception& fault) {
        printError(
            QStringLiteral("internal error: %1").arg(oneLine(QString::fromUtf8(fault.what()))));
        return kExitInternal;
    }
}

/*
 * Turns the program's arguments into one CommandLine: an action (Run, Library, Fleet, Help,
 * Version or Refuse) with the Options it needs, or a one-line reason. parseCommandLine declares
 * every option on a local QCommandLineParser and parses. It answers help and version first, then
 * refuses repeated options and an empty --output. After that it branches: --pavements goes to
 * fleetCommand, --library is checked inline, and otherwise the chosen format decides whether
 * evaluationOptions, acrOptions or the chart, device, page and dpi checks run. Each branch refuses
 * an option that would change nothing in its output, and the single aircraft file is checked last.
 */
#include "cli/options.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QLatin1String>
#include <cmath>
#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

#include "files/oneline.h"

namespace pavechart::cli {
namespace {

using files::oneLine;

// Given to setApplicationDescription, so the help text prints it ahead of the option list that the
// parser builds from the options declared in parseCommandLine. The pairings of options and formats
// it describes are the ones parseCommandLine enforces.
const char* const kDescription =
    "Computes or draws the flexible and rigid pavement charts of an aircraft.\n"
    "\n"
    "Formats:\n"
    "  json  the chart data of the charts asked for (default; --chart defaults to both)\n"
    "  ops   the display list of one chart on one device: every drawing operation in\n"
    "        order, in twips (screen) or millimetres (paper)\n"
    "  pdf   the paper layout of one chart on one page, as the printer gets it\n"
    "  svg   the drawing of one chart on the chosen device\n"
    "  png   the same as an image at --dpi dots per inch\n"
    "  evaluation  the exact reading of one pavement on one chart: --chart flexible\n"
    "        with --strength S (kN) and --thickness t (mm), or --chart rigid with\n"
    "        --modulus K (MPa/m) and --thickness h (mm)\n"
    "  acr   the aircraft classification ratings (ACR), flexible and rigid on\n"
    "        subgrades A to D, at the maximum and the minimum weight, or at\n"
    "        --weight KN; --pcr CODE checks the aircraft against a published\n"
    "        pavement code such as \"PCR 550/F/B/X/T\"\n"
    "\n"
    "The drawing formats (ops, pdf, svg, png) draw one chart: --chart flexible or\n"
    "--chart rigid is required. --device defaults to screen for ops, svg and png;\n"
    "pdf is always paper. --page applies to pdf and to svg or png of the paper\n"
    "layout (the whole page), --dpi to png only; an option that does not apply to\n"
    "the format is refused.\n"
    "\n"
    "Output goes to OUT, or to standard output; pdf and png go to standard output\n"
    "only when it is not a terminal. A chart that fails writes no pdf, svg or png\n"
    "at all (OUT is not touched): its message goes to standard error.\n"
    "\n"
    "--library lists the aircraft library, one line per aircraft: its file (to chart\n"
    "it with), name, gear, maximum weight and tire pressure, separated by tabs;\n"
    "with --format json, as JSON with the sources and notes; with --format acr,\n"
    "every aircraft's classification ratings as JSON. The library is the directory\n"
    "in PAVECHART_LIBRARY, else the one installed with the program.\n"
    "\n"
    "--pavements PAVEMENTS.json rates every aircraft file given (and the library's\n"
    "aircraft with --with-library) on every pavement of the file, at its maximum\n"
    "weight: overload ratio and band, allowable weights, the governing aircraft of\n"
    "each pavement; --format json (default), csv, or pdf for the report (--page).\n"
    "\n"
    "Exit status: 0 done; 1 a chart failed for this aircraft; 2 unusable command\n"
    "line, aircraft file or output; 3 the charts' font is missing, or an internal\n"
    "fault.";

// One accepted spelling of an option value and the value it stands for; a list of these is the
// table that choose searches.
template <typename T>
struct Choice {
    const char* name;
    T value;
};

// The value named `text` among `choices`, or nothing.
template <typename T>
std::optional<T> choose(const QString& text, const std::vector<Choice<T>>& choices) {
    // The first exact, case-sensitive match in list order wins, so "PDF" or " pdf" matches nothing
    // and is refused by the caller.
    for (const Choice<T>& c : choices) {
        if (text == QLatin1String(c.name)) return c.value;
    }
    // Returning nothing rather than refusing lets each caller word its own badValue message with
    // the spellings it accepts.
    return std::nullopt;
}

// Only the action and the reason are set; the options keep their defaults and are not meant to be
// read on Refuse.
CommandLine refuse(QString why) {
    CommandLine result;
    result.action = CommandLine::Action::Refuse;
    result.text = std::move(why);
    return result;
}

// For example, --dpi given "abc" yields: --dpi: expected a whole number from ... to ..., got
// "abc". The given value is passed through oneLine before it is quoted.
QString badValue(const char* option, const QString& expected, const QString& value) {
    return QStringLiteral("--%1: expected %2, got \"%3\"")
        .arg(QLatin1String(option), expected, oneLine(value));
}

// The spelling used in messages, the reverse of the format tables that choose searches.
const char* formatName(OutputFormat format) {
    switch (format) {
        case OutputFormat::Json:
            return "json";
        case OutputFormat::Ops:
            return "ops";
        case OutputFormat::Pdf:
            return "pdf";
        case OutputFormat::Svg:
            return "svg";
        case OutputFormat::Png:
            return "png";
        case OutputFormat::Evaluation:
            return "evaluation";
        case OutputFormat::Csv:
            return "csv";
        case OutputFormat::Acr:
            return "acr";
    }
    // Reached only by a value outside the enumerators, since the switch has a case for each one.
    return "?";
}

// The chart and pavement of an evaluation; returns why they cannot be used.
QString evaluationOptions(const QCommandLineParser& parser, const QCommandLineOption& chartOption,
                          const QCommandLineOption* const (&pavement)[3], Options& options) {
    const std::optional<ChartKind> chart =
        choose<ChartKind>(parser.value(chartOption),
                          {{"flexible", ChartKind::Flexible}, {"rigid", ChartKind::Rigid}});
    // An unset option and "both" are refused with the same message, because an evaluation reads
    // exactly one chart.
    if (!parser.isSet(chartOption) || !chart) {
        return QStringLiteral(
            "--format evaluation reads one chart: add --chart flexible or "
            "--chart rigid");
    }
    // The chart is stored before the pavement values are read, so it is already set when a later
    // check refuses.
    options.chart = *chart;
    // The texts array holds the values so the pointers in given stay valid through the
    // readPavementOptions call. A null pointer marks an option not given, which keeps it distinct
    // from one given with an empty value.
    QString texts[3];
    const QString* given[3] = {};
    for (int i = 0; i < 3; ++i) {
        if (parser.isSet(*pavement[i])) {
            texts[i] = parser.value(*pavement[i]);
            given[i] = &texts[i];
        }
    }
    // The chart is passed along with the values, and the read values go into options.pavement. Its
    // returned text is handed back as it is; the caller treats an empty string as acceptance.
    return readPavementOptions(*chart, PavementOptions{given[0], given[1], given[2]},
                               options.pavement);
}

// The fleet table: the pavements file, the aircraft and the format.
CommandLine fleetCommand(const QCommandLineParser& parser, const QCommandLineOption& pavements,
                         const QCommandLineOption& withLibrary, const QCommandLineOption& format,
                         const QCommandLineOption& page, const QCommandLineOption& output,
                         const std::vector<const QCommandLineOption*>& notApplying) {
    // Options foreign to the fleet table are refused before anything else is read, naming the
    // option by its first name.
    for (const QCommandLineOption* option : notApplying) {
        if (parser.isSet(*option)) {
            return refuse(QStringLiteral("--%1 does not apply to --pavements (see --help)")
                              .arg(option->names().constFirst()));
        }
    }
    Options options;
    // json is the default when --format is absent; only json, csv and pdf are accepted here.
    options.format = OutputFormat::Json;
    if (parser.isSet(format)) {
        const std::optional<OutputFormat> chosen = choose<OutputFormat>(
            parser.value(format),
            {{"json", OutputFormat::Json}, {"csv", OutputFormat::Csv}, {"pdf", OutputFormat::Pdf}});
        if (!chosen) {
            return refuse(badValue("format", QStringLiteral("json, csv or pdf with --pavements"),
                                   parser.value(format)));
        }
        options.format = *chosen;
    }
    // The page value is checked before the format. So "--page a5" is reported as a bad value even
    // with --format json, while "--page letter" without --format pdf is refused because the
    // default format is json.
    if (parser.isSet(page)) {
        const std::optional<PageSize> size = choose<PageSize>(
            parser.value(page), {{"a4", PageSize::A4}, {"letter", PageSize::Letter}});
        if (!size)
            return refuse(badValue("page", QStringLiteral("a4 or letter"), parser.value(page)));
        if (options.format != OutputFormat::Pdf) {
            return refuse(
                QStringLiteral("--page applies to the report, --format pdf (see --help)"));
        }
        options.page = *size;
    }
    options.pavementsPath = parser.value(pavements);
    options.withLibrary = parser.isSet(withLibrary);
    // The aircraft files may be empty only with --with-library: "--pavements p.json" alone is
    // refused below.
    options.aircraftPaths = parser.positionalArguments();
    if (options.aircraftPaths.isEmpty() && !options.withLibrary) {
        return refuse(QStringLiteral(
            "--pavements needs aircraft to rate: give aircraft files or --with-library"));
    }
    // An empty value here means standard output; an explicitly empty -o has already been refused
    // in parseCommandLine.
    options.outputPath = parser.value(output);
    CommandLine result;
    result.action = CommandLine::Action::Fleet;
    result.options = options;
    return result;
}

// The weight and code of the acr format; returns why they cannot be used.
QString acrOptions(const QCommandLineParser& parser, const QCommandLineOption& weightOption,
                   const QCommandLineOption& pcrOption, AcrRequest& request) {
    // When --weight is absent, request.weightKn keeps whatever AcrRequest starts with.
    if (parser.isSet(weightOption)) {
        const QString text = parser.value(weightOption);
        bool ok = false;
        // The value is trimmed first, so " 500 " reads as 500.
        const double weight = text.trimmed().toDouble(&ok);
        // !(weight > 0) also rejects NaN, and isfinite rejects an infinite value.
        if (!ok || !(weight > 0) || !std::isfinite(weight))
            return badValue("weight", QStringLiteral("a positive weight in kN"), text);
        request.weightKn = weight;
    }
    if (parser.isSet(pcrOption)) {
        try {
            // A code parsePcrCode rejects with std::invalid_argument becomes a refusal prefixed
            // with --pcr; any other exception leaves this function.
            request.pcr = parsePcrCode(parser.value(pcrOption).toStdString());
        } catch (const std::invalid_argument& e) {
            return QStringLiteral("--pcr: %1").arg(oneLine(QString::fromStdString(e.what())));
        }
    }
    // An empty string means both options, where given, were accepted.
    return {};
}

}  // namespace

// Only pdf and png count as binary here; every other format is text.
bool isBinaryFormat(OutputFormat format) {
    return format == OutputFormat::Pdf || format == OutputFormat::Png;
}

CommandLine parseCommandLine(const QStringList& arguments) {
    // A fresh parser for each call, so nothing carries over between calls.
    QCommandLineParser parser;
    parser.setApplicationDescription(QString::fromLatin1(kDescription));
    // The returned help and version options are kept only to test isSet below.
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    const QCommandLineOption chartOption(QStringLiteral("chart"),
                                         QStringLiteral("flexible, rigid or both (json only)."),
                                         QStringLiteral("chart"));
    const QCommandLineOption deviceOption(QStringLiteral("device"),
                                          QStringLiteral("screen or paper (not json)."),
                                          QStringLiteral("device"));
    const QCommandLineOption formatOption(
        QStringLiteral("format"), QStringLiteral("json, ops, pdf, svg, png, evaluation or acr."),
        QStringLiteral("format"));
    const QCommandLineOption pageOption(
        QStringLiteral("page"), QStringLiteral("a4 (default) or letter."), QStringLiteral("page"));
    // The range in the help text comes from the same constants that the --dpi check below uses.
    const QCommandLineOption dpiOption(QStringLiteral("dpi"),
                                       QStringLiteral("PNG resolution, %1 to %2 (default 192).")
                                           .arg(kMinExportDpi)
                                           .arg(kMaxExportDpi),
                                       QStringLiteral("N"));
    // -o and --output are one option. Its names() lists both, which is what lets the repeat check
    // below catch "-o a --output b".
    const QCommandLineOption outputOption(
        QStringList{QStringLiteral("o"), QStringLiteral("output")},
        QStringLiteral("Write to OUT instead of standard output."), QStringLiteral("OUT"));
    const QCommandLineOption strengthOption(
        QStringLiteral("strength"),
        QStringLiteral("Subgrade bearing strength S, kN (evaluation, flexible)."),
        QStringLiteral("S"));
    const QCommandLineOption modulusOption(
        QStringLiteral("modulus"), QStringLiteral("Bearing modulus K, MPa/m (evaluation, rigid)."),
        QStringLiteral("K"));
    const QCommandLineOption thicknessOption(
        QStringLiteral("thickness"), QStringLiteral("Pavement or slab thickness, mm (evaluation)."),
        QStringLiteral("t"));
    const QCommandLineOption weightOption(QStringLiteral("weight"),
                                          QStringLiteral("Aircraft weight, kN (acr)."),
                                          QStringLiteral("KN"));
    const QCommandLineOption pcrOption(
        QStringLiteral("pcr"), QStringLiteral("Published pavement code to check against (acr)."),
        QStringLiteral("CODE"));
    const QCommandLineOption libraryOption(
        QStringLiteral("library"),
        QStringLiteral("List the aircraft library instead (see above)."));
    const QCommandLineOption pavementsOption(
        QStringLiteral("pavements"),
        QStringLiteral("Rate the aircraft on the pavements of this file instead (see above)."),
        QStringLiteral("PAVEMENTS.json"));
    const QCommandLineOption withLibraryOption(
        QStringLiteral("with-library"),
        QStringLiteral("With --pavements: the library's aircraft too."));
    // Every declared option except help and version: the table both registers them with the parser
    // and drives the repeat check.
    const QCommandLineOption* const allOptions[] = {
        &chartOption,  &deviceOption,   &formatOption,    &pageOption,       &dpiOption,
        &outputOption, &strengthOption, &modulusOption,   &thicknessOption,  &weightOption,
        &pcrOption,    &libraryOption,  &pavementsOption, &withLibraryOption};
    for (const QCommandLineOption* option : allOptions)
        parser.addOption(*option);
    parser.addPositionalArgument(QStringLiteral("AIRCRAFT.json"),
                                 QStringLiteral("The aircraft file (see README.md)."));

    // parse, unlike process, never exits the program: an unknown option or a missing value becomes
    // a one-line refusal.
    if (!parser.parse(arguments)) {
        return refuse(oneLine(parser.errorText()) + QStringLiteral(" (see --help)"));
    }
    // Help is answered before version and before any other check, so --help prints the help even
    // next to options that would be refused.
    if (parser.isSet(help)) {
        CommandLine result;
        result.action = CommandLine::Action::Help;
        result.text = parser.helpText();
        return result;
    }
    if (parser.isSet(version)) {
        CommandLine result;
        result.action = CommandLine::Action::Version;
        // The name and version come from the QCoreApplication, which must exist and have them set.
        result.text = QCoreApplication::applicationName() + QLatin1Char(' ') +
                      QCoreApplication::applicationVersion() + QLatin1Char('\n');
        return result;
    }

    // The parser would keep the last of two values in silence: which one was
    // meant is not known.
    const QStringList given = parser.optionNames();
    // Occurrences are counted under every name of an option. "-o a --output b" counts 2 and is
    // refused as "--output given 2 times", named by the last name.
    for (const QCommandLineOption* option : allOptions) {
        qsizetype times = 0;
        for (const QString& name : option->names())
            times += given.count(name);
        if (times > 1) {
            return refuse(QStringLiteral("--%1 given %2 times; expected it once (see --help)")
                              .arg(option->names().constLast())
                              .arg(times));
        }
    }
    // Only an explicitly empty name such as -o "" is refused; an absent -o gives an empty value
    // that means standard output.
    if (parser.isSet(outputOption) && parser.value(outputOption).isEmpty()) {
        return refuse(
            QStringLiteral("--output: expected a file name, got an empty one (leave "
                           "out -o to write to standard output)"));
    }

    // --pavements is checked before --library, so giving both refuses --library as an option that
    // does not apply to the fleet table.
    if (parser.isSet(pavementsOption)) {
        return fleetCommand(
            parser, pavementsOption, withLibraryOption, formatOption, pageOption, outputOption,
            {&libraryOption, &chartOption, &deviceOption, &dpiOption, &strengthOption,
             &modulusOption, &thicknessOption, &weightOption, &pcrOption});
    }
    // Outside the fleet table --with-library has no use, so it is refused here before the
    // --library and Run branches.
    if (parser.isSet(withLibraryOption)) {
        return refuse(QStringLiteral("--with-library applies to --pavements only (see --help)"));
    }

    if (parser.isSet(libraryOption)) {
        // --format and -o are left out of this list because they do choose the listing's form and
        // destination.
        for (const QCommandLineOption* option :
             {&chartOption, &deviceOption, &pageOption, &dpiOption, &strengthOption, &modulusOption,
              &thicknessOption, &weightOption, &pcrOption}) {
            if (parser.isSet(*option)) {
                return refuse(QStringLiteral("--%1 does not apply to --library (see --help)")
                                  .arg(option->names().constFirst()));
            }
        }
        // The value is empty when --format is absent, and then neither spelling below matches.
        const QString listing = parser.value(formatOption);
        if (parser.isSet(formatOption) && listing != QLatin1String("json") &&
            listing != QLatin1String("acr")) {
            return refuse(
                badValue("format", QStringLiteral("json or acr with --library"), listing));
        }
        if (!parser.positionalArguments().isEmpty()) {
            return refuse(QStringLiteral("--library takes no aircraft file (see --help)"));
        }
        CommandLine result;
        result.action = CommandLine::Action::Library;
        // libraryJson is true for both --format json and --format acr; acr also sets the format,
        // telling the ratings apart from the plain JSON listing.
        result.options.libraryJson = parser.isSet(formatOption);
        if (listing == QLatin1String("acr")) result.options.format = OutputFormat::Acr;
        result.options.outputPath = parser.value(outputOption);
        return result;
    }

    // The format is Json when --format is absent. csv is not offered here because it belongs to
    // --pavements only.
    Options options;
    if (parser.isSet(formatOption)) {
        const std::optional<OutputFormat> format = choose<OutputFormat>(
            parser.value(formatOption), {{"json", OutputFormat::Json},
                                         {"ops", OutputFormat::Ops},
                                         {"pdf", OutputFormat::Pdf},
                                         {"svg", OutputFormat::Svg},
                                         {"png", OutputFormat::Png},
                                         {"evaluation", OutputFormat::Evaluation},
                                         {"acr", OutputFormat::Acr}});
        if (!format) {
            return refuse(badValue("format",
                                   QStringLiteral("json, ops, pdf, svg, png, evaluation or acr"),
                                   parser.value(formatOption)));
        }
        options.format = *format;
    }
    const bool evaluation = options.format == OutputFormat::Evaluation;
    const bool acr = options.format == OutputFormat::Acr;
    // Drawing covers ops, pdf, svg and png: every format left once json, evaluation and acr are
    // ruled out.
    const bool drawing = options.format != OutputFormat::Json && !evaluation && !acr;
    // The format's spelling, used to name it in the refusals below.
    const QString format = QLatin1String(formatName(options.format));

    // The order strength, modulus, thickness matches the three fields of PavementOptions as
    // evaluationOptions fills them.
    const QCommandLineOption* pavementOptions[] = {&strengthOption, &modulusOption,
                                                   &thicknessOption};
    // The pavement values are read before device, page and dpi are refused, so a bad strength or
    // thickness is reported first.
    if (evaluation) {
        const QString refusal = evaluationOptions(parser, chartOption, pavementOptions, options);
        if (!refusal.isEmpty()) return refuse(refusal);
        for (const QCommandLineOption* option : {&deviceOption, &pageOption, &dpiOption}) {
            if (parser.isSet(*option)) {
                return refuse(
                    QStringLiteral("--%1 does not apply to the evaluation format (see --help)")
                        .arg(option->names().constFirst()));
            }
        }
    } else {
        // Strength, modulus and thickness are refused for every format except evaluation.
        for (const QCommandLineOption* option : pavementOptions) {
            if (parser.isSet(*option)) {
                return refuse(
                    QStringLiteral("--%1 applies to --format evaluation only (see --help)")
                        .arg(option->names().constFirst()));
            }
        }
    }

    // Acr allows no chart at all, unlike evaluation, because it rates both kinds of pavement.
    if (acr) {
        const QString refusal = acrOptions(parser, weightOption, pcrOption, options.acr);
        if (!refusal.isEmpty()) return refuse(refusal);
        for (const QCommandLineOption* option :
             {&chartOption, &deviceOption, &pageOption, &dpiOption}) {
            if (parser.isSet(*option)) {
                return refuse(QStringLiteral("--%1 does not apply to the acr format (see --help)")
                                  .arg(option->names().constFirst()));
            }
        }
    } else {
        // Weight and pcr are refused for every format except acr, which includes evaluation.
        for (const QCommandLineOption* option : {&weightOption, &pcrOption}) {
            if (parser.isSet(*option)) {
                return refuse(QStringLiteral("--%1 applies to --format acr only (see --help)")
                                  .arg(option->names().constFirst()));
            }
        }
    }

    // Evaluation has already taken its chart and refused device, page and dpi, and acr has refused
    // all four.
    if (evaluation || acr) {
        // Checked above.
    } else if (!drawing) {
        // For json, --chart narrows the request by clearing the other chart's flag, while "both"
        // keeps the request as it starts.
        if (parser.isSet(chartOption)) {
            const QString which = parser.value(chartOption);
            if (which == QLatin1String("flexible")) {
                options.charts.rigid = false;
            } else if (which == QLatin1String("rigid")) {
                options.charts.flexible = false;
            } else if (which != QLatin1String("both")) {
                return refuse(badValue("chart", QStringLiteral("flexible, rigid or both"), which));
            }
        }
        for (const QCommandLineOption* option : {&deviceOption, &pageOption, &dpiOption}) {
            if (parser.isSet(*option)) {
                return refuse(QStringLiteral("--%1 does not apply to the json format (see --help)")
                                  .arg(option->names().constFirst()));
            }
        }
    } else {
        // Every drawing format needs exactly one chart; "both" is refused just below with a
        // message naming the format.
        if (!parser.isSet(chartOption)) {
            return refuse(QStringLiteral("--format %1 draws one chart: add --chart flexible or "
                                         "--chart rigid")
                              .arg(format));
        }
        const std::optional<ChartKind> chart =
            choose<ChartKind>(parser.value(chartOption),
                              {{"flexible", ChartKind::Flexible}, {"rigid", ChartKind::Rigid}});
        if (!chart) {
            return refuse(badValue(
                "chart",
                QStringLiteral("flexible or rigid (one chart for --format %1)").arg(format),
                parser.value(chartOption)));
        }
        options.chart = *chart;

        // The default device follows the format: paper for pdf, screen for ops, svg and png.
        options.device = options.format == OutputFormat::Pdf ? Device::Paper : Device::Screen;
        if (parser.isSet(deviceOption)) {
            const std::optional<Device> device = choose<Device>(
                parser.value(deviceOption), {{"screen", Device::Screen}, {"paper", Device::Paper}});
            if (!device) {
                return refuse(badValue("device", QStringLiteral("screen or paper"),
                                       parser.value(deviceOption)));
            }
            // A pdf is always the paper layout, so only screen is refused; "--device paper" is
            // accepted with it.
            if (options.format == OutputFormat::Pdf && *device != Device::Paper) {
                return refuse(QStringLiteral(
                    "--device screen: a pdf is the paper layout (use svg or png for the screen)"));
            }
            options.device = *device;
        }

        // --page needs a whole paper page. "--format svg --device paper --page letter" is
        // accepted, while ops with paper, or svg with screen, is refused.
        if (parser.isSet(pageOption)) {
            const std::optional<PageSize> page = choose<PageSize>(
                parser.value(pageOption), {{"a4", PageSize::A4}, {"letter", PageSize::Letter}});
            if (!page)
                return refuse(
                    badValue("page", QStringLiteral("a4 or letter"), parser.value(pageOption)));
            // The display list is placed on the printable area, whatever the page.
            const bool wholePage =
                options.format != OutputFormat::Ops && options.device == Device::Paper;
            if (!wholePage) {
                return refuse(
                    QStringLiteral("--page applies to pdf, and to svg or png with "
                                   "--device paper (see --help)"));
            }
            options.page = *page;
        }

        if (parser.isSet(dpiOption)) {
            // The format is checked before the value, so "--dpi x" with svg is refused for the
            // format rather than the number.
            if (options.format != OutputFormat::Png) {
                return refuse(QStringLiteral("--dpi applies to png only (see --help)"));
            }
            const QString text = parser.value(dpiOption);
            bool ok = false;
            const int dpi = text.toInt(&ok);
            // The range is inclusive at both ends; text that is not a whole number fails toInt and
            // is refused the same way.
            if (!ok || dpi < kMinExportDpi || dpi > kMaxExportDpi) {
                return refuse(badValue("dpi",
                                       QStringLiteral("a whole number from %1 to %2")
                                           .arg(kMinExportDpi)
                                           .arg(kMaxExportDpi),
                                       text));
            }
            options.dpi = dpi;
        }
    }

    // Run takes exactly one aircraft file; the Library and Fleet branches have already returned
    // with their own rules on files.
    const QStringList files = parser.positionalArguments();
    if (files.size() != 1) {
        return refuse(QStringLiteral("expected exactly one aircraft file, got %1 (see --help)")
                          .arg(files.size()));
    }
    options.aircraftPath = files.first();
    // The output path is read only after every check has passed, just before the Run result is
    // built.
    options.outputPath = parser.value(outputOption);

    CommandLine result;
    result.action = CommandLine::Action::Run;
    result.options = options;
    return result;
}

}  // namespace pavechart::cli

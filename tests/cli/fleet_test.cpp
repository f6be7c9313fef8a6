// pavechart-render --pavements: the fleet table of real aircraft files on a
// pavements file, checked cell by cell against --format evaluation of the
// same aircraft and pavement, as CSV against the JSON, and the files and
// command lines it refuses.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <ostream>
#include <string>
#include <vector>

#include "pdftools.h"
#include "renderprocess.h"

namespace {

using pavechart::cli::testing::data;
using pavechart::cli::testing::expectOneLine;
using pavechart::cli::testing::Outcome;
using pavechart::cli::testing::render;

// The shipped aircraft library directory, given as PAVECHART_LIBRARY to every fleet run.
const QString kShipped = QStringLiteral(PAVECHART_SHIPPED_LIBRARY);
// Keys of a fleet cell's allowable weights. For a flexible pavement, the evaluation uses these
// same keys.
const QStringList kRatios{"1.00", "1.25", "1.50", "2.00"};
// Keys the evaluation uses for a rigid pavement, paired with kRatios by index: the cell's "1.25"
// is compared with the evaluation's "3.50". The first of them, 2.75, is also the divisor of a
// rigid cell's overload ratio below.
const QStringList kStrengths{"2.75", "3.50", "4.10", "5.50"};

// Parses a run's standard output. A parse error is recorded as a non-fatal failure that shows the
// run's standard error. The empty object returned in that case makes every later lookup give an
// undefined value.
QJsonObject jsonOf(const Outcome& outcome) {
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(outcome.out, &error);
    EXPECT_EQ(error.error, QJsonParseError::NoError) << outcome.err.toStdString();
    return doc.object();
}

// The library's aircraft files and two examples, rated on the few pavements.
Outcome fleetRun(const QStringList& extra) {
    // Set in this process, so the tool started by render inherits it, and it stays set for the
    // tests that follow. Extra options go after the example file.
    qputenv("PAVECHART_LIBRARY", kShipped.toUtf8());
    return render(QStringList{"--pavements", data("few-pavements.json"), "--with-library",
                              QStringLiteral(PAVECHART_EXAMPLES "/twin-tandem.json")} +
                  extra);
}

// Every cell is what --format evaluation says of the same aircraft file on
// the same pavement at its maximum weight, to the last bit of every real.
TEST(FleetCommand, EveryCellAgreesWithTheEvaluationOfItsAircraftAndPavement) {
    // With no extra options, the table comes out as JSON.
    const Outcome outcome = fleetRun({});
    ASSERT_EQ(outcome.exitCode, 0) << outcome.err.toStdString();
    EXPECT_TRUE(outcome.err.isEmpty()) << outcome.err.toStdString();
    const QJsonObject table = jsonOf(outcome);
    const QJsonArray pavements = table.value("pavements").toArray();
    const QJsonArray aircraft = table.value("aircraft").toArray();
    const QJsonArray cells = table.value("cells").toArray();
    ASSERT_EQ(pavements.size(), 4);
    // The table holds one cell per aircraft and pavement, so 13 aircraft on 4 pavements give 52
    // cells.
    ASSERT_EQ(aircraft.size(), 13) << "the twelve of the library and one example";
    ASSERT_EQ(cells.size(), aircraft.size() * pavements.size());

    // Maps each name to its file, so each cell can be recomputed from the very file the table
    // rated.
    QHash<QString, QString> fileOf;
    for (const auto& a : aircraft)
        fileOf.insert(a.toObject().value("name").toString(), a.toObject().value("file").toString());
    QHash<QString, QJsonObject> pavementOf;
    for (const auto& p : pavements)
        pavementOf.insert(p.toObject().value("name").toString(), p.toObject());

    for (const auto& c : cells) {
        const QJsonObject cell = c.toObject();
        const QJsonObject pavement = pavementOf.value(cell.value("pavement").toString());
        // The pavement's kind picks the chart and which of its values become options: modulus and
        // thickness for rigid, strength and thickness for flexible.
        const bool rigid = pavement.value("kind").toString() == QLatin1String("rigid");
        const QString thickness = QString::number(pavement.value("thickness_mm").toDouble());
        const QStringList args =
            rigid ? QStringList{"--chart",
                                "rigid",
                                "--modulus",
                                QString::number(pavement.value("modulus_mpa_m").toDouble()),
                                "--thickness",
                                thickness}
                  : QStringList{
                        "--chart",     "flexible",
                        "--strength",  QString::number(pavement.value("strength_kn").toDouble()),
                        "--thickness", thickness};
        // A separate run of the evaluation format for this cell's aircraft file alone.
        const Outcome evaluated =
            render(QStringList{"--format", "evaluation"} + args +
                   QStringList{fileOf.value(cell.value("aircraft").toString())});
        ASSERT_EQ(evaluated.exitCode, 0) << evaluated.err.toStdString();
        const QJsonObject e = jsonOf(evaluated);
        // Only the first level of the evaluation is compared with the cell.
        const QJsonObject level = e.value("levels").toArray().at(0).toObject();
        const std::string what = (cell.value("aircraft").toString() + QStringLiteral(" on ") +
                                  cell.value("pavement").toString())
                                     .toStdString();
        // QJsonValue equality compares doubles exactly, so any rounding difference between the two
        // runs fails here.
        EXPECT_EQ(cell.value("weight_kn"), level.value("weight_kn")) << what;
        if (rigid) {
            EXPECT_EQ(cell.value("stress_mpa"), level.value("stress_mpa")) << what;
            // A rigid cell's ratio is the evaluation's stress divided by 2.75, compared exactly: a
            // stress of 3.3 gives 1.2.
            EXPECT_EQ(cell.value("overload_ratio").toDouble(),
                      level.value("stress_mpa").toDouble() / 2.75)
                << what;
            EXPECT_EQ(cell.value("origin_understated"),
                      e.value("origin_check").toObject().value("understated"))
                << what;
        } else {
            EXPECT_EQ(cell.value("overload_ratio"), level.value("overload_ratio")) << what;
            // Only rigid cells carry origin_understated.
            EXPECT_FALSE(cell.contains("origin_understated")) << what;
        }
        const QJsonObject allowable = cell.value("allowable_weight_kn").toObject();
        const QJsonObject expected = e.value("allowable_weight_kn").toObject();
        // Four allowable weights per cell. For a rigid pavement, the evaluation's key at the same
        // index has a different name, as kStrengths shows.
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(allowable.value(kRatios[i]),
                      expected.value((rigid ? kStrengths : kRatios)[i]))
                << what << " at " << kRatios[i].toStdString();
        }
        // The classification is the acr format's check of the same code.
        const QString code = pavement.value("pcr").toString();
        // A pavement without a published code leaves acr null with a fixed reason, and the acr run
        // is skipped.
        if (code.isEmpty()) {
            EXPECT_TRUE(cell.value("acr").isNull()) << what;
            EXPECT_EQ(cell.value("acr_reason").toString(),
                      QStringLiteral("the pavement has no published code"));
            continue;
        }
        // The acr format checks the pavement's code against the same aircraft file.
        const Outcome rated = render(
            {"--format", "acr", "--pcr", code, fileOf.value(cell.value("aircraft").toString())});
        ASSERT_EQ(rated.exitCode, 0) << rated.err.toStdString();
        const QJsonObject check = jsonOf(rated).value("pcr_check").toObject();
        // The ACR is allowed a tolerance of 0.05, while the verdict must match exactly.
        EXPECT_NEAR(cell.value("acr").toDouble(), check.value("acr").toDouble(), 0.05) << what;
        EXPECT_EQ(cell.value("pcr_verdict"), check.value("verdict")) << what;
    }
}

// Recomputes from the cells the aircraft with the largest overload ratio on each pavement, and
// checks that the table's governing map names the same one.
TEST(FleetCommand, EachPavementNamesTheAircraftOfTheHighestRatio) {
    const QJsonObject table = jsonOf(fleetRun({}));
    QHash<QString, QPair<QString, double>> highest;
    for (const auto& c : table.value("cells").toArray()) {
        const QJsonObject cell = c.toObject();
        const QString pavement = cell.value("pavement").toString();
        const double ratio = cell.value("overload_ratio").toDouble();
        // The test uses strictly greater, so on a tie the aircraft met first in the cells is kept.
        if (!highest.contains(pavement) || ratio > highest.value(pavement).second)
            highest.insert(pavement, {cell.value("aircraft").toString(), ratio});
    }
    const QJsonObject governing = table.value("governing").toObject();
    // One governing entry for each of the four pavements.
    ASSERT_EQ(governing.size(), 4);
    for (auto it = highest.begin(); it != highest.end(); ++it)
        EXPECT_EQ(governing.value(it.key()).toString(), it.value().first) << it.key().toStdString();
}

// A field of CSV with its quotes undone.
QStringList csvLine(const QString& line) {
    // Splits on commas outside quotes, and turns a doubled quote inside quotes into one quote. For
    // a,"b,""c""" the fields are a and b,"c". A line with n unquoted commas gives n+1 fields, and
    // an empty line gives one empty field.
    QStringList fields;
    QString field;
    bool quoted = false;
    for (qsizetype i = 0; i < line.size(); ++i) {
        const QChar c = line.at(i);
        // This is checked before the plain quote case, so a doubled quote inside a quoted field is
        // kept as text instead of closing and reopening the field.
        if (quoted && c == QLatin1Char('"') && i + 1 < line.size() && line.at(i + 1) == c) {
            field += c;
            ++i;
        } else if (c == QLatin1Char('"')) {
            quoted = !quoted;
        } else if (c == QLatin1Char(',') && !quoted) {
            fields << field;
            field.clear();
        } else {
            field += c;
        }
    }
    // The last field has no comma after it, so it is added here.
    return fields << field;
}

// The CSV row at each index is compared with the JSON cell at the same index, so both formats must
// list the cells in the same order.
TEST(FleetCommand, CsvHoldsTheSameCellsAsTheJson) {
    const QJsonArray cells = jsonOf(fleetRun({})).value("cells").toArray();
    const Outcome csv = fleetRun({"--format", "csv"});
    ASSERT_EQ(csv.exitCode, 0) << csv.err.toStdString();
    // The trailing CRLF leaves one empty string at the end, which is removed and checked here.
    QStringList lines = QString::fromUtf8(csv.out).split(QStringLiteral("\r\n"));
    ASSERT_EQ(lines.takeLast(), QString()) << "the last line ends in CRLF";
    const QStringList header = csvLine(lines.takeFirst());
    ASSERT_EQ(lines.size(), cells.size());
    // Columns are looked up by header name, so their order in the CSV does not matter to the test.
    const auto column = [&](const char* name) {
        const qsizetype i = header.indexOf(QLatin1String(name));
        EXPECT_GE(i, 0) << name;
        return i;
    };
    for (qsizetype row = 0; row < lines.size(); ++row) {
        const QStringList fields = csvLine(lines[row]);
        ASSERT_EQ(fields.size(), header.size()) << lines[row].toStdString();
        const QJsonObject cell = cells.at(row).toObject();
        EXPECT_EQ(fields[column("aircraft")], cell.value("aircraft").toString());
        EXPECT_EQ(fields[column("pavement")], cell.value("pavement").toString());
        EXPECT_EQ(fields[column("overload_ratio")].toDouble(),
                  cell.value("overload_ratio").toDouble());
        EXPECT_EQ(fields[column("band")], cell.value("band").toString());
        // The nested allowable weights appear in the CSV as flat columns named by key, such as
        // allowable_weight_kn_2.00.
        EXPECT_EQ(fields[column("allowable_weight_kn_2.00")].toDouble(),
                  cell.value("allowable_weight_kn").toObject().value("2.00").toDouble());
        // An unrated cell has an empty acr field, and its reason appears inside the notes column.
        if (cell.value("acr").isNull()) {
            EXPECT_TRUE(fields[column("acr")].isEmpty());
            EXPECT_TRUE(fields[column("notes")].contains(cell.value("acr_reason").toString()));
        } else {
            EXPECT_EQ(fields[column("acr")].toDouble(), cell.value("acr").toDouble());
            EXPECT_EQ(fields[column("pcr_verdict")], cell.value("pcr_verdict").toString());
        }
    }
}

// A command line the fleet command must refuse, with a part that its error line must contain.
struct Refusal {
    const char* name;
    QStringList arguments;
    const char* errorPart;
};

void PrintTo(const Refusal& row, std::ostream* out) {
    *out << row.name;
}

class FleetCommandRefuses : public ::testing::TestWithParam<Refusal> {};

// Every refusal must end with status 2, nothing on standard output and a single line on standard
// error.
TEST_P(FleetCommandRefuses, WithOneLineAndNoOutput) {
    const Refusal& row = GetParam();
    const Outcome outcome = render(row.arguments);
    EXPECT_EQ(outcome.exitCode, 2);
    EXPECT_TRUE(outcome.out.isEmpty()) << outcome.out.toStdString();
    expectOneLine(outcome.err);
    EXPECT_TRUE(outcome.err.contains(row.errorPart)) << outcome.err.toStdString();
}

const QString kTwin = QStringLiteral(PAVECHART_EXAMPLES "/twin.json");

// The generator names each case by row.name, so those names must be valid gtest test names.
INSTANTIATE_TEST_SUITE_P(
    Table, FleetCommandRefuses,
    ::testing::Values(
        Refusal{"ValueOutOfRange",
                {"--pavements", data("pavements-bad-modulus.json"), kTwin},
                "pavements-bad-modulus.json: pavements[0].modulus_mpa_m: the bearing modulus"},
        Refusal{"AircraftFileAsPavements",
                {"--pavements", kTwin, kTwin},
                "unknown key; expected \"pavements\" alone"},
        Refusal{"MissingPavements", {"--pavements", data("none.json"), kTwin}, "(file)"},
        Refusal{"BadAircraft",
                {"--pavements", data("few-pavements.json"), data("unknown-key.json")},
                "unknown-key.json"},
        Refusal{"NoAircraft", {"--pavements", data("few-pavements.json")}, "aircraft to rate"},
        Refusal{"TwoFilesOneName",
                {"--pavements", data("few-pavements.json"), data("two-tires.json"),
                 data("two-tires-typed.json")},
                "expected each aircraft of the fleet under its own name"},
        Refusal{"DrawingFormat",
                {"--pavements", data("few-pavements.json"), "--format", "svg", kTwin},
                "--format: expected json, csv or pdf"},
        Refusal{"ChartOption",
                {"--pavements", data("few-pavements.json"), "--chart", "rigid", kTwin},
                "--chart does not apply to --pavements"},
        Refusal{"PageWithoutReport",
                {"--pavements", data("few-pavements.json"), "--page", "letter", kTwin},
                "--page applies to the report"},
        Refusal{"LibraryWithoutPavements", {"--with-library", kTwin}, "--with-library"},
        Refusal{
            "OutputOverThePavements",
            {"--pavements", data("few-pavements.json"), "-o", data("few-pavements.json"), kTwin},
            "few-pavements.json: cannot be written"}),
    [](const auto& row) { return std::string(row.param.name); });

// The same file given twice, once through the library, is rated once.
TEST(FleetCommand, AFileGivenTwiceIsRatedOnce) {
    // The same path given twice on the command line yields a single aircraft entry.
    const Outcome outcome = render({"--pavements", data("few-pavements.json"), kTwin, kTwin});
    ASSERT_EQ(outcome.exitCode, 0) << outcome.err.toStdString();
    EXPECT_EQ(jsonOf(outcome).value("aircraft").toArray().size(), 1);
}

TEST(FleetCommand, WritesTheWholeTableToOut) {
    QTemporaryDir dir;
    const QString out = dir.filePath("table.csv");
    const Outcome outcome =
        render({"--pavements", data("few-pavements.json"), "--format", "csv", "-o", out, kTwin});
    ASSERT_EQ(outcome.exitCode, 0) << outcome.err.toStdString();
    // With -o, the table goes to the file and nothing goes to standard output.
    EXPECT_TRUE(outcome.out.isEmpty());
    QFile file(out);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // One aircraft on four pavements gives four rows plus the header, each ended by CRLF: five in
    // all.
    EXPECT_EQ(file.readAll().count("\r\n"), 5) << "a header and four pavements";
}

// The report: a landscape page of the chosen size for every part of it,
// the pavements, aircraft and governing aircraft in its text.
TEST(FleetCommand, ReportIsALandscapePdfOfTheWholeTable) {
    QTemporaryDir dir;
    const QString out = dir.filePath("report.pdf");
    // Letter size, laid out landscape, as the width and height checks below confirm.
    const Outcome outcome = fleetRun({"--format", "pdf", "--page", "letter", "-o", out});
    ASSERT_EQ(outcome.exitCode, 0) << outcome.err.toStdString();
    QFile file(out);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray pdf = file.readAll();
    const pavechart::testing::PdfInfo info = pavechart::testing::pdfInfo(pdf);
    EXPECT_GE(info.pages, 3);
    // 792 by 612 points is letter size, 11 by 8.5 inches at 72 points per inch, turned to
    // landscape.
    EXPECT_NEAR(info.widthPoints, 792, 1);
    EXPECT_NEAR(info.heightPoints, 612, 1);
    const QString text = pavechart::testing::pdfText(pdf);
    for (const char* expected :
         {"Fleet evaluation: few-pavements", "Runway", "Bare subgrade", "Thin slab, soft ground",
          "B777-300ER", "Example twin-tandem", "Governing aircraft", "Notes", "PCR 550/F/B/X/T"}) {
        EXPECT_TRUE(text.contains(QLatin1String(expected))) << expected;
    }
    // The governing aircraft of each pavement, as the JSON names it, is in
    // the report's governing row.
    const QJsonObject governing = jsonOf(fleetRun({})).value("governing").toObject();
    // A second, JSON run gives the governing names that the report's text must contain.
    for (auto it = governing.begin(); it != governing.end(); ++it)
        EXPECT_TRUE(text.contains(it.value().toString())) << it.key().toStdString();
}

TEST(FleetCommand, ReportIsNotWrittenToATerminal) {
    // Standard output is a terminal here, and a PDF report sent there is refused with status 2.
    const Outcome outcome =
        render({"--pavements", data("few-pavements.json"), "--format", "pdf", kTwin},
               pavechart::cli::testing::StandardOutput::Terminal);
    EXPECT_EQ(outcome.exitCode, 2);
    expectOneLine(outcome.err);
}

}  // namespace

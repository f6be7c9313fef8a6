// pavechart-render end to end, the drawing formats: display lists, PDF, SVG
// and PNG files of the real binary on real aircraft files.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "imageprobe.h"
#include "pdftools.h"
#include "renderprocess.h"

namespace pavechart::cli {
namespace {

using testing::data;
using testing::expectOneLine;
using testing::Outcome;
using testing::render;
using testing::StandardOutput;

// A two-tire aircraft named "Two tires à l’essai", and one whose flexible
// chart finds no axis combination (it fails after its frame, header and gear
// plan are drawn).
const char* const kGood = "two-tires.json";
// The literal is split after the escaped bytes because a hex escape keeps consuming hex digits,
// and "essai" begins with e, which is one; joined, the escape would swallow it.
const char* const kName =
    "Two tires \xC3\xA0 l\xE2\x80\x99"
    "essai";
const char* const kNoAxes = "heavy-single-wheel.json";

// The message that every stopped chart reports, both on standard error and in the display list's
// error object.
constexpr const char* kInvalidData = "Invalid Data - Please Check Input Data";

QString good() {
    return data(kGood);
}

// A parse failure is recorded with the parser's message but does not stop the test; the empty
// object returned then fails the checks that follow.
QJsonObject parsedObject(const QByteArray& json) {
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(json, &error);
    EXPECT_EQ(error.error, QJsonParseError::NoError) << error.errorString().toStdString();
    return doc.object();
}

// One name per operation, in order; an operation without "op" gives an empty name, so positions in
// the result stay aligned with the array.
QStringList opNames(const QJsonArray& ops) {
    QStringList names;
    for (const QJsonValue& op : ops)
        names.append(op.toObject().value("op").toString());
    return names;
}

// A file that is missing or cannot be opened reads as empty bytes, so comparisons against it fail
// instead of stopping the test.
QByteArray readFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return file.readAll();
}

// ---------------------------------------------------------------- display lists

struct OpsStart {
    const char* label;
    const char* chart;
    const char* device;
    const char* units;
    // The exact leading operation names; anything may follow them.
    std::vector<const char*> firstOps;
    double box[4];           // the header box, the first box of the frame
    const char* lastOp;      // the sequence's last operation
    const char* onlyScreen;  // operations one device has and the other never
    const char* onlyPaper;
};

// Lets gtest print the case label instead of the struct's raw bytes when a case fails.
void PrintTo(const OpsStart& row, std::ostream* os) {
    *os << row.label;
}

class DisplayLists : public ::testing::TestWithParam<OpsStart> {};

TEST_P(DisplayLists, StartAsTheCommandDoesAndEndWithItsLastOperation) {
    const OpsStart& c = GetParam();
    const Outcome run =
        render({"--format", "ops", "--chart", c.chart, "--device", c.device, good()});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_TRUE(run.err.isEmpty()) << run.err.toStdString();
    const QJsonObject top = parsedObject(run.out);
    // QJsonObject keeps its keys sorted, so this pins exactly these four keys; a successful run
    // has no error key.
    EXPECT_EQ(top.keys(), (QStringList{"chart", "device", "ops", "units"}));
    EXPECT_EQ(top.value("chart").toString(), QLatin1String(c.chart));
    EXPECT_EQ(top.value("device").toString(), QLatin1String(c.device));
    EXPECT_EQ(top.value("units").toString(), QLatin1String(c.units));

    const QJsonArray ops = top.value("ops").toArray();
    const QStringList names = opNames(ops);
    // Stops before indexing past a list shorter than the expected prefix.
    ASSERT_GE(names.size(), static_cast<qsizetype>(c.firstOps.size()));
    for (std::size_t i = 0; i < c.firstOps.size(); ++i)
        EXPECT_EQ(names.at(static_cast<qsizetype>(i)), QLatin1String(c.firstOps[i])) << i;
    EXPECT_EQ(names.last(), QLatin1String(c.lastOp));
    // The screen-only operation must appear exactly once on screen and never on paper, and the
    // paper-only one the reverse. For RigidScreen the same "show" is both the last operation and
    // the screen-only one.
    EXPECT_EQ(names.count(QLatin1String(c.onlyScreen)), c.device == std::string("screen") ? 1 : 0);
    EXPECT_EQ(names.count(QLatin1String(c.onlyPaper)), c.device == std::string("paper") ? 1 : 0);

    // The first "box" is the header box; its coordinates are in the device's units, twips on
    // screen and millimetres on paper.
    const QJsonObject box = ops.at(names.indexOf(QLatin1String("box"))).toObject();
    EXPECT_EQ(box.value("x").toDouble(), c.box[0]);
    EXPECT_EQ(box.value("y").toDouble(), c.box[1]);
    EXPECT_EQ(box.value("w").toDouble(), c.box[2]);
    EXPECT_EQ(box.value("h").toDouble(), c.box[3]);
    // The aircraft's name reaches the header as drawn text.
    bool named = false;
    // Searches the whole list for a printtext whose text is exactly the name, so the accented
    // letter and the curly apostrophe must survive into the list.
    for (const QJsonValue& op : ops) {
        const QJsonObject o = op.toObject();
        named = named || (o.value("op") == QLatin1String("printtext") &&
                          o.value("text").toString() == QString::fromUtf8(kName));
    }
    EXPECT_TRUE(named);
}

// The screen commands make the chart window afresh and prepare it; the print
// commands switch the page to millimetres. Then the frame: its boxes at pen
// width 2, the dividers at width 1. The flexible window is shown before its
// grid and ends with its labels; the rigid window is shown at the very end.
INSTANTIATE_TEST_SUITE_P(
    Charts, DisplayLists,
    ::testing::Values(
        OpsStart{"FlexibleScreen",
                 "flexible",
                 "screen",
                 "twips",
                 {"reset", "setpersistent", "setbackground", "setdrawstyle", "setdrawwidth",
                  "setdrawwidth", "box", "box", "setdrawwidth", "line", "line", "setfontsize"},
                 {840, 120, 5175, 1815},
                 "printtext",
                 "show",
                 "enddoc"},
        OpsStart{"RigidScreen",
                 "rigid",
                 "screen",
                 "twips",
                 {"reset", "setpersistent", "setbackground", "setdrawstyle", "setdrawwidth",
                  "setdrawwidth", "box", "box", "setdrawwidth", "line", "line", "setfontsize"},
                 {840, 120, 5175, 1815},
                 "show",
                 "show",
                 "enddoc"},
        OpsStart{"FlexiblePaper",
                 "flexible",
                 "paper",
                 "mm",
                 {"setmillimetres", "setdrawstyle", "setdrawwidth", "setdrawwidth", "box", "box",
                  "setdrawwidth", "line", "line", "setdrawwidth", "setfontsize"},
                 {25, 20, 150, 50},
                 "enddoc",
                 "show",
                 "enddoc"},
        OpsStart{"RigidPaper",
                 "rigid",
                 "paper",
                 "mm",
                 {"setfontsize", "setmillimetres", "setdrawstyle", "setdrawwidth", "setdrawwidth",
                  "box", "box", "setdrawwidth", "line", "line", "setfontsize"},
                 {25, 20, 150, 50},
                 "enddoc",
                 "show",
                 "enddoc"}),
    [](const ::testing::TestParamInfo<OpsStart>& row) { return std::string(row.param.label); });

// One chart drawn on one device; every combination is checked.
struct ChartDevice {
    const char* chart;
    const char* device;
};

void PrintTo(const ChartDevice& row, std::ostream* os) {
    *os << row.chart << " " << row.device;
}

class DisplayListPositions : public ::testing::TestWithParam<ChartDevice> {};

// "from" of every operation that has one is where the one before left the
// current position, and "to" is where the operation itself leaves it.
TEST_P(DisplayListPositions, ChainFromEachOperationToTheNext) {
    const Outcome run = render(
        {"--format", "ops", "--chart", GetParam().chart, "--device", GetParam().device, good()});
    ASSERT_EQ(run.exitCode, 0);
    const QJsonArray ops = parsedObject(run.out).value("ops").toArray();
    ASSERT_FALSE(ops.isEmpty());
    // The tracked position starts at the origin, as it does after a reset.
    double x = 0;
    double y = 0;
    int checked = 0;
    for (qsizetype i = 0; i < ops.size(); ++i) {
        const QJsonObject op = ops.at(i).toObject();
        const QString name = op.value("op").toString();
        // Only operations carrying from/to are checked. ASSERT stops at the first break, so the
        // failure names the first operation that disagrees rather than every one after it.
        if (op.contains("from")) {
            const QJsonArray from = op.value("from").toArray();
            const QJsonArray to = op.value("to").toArray();
            ASSERT_EQ(from.size(), 2) << i;
            ASSERT_EQ(to.size(), 2) << i;
            ASSERT_EQ(from.at(0).toDouble(), x) << i << " " << name.toStdString();
            ASSERT_EQ(from.at(1).toDouble(), y) << i << " " << name.toStdString();
            x = to.at(0).toDouble();
            y = to.at(1).toDouble();
            ++checked;
            // moveto and lineto must also leave the position exactly at their own x and y.
            if (name == QLatin1String("moveto") || name == QLatin1String("lineto")) {
                ASSERT_EQ(x, op.value("x").toDouble()) << i;
                ASSERT_EQ(y, op.value("y").toDouble()) << i;
            }
        } else if (name == QLatin1String("line")) {
            x = op.value("x2").toDouble();
            y = op.value("y2").toDouble();
        } else if (name == QLatin1String("reset")) {
            x = 0;
            y = 0;
        }
    }
    // More than 100 checked operations keeps the chain from passing trivially on a list with few
    // positioned operations.
    EXPECT_GT(checked, 100);
}

INSTANTIATE_TEST_SUITE_P(Charts, DisplayListPositions,
                         ::testing::Values(ChartDevice{"flexible", "screen"},
                                           ChartDevice{"flexible", "paper"},
                                           ChartDevice{"rigid", "screen"},
                                           ChartDevice{"rigid", "paper"}));

struct StoppedList {
    const char* label;
    const char* file;
    const char* chart;
    const char* device;
    bool throughGearPlan;          // drawn up to the gear plan (checked below), or:
    std::vector<const char*> ops;  // exactly these operations
    // The error kind expected both in the standard error line and in the error object.
    const char* kind;
    // The chart's title, as the error object reports it.
    const char* title;
};

void PrintTo(const StoppedList& row, std::ostream* os) {
    *os << row.label;
}

class StoppedDisplayLists : public ::testing::TestWithParam<StoppedList> {};

TEST_P(StoppedDisplayLists, HoldWhatWasDrawnThenTheError) {
    const StoppedList& c = GetParam();
    const Outcome run =
        render({"--format", "ops", "--chart", c.chart, "--device", c.device, data(c.file)});
    // A stopped chart exits 1 yet still prints its display list on standard output, with an error
    // key added beside the operations.
    EXPECT_EQ(run.exitCode, 1);
    expectOneLine(run.err);
    EXPECT_TRUE(run.err.contains(kInvalidData)) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains(c.kind)) << run.err.toStdString();

    const QJsonObject top = parsedObject(run.out);
    // Sorted keys again: exactly the four success keys plus error.
    EXPECT_EQ(top.keys(), (QStringList{"chart", "device", "error", "ops", "units"}));
    const QJsonObject error = top.value("error").toObject();
    EXPECT_EQ(error.keys(), (QStringList{"detail", "kind", "message", "title"}));
    EXPECT_EQ(error.value("message").toString(), QLatin1String(kInvalidData));
    EXPECT_EQ(error.value("title").toString(), QLatin1String(c.title));
    EXPECT_EQ(error.value("kind").toString(), QLatin1String(c.kind));
    EXPECT_FALSE(error.value("detail").toString().isEmpty());
    // The detail on standard error is the one in the list.
    EXPECT_TRUE(QString::fromUtf8(run.err).contains(error.value("detail").toString()));

    const QJsonArray ops = top.value("ops").toArray();
    const QStringList names = opNames(ops);
    // Cases that stop before drawing anything compare the whole list exactly.
    if (!c.throughGearPlan) {
        QStringList expected;
        for (const char* op : c.ops)
            expected.append(QLatin1String(op));
        EXPECT_EQ(names, expected);
        return;
    }
    // Frame, header and gear plan: the two frame boxes, the one wheel's
    // ellipse as the last operation, nothing of the plot (no grey grid line),
    // and neither the window shown nor the page ended.
    EXPECT_EQ(names.count(QStringLiteral("box")), 2);
    EXPECT_EQ(names.count(QStringLiteral("ellipse")), 1);
    EXPECT_EQ(names.last(), QStringLiteral("ellipse"));
    EXPECT_FALSE(names.contains(QStringLiteral("show")));
    EXPECT_FALSE(names.contains(QStringLiteral("enddoc")));
    for (const QJsonValue& op : ops)
        EXPECT_NE(op.toObject().value("colour").toInt(), 8421504);
    // The header's text was drawn before the stop.
    EXPECT_TRUE(names.contains(QStringLiteral("printtext")));
}

// When the record cannot be made, the screen list keeps only its opening reset and the paper list
// stays empty.
INSTANTIATE_TEST_SUITE_P(Aircraft, StoppedDisplayLists,
                         ::testing::Values(StoppedList{"NoAxesOnScreen",
                                                       kNoAxes,
                                                       "flexible",
                                                       "screen",
                                                       true,
                                                       {},
                                                       "division by zero",
                                                       "Flexible Design Chart"},
                                           StoppedList{"NoAxesOnPaper",
                                                       kNoAxes,
                                                       "flexible",
                                                       "paper",
                                                       true,
                                                       {},
                                                       "division by zero",
                                                       "Flexible Design Chart"},
                                           // The record cannot be made (no tire pressure): the
                                           // window was made afresh, nothing else.
                                           StoppedList{"NoTiresOnScreen",
                                                       "zero-pressure.json",
                                                       "rigid",
                                                       "screen",
                                                       false,
                                                       {"reset"},
                                                       "division by zero",
                                                       "Rigid Design Chart"},
                                           StoppedList{"NoTiresOnPaper",
                                                       "zero-pressure.json",
                                                       "rigid",
                                                       "paper",
                                                       false,
                                                       {},
                                                       "division by zero",
                                                       "Rigid Design Chart"}),
                         [](const ::testing::TestParamInfo<StoppedList>& row) {
                             return std::string(row.param.label);
                         });

// With -o the list goes to the file even when the chart stops; standard output stays empty, and
// the file holds the same bytes a run without -o prints.
TEST(DisplayList, GoesToTheOutputFileEvenWhenTheChartStopped) {
    // The directory and everything in it are removed when it goes out of scope.
    QTemporaryDir dir;
    const QString out = dir.filePath(QStringLiteral("ops.json"));
    const Outcome toFile =
        render({"--format", "ops", "--chart", "flexible", "-o", out, data(kNoAxes)});
    EXPECT_EQ(toFile.exitCode, 1);
    EXPECT_TRUE(toFile.out.isEmpty());
    const Outcome toStdout = render({"--format", "ops", "--chart", "flexible", data(kNoAxes)});
    EXPECT_EQ(readFile(out), toStdout.out);
    EXPECT_TRUE(parsedObject(toStdout.out).contains("error"));
}

// ---------------------------------------------------------------- PDF

struct PdfCase {
    const char* label;
    const char* chart;
    // Extra options, inserted after -o and before the aircraft file.
    QStringList options;
    // Expected page size in millimetres, compared in points.
    double widthMm;
    double heightMm;
    std::vector<const char*> texts;
};

void PrintTo(const PdfCase& row, std::ostream* os) {
    *os << row.label;
}

class PdfFiles : public ::testing::TestWithParam<PdfCase> {};

TEST_P(PdfFiles, AreOnePageWithTheBilingualTitlesAndTheAircraft) {
    const PdfCase& c = GetParam();
    QTemporaryDir dir;
    const QString out = dir.filePath(QStringLiteral("chart.pdf"));
    // The extra options sit between -o and the file, so every case ends with the aircraft path as
    // the last argument.
    const Outcome run = render(QStringList{"--format", "pdf", "--chart", c.chart, "-o", out} +
                               c.options + QStringList{good()});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_TRUE(run.out.isEmpty());
    EXPECT_TRUE(run.err.isEmpty()) << run.err.toStdString();
    const QByteArray pdf = readFile(out);
    // Stops here when the file is not a PDF at all, before its pages and text are read.
    ASSERT_TRUE(pdf.startsWith("%PDF"));

    const pavechart::testing::PdfInfo info = pavechart::testing::pdfInfo(pdf);
    EXPECT_EQ(info.pages, 1);
    // Half a point of tolerance on each page dimension.
    EXPECT_NEAR(info.widthPoints, c.widthMm * pavechart::testing::kPointsPerMillimetre, 0.5);
    EXPECT_NEAR(info.heightPoints, c.heightMm * pavechart::testing::kPointsPerMillimetre, 0.5);
    // simplified() collapses whitespace runs, so line breaks in the extracted text do not defeat
    // the contains checks.
    const QString text = pavechart::testing::pdfText(pdf).simplified();
    for (const char* expected : c.texts) {
        EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected << "\n"
                                                                << text.toStdString();
    }
}

// These literals are split after é for the same hex-escape reason as kName, since é is followed by
// e.
const std::vector<const char*> kFlexibleTexts{
    "Flexible Pavement Design & Evaluation Chart",
    "Abaque de Calcul d'une Chauss\xC3\xA9"
    "e Flexible",
    "Epaisseur Granulaire Equivalente d'une Chauss\xC3\xA9"
    "e",
    kName};
const std::vector<const char*> kRigidTexts{"Rigid Pavement Design & Evaluation Chart",
                                           "Abaque de Calcul d'une Chauss\xC3\xA9"
                                           "e Rigide",
                                           "Module de R\xC3\xA9"
                                           "action du Sol Support",
                                           kName};

// Letter is 8.5 × 11 in, or 215.9 × 279.4 mm. A PDF may name the paper device, though a screen PDF
// is refused among the bad options.
INSTANTIATE_TEST_SUITE_P(
    Charts, PdfFiles,
    ::testing::Values(
        PdfCase{"FlexibleA4", "flexible", {}, 210, 297, kFlexibleTexts},
        PdfCase{"RigidA4", "rigid", {}, 210, 297, kRigidTexts},
        PdfCase{"FlexibleLetter", "flexible", {"--page", "letter"}, 215.9, 279.4, kFlexibleTexts},
        PdfCase{"RigidLetterOnPaper",
                "rigid",
                {"--page", "letter", "--device", "paper"},
                215.9,
                279.4,
                kRigidTexts}),
    [](const ::testing::TestParamInfo<PdfCase>& row) { return std::string(row.param.label); });

// ---------------------------------------------------------------- SVG

struct SvgCase {
    const char* label;
    const char* chart;
    QStringList options;
    // The root element's expected viewBox. FlexibleScreen passes no --device yet expects the
    // screen box, the same one that RigidScreen gets with --device screen.
    QRectF viewBox;
};

void PrintTo(const SvgCase& row, std::ostream* os) {
    *os << row.label;
}

class SvgFiles : public ::testing::TestWithParam<SvgCase> {};

TEST_P(SvgFiles, ParseWithTheDevicesViewBoxAndTheAircraftAsText) {
    const SvgCase& c = GetParam();
    // With no -o, the SVG comes back on standard output.
    const Outcome run = render(QStringList{"--format", "svg", "--chart", c.chart} + c.options +
                               QStringList{good()});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QByteArray& svg = run.out;

    QXmlStreamReader xml(svg);
    QString viewBox;
    QString texts;
    // Reads the whole document: a later svg element would overwrite the root's viewBox, and all
    // character data is concatenated, so the name is found however the text is split.
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == QLatin1String("svg")) {
            viewBox = xml.attributes().value(QLatin1String("viewBox")).toString();
        }
        if (xml.isCharacters()) texts += xml.text();
    }
    // Reaching the end without an error means the XML is well formed.
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    const QStringList box = viewBox.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    ASSERT_EQ(box.size(), 4) << viewBox.toStdString();
    EXPECT_DOUBLE_EQ(box[0].toDouble(), c.viewBox.x());
    EXPECT_DOUBLE_EQ(box[1].toDouble(), c.viewBox.y());
    // Width and height get a tolerance because 215.9 and 279.4 are not exact in binary floating
    // point.
    EXPECT_NEAR(box[2].toDouble(), c.viewBox.width(), 1e-9);
    EXPECT_NEAR(box[3].toDouble(), c.viewBox.height(), 1e-9);
    EXPECT_TRUE(texts.contains(QString::fromUtf8(kName)));

    // A second check, by Qt's own SVG renderer.
    QSvgRenderer renderer(svg);
    EXPECT_TRUE(renderer.isValid());
}

// The screen: the chart window's 7380 x 8604 twips; the paper: the whole page
// in millimetres.
INSTANTIATE_TEST_SUITE_P(
    Charts, SvgFiles,
    ::testing::Values(
        SvgCase{"FlexibleScreen", "flexible", {}, QRectF(0, 0, 7380, 8604)},
        SvgCase{"RigidScreen", "rigid", {"--device", "screen"}, QRectF(0, 0, 7380, 8604)},
        SvgCase{"FlexiblePaperA4", "flexible", {"--device", "paper"}, QRectF(0, 0, 210, 297)},
        SvgCase{"RigidPaperLetter",
                "rigid",
                {"--device", "paper", "--page", "letter"},
                QRectF(0, 0, 215.9, 279.4)}),
    [](const ::testing::TestParamInfo<SvgCase>& row) { return std::string(row.param.label); });

// ---------------------------------------------------------------- PNG

struct PngCase {
    const char* label;
    const char* chart;
    QStringList options;
    // Pixel size is the drawing's size at the resolution, rounded to nearest: 7380 / 1440 × 192 =
    // 984, and 8604 twips gives 1147.2, so 1147; at 10 dpi 51.25 and 59.75 become 51 and 60. A4 at
    // 100 dpi is 826.8 × 1169.3, so 827 × 1169.
    int width;
    int height;
    // A point of the plot box's top-left corner, inked, and one of the blank
    // space right of the plot, white; in pixels.
    int cornerX;
    // Screen corner: (840, 2760) twips × 192 / 1440 = (112, 368). Paper corner: the chart sits 5
    // mm in, so (30, 95) mm of the page, which is (118, 374) at 100 dpi and (59, 187) at 50 dpi.
    int cornerY;
    // Blank x: 7000 twips at 192 dpi is 933.3, so 933; 195 mm at 100 dpi is 767.7, so 768.
    int blankX;
    int blankY;
    double cornerInk;  // least darkness expected there: faint at a low resolution
};

void PrintTo(const PngCase& row, std::ostream* os) {
    *os << row.label;
}

class PngFiles : public ::testing::TestWithParam<PngCase> {};

TEST_P(PngFiles, HaveTheSizeOfTheDrawingAtTheResolution) {
    const PngCase& c = GetParam();
    QTemporaryDir dir;
    const QString out = dir.filePath(QStringLiteral("chart.png"));
    const Outcome run = render(QStringList{"--format", "png", "--chart", c.chart, "-o", out} +
                               c.options + QStringList{good()});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_TRUE(run.out.isEmpty());
    QImage image;
    // The format is named explicitly, so bytes that are not a PNG fail to load.
    ASSERT_TRUE(image.loadFromData(readFile(out), "PNG"));
    EXPECT_EQ(image.width(), c.width);
    EXPECT_EQ(image.height(), c.height);

    // Takes the darkest pixel of the 3 × 3 block around the corner, so a one-pixel shift in where
    // the frame lands does not fail the case.
    double corner = 0;
    for (int dx = -1; dx <= 1; ++dx) {
        for (int dy = -1; dy <= 1; ++dy) {
            corner = std::max(corner,
                              pavechart::testing::darkness(image, c.cornerX + dx, c.cornerY + dy));
        }
    }
    EXPECT_GT(corner, c.cornerInk);
    // The blank point must read exactly zero, with no faint ink at all.
    EXPECT_EQ(pavechart::testing::darkness(image, c.blankX, c.blankY), 0);
}

// At 10 dpi the frame's two pixels at the designed size are a fifth of a pixel.
// Screen: 7380 x 8604 twips, 1440 to the inch; the plot box's corner at
// (840, 2760) twips and the space right of it at x = 7000 twips. Paper: the
// page, the chart 5 mm in from its edges, the plot box at (25, 90) mm of the
// chart, blank at x = 195 mm of the page.
INSTANTIATE_TEST_SUITE_P(
    Charts, PngFiles,
    ::testing::Values(
        PngCase{"FlexibleScreenDefault192", "flexible", {}, 984, 1147, 112, 368, 933, 667, 0.5},
        PngCase{"RigidScreen96", "rigid", {"--dpi", "96"}, 492, 574, 56, 184, 467, 333, 0.5},
        PngCase{"FlexibleScreenLowest10", "flexible", {"--dpi", "10"}, 51, 60, 6, 19, 49, 35, 0.15},
        PngCase{"RigidScreenHighest600",
                "rigid",
                {"--dpi", "600"},
                3075,
                3585,
                350,
                1150,
                2917,
                2083,
                0.5},
        PngCase{"FlexiblePaperA4At100",
                "flexible",
                {"--device", "paper", "--dpi", "100"},
                827,
                1169,
                118,
                374,
                768,
                591,
                0.5},
        PngCase{"RigidPaperLetterAt50",
                "rigid",
                {"--device", "paper", "--page", "letter", "--dpi", "50"},
                425,
                550,
                59,
                187,
                384,
                295,
                0.5}),
    [](const ::testing::TestParamInfo<PngCase>& row) { return std::string(row.param.label); });

// ---------------------------------------------------------------- failures

struct FailedFile {
    const char* label;
    QStringList options;
};

void PrintTo(const FailedFile& row, std::ostream* os) {
    *os << row.label;
}

class FailedFiles : public ::testing::TestWithParam<FailedFile> {};

TEST_P(FailedFiles, AreNotWrittenAndTheMessageGoesToStandardError) {
    QTemporaryDir dir;
    // fresh does not exist beforehand, and existing holds an earlier chart; a failed run must
    // neither create the first nor change the second.
    const QString fresh = dir.filePath(QStringLiteral("fresh"));
    const QString existing = dir.filePath(QStringLiteral("existing"));
    {
        QFile file(existing);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("an earlier chart");
    }
    // Both destinations get the same failing flexible chart.
    for (const QString& out : {fresh, existing}) {
        const Outcome run = render(QStringList{"--chart", "flexible", "-o", out} +
                                   GetParam().options + QStringList{data(kNoAxes)});
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_TRUE(run.out.isEmpty());
        expectOneLine(run.err);
        EXPECT_TRUE(run.err.contains(kInvalidData)) << run.err.toStdString();
        EXPECT_TRUE(run.err.contains("Flexible Design Chart")) << run.err.toStdString();
        EXPECT_TRUE(run.err.contains("division by zero")) << run.err.toStdString();
    }
    EXPECT_FALSE(QFile::exists(fresh));
    EXPECT_EQ(readFile(existing), QByteArray("an earlier chart"));
    // Hidden is included, so a leftover dot-named temporary file would also show up here; the
    // directory must hold only the earlier file.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::NoDotAndDotDot | QDir::Hidden),
              QStringList{QStringLiteral("existing")});

    // Nor on standard output.
    const Outcome piped = render(QStringList{"--chart", "flexible"} + GetParam().options +
                                 QStringList{data(kNoAxes)});
    // Without -o, a stopped drawing in these formats prints nothing, unlike the ops format, which
    // prints its partial list.
    EXPECT_EQ(piped.exitCode, 1);
    EXPECT_TRUE(piped.out.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Formats, FailedFiles,
    ::testing::Values(FailedFile{"Pdf", {"--format", "pdf"}},
                      FailedFile{"SvgScreen", {"--format", "svg"}},
                      FailedFile{"SvgPaper", {"--format", "svg", "--device", "paper"}},
                      FailedFile{"PngScreen", {"--format", "png"}},
                      FailedFile{"PngPaper", {"--format", "png", "--device", "paper"}}),
    [](const ::testing::TestParamInfo<FailedFile>& row) { return std::string(row.param.label); });

// ---------------------------------------------------------------- command lines

struct BadOptions {
    const char* label;
    QStringList options;
    const char* named;  // what the message names
};

void PrintTo(const BadOptions& row, std::ostream* os) {
    *os << row.label;
}

class BadDrawingOptions : public ::testing::TestWithParam<BadOptions> {};

TEST_P(BadDrawingOptions, AreRefusedOnOneLineWithNothingWritten) {
    QTemporaryDir dir;
    const QString out = dir.filePath(QStringLiteral("out"));
    // The options come first, then -o and a good aircraft file, so only the options can cause the
    // refusal.
    const Outcome run = render(GetParam().options + QStringList{"-o", out, good()});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_TRUE(run.out.isEmpty()) << run.out.toStdString();
    expectOneLine(run.err);
    EXPECT_TRUE(run.err.contains(GetParam().named)) << run.err.toStdString();
    // The refusal comes before the output file is created.
    EXPECT_FALSE(QFile::exists(out));
}

// Resolution must be a whole number of dpi from 10 to 600; 9 and 601 are refused, while the PNG
// cases render at 10 and 600. "both" is refused for a drawing, --page is refused for ops and for
// screen PNGs, and --device and --dpi are refused for chart-data output.
INSTANTIATE_TEST_SUITE_P(
    Options, BadDrawingOptions,
    ::testing::Values(
        BadOptions{"UnknownFormat", {"--format", "docx", "--chart", "rigid"}, "--format"},
        BadOptions{"UnknownDevice",
                   {"--format", "svg", "--chart", "rigid", "--device", "window"},
                   "--device"},
        BadOptions{
            "UnknownPage", {"--format", "pdf", "--chart", "rigid", "--page", "a3"}, "--page"},
        BadOptions{"UnknownChart", {"--format", "ops", "--chart", "flex"}, "--chart"},
        BadOptions{"DpiBelowRange", {"--format", "png", "--chart", "rigid", "--dpi", "9"}, "--dpi"},
        BadOptions{
            "DpiAboveRange", {"--format", "png", "--chart", "rigid", "--dpi", "601"}, "--dpi"},
        BadOptions{
            "DpiNotANumber", {"--format", "png", "--chart", "rigid", "--dpi", "96dpi"}, "--dpi"},
        BadOptions{
            "DpiNotWhole", {"--format", "png", "--chart", "rigid", "--dpi", "96.5"}, "--dpi"},
        BadOptions{"BothChartsInOneDrawing", {"--format", "pdf", "--chart", "both"}, "--chart"},
        BadOptions{"NoChartForADrawing", {"--format", "png"}, "--chart"},
        BadOptions{
            "ScreenPdf", {"--format", "pdf", "--chart", "rigid", "--device", "screen"}, "--device"},
        BadOptions{"DpiForSvg", {"--format", "svg", "--chart", "rigid", "--dpi", "96"}, "--dpi"},
        BadOptions{"PageForOps", {"--format", "ops", "--chart", "rigid", "--page", "a4"}, "--page"},
        BadOptions{"PageForTheScreen",
                   {"--format", "png", "--chart", "rigid", "--page", "letter"},
                   "--page"},
        BadOptions{"DeviceForChartData", {"--device", "paper"}, "--device"},
        BadOptions{"DpiForChartData", {"--format", "json", "--dpi", "96"}, "--dpi"}),
    [](const ::testing::TestParamInfo<BadOptions>& row) { return std::string(row.param.label); });

struct OutputStream {
    const char* label;
    const char* format;
    // Whether the run's standard output is a pipe or a terminal.
    StandardOutput out;
    int exitCode;
    const char* starts;  // what standard output starts with when it is a pipe
};

void PrintTo(const OutputStream& row, std::ostream* os) {
    *os << row.label;
}

class StandardOutputs : public ::testing::TestWithParam<OutputStream> {};

// Binary output goes to standard output only when it is not a terminal.
TEST_P(StandardOutputs, TakeBinaryFormatsOnlyWhenNotATerminal) {
    const OutputStream& c = GetParam();
    // The second argument sets what the binary's standard output is connected to.
    const Outcome run = render({"--format", c.format, "--chart", "rigid", good()}, c.out);
    EXPECT_EQ(run.exitCode, c.exitCode) << run.err.toStdString();
    if (c.exitCode == 2) {
        expectOneLine(run.err);
        // The refusal points to the -o OUT form.
        EXPECT_TRUE(run.err.contains("-o OUT")) << run.err.toStdString();
    } else {
        EXPECT_TRUE(run.err.isEmpty()) << run.err.toStdString();
    }
    // The start bytes are compared only for pipe rows; the terminal rows' empty starts is not
    // read.
    if (c.out == StandardOutput::Pipe) {
        EXPECT_TRUE(run.out.startsWith(c.starts));
    }
}

// PDF and PNG are refused on a terminal with exit 2, while SVG and ops are written there with exit
// 0.
INSTANTIATE_TEST_SUITE_P(
    Formats, StandardOutputs,
    ::testing::Values(OutputStream{"PdfToPipe", "pdf", StandardOutput::Pipe, 0, "%PDF-"},
                      OutputStream{"PngToPipe", "png", StandardOutput::Pipe, 0, "\x89PNG"},
                      OutputStream{"PdfToTerminal", "pdf", StandardOutput::Terminal, 2, ""},
                      OutputStream{"PngToTerminal", "png", StandardOutput::Terminal, 2, ""},
                      OutputStream{"SvgToTerminal", "svg", StandardOutput::Terminal, 0, ""},
                      OutputStream{"OpsToTerminal", "ops", StandardOutput::Terminal, 0, ""}),
    [](const ::testing::TestParamInfo<OutputStream>& row) { return std::string(row.param.label); });

}  // namespace
}  // namespace pavechart::cli

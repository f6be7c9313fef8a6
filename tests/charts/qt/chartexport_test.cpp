/*
 * Exports the twin-tandem aircraft's charts through exportChart, exportDrawing and drawPage, then
 * reads the bytes back to check what came out. PDFs are read with pdfInfo, pdfText and pdfWords.
 * SVGs are read with QSvgRenderer, a regular expression and QXmlStreamReader, and PNGs as a QImage
 * whose pixels are probed with darkness. Each parameterized suite turns a case row into an
 * ExportRequest and gets a fresh result for it. The failure suites check that a chart which throws
 * RunTimeFailure or ChartPageNotEnded hands back no bytes. The write helper sends every output, a
 * printer included, through one path that captures both the bytes and the exception, so a single
 * loop can compare them.
 */
#include "charts/qt/chartexport.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QPdfWriter>
#include <QPrinter>
#include <QRegularExpression>
#include <QString>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <exception>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "aircraft/aircrafttexts.h"
#include "charts/qt/qttextmetrics.h"
#include "imageprobe.h"
#include "numeric/failure.h"
#include "pdftools.h"

namespace pavechart {
namespace {

using testing::aircraftTexts;
using testing::kPointsPerMillimetre;

// A four-tire main gear, its name with an accent to follow through the files.
InputTexts twinTandem() {
    // The sixth text is the tire count, here agreeing with the four position pairs that follow it.
    return aircraftTexts("Cargo \xC3\x89tude 4", "1500", "800", "95", "1.4", "4",
                         {{"0", "0"}, {"86", "0"}, {"0", "140"}, {"86", "140"}});
}

// A gear that cannot be charted: no tires.
InputTexts noTires() {
    // A count of "0" with no positions; the failure suite expects FailureKind::DivisionByZero from
    // it.
    return aircraftTexts("Vide", "400", "200", "95", "1.2", "0", {});
}

// More tires than a gear can have: the 21st is outside the tables.
InputTexts tooManyTires() {
    // Only two positions are listed, yet IndexOutOfRange is expected, so the count of "21" rather
    // than the list's length leads to the failure.
    return aircraftTexts("Trop", "400", "200", "95", "1.2", "21", {{"0", "0"}, {"100", "0"}});
}

// The first word of each chart's title: used to find the title in a PDF's words and to name the
// chart in failure messages. Any kind other than Flexible gives "Rigid".
const char* chartName(ChartKind chart) {
    return chart == ChartKind::Flexible ? "Flexible" : "Rigid";
}

// One PDF row: the page expected back in millimetres and the texts that must appear on it.
struct PdfCase {
    const char* name;
    ChartKind chart;
    Device device;  // a PDF is the paper layout whatever the device asked for
    PageSize page;
    double widthMm;
    double heightMm;
    // UTF-8 phrases, each of which must be found in the page's whitespace-simplified text.
    std::vector<const char*> texts;
};

// Lets gtest print a row by its name instead of dumping the struct's bytes.
void PrintTo(const PdfCase& row, std::ostream* os) {
    *os << row.name;
}

class ChartExportPdf : public ::testing::TestWithParam<PdfCase> {};

TEST_P(ChartExportPdf, IsOnePaperPageWithTheTitlesAndTheAircraft) {
    const PdfCase& c = GetParam();
    const QtTextMetrics metrics;
    ExportRequest request;
    request.chart = c.chart;
    request.device = c.device;
    request.format = ExportFormat::Pdf;
    request.page = c.page;
    // No dpi is set, so the row's page size and chart alone decide the PDF.
    const QByteArray pdf = exportChart(request, twinTandem(), metrics);

    const testing::PdfInfo info = testing::pdfInfo(pdf);
    EXPECT_EQ(info.pages, 1);
    // Millimetres become points: A4's 210 mm is about 595.3 points, and the check allows half a
    // point either way.
    EXPECT_NEAR(info.widthPoints, c.widthMm * kPointsPerMillimetre, 0.5);
    EXPECT_NEAR(info.heightPoints, c.heightMm * kPointsPerMillimetre, 0.5);

    // simplified() turns every run of whitespace, line breaks included, into one space, so a
    // phrase split over lines still matches.
    const QString text = testing::pdfText(pdf).simplified();
    for (const char* expected : c.texts) {
        EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected << "\n"
                                                                << text.toStdString();
    }
    // The aircraft's name must come through with its non-ASCII bytes intact.
    EXPECT_TRUE(text.contains(QString::fromUtf8("Cargo \xC3\x89tude 4")));

    // The title's top-left is 27 mm across and 22 mm down the printable
    // area, which starts 5 mm in from the page's corner.
    bool found = false;
    // The first word equal to the chart's name is taken as the title; its box is in points from
    // the page's top-left.
    for (const testing::PdfWord& word : testing::pdfWords(pdf)) {
        if (word.text != QLatin1String(chartName(c.chart))) continue;
        found = true;
        // 32 mm is about 90.7 points; the check converts back and allows 0.3 mm.
        EXPECT_NEAR(word.xMin / kPointsPerMillimetre, 5 + 27, 0.3);
        EXPECT_NEAR(word.yMin / kPointsPerMillimetre, 5 + 22, 0.3);
        break;
    }
    EXPECT_TRUE(found);
}

// Each literal is split after a hex escape because C++ would otherwise read the following 'e',
// itself a hex digit, as part of the escape.
const std::vector<const char*> kFlexibleTitles{
    "Flexible Pavement Design & Evaluation Chart",
    "Abaque de Calcul d'une Chauss\xC3\xA9"
    "e Flexible",
    "Subgrade Bearing Strength - S (kN)",
    "Epaisseur Granulaire Equivalente d'une Chauss\xC3\xA9"
    "e"};
// The same split is needed before "action", since 'a' is a hex digit too.
const std::vector<const char*> kRigidTitles{"Rigid Pavement Design & Evaluation Chart",
                                            "Abaque de Calcul d'une Chauss\xC3\xA9"
                                            "e Rigide",
                                            "Module de R\xC3\xA9"
                                            "action du Sol Support",
                                            "Epaisseur de la Dalle de Beton"};

// The last row asks for a Screen device and still expects A4 millimetres, because a PDF is always
// laid out as paper. Letter's 215.9 x 279.4 mm is 8.5 x 11 inches.
INSTANTIATE_TEST_SUITE_P(
    Charts, ChartExportPdf,
    ::testing::Values(PdfCase{"FlexibleA4", ChartKind::Flexible, Device::Paper, PageSize::A4, 210,
                              297, kFlexibleTitles},
                      PdfCase{"FlexibleLetter", ChartKind::Flexible, Device::Paper,
                              PageSize::Letter, 215.9, 279.4, kFlexibleTitles},
                      PdfCase{"RigidA4", ChartKind::Rigid, Device::Paper, PageSize::A4, 210, 297,
                              kRigidTitles},
                      PdfCase{"RigidLetter", ChartKind::Rigid, Device::Paper, PageSize::Letter,
                              215.9, 279.4, kRigidTitles},
                      PdfCase{"ScreenAskedIsStillPaper", ChartKind::Rigid, Device::Screen,
                              PageSize::A4, 210, 297, kRigidTitles}),
    [](const auto& row) { return std::string(row.param.name); });

// One SVG row: the view box expected in the device's units and the dash length of the example
// path.
struct SvgCase {
    const char* name;
    ChartKind chart;
    Device device;
    PageSize page;
    QRectF viewBox;
    double dashPerPenWidth;  // first dash of the example path, in pen widths
};

void PrintTo(const SvgCase& row, std::ostream* os) {
    *os << row.name;
}

class ChartExportSvg : public ::testing::TestWithParam<SvgCase> {};

TEST_P(ChartExportSvg, ParsesWithTheDevicesViewBox) {
    const SvgCase& c = GetParam();
    const QtTextMetrics metrics;
    ExportRequest request;
    request.chart = c.chart;
    request.device = c.device;
    request.format = ExportFormat::Svg;
    request.page = c.page;
    const QByteArray svg = exportChart(request, twinTandem(), metrics);
    // The renderer parses the bytes; isValid() is false for anything it cannot read as SVG.
    QSvgRenderer renderer(svg);
    ASSERT_TRUE(renderer.isValid());
    // Screen view boxes are in twips (7380 x 8604) and paper view boxes in millimetres, each
    // checked to 0.001.
    EXPECT_NEAR(renderer.viewBoxF().left(), c.viewBox.left(), 1e-3);
    EXPECT_NEAR(renderer.viewBoxF().top(), c.viewBox.top(), 1e-3);
    EXPECT_NEAR(renderer.viewBoxF().width(), c.viewBox.width(), 1e-3);
    EXPECT_NEAR(renderer.viewBoxF().height(), c.viewBox.height(), 1e-3);
    EXPECT_TRUE(svg.contains("Evaluation Chart"));

    // The broken example path keeps its dashes in proportion to its pen, also
    // for the page's pens thinner than one unit.
    static const QRegularExpression kDashedStroke(QString::fromLatin1(
        R"re(stroke-dasharray="([0-9.]+)[^"]*"[^>]*?stroke-width="([0-9.]+)")re"));
    // Counting the matches makes sure at least one dashed stroke exists, so the ratio loop cannot
    // pass by finding nothing.
    int dashed = 0;
    for (const QRegularExpressionMatch& m : kDashedStroke.globalMatch(QString::fromUtf8(svg))) {
        ++dashed;
        // The ratio is the first dash divided by the pen width: 1 on screen and 10 on paper,
        // whatever the pen's absolute width.
        EXPECT_NEAR(m.captured(1).toDouble() / m.captured(2).toDouble(), c.dashPerPenWidth, 1e-3)
            << m.captured(0).toStdString();
    }
    EXPECT_GT(dashed, 0);
}

// The rigid screen row asks for Letter and still expects the same twip view box as A4, so a screen
// chart's size does not follow the page.
INSTANTIATE_TEST_SUITE_P(
    Devices, ChartExportSvg,
    ::testing::Values(SvgCase{"FlexibleScreenInTwips", ChartKind::Flexible, Device::Screen,
                              PageSize::A4, QRectF(0, 0, 7380, 8604), 1},
                      SvgCase{"RigidScreenInTwips", ChartKind::Rigid, Device::Screen,
                              PageSize::Letter, QRectF(0, 0, 7380, 8604), 1},
                      SvgCase{"FlexiblePaperA4InMillimetres", ChartKind::Flexible, Device::Paper,
                              PageSize::A4, QRectF(0, 0, 210, 297), 10},
                      SvgCase{"RigidPaperLetterInMillimetres", ChartKind::Rigid, Device::Paper,
                              PageSize::Letter, QRectF(0, 0, 215.9, 279.4), 10}),
    [](const auto& row) { return std::string(row.param.name); });

// Whatever an aircraft's name holds (a record may hold what no file would),
// its SVG is XML that a reader accepts, the name shown with U+FFFD for each
// character XML refuses and everything else as it was.
struct SvgNameCase {
    const char* name;
    // A std::string rather than a C string, so a name holding a NUL byte keeps every byte after
    // it.
    std::string aircraft;
    const char* shown;  // UTF-8
};

void PrintTo(const SvgNameCase& row, std::ostream* os) {
    *os << row.name;
}

class ChartExportSvgName : public ::testing::TestWithParam<SvgNameCase> {};

TEST_P(ChartExportSvgName, IsValidXmlWhateverTheNameHolds) {
    const SvgNameCase& c = GetParam();
    const QtTextMetrics metrics;
    InputTexts texts = twinTandem();
    // Only the name is replaced, so the rest of the aircraft still charts and the file is
    // produced.
    texts[inputbox::kName] = c.aircraft;
    for (const Device device : {Device::Screen, Device::Paper}) {
        ExportRequest request;
        request.chart = ChartKind::Rigid;
        request.device = device;
        request.format = ExportFormat::Svg;
        const QByteArray svg = exportChart(request, texts, metrics);
        // All character data is concatenated across text nodes, so the expected text is found even
        // if the name is split between nodes.
        QXmlStreamReader xml(svg);
        QString characters;
        while (!xml.atEnd()) {
            if (xml.readNext() == QXmlStreamReader::Characters) characters += xml.text();
        }
        // Once the reader reaches the end, hasError() reports whether the whole document was
        // well-formed XML.
        EXPECT_FALSE(xml.hasError())
            << xml.errorString().toStdString() << " at line " << xml.lineNumber();
        EXPECT_TRUE(characters.contains(QString::fromUtf8(c.shown))) << characters.toStdString();
    }
}

// EncodedSurrogate checks only that "A" is shown, and TabAndAccents only the text before the tab,
// so neither row fixes what replaces those characters. ReferenceAsText expects its markup back as
// literal characters, so the name was escaped rather than parsed.
INSTANTIATE_TEST_SUITE_P(
    Names, ChartExportSvgName,
    ::testing::Values(SvgNameCase{"StartOfHeading",
                                  "A\x01"
                                  "B",
                                  "A\xEF\xBF\xBD"
                                  "B"},
                      SvgNameCase{"Nul", std::string("A\0B", 3),
                                  "A\xEF\xBF\xBD"
                                  "B"},
                      SvgNameCase{"Escape", "A\x1B[31mB", "A\xEF\xBF\xBD[31mB"},
                      SvgNameCase{"NonCharacterFFFE",
                                  "A\xEF\xBF\xBE"
                                  "B",
                                  "A\xEF\xBF\xBD"
                                  "B"},
                      SvgNameCase{"NonCharacterFFFF",
                                  "A\xEF\xBF\xBF"
                                  "B",
                                  "A\xEF\xBF\xBD"
                                  "B"},
                      SvgNameCase{"EncodedSurrogate",
                                  "A\xED\xA0\x80"
                                  "B",
                                  "A"},
                      SvgNameCase{"ReferenceAsText", "A&#1;<B>", "A&#1;<B>"},
                      SvgNameCase{"TabAndAccents", "\xC3\x89tude\tB", "\xC3\x89tude"}),
    [](const auto& row) { return std::string(row.param.name); });

// A name of tens of thousands of characters is as much too wide as one of a
// thousand: the header shows the same shortened name for both, whose width
// alone the font could not measure.
TEST(ChartExportSvgName, AVeryLongNameIsShortenedLikeALongOne) {
    const QtTextMetrics metrics;
    // Builds a Flexible SVG whose name is `length` 'W's and returns the first text node starting
    // with 'W', or an empty string if there is none.
    const auto shownName = [&metrics](Device device, std::size_t length) {
        InputTexts texts = twinTandem();
        texts[inputbox::kName] = std::string(length, 'W');
        ExportRequest request;
        request.chart = ChartKind::Flexible;
        request.device = device;
        request.format = ExportFormat::Svg;
        QXmlStreamReader xml(exportChart(request, texts, metrics));
        while (!xml.atEnd()) {
            if (xml.readNext() == QXmlStreamReader::Characters && xml.text().startsWith(u'W')) {
                return xml.text().toString();
            }
        }
        return QString();
    };
    for (const Device device : {Device::Screen, Device::Paper}) {
        const QString long1001 = shownName(device, 1001);
        // The name must be shortened: it carries the shortening mark and is under 100 characters.
        EXPECT_TRUE(long1001.contains(QChar(0x2026))) << long1001.toStdString();
        EXPECT_LT(long1001.size(), 100);
        // 40000 characters must give exactly the 1001-character result, so shortening does not
        // rely on measuring the full name.
        EXPECT_EQ(shownName(device, 40000), long1001);
    }
}

// One PNG row: the resolution and the pixel size expected from it, rounded to whole pixels.
struct PngCase {
    const char* name;
    ChartKind chart;
    Device device;
    PageSize page;
    int dpi;
    QSize size;
};

void PrintTo(const PngCase& row, std::ostream* os) {
    *os << row.name;
}

class ChartExportPng : public ::testing::TestWithParam<PngCase> {};

TEST_P(ChartExportPng, HasThePixelSizeOfItsResolution) {
    const PngCase& c = GetParam();
    const QtTextMetrics metrics;
    ExportRequest request;
    request.chart = c.chart;
    request.device = c.device;
    request.format = ExportFormat::Png;
    request.page = c.page;
    request.dpi = c.dpi;
    QImage image;
    // loadFromData fails, and the test stops, if the bytes are not a PNG.
    ASSERT_TRUE(image.loadFromData(exportChart(request, twinTandem(), metrics), "PNG"));
    EXPECT_EQ(image.size(), c.size);
    // 96 dpi is about 3779.5 dots per metre; QImage keeps a whole number, hence the tolerance of
    // 1.
    EXPECT_NEAR(image.dotsPerMeterX(), c.dpi / 0.0254, 1);
    // The background is painted white, not left transparent.
    EXPECT_EQ(QColor(image.pixel(0, 0)), QColor(Qt::white));
    // The header box's top-left corner: (840, 120) twips on screen, 25 + 5
    // and 20 + 5 mm on paper.
    const double perInch = c.dpi;
    // At 96 dpi the screen corner is 840 / 1440 * 96 = 56 px across and 120 / 1440 * 96 = 8 px
    // down. At 100 dpi the paper corner is 30 mm, about 118.1 px, and 25 mm, about 98.4 px.
    const QPointF corner = c.device == Device::Screen ? QPointF(840, 120) / 1440 * perInch
                                                      : QPointF(30, 25) / 25.4 * perInch;
    // Darkness is summed over a 5 x 5 block so an antialiased or slightly shifted frame line still
    // counts; more than 1.0 is at least one pixel's worth of ink.
    double ink = 0;
    for (int dy = -2; dy <= 2; ++dy) {
        for (int dx = -2; dx <= 2; ++dx) {
            ink += testing::darkness(image, static_cast<int>(corner.x()) + dx,
                                     static_cast<int>(corner.y()) + dy);
        }
    }
    EXPECT_GT(ink, 1.0) << "no frame at the header's corner";
}

// Sizes round to the nearest pixel: 573.6 becomes 574 and 1169.3 becomes 1169. At 192 dpi, 7380 x
// 8604 twips is 984 x 1147.2 px.
INSTANTIATE_TEST_SUITE_P(Sizes, ChartExportPng,
                         ::testing::Values(
                             // 7380 x 8604 twips at 96 dpi: 492 x 573.6 px.
                             PngCase{"ScreenAt96", ChartKind::Flexible, Device::Screen,
                                     PageSize::A4, 96, QSize(492, 574)},
                             PngCase{"ScreenAt192", ChartKind::Rigid, Device::Screen, PageSize::A4,
                                     192, QSize(984, 1147)},
                             // 210 x 297 mm at 100 dpi: 826.8 x 1169.3 px.
                             PngCase{"PaperA4At100", ChartKind::Flexible, Device::Paper,
                                     PageSize::A4, 100, QSize(827, 1169)},
                             // 8.5 x 11 in at 150 dpi.
                             PngCase{"PaperLetterAt150", ChartKind::Rigid, Device::Paper,
                                     PageSize::Letter, 150, QSize(1275, 1650)}),
                         [](const auto& row) { return std::string(row.param.name); });

struct FailureCase {
    const char* name;
    // A function rather than a value, so each export gets freshly built texts.
    InputTexts (*texts)();
    FailureKind kind;
};

void PrintTo(const FailureCase& row, std::ostream* os) {
    *os << row.name;
}

class ChartExportFailure : public ::testing::TestWithParam<FailureCase> {};

// A chart that fails gives its failure and no file at all, in every format.
TEST_P(ChartExportFailure, GivesTheFailureAndNoBytes) {
    const FailureCase& c = GetParam();
    const QtTextMetrics metrics;
    // Every chart, device and format: twelve exports per row.
    for (const ChartKind chart : {ChartKind::Flexible, ChartKind::Rigid}) {
        for (const Device device : {Device::Screen, Device::Paper}) {
            for (const ExportFormat format :
                 {ExportFormat::Pdf, ExportFormat::Svg, ExportFormat::Png}) {
                ExportRequest request;
                request.chart = chart;
                request.device = device;
                request.format = format;
                // A low resolution keeps small any PNG that should not have been produced at all.
                request.dpi = 50;
                // A sentinel: if exportChart throws, the assignment never runs, so the sentinel
                // still being there shows that no partial file reached the caller.
                QByteArray bytes("untouched");
                try {
                    bytes = exportChart(request, c.texts(), metrics);
                    // Reached only when exportChart returned normally for a row that must fail.
                    ADD_FAILURE() << "no failure for " << chartName(chart) << " format "
                                  << static_cast<int>(format);
                } catch (const RunTimeFailure& failure) {
                    EXPECT_EQ(failure.kind(), c.kind);
                }
                EXPECT_EQ(bytes, QByteArray("untouched"));
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Aircraft, ChartExportFailure,
    ::testing::Values(FailureCase{"NoTires", noTires, FailureKind::DivisionByZero},
                      FailureCase{"TwentyOneTires", tooManyTires, FailureKind::IndexOutOfRange}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(ChartExport, PdfCarriesTheTitleItIsGiven) {
    const QtTextMetrics metrics;
    ExportRequest request;
    request.chart = ChartKind::Rigid;
    // The default request is read back as a PDF, and with no title set its title is empty.
    EXPECT_EQ(testing::pdfInfo(exportChart(request, twinTandem(), metrics)).title, QString());
    request.title = QStringLiteral("Rigid Design Chart");
    EXPECT_EQ(testing::pdfInfo(exportChart(request, twinTandem(), metrics)).title,
              QStringLiteral("Rigid Design Chart"));
}

// A printer gets its page the same way as a PDF file: a chart that fails
// leaves the device untouched, so no job starts.
TEST(ChartPage, AFailedChartLeavesTheDeviceUntouched) {
    const QtTextMetrics metrics;
    for (const ChartKind chart : {ChartKind::Flexible, ChartKind::Rigid}) {
        QByteArray bytes;
        // The writer writes into this buffer, so the bytes it produced can be checked directly.
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        {
            // The inner scope destroys the writer before the check, so anything it writes on
            // destruction is counted too.
            QPdfWriter writer(&buffer);
            writer.setPageLayout(exportPageLayout(PageSize::A4));
            AircraftData aircraft;
            EXPECT_THROW(drawPage(writer, chart, aircraft, noTires(), metrics), RunTimeFailure);
        }
        EXPECT_TRUE(bytes.isEmpty()) << bytes.size();

        // The same buffer is reused for a chart that succeeds, to show that this setup does
        // produce a page.
        buffer.close();
        buffer.open(QIODevice::WriteOnly);
        {
            QPdfWriter writer(&buffer);
            writer.setPageLayout(exportPageLayout(PageSize::A4));
            AircraftData aircraft;
            drawPage(writer, chart, aircraft, twinTandem(), metrics);
            // drawPage fills the AircraftData from the texts, name included.
            EXPECT_EQ(aircraft.AircraftName, "Cargo \xC3\x89tude 4");
        }
        // Checked after the writer's scope has closed, once the document is complete.
        EXPECT_EQ(testing::pdfInfo(bytes).pages, 1);
    }
}

// A resolution from outside must not size a huge or empty image.
TEST(ChartExport, RefusesAResolutionOutsideTheRange) {
    const QtTextMetrics metrics;
    ExportRequest request;
    request.format = ExportFormat::Png;
    request.device = Device::Paper;
    // Negative, zero, one past each end of the range, and far above it must all throw
    // std::invalid_argument.
    for (const int dpi : {-72, 0, kMinExportDpi - 1, kMaxExportDpi + 1, 100000}) {
        request.dpi = dpi;
        EXPECT_THROW((void)exportChart(request, twinTandem(), metrics), std::invalid_argument)
            << dpi;
    }
    // The lower bound itself is accepted and gives a readable PNG, so the range includes its ends.
    request.dpi = kMinExportDpi;
    QImage image;
    EXPECT_TRUE(image.loadFromData(exportChart(request, twinTandem(), metrics), "PNG"));
}

// Every way a page goes out: the three files and a printer (printing to a
// PDF file, as a print service would get the job).
enum class Output { Pdf, PaperSvg, PaperPng, Printer };

// Both the bytes and the exception are kept, so a test can check that a failure left no bytes.
struct Written {
    QByteArray bytes;  // the file's bytes; for the printer, what it wrote
    // Null when nothing was thrown.
    std::exception_ptr error;
};

// The printer prints into a PDF file in a temporary directory. Its inner scope destroys the
// printer, ending the job, before the file is read. The directory is removed on return, after its
// bytes have been read.
Written write(Output output, const ChartSequence& sequence, const SurfaceDrawing& overlay = {}) {
    const QtTextMetrics metrics;
    Written written;
    try {
        if (output == Output::Printer) {
            QTemporaryDir dir;
            const QString path = dir.filePath(QStringLiteral("job.pdf"));
            {
                QPrinter printer(QPrinter::HighResolution);
                printer.setOutputFormat(QPrinter::PdfFormat);
                printer.setOutputFileName(path);
                printer.setPageLayout(exportPageLayout(PageSize::A4));
                try {
                    // A failure here is recorded but not rethrown, so the file is still read to
                    // show that nothing was printed.
                    drawPage(printer, sequence, metrics, overlay);
                } catch (...) {
                    written.error = std::current_exception();
                }
            }
            QFile file(path);
            // If no file was written, bytes stay empty.
            if (file.open(QIODevice::ReadOnly)) written.bytes = file.readAll();
            return written;
        }
        ExportRequest request;
        request.device = Device::Paper;
        // Everything other than Pdf and PaperSvg, that is PaperPng, becomes a PNG.
        request.format = output == Output::Pdf        ? ExportFormat::Pdf
                         : output == Output::PaperSvg ? ExportFormat::Svg
                                                      : ExportFormat::Png;
        request.dpi = 50;
        request.overlay = overlay;
        // The other three outputs share exportDrawing on the Paper device at 50 dpi, carrying the
        // same overlay.
        written.bytes = exportDrawing(request, sequence, metrics);
    } catch (...) {
        written.error = std::current_exception();
    }
    return written;
}

const char* outputName(Output output) {
    switch (output) {
        case Output::Pdf:
            return "PDF";
        case Output::PaperSvg:
            return "SVG";
        case Output::PaperPng:
            return "PNG";
        case Output::Printer:
            return "printer";
    }
    // Reached only for a value outside the four enumerators.
    return "?";
}

constexpr Output kOutputs[] = {Output::Pdf, Output::PaperSvg, Output::PaperPng, Output::Printer};

// Part of a page: a frame and a title in millimetres.
void somePage(DrawingSurface& paper) {
    paper.setmillimetres();
    paper.box(25, 20, 150, 50);
    paper.moveto(27, 22);
    paper.printtext("Rigid", true);
}

struct UnfinishedCase {
    const char* name;
    ChartSequence sequence;
    // True when ChartPageNotEnded is expected; false when the chart's RunTimeFailure is.
    bool pageNotEnded;  // else the chart's own failure
};

void PrintTo(const UnfinishedCase& row, std::ostream* os) {
    *os << row.name;
}

class ChartOutputUnfinished : public ::testing::TestWithParam<UnfinishedCase> {};

// A page that is not finished, whether the chart failed or its sequence
// forgot to end it, fails the same way on every output: the exception reaches
// the caller and nothing at all is written or printed.
TEST_P(ChartOutputUnfinished, ThrowsAndWritesNothing) {
    const UnfinishedCase& c = GetParam();
    for (const Output output : kOutputs) {
        const Written written = write(output, c.sequence);
        // Bytes are checked before the error so that a failure report names the output.
        EXPECT_TRUE(written.bytes.isEmpty()) << outputName(output) << ": " << written.bytes.size();
        // Without an exception there is nothing to rethrow, so the case stops here.
        ASSERT_TRUE(written.error) << outputName(output);
        try {
            std::rethrow_exception(written.error);
        } catch (const ChartPageNotEnded&) {
            EXPECT_TRUE(c.pageNotEnded) << outputName(output);
        } catch (const RunTimeFailure& failure) {
            EXPECT_FALSE(c.pageNotEnded) << outputName(output);
            EXPECT_EQ(failure.kind(), FailureKind::DivisionByZero);
        }
    }
}

// NotEnded is somePage as it is, and FailedBeforeTheEnd throws after drawing it, so both leave a
// page drawn but unfinished.
INSTANTIATE_TEST_SUITE_P(Pages, ChartOutputUnfinished,
                         ::testing::Values(UnfinishedCase{"NotEnded", somePage, true},
                                           UnfinishedCase{"FailedBeforeTheEnd",
                                                          [](DrawingSurface& paper) {
                                                              somePage(paper);
                                                              throw RunTimeFailure(
                                                                  FailureKind::DivisionByZero,
                                                                  "fixture");
                                                          },
                                                          false}),
                         [](const auto& row) { return std::string(row.param.name); });

// The overlay is drawn on the chart's page in millimetres, after the chart,
// on every output: a red square 180 to 190 mm across and 270 to 280 mm down
// the printable area, where the chart leaves the page blank, and a word.
TEST(ChartOutputOverlay, IsOnTheFinishedPageOfEveryOutput) {
    AircraftData aircraft;
    const InputTexts texts = twinTandem();
    // Captures aircraft and texts by reference; both outlive every write() call below.
    const ChartSequence rigidPage = [&](DrawingSurface& paper) {
        drawChart(paper, ChartKind::Rigid, Device::Paper, aircraft, texts);
    };
    const SurfaceDrawing overlay = [](DrawingSurface& paper) {
        // Colour 255 is red alone under the surface's red + 256 green + 65536 blue encoding.
        paper.fillbox(180, 270, 10, 10, 255);
        paper.moveto(150, 270);
        paper.printtext("Overlaid", false);
    };
    for (const Output output : kOutputs) {
        // The same page is written without an overlay to show that the square and the word come
        // from the overlay.
        const Written plain = write(output, rigidPage);
        const Written written = write(output, rigidPage, overlay);
        ASSERT_FALSE(written.error) << outputName(output);
        ASSERT_FALSE(plain.error) << outputName(output);
        // A PNG holds no searchable text, so only its pixels are checked. SVG bytes are searched
        // directly, and PDF and printer output through their extracted text.
        const auto hasWord = [&](const QByteArray& bytes) {
            if (output == Output::PaperPng) return false;
            if (output == Output::PaperSvg) return bytes.contains("Overlaid");
            return testing::pdfText(bytes).contains(QStringLiteral("Overlaid"));
        };
        if (output == Output::PaperPng) {
            QImage image;
            ASSERT_TRUE(image.loadFromData(written.bytes, "PNG"));
            QImage before;
            ASSERT_TRUE(before.loadFromData(plain.bytes, "PNG"));
            // The square's centre is 185, 275 mm plus the 5 mm margin; at 50 dpi that is 190 /
            // 25.4 * 50, about 374 px, by 280 / 25.4 * 50, about 551 px.
            const QPoint centre(static_cast<int>((5 + 185) / 25.4 * 50),
                                static_cast<int>((5 + 275) / 25.4 * 50));
            EXPECT_EQ(QColor(image.pixel(centre)), QColor(Qt::red));
            EXPECT_EQ(QColor(before.pixel(centre)), QColor(Qt::white));
        } else {
            EXPECT_TRUE(hasWord(written.bytes)) << outputName(output);
            EXPECT_FALSE(hasWord(plain.bytes)) << outputName(output);
        }
        // Every output must differ from the plain page.
        EXPECT_NE(written.bytes, plain.bytes) << outputName(output);
    }
}

// On screen the overlay is drawn in twips over the chart window's picture,
// after the chart has cleared and drawn it.
TEST(ChartOutputOverlay, IsOnTheScreenChartInTwips) {
    const QtTextMetrics metrics;
    ExportRequest request;
    request.chart = ChartKind::Flexible;
    request.device = Device::Screen;
    request.format = ExportFormat::Png;
    request.dpi = 96;
    // The square spans 7080 to 7230 and 8304 to 8454 twips. At 96 dpi one pixel is 15 twips, so
    // its centre (7155, 8379) is pixel (477, 558).
    request.overlay = [](DrawingSurface& window) { window.fillbox(7080, 8304, 150, 150, 255); };
    QImage image;
    ASSERT_TRUE(image.loadFromData(exportChart(request, twinTandem(), metrics), "PNG"));
    EXPECT_EQ(QColor(image.pixel(7155 / 15, 8379 / 15)), QColor(Qt::red));

    // The same screen request is reused as an SVG with a text overlay, since text can only be
    // found in SVG bytes.
    request.format = ExportFormat::Svg;
    request.overlay = [](DrawingSurface& window) {
        window.moveto(7000, 8300);
        window.printtext("Overlaid", false);
    };
    EXPECT_TRUE(exportChart(request, twinTandem(), metrics).contains("Overlaid"));
}

}  // namespace
}  // namespace pavechart

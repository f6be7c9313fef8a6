#include "charts/qt/papersurface.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QTemporaryDir>
#include <optional>
#include <ostream>
#include <string>

#include "charts/qt/qttextmetrics.h"
#include "imageprobe.h"
#include "pdftools.h"

namespace pavechart {
namespace {

using testing::inkInColumn;
using testing::kPointsPerMillimetre;

constexpr double kMargin = 5;

QPageLayout a4WithMargins() {
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                       QMarginsF(kMargin, kMargin, kMargin, kMargin), QPageLayout::Millimeter);
}

struct PenCase {
    const char* name;
    bool millimetres;
    int width;
    double thicknessMm;
};

void PrintTo(const PenCase& row, std::ostream* os) {
    *os << row.name;
}

class PaperSurfacePen : public ::testing::TestWithParam<PenCase> {};

// A thin pen reads as a fine line and a bold one as bold, in either units:
// never a hairline, never a pen measured in the wrong unit.
TEST_P(PaperSurfacePen, IsAsThickOnThePageInEitherUnit) {
    const PenCase& c = GetParam();
    QImage image = testing::whitePage(2100, 2970);  // 10 px/mm
    QPainter painter(&image);
    {
        const QtTextMetrics metrics;
        PaperSurface paper(painter, a4WithMargins(), 10, metrics);
        if (c.millimetres) paper.setmillimetres();
        const double y = c.millimetres ? 50 : 50 * kTwipsPerMillimetre;
        const double x2 = c.millimetres ? 100 : 100 * kTwipsPerMillimetre;
        paper.setdrawwidth(c.width);
        paper.line(0, y, x2, y);
        paper.enddoc();
    }
    painter.end();
    EXPECT_NEAR(inkInColumn(image, 500, 500, 600), c.thicknessMm * 10, 0.2);
}

INSTANTIATE_TEST_SUITE_P(Pens, PaperSurfacePen,
                         ::testing::Values(PenCase{"ThinInMillimetres", true, 1, 0.2},
                                           PenCase{"BoldInMillimetres", true, 2, 0.5},
                                           PenCase{"ThinInTwips", false, 1, 0.2},
                                           PenCase{"BoldInTwips", false, 2, 0.5}),
                         [](const auto& row) { return std::string(row.param.name); });

struct PlaceCase {
    const char* name;
    bool millimetres;
    double x;  // in the surface's units
    double y;
    double expectedXMm;  // from the printable area's top-left
    double expectedYMm;
};

void PrintTo(const PlaceCase& row, std::ostream* os) {
    *os << row.name;
}

class PaperSurfacePdf : public ::testing::TestWithParam<PlaceCase> {};

// On a PDF page the drawing starts at the printable area's top-left, in
// millimetres after setmillimetres and twips before.
TEST_P(PaperSurfacePdf, PlacesTextFromThePrintableAreasCorner) {
    const PlaceCase& c = GetParam();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setPageLayout(a4WithMargins());
        const QtTextMetrics metrics;
        PaperSurface paper(writer, metrics);
        if (c.millimetres) paper.setmillimetres();
        paper.setfontsize(12);
        paper.moveto(c.x, c.y);
        paper.printtext(
            "Chauss\xC3\xA9"
            "e",
            true);
        paper.enddoc();
        EXPECT_TRUE(paper.ended());
    }
    const testing::PdfInfo info = testing::pdfInfo(bytes);
    EXPECT_EQ(info.pages, 1);
    EXPECT_NEAR(info.widthPoints, 210 * kPointsPerMillimetre, 0.5);
    EXPECT_NEAR(info.heightPoints, 297 * kPointsPerMillimetre, 0.5);
    const auto words = testing::pdfWords(bytes);
    ASSERT_EQ(words.size(), 1U);
    EXPECT_EQ(words[0].text, QString::fromUtf8("Chauss\xC3\xA9"
                                               "e"));
    EXPECT_NEAR(words[0].xMin / kPointsPerMillimetre, kMargin + c.expectedXMm, 0.3);
    EXPECT_NEAR(words[0].yMin / kPointsPerMillimetre, kMargin + c.expectedYMm, 0.3);
    // 12 points of text: one line of the font is 1.117 em.
    EXPECT_NEAR(words[0].yMax - words[0].yMin, 12 * (1854.0 + 434.0) / 2048, 0.5);
}

INSTANTIATE_TEST_SUITE_P(Units, PaperSurfacePdf,
                         ::testing::Values(PlaceCase{"Millimetres", true, 27, 22, 27, 22},
                                           PlaceCase{"Twips", false, 1440, 2880, 25.4, 50.8}),
                         [](const auto& row) { return std::string(row.param.name); });

enum class Ending { Enddoc, Abort, Destroyed };

struct EndingCase {
    const char* name;
    Ending ending;
    bool printed;
};

void PrintTo(const EndingCase& row, std::ostream* os) {
    *os << row.name;
}

class PaperSurfacePrinter : public ::testing::TestWithParam<EndingCase> {};

// Only a document ended by enddoc is printed; a failed chart's is discarded.
TEST_P(PaperSurfacePrinter, PrintsOnlyAnEndedDocument) {
    const EndingCase& c = GetParam();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("chart.pdf"));
    {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path);
        printer.setPageLayout(a4WithMargins());
        const QtTextMetrics metrics;
        std::optional<PaperSurface> paper;
        paper.emplace(printer, metrics);
        paper->setmillimetres();
        paper->box(25, 20, 150, 50);
        paper->moveto(27, 22);
        paper->printtext("Rigid", true);
        if (c.ending == Ending::Enddoc) paper->enddoc();
        if (c.ending == Ending::Abort) paper->abort();
        paper.reset();
    }
    QFile file(path);
    const bool hasPage = file.open(QIODevice::ReadOnly) && file.size() > 0;
    EXPECT_EQ(hasPage, c.printed);
    if (c.printed && hasPage) {
        const QByteArray bytes = file.readAll();
        EXPECT_EQ(testing::pdfInfo(bytes).pages, 1);
        EXPECT_TRUE(testing::pdfText(bytes).contains(QStringLiteral("Rigid")));
    }
}

INSTANTIATE_TEST_SUITE_P(Endings, PaperSurfacePrinter,
                         ::testing::Values(EndingCase{"Enddoc", Ending::Enddoc, true},
                                           EndingCase{"Abort", Ending::Abort, false},
                                           EndingCase{"DestroyedUnended", Ending::Destroyed,
                                                      false}),
                         [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace pavechart

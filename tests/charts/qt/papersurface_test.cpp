#include "charts/qt/papersurface.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <ostream>
#include <string>

#include "charts/qt/chartexport.h"
#include "charts/qt/picturereplay.h"
#include "charts/qt/qttextmetrics.h"
#include "imageprobe.h"
#include "paperimage.h"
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
    const QImage image = testing::paperImage(a4WithMargins(), 10, [&](PaperSurface& paper) {
        if (c.millimetres) paper.setmillimetres();
        const double y = c.millimetres ? 50 : 50 * kTwipsPerMillimetre;
        const double x2 = c.millimetres ? 100 : 100 * kTwipsPerMillimetre;
        paper.setdrawwidth(c.width);
        paper.line(0, y, x2, y);
    });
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
        drawPage(
            writer,
            [&](DrawingSurface& paper) {
                if (c.millimetres) paper.setmillimetres();
                paper.setfontsize(12);
                paper.moveto(c.x, c.y);
                paper.printtext(
                    "Chauss\xC3\xA9"
                    "e",
                    true);
                paper.enddoc();
            },
            metrics);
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

// The page is kept only once enddoc has closed it; the overlay comes last on
// it, in the units then in force, and nothing drawn after enddoc is kept.
TEST(PaperSurfacePage, IsClosedByEnddocWithTheOverlayLast) {
    const QtTextMetrics metrics;
    const Colour red = 255;
    int overlays = 0;
    PaperSurface paper(a4WithMargins(), metrics, [&](DrawingSurface& surface) {
        ++overlays;
        surface.fillbox(100, 100, 10, 10, red);  // millimetres, as the page is by then
        surface.enddoc();                        // the page's own enddoc closes it
    });
    paper.setmillimetres();
    paper.fillbox(0, 0, 20, 20, kBlack);
    EXPECT_THROW((void)paper.page(), ChartPageNotEnded);
    EXPECT_FALSE(paper.ended());
    paper.enddoc();
    paper.fillbox(100, 0, 20, 20, kBlack);
    paper.enddoc();
    EXPECT_TRUE(paper.ended());
    EXPECT_EQ(overlays, 1);
    EXPECT_EQ(paper.page().boundingRect(), QRect(0, 0, 210, 297));

    QImage image = testing::whitePage(210 * 4, 297 * 4);
    QPainter painter(&image);
    painter.scale(4, 4);
    playPicture(painter, paper.page());
    painter.end();
    const auto at = [&](double xMm, double yMm) {  // from the printable area's corner
        return QColor(image.pixel(static_cast<int>((kMargin + xMm) * 4),
                                  static_cast<int>((kMargin + yMm) * 4)));
    };
    EXPECT_EQ(at(10, 10), QColor(Qt::black));
    EXPECT_EQ(at(105, 105), QColor(Qt::red));
    EXPECT_EQ(at(110, 10), QColor(Qt::white)) << "drawn after the page was closed";
}

}  // namespace
}  // namespace pavechart

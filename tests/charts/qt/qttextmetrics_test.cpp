#include "charts/qt/qttextmetrics.h"

#include <gtest/gtest.h>

#include <QFontInfo>
#include <QRawFont>
#include <QString>
#include <ostream>
#include <string>
#include <vector>

#include "charts/qt/chartfont.h"

namespace pavechart {
namespace {

constexpr double kUnitsPerEm = 2048;  // the family's design grid

// Width in twips of `units` design units at `points`: 1 point = 20 twips.
double twipsOfUnits(double units, double points) {
    return units / kUnitsPerEm * points * 20;
}

TEST(ChartFont, IsLiberationSansWithoutAnySubstitute) {
    EXPECT_EQ(QFontInfo(chartFont(8)).family(), QStringLiteral("Liberation Sans"));
    EXPECT_DOUBLE_EQ(chartFont(8).pointSizeF(), 8.0);
    EXPECT_EQ(QRawFont::fromFont(chartReferenceFont()).familyName(),
              QStringLiteral("Liberation Sans"));
}

// Advance widths of the family in design units, as published for its glyphs:
// digits 1139, space and full stop 569, m 1706, H 1479, e and é 1139.
struct KnownWidth {
    const char* name;
    std::string text;
    double points;
    double units;
};

void PrintTo(const KnownWidth& row, std::ostream* os) {
    *os << row.name;
}

class QtTextMetricsKnownWidth : public ::testing::TestWithParam<KnownWidth> {};

TEST_P(QtTextMetricsKnownWidth, IsTheFontsAdvanceScaledToTwips) {
    const QtTextMetrics metrics;
    const KnownWidth& c = GetParam();
    EXPECT_NEAR(metrics.width(c.text, c.points), twipsOfUnits(c.units, c.points), 1e-9);
}

INSTANTIATE_TEST_SUITE_P(Texts, QtTextMetricsKnownWidth,
                         ::testing::Values(KnownWidth{"Empty", "", 8, 0},
                                           KnownWidth{"Digit", "0", 8, 1139},
                                           KnownWidth{"Number", "1200", 8, 4 * 1139},
                                           KnownWidth{"Unit", " mm", 6, 569 + 2 * 1706},
                                           KnownWidth{"Decimal", "1.5", 12, 1139 + 569 + 1139},
                                           KnownWidth{"Capital", "H", 8, 1479},
                                           KnownWidth{"AccentCountsOnce", "\xC3\xA9", 12, 1139}),
                         [](const auto& row) { return std::string(row.param.name); });

// The chart texts against the glyph advances read straight from the font file:
// no shaping, no kerning, no screen involved.
struct ChartText {
    const char* name;
    std::string text;
};

void PrintTo(const ChartText& row, std::ostream* os) {
    *os << row.name;
}

class QtTextMetricsChartText : public ::testing::TestWithParam<ChartText> {};

TEST_P(QtTextMetricsChartText, MatchesTheFontFilesAdvancesAtEverySize) {
    QRawFont raw(QStringLiteral(PAVECHART_LIBERATION_SANS_FILE), kUnitsPerEm);
    ASSERT_TRUE(raw.isValid());
    const QString text = QString::fromStdString(GetParam().text);
    const QList<quint32> glyphs = raw.glyphIndexesForString(text);
    ASSERT_EQ(glyphs.size(), text.size());
    double units = 0;
    for (const QPointF& advance : raw.advancesForGlyphIndexes(glyphs))
        units += advance.x();

    const QtTextMetrics metrics;
    for (const double points : {6.0, 8.0, 12.0}) {
        SCOPED_TRACE(points);
        EXPECT_NEAR(metrics.width(GetParam().text, points), twipsOfUnits(units, points), 1e-6);
    }
}

INSTANTIATE_TEST_SUITE_P(Texts, QtTextMetricsChartText,
                         ::testing::Values(ChartText{"FlexibleTitle",
                                                     "Flexible Pavement Design & Evaluation Chart"},
                                           ChartText{"FrenchTitle",
                                                     "Abaque de Calcul d'une Chauss\xC3\xA9"
                                                     "e Flexible"},
                                           ChartText{"FrenchAxis",
                                                     "Module de R\xC3\xA9"
                                                     "action du Sol Support"},
                                           ChartText{"KerningPairs", "AVATAR Today Wave"},
                                           ChartText{"RatioLabel", " 1.50 "}),
                         [](const auto& row) { return std::string(row.param.name); });

// Labels are centred on sums of measured parts (a number and its unit), so a
// text must measure the sum of its parts: no kerning between them.
TEST(QtTextMetrics, TextMeasuresTheSumOfItsParts) {
    const QtTextMetrics metrics;
    const std::vector<std::pair<std::string, std::string>> parts{{"A", "V"},
                                                                 {"T", "o"},
                                                                 {"W", "a"},
                                                                 {"1200", " mm"},
                                                                 {"Chauss",
                                                                  "\xC3\xA9"
                                                                  "e"}};
    for (const auto& [a, b] : parts) {
        SCOPED_TRACE(a + b);
        EXPECT_NEAR(metrics.width(a + b, 8), metrics.width(a, 8) + metrics.width(b, 8), 1e-9);
    }
}

// One line of the font is its ascender 1854 plus descender 434 design units,
// whatever the text.
TEST(QtTextMetrics, HeightIsOneLineOfTheFontAtTheSize) {
    const QtTextMetrics metrics;
    for (const double points : {6.0, 8.0, 12.0}) {
        SCOPED_TRACE(points);
        EXPECT_NEAR(metrics.height("x", points), twipsOfUnits(1854 + 434, points), 1e-9);
        EXPECT_NEAR(metrics.height("\xC3\x89gypte", points), metrics.height("x", points), 1e-9);
        EXPECT_NEAR(metrics.ascent(points), twipsOfUnits(1854, points), 1e-9);
    }
}

}  // namespace
}  // namespace pavechart

#pragma once

#include <QByteArray>
#include <QString>
#include <vector>

// Reading PDFs in tests through poppler's command-line tools (pdfinfo,
// pdftotext), which the project's setup installs. A tool that cannot run is a
// test failure, not a skip.
namespace pavechart::testing {

struct PdfInfo {
    int pages = 0;
    double widthPoints = 0;
    double heightPoints = 0;
    QString title;  // the document's title, empty when it has none
};

struct PdfWord {
    QString text;
    double xMin = 0;  // points from the page's top-left
    double yMin = 0;
    double xMax = 0;
    double yMax = 0;
};

PdfInfo pdfInfo(const QByteArray& pdf);
// The page's text in reading order, UTF-8 decoded.
QString pdfText(const QByteArray& pdf);
// Every word with its box.
std::vector<PdfWord> pdfWords(const QByteArray& pdf);

inline constexpr double kPointsPerMillimetre = 72 / 25.4;

}  // namespace pavechart::testing

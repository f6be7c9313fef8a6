/*
 * Runs poppler's pdfinfo and pdftotext on a PDF held in memory and turns their text output into
 * the structs declared in pdftools.h. runTool writes the bytes to a temporary file, runs the tool
 * on it and returns its stdout. pdfInfo, pdfText and pdfWords each make one such run and parse the
 * output with regular expressions. A failed run is reported as a test failure and yields empty
 * output, so the parsers return defaults: zero pages and sizes, empty text, no words.
 */
#include "pdftools.h"

#include <gtest/gtest.h>

#include <QProcess>
#include <QRegularExpression>
#include <QStringList>
#include <QTemporaryFile>

namespace pavechart::testing {

namespace {

// Runs a poppler tool on the PDF held in a temporary file; its stdout.
QByteArray runTool(const QString& tool, QStringList args, const QByteArray& pdf) {
    // The file stays open for the whole call, so it still exists on disk while the tool reads it
    // by name.
    QTemporaryFile file;
    if (!file.open()) {
        ADD_FAILURE() << "cannot make a temporary file";
        return {};
    }
    file.write(pdf);
    // Without the flush the tool could find the file empty or cut short.
    file.flush();
    args.append(file.fileName());
    // "-" makes pdftotext write to stdout rather than to a text file beside the PDF.
    if (tool == QLatin1String("pdftotext")) args.append(QStringLiteral("-"));
    QProcess process;
    process.start(tool, args);
    // A timeout after 60 seconds, a crash or a non-zero exit code all count as failure.
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0) {
        ADD_FAILURE() << tool.toStdString() << " failed: " << process.errorString().toStdString()
                      << " " << process.readAllStandardError().toStdString();
        return {};
    }
    return process.readAllStandardOutput();
}

}  // namespace

PdfInfo pdfInfo(const QByteArray& pdf) {
    const QString out = QString::fromUtf8(runTool(QStringLiteral("pdfinfo"), {}, pdf));
    PdfInfo info;
    const QRegularExpression pages(QStringLiteral("^Pages:\\s+(\\d+)"),
                                   QRegularExpression::MultilineOption);
    const QRegularExpression size(QStringLiteral("^Page size:\\s+([0-9.]+) x ([0-9.]+) pts"),
                                  QRegularExpression::MultilineOption);
    const QRegularExpression title(QStringLiteral("^Title:[ \\t]*(.*)$"),
                                   QRegularExpression::MultilineOption);
    // MultilineOption lets ^ match at each line of the report; a field that is absent keeps its
    // default.
    if (const auto m = pages.match(out); m.hasMatch()) info.pages = m.captured(1).toInt();
    if (const auto m = title.match(out); m.hasMatch()) info.title = m.captured(1).trimmed();
    if (const auto m = size.match(out); m.hasMatch()) {
        info.widthPoints = m.captured(1).toDouble();
        info.heightPoints = m.captured(2).toDouble();
    }
    return info;
}

QString pdfText(const QByteArray& pdf) {
    return QString::fromUtf8(runTool(QStringLiteral("pdftotext"),
                                     {QStringLiteral("-enc"), QStringLiteral("UTF-8")}, pdf));
}

std::vector<PdfWord> pdfWords(const QByteArray& pdf) {
    const QString out = QString::fromUtf8(
        runTool(QStringLiteral("pdftotext"),
                {QStringLiteral("-bbox"), QStringLiteral("-enc"), QStringLiteral("UTF-8")}, pdf));
    const QRegularExpression word(QStringLiteral(
        "<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" yMax=\"([0-9.]+)\">"
        "([^<]*)</word>"));
    std::vector<PdfWord> words;
    for (auto it = word.globalMatch(out); it.hasNext();) {
        const auto m = it.next();
        // "&amp;" is decoded last so that "&amp;lt;" becomes "&lt;", not "<".
        PdfWord w;
        w.xMin = m.captured(1).toDouble();
        w.yMin = m.captured(2).toDouble();
        w.xMax = m.captured(3).toDouble();
        w.yMax = m.captured(4).toDouble();
        // The words come HTML-escaped (&amp;, &apos;).
        w.text = m.captured(5)
                     .replace(QLatin1String("&apos;"), QLatin1String("'"))
                     .replace(QLatin1String("&quot;"), QLatin1String("\""))
                     .replace(QLatin1String("&lt;"), QLatin1String("<"))
                     .replace(QLatin1String("&gt;"), QLatin1String(">"))
                     .replace(QLatin1String("&amp;"), QLatin1String("&"));
        words.push_back(w);
    }
    return words;
}

}  // namespace pavechart::testing

/*
 * Tests the chart window's Save As, Copy and Print menu actions end to end. A Bench puts a test
 * aircraft's chart on screen through ChartCommands and wires in fake message boxes. The tests
 * queue answers on those fakes for the file, resolution and print dialogs, and read back every
 * dialog shown, by kind, through of(). Each saved file is checked byte for byte against
 * exportChart called directly with the request the save should have made. PDFs are compared with
 * their creation date removed.
 */
#include "app/chartoutputs.h"

#include <QAction>
#include <QClipboard>
#include <QFile>
#include <QImage>
#include <QMimeData>
#include <QPrinter>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#include "app/chartcommands.h"
#include "app/chartwindow.h"
#include "app/inputwindow.h"
#include "apptestmain.h"
#include "charts/qt/chartexport.h"
#include "charts/qt/qttextmetrics.h"
#include "common/filesizelimit.h"
#include "fakemessageboxes.h"
#include "pdfcheck.h"
#include "testaircraft.h"
#include "testprinters.h"

using namespace pavechart;
using Kind = FakeMessageBoxes::Kind;

Q_DECLARE_METATYPE(pavechart::ChartKind)

namespace {

// A chart drawn on screen by its command, with the chart window's menus.
struct Bench {
    explicit Bench(ChartKind kind)
        : printers(dir.filePath(QStringLiteral("default.pdf"))),
          input(messages),
          commands(input, messages, printers, metrics) {
        typeAircraft(input, kTwin);
        // Picks the on-screen command for the kind, so the chart window exists and holds a
        // complete chart before any test touches its menus.
        kind == ChartKind::Flexible ? commands.flexibleOnScreen() : commands.rigidOnScreen();
    }
    // Dereferences without a check, so it is only usable while chartWindow() is non-null, as it is
    // after the constructor's on-screen command.
    ChartWindow& window() { return *commands.chartWindow(); }
    QString file(const QString& name) const { return dir.filePath(name); }
    // Builds the expected bytes from the same input texts and metrics the window used, so only the
    // request's fields can make them differ.
    QByteArray exported(const ExportRequest& request) {
        return exportChart(request, input.texts(), metrics);
    }

    // Members are built in declaration order: printers needs dir, input needs messages, and
    // commands needs all four before it. Moving a field below its user would hand over an
    // unconstructed object.
    QTemporaryDir dir;
    FakeMessageBoxes messages;
    PdfFilePrinters printers;
    QtTextMetrics metrics;
    InputWindow input;
    ChartCommands commands;
};

QByteArray readFile(const QString& path) {
    QFile file(path);
    // An unopenable file reads as empty, which the callers' isEmpty and equality checks then
    // reject.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The PDF without the moment it was made, which is all two makings of one
// chart may differ in.
QByteArray timeless(QByteArray pdf) {
    static const QRegularExpression date(QStringLiteral("/CreationDate \\(D:[^)]*\\)"));
    // Latin-1 maps each byte to one character and back, so the PDF's binary bytes survive the trip
    // through QString unchanged.
    return QString::fromLatin1(pdf).remove(date).toLatin1();
}

}  // namespace

class ChartOutputsTest : public QObject {
    Q_OBJECT
private slots:
    void menusWorkOnlyOnACompleteChart();
    void savedFilesAreTheToolsFiles_data();
    void savedFilesAreTheToolsFiles();
    void pdfIsThePrintedPage();
    void cancelledDialogsSaveNothing();
    void failedSaveSaysSo();
    void saveOntoAFillingDiskKeepsTheOldFile_data();
    void saveOntoAFillingDiskKeepsTheOldFile();
    void copyPutsImageAndSvgOnTheClipboard();
    void printGoesThroughThePrintDialog();
};

void ChartOutputsTest::menusWorkOnlyOnACompleteChart() {
    Bench bench(ChartKind::Flexible);
    // On a complete chart all three output actions are enabled.
    for (QAction* action :
         {bench.window().saveAsAction(), bench.window().printAction(), bench.window().copyAction()})
        QVERIFY(action->isEnabled());
    // A failed chart leaves a window without a chart to save.
    typeAircraft(bench.input, kNegativeMinimum);
    bench.commands.flexibleOnScreen();
    // The failed chart still leaves a window, so the disabled state is checked on a real window
    // rather than a missing one.
    QVERIFY(bench.commands.chartWindow() != nullptr);
    QVERIFY(!bench.window().saveAsAction()->isEnabled());
    QVERIFY(!bench.window().copyAction()->isEnabled());
}

void ChartOutputsTest::savedFilesAreTheToolsFiles_data() {
    QTest::addColumn<ChartKind>("kind");
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("format");
    QTest::addColumn<int>("device");
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("savedAs");  // the file made, when not `name`
    // The enums are stored as ints to match the int columns, and are cast back when the request is
    // built. An empty savedAs means the file made is `name` itself.
    const auto row = [](const char* tag, ChartKind kind, const char* filter, const char* name,
                        ExportFormat format, Device device, PageSize page,
                        const char* savedAs = "") {
        QTest::newRow(tag) << kind << QString::fromUtf8(filter) << QString::fromUtf8(name)
                           << int(format) << int(device) << int(page) << QString::fromUtf8(savedAs);
    };
    row("rigid PDF, A4", ChartKind::Rigid, "PDF, A4 page (*.pdf)", "r.pdf", ExportFormat::Pdf,
        Device::Paper, PageSize::A4);
    row("flexible PDF, Letter", ChartKind::Flexible, "PDF, US Letter page (*.pdf)", "f.pdf",
        ExportFormat::Pdf, Device::Paper, PageSize::Letter);
    row("rigid SVG", ChartKind::Rigid, "SVG drawing (*.svg)", "r.svg", ExportFormat::Svg,
        Device::Screen, PageSize::A4);
    row("flexible PNG", ChartKind::Flexible, "PNG image (*.png)", "f.png", ExportFormat::Png,
        Device::Screen, PageSize::A4);
    row("suffix typed, no filter", ChartKind::Rigid, "", "typed.svg", ExportFormat::Svg,
        Device::Screen, PageSize::A4);
    // A suffix typed says the format outright, whatever filter is chosen.
    row("png typed, PDF filter", ChartKind::Flexible, "PDF, A4 page (*.pdf)", "typed.PNG",
        ExportFormat::Png, Device::Screen, PageSize::A4);
    row("pdf typed, SVG filter", ChartKind::Rigid, "SVG drawing (*.svg)", "typed.pdf",
        ExportFormat::Pdf, Device::Paper, PageSize::A4);
    row("pdf typed, Letter filter", ChartKind::Rigid, "PDF, US Letter page (*.pdf)", "typed.pdf",
        ExportFormat::Pdf, Device::Paper, PageSize::Letter);
    // Without one, the filter's format, and its suffix.
    row("no suffix, SVG filter", ChartKind::Flexible, "SVG drawing (*.svg)", "plain",
        ExportFormat::Svg, Device::Screen, PageSize::A4, "plain.svg");
    row("other suffix, PNG filter", ChartKind::Rigid, "PNG image (*.png)", "chart.v2",
        ExportFormat::Png, Device::Screen, PageSize::A4, "chart.v2.png");
    // With neither a suffix nor a filter, the save falls back to an A4 PDF and adds the .pdf
    // suffix.
    row("no suffix, no filter", ChartKind::Rigid, "", "plain", ExportFormat::Pdf, Device::Paper,
        PageSize::A4, "plain.pdf");
}

void ChartOutputsTest::savedFilesAreTheToolsFiles() {
    QFETCH(ChartKind, kind);
    QFETCH(QString, filter);
    QFETCH(QString, name);
    QFETCH(int, format);
    QFETCH(int, device);
    QFETCH(int, page);
    QFETCH(QString, savedAs);
    Bench bench(kind);
    // The queued answer is what the fake save dialog returns on its next call.
    bench.messages.saveAnswers.push_back(FileChoice{bench.file(name), filter});
    const QString path = bench.file(savedAs.isEmpty() ? name : savedAs);
    // The fake resolution dialog answers 96; only the PNG rows ask it.
    bench.messages.resolutionAnswer = 96;
    bench.window().saveAsAction()->trigger();

    const auto dialogs = bench.messages.of(Kind::SaveFile);
    QCOMPARE(dialogs.size(), std::size_t{1});
    // The suggested file name always ends in .pdf whatever the format, built from the aircraft
    // name and the chart kind.
    QCOMPARE(dialogs[0].text, kind == ChartKind::Flexible
                                  ? QStringLiteral("Test Twin 780 flexible chart.pdf")
                                  : QStringLiteral("Test Twin 780 rigid chart.pdf"));
    QVERIFY(bench.messages.of(Kind::Error).empty());
    ExportRequest request;
    request.chart = kind;
    request.device = Device(device);
    request.format = ExportFormat(format);
    request.page = PageSize(page);
    request.dpi = 96;
    request.title = kind == ChartKind::Flexible ? QStringLiteral("Flexible Design Chart")
                                                : QStringLiteral("Rigid Design Chart");
    // Only a PNG save asks for a resolution, so exactly one such dialog for PNG and none
    // otherwise.
    QCOMPARE(bench.messages.of(Kind::Resolution).size(),
             std::size_t{request.format == ExportFormat::Png ? 1U : 0U});
    // The resolution offered: the copy's 192 dots per inch, 10 to 600.
    if (request.format == ExportFormat::Png)
        QCOMPARE(bench.messages.of(Kind::Resolution)[0].text, QStringLiteral("192 10 600"));
    // Exactly one file in the directory: the one expected, under its final name, with nothing else
    // left beside it.
    QCOMPARE(QDir(bench.dir.path()).entryList(QDir::Files),
             QStringList{QFileInfo(path).fileName()});
    const QByteArray saved = readFile(path);
    QVERIFY(!saved.isEmpty());
    if (request.format == ExportFormat::Pdf) {
        // Two makings of one PDF differ in their creation date, so both sides are compared without
        // it.
        QCOMPARE(timeless(saved), timeless(bench.exported(request)));
    } else {
        QCOMPARE(saved, bench.exported(request));
    }
    // At 96 dpi, 7380 × 96 / 1440 = 492 and 8604 × 96 / 1440 = 573.6, which rounds to 574.
    if (request.format == ExportFormat::Png) {
        // The chart window's 7380 x 8604 twips at 96 dots per inch.
        QCOMPARE(QImage::fromData(saved).size(), QSize(492, 574));
    }
}

void ChartOutputsTest::pdfIsThePrintedPage() {
    Bench bench(ChartKind::Rigid);
    const QString path = bench.file(QStringLiteral("rigid.pdf"));
    bench.messages.saveAnswers.push_back(FileChoice{path, QStringLiteral("PDF, A4 page (*.pdf)")});
    bench.window().saveAsAction()->trigger();
    // The saved PDF is a single page whose text holds the chart title and the aircraft name.
    QCOMPARE(pdfPageCount(path), 1);
    const QString text = pdfText(path);
    QVERIFY2(text.contains(QStringLiteral("Rigid Pavement Design & Evaluation Chart")),
             qPrintable(text));
    QVERIFY(text.contains(QStringLiteral("Test Twin 780")));
}

void ChartOutputsTest::cancelledDialogsSaveNothing() {
    Bench bench(ChartKind::Flexible);
    bench.window().saveAsAction()->trigger();  // the file dialog cancelled
    const QString png = bench.file(QStringLiteral("f.png"));
    bench.messages.saveAnswers.push_back(FileChoice{png, QStringLiteral("PNG image (*.png)")});
    // No resolution answer is set, so the resolution dialog is cancelled after a file was chosen.
    bench.window().saveAsAction()->trigger();  // the resolution cancelled
    // Both triggers reached the file dialog, yet neither wrote anything.
    QCOMPARE(bench.messages.of(Kind::SaveFile).size(), std::size_t{2});
    QVERIFY(!QFile::exists(png));
    QCOMPARE(QDir(bench.dir.path()).entryList(QDir::Files | QDir::NoDotAndDotDot).size(), 0);
}

void ChartOutputsTest::failedSaveSaysSo() {
    Bench bench(ChartKind::Rigid);
    // An empty plain file takes the name the save path needs as a directory.
    QFile blocker(bench.file(QStringLiteral("a-file")));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    // Its parent is a file: no one, root included, can write there.
    const QString path = bench.file(QStringLiteral("a-file/chart.pdf"));
    // With an empty filter, the typed .pdf suffix alone decides the format.
    bench.messages.saveAnswers.push_back(FileChoice{path, QString()});
    bench.window().saveAsAction()->trigger();
    const auto errors = bench.messages.of(Kind::Error);
    QCOMPARE(errors.size(), std::size_t{1});
    QVERIFY(errors[0].text.contains(QStringLiteral("could not be saved")));
    // The error names the path that failed.
    QVERIFY(errors[0].text.contains(path));
}

void ChartOutputsTest::saveOntoAFillingDiskKeepsTheOldFile_data() {
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QString>("name");
    QTest::newRow("PDF") << QStringLiteral("PDF, A4 page (*.pdf)") << QStringLiteral("chart.pdf");
    QTest::newRow("SVG") << QStringLiteral("SVG drawing (*.svg)") << QStringLiteral("chart.svg");
    QTest::newRow("PNG") << QStringLiteral("PNG image (*.png)") << QStringLiteral("chart.png");
}

void ChartOutputsTest::saveOntoAFillingDiskKeepsTheOldFile() {
    QFETCH(QString, filter);
    QFETCH(QString, name);
    Bench bench(ChartKind::Flexible);
    const QString path = bench.file(name);
    // The existing content must still be there after the failed overwrite.
    const QByteArray old("the chart saved yesterday\n");
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(old), old.size());
    }
    bench.messages.saveAnswers.push_back(FileChoice{path, filter});
    bench.messages.resolutionAnswer = 96;
    {
        // A disk that takes the first kilobyte of a file and no more.
        const testing::FileSizeLimit limit(1024);
        // Outside this block the limit is lifted again, so only the save runs under it.
        QVERIFY(limit.active());
        bench.window().saveAsAction()->trigger();
    }
    const auto errors = bench.messages.of(Kind::Error);
    QCOMPARE(errors.size(), std::size_t{1});
    // The error text includes the path and the reason the write failed.
    QVERIFY2(errors[0].text.contains(path + QStringLiteral(": cannot be written: File too large")),
             qPrintable(errors[0].text));
    QCOMPARE(readFile(path), old);
    // Hidden files are listed too, so a leftover temporary dot-file beside the target would fail
    // the comparison.
    QCOMPARE(QDir(bench.dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{name});
}

void ChartOutputsTest::copyPutsImageAndSvgOnTheClipboard() {
    Bench bench(ChartKind::Rigid);
    // Clearing first ensures the mime data read back comes from this copy.
    QGuiApplication::clipboard()->clear();
    bench.window().copyAction()->trigger();
    const QMimeData* mime = QGuiApplication::clipboard()->mimeData();
    QVERIFY(mime != nullptr);
    QVERIFY(mime->hasImage());
    const QImage image = qvariant_cast<QImage>(mime->imageData());
    // 7380 × 192 / 1440 = 984 and 8604 × 192 / 1440 = 1147.2, which rounds to 1147.
    QCOMPARE(image.size(), QSize(984, 1147));  // 7380 x 8604 twips at 192 dots per inch
    // Page and dpi keep their defaults; the SVG on the clipboard must match that export exactly.
    ExportRequest svg;
    svg.chart = ChartKind::Rigid;
    svg.device = Device::Screen;
    svg.format = ExportFormat::Svg;
    QCOMPARE(mime->data(QStringLiteral("image/svg+xml")), bench.exported(svg));
}

void ChartOutputsTest::printGoesThroughThePrintDialog() {
    Bench bench(ChartKind::Flexible);
    // Cancelled, nothing is printed.
    bench.window().printAction()->trigger();
    const QString path = bench.file(QStringLiteral("printed.pdf"));
    bench.messages.printAnswer = true;
    // The fake print dialog calls this while it is open, sending the chosen printer to a Letter
    // PDF file.
    bench.messages.whilePrintDialog = [&](QPrinter& printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path);
        printer.setPageSize(QPageSize(QPageSize::Letter));
    };
    bench.window().printAction()->trigger();
    // Both the cancelled and the accepted print opened a dialog.
    QCOMPARE(bench.messages.of(Kind::PrintDialog).size(), std::size_t{2});
    QVERIFY(bench.messages.of(Kind::Error).empty());
    QCOMPARE(pdfPageCount(path), 1);
    QVERIFY(pdfText(path).contains(QStringLiteral("Flexible Pavement Design & Evaluation Chart")));
    QCOMPARE(bench.printers.asked, 0);  // not the default printer of the print buttons
}

PAVECHART_APP_TEST_MAIN(ChartOutputsTest)
#include "chartoutputs_test.moc"

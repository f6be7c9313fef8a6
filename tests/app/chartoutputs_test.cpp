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
        kind == ChartKind::Flexible ? commands.flexibleOnScreen() : commands.rigidOnScreen();
    }
    ChartWindow& window() { return *commands.chartWindow(); }
    QString file(const QString& name) const { return dir.filePath(name); }
    QByteArray exported(const ExportRequest& request) {
        return exportChart(request, input.texts(), metrics);
    }

    QTemporaryDir dir;
    FakeMessageBoxes messages;
    PdfFilePrinters printers;
    QtTextMetrics metrics;
    InputWindow input;
    ChartCommands commands;
};

QByteArray readFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The PDF without the moment it was made, which is all two makings of one
// chart may differ in.
QByteArray timeless(QByteArray pdf) {
    static const QRegularExpression date(QStringLiteral("/CreationDate \\(D:[^)]*\\)"));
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
    void copyPutsImageAndSvgOnTheClipboard();
    void printGoesThroughThePrintDialog();
};

void ChartOutputsTest::menusWorkOnlyOnACompleteChart() {
    Bench bench(ChartKind::Flexible);
    for (QAction* action :
         {bench.window().saveAsAction(), bench.window().printAction(), bench.window().copyAction()})
        QVERIFY(action->isEnabled());
    // A failed chart leaves a window without a chart to save.
    typeAircraft(bench.input, kNegativeMinimum);
    bench.commands.flexibleOnScreen();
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
    const auto row = [](const char* tag, ChartKind kind, const char* filter, const char* name,
                        ExportFormat format, Device device, PageSize page) {
        QTest::newRow(tag) << kind << QString::fromUtf8(filter) << QString::fromUtf8(name)
                           << int(format) << int(device) << int(page);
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
}

void ChartOutputsTest::savedFilesAreTheToolsFiles() {
    QFETCH(ChartKind, kind);
    QFETCH(QString, filter);
    QFETCH(QString, name);
    QFETCH(int, format);
    QFETCH(int, device);
    QFETCH(int, page);
    Bench bench(kind);
    const QString path = bench.file(name);
    bench.messages.saveAnswers.push_back(FileChoice{path, filter});
    bench.messages.resolutionAnswer = 96;
    bench.window().saveAsAction()->trigger();

    const auto dialogs = bench.messages.of(Kind::SaveFile);
    QCOMPARE(dialogs.size(), std::size_t{1});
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
    QCOMPARE(bench.messages.of(Kind::Resolution).size(),
             std::size_t{request.format == ExportFormat::Png ? 1U : 0U});
    const QByteArray saved = readFile(path);
    QVERIFY(!saved.isEmpty());
    if (request.format == ExportFormat::Pdf) {
        QCOMPARE(timeless(saved), timeless(bench.exported(request)));
    } else {
        QCOMPARE(saved, bench.exported(request));
    }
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
    bench.window().saveAsAction()->trigger();  // the resolution cancelled
    QCOMPARE(bench.messages.of(Kind::SaveFile).size(), std::size_t{2});
    QVERIFY(!QFile::exists(png));
    QCOMPARE(QDir(bench.dir.path()).entryList(QDir::Files | QDir::NoDotAndDotDot).size(), 0);
}

void ChartOutputsTest::failedSaveSaysSo() {
    Bench bench(ChartKind::Rigid);
    QFile blocker(bench.file(QStringLiteral("a-file")));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    // Its parent is a file: no one, root included, can write there.
    const QString path = bench.file(QStringLiteral("a-file/chart.pdf"));
    bench.messages.saveAnswers.push_back(FileChoice{path, QString()});
    bench.window().saveAsAction()->trigger();
    const auto errors = bench.messages.of(Kind::Error);
    QCOMPARE(errors.size(), std::size_t{1});
    QVERIFY(errors[0].text.contains(QStringLiteral("could not be saved")));
    QVERIFY(errors[0].text.contains(path));
}

void ChartOutputsTest::copyPutsImageAndSvgOnTheClipboard() {
    Bench bench(ChartKind::Rigid);
    QGuiApplication::clipboard()->clear();
    bench.window().copyAction()->trigger();
    const QMimeData* mime = QGuiApplication::clipboard()->mimeData();
    QVERIFY(mime != nullptr);
    QVERIFY(mime->hasImage());
    const QImage image = qvariant_cast<QImage>(mime->imageData());
    QCOMPARE(image.size(), QSize(984, 1147));  // 7380 x 8604 twips at 192 dots per inch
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
    bench.messages.whilePrintDialog = [&](QPrinter& printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path);
        printer.setPageSize(QPageSize(QPageSize::Letter));
    };
    bench.window().printAction()->trigger();
    QCOMPARE(bench.messages.of(Kind::PrintDialog).size(), std::size_t{2});
    QVERIFY(bench.messages.of(Kind::Error).empty());
    QCOMPARE(pdfPageCount(path), 1);
    QVERIFY(pdfText(path).contains(QStringLiteral("Flexible Pavement Design & Evaluation Chart")));
    QCOMPARE(bench.printers.asked, 0);  // not the default printer of the print buttons
}

PAVECHART_APP_TEST_MAIN(ChartOutputsTest)
#include "chartoutputs_test.moc"

/*
 * Exercises ChartCommands, which turns the input window's boxes into a flexible or rigid design
 * chart, either in a chart window or on a printer. Each Bench pairs a real InputWindow with fake
 * message boxes and a printer that writes a PDF into a temporary folder, so a test types an
 * aircraft, sets answers and printer state on the fakes, runs a command and reads back the boxes
 * shown, the chart window and the PDF. Failures are tested at several stages of drawing, using
 * test aircraft that break the chart early or late. For printing, the tests follow the
 * confirmation box, a printer that is missing or paused, and the offer to save a PDF instead.
 */
#include "app/chartcommands.h"

#include <QFile>
#include <QPointer>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#include <QLineEdit>
#include "app/chartwindow.h"
#include "app/evaluationpanel.h"
#include "app/inputwindow.h"
#include "apptestmain.h"
#include "charts/qt/qttextmetrics.h"
#include "common/filesizelimit.h"
#include "fakemessageboxes.h"
#include "pdfcheck.h"
#include "testaircraft.h"
#include "testprinters.h"

using namespace pavechart;
using Kind = FakeMessageBoxes::Kind;

// Lets ChartKind and PrinterState be used as QTest data columns.
Q_DECLARE_METATYPE(pavechart::ChartKind)
Q_DECLARE_METATYPE(pavechart::PrinterState)

namespace {

// The exact text of the error box every failing chart must show.
const QString kInvalidData = QStringLiteral("Invalid Data - Please Check Input Data");

// The title expected on each chart command's boxes.
QString titleOf(ChartKind kind) {
    return kind == ChartKind::Flexible ? QStringLiteral("Flexible Design Chart")
                                       : QStringLiteral("Rigid Design Chart");
}

// Maps a data-row tag to a test aircraft; an unknown tag aborts the run through qFatal, so the
// loop needs no return after it.
const TestAircraft& aircraftNamed(const QString& tag) {
    for (const TestAircraft* aircraft :
         {&kTwin, &kNoTires, &kHeavySingle, &kHugeSingle, &kNegativeMinimum}) {
        if (tag == QLatin1String(aircraft->tag)) return *aircraft;
    }
    qFatal("no test aircraft %s", qPrintable(tag));
}

// The input window, its commands, and where their printer prints to.
struct Bench {
    // printers and input are built in the initialiser list after dir and messages, which they use;
    // commands is made last, once all four exist.
    Bench() : printers(dir.filePath(QStringLiteral("printer.pdf"))), input(messages) {
        commands = std::make_unique<ChartCommands>(input, messages, printers, metrics);
    }

    // Where the fake printer writes; the file exists only if something was printed.
    QString printerOutput() const { return dir.filePath(QStringLiteral("printer.pdf")); }

    void onScreen(ChartKind kind) {
        // The two screen commands differ only in kind, so tests pass the kind as data.
        kind == ChartKind::Flexible ? commands->flexibleOnScreen() : commands->rigidOnScreen();
    }
    void print(ChartKind kind) {
        kind == ChartKind::Flexible ? commands->printFlexible() : commands->printRigid();
    }

    QTemporaryDir dir;
    FakeMessageBoxes messages;
    PdfFilePrinters printers;
    QtTextMetrics metrics;
    InputWindow input;
    // Declared last, so it is destroyed before the input window and fakes it refers to.
    std::unique_ptr<ChartCommands> commands;
};

// Whether a window's content has any dark pixel: a chart, not a blank window.
bool showsDrawing(ChartWindow& window) {
    // The chart's part of the window, below its menu bar.
    const QImage image = window.grab(window.chartRect().toAlignedRect())
                             .toImage()
                             .convertToFormat(QImage::Format_RGB32);
    // Scans every pixel; qGray below 100 counts as dark: black (0) counts, white (255) and mid
    // grey (128) do not.
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qGray(image.pixel(x, y)) < 100) return true;
        }
    }
    return false;
}

// Shared data for tests that run once per chart kind.
void addKinds() {
    QTest::addColumn<ChartKind>("kind");
    QTest::newRow("flexible") << ChartKind::Flexible;
    QTest::newRow("rigid") << ChartKind::Rigid;
}

}  // namespace

class ChartCommandsTest : public QObject {
    Q_OBJECT

private slots:
    void screenChartShowsTheWindow_data() { addKinds(); }
    void screenChartShowsTheWindow();
    void rigidChartSaysWhereTheSlabIsLoadedMost_data();
    void rigidChartSaysWhereTheSlabIsLoadedMost();
    void aClickOnTheChartOpensItsEvaluatePanel_data() { addKinds(); }
    void aClickOnTheChartOpensItsEvaluatePanel();
    void chartOfAnotherAircraftOpensOnItsPavement_data() { addKinds(); }
    void chartOfAnotherAircraftOpensOnItsPavement();
    void secondScreenChartReplacesTheWindow_data();
    void secondScreenChartReplacesTheWindow();
    void failingScreenChart_data();
    void failingScreenChart();
    void commandAfterAFailureWorks_data() { addKinds(); }
    void commandAfterAFailureWorks();
    void printCancelDoesNothing_data() { addKinds(); }
    void printCancelDoesNothing();
    void printPrintsOnePage_data() { addKinds(); }
    void printPrintsOnePage();
    void failedPrintPrintsNothing_data();
    void failedPrintPrintsNothing();
    void printLeavesTheChartWindowAlone();
    void printedAsPdfInstead_data();
    void printedAsPdfInstead();
    void offeredPdfOntoAFillingDiskKeepsTheOldFile();
    void printerThatCannotStartSaysSo();
    void pausedPrinter_data();
    void pausedPrinter();
};

void ChartCommandsTest::screenChartShowsTheWindow() {
    QFETCH(ChartKind, kind);
    Bench bench;
    typeAircraft(bench.input, kTwin);
    QVERIFY(bench.commands->chartWindow() == nullptr);

    // The Twin draws without trouble, so no message box may appear.
    bench.onScreen(kind);

    QVERIFY(bench.messages.shown.empty());
    ChartWindow* window = bench.commands->chartWindow();
    QVERIFY(window != nullptr);
    // Both chart kinds use the same window object name.
    QCOMPARE(window->objectName(), QStringLiteral("frmflexchart"));
    QVERIFY(window->isVisible());
    QVERIFY(window->isWindow());
    QVERIFY(showsDrawing(*window));
    // The record was rewritten from the boxes.
    QCOMPARE(bench.input.aircraft().AircraftName, std::string("Test Twin 780"));
    // Weight index 1 holds the 780 typed into box 2.
    QCOMPARE(bench.input.aircraft().Weight[1], 780.0);
}

// A dual tandem typed about its centre: the rigid chart takes the stress
// between the tires, a third below what the tires put on the slab.
const TestAircraft kCentredDualTandem{
    "centred dual tandem",
    {"Centred", "1837", "1837", "46", "1.4", "4", "-71.1", "-57.15", "-71.1", "57.15", "71.1",
     "-57.15", "71.1", "57.15"}};

// Only a rigid chart of the centred dual tandem names a point of greatest load; the flexible chart
// and the Twin show no notice.
void ChartCommandsTest::rigidChartSaysWhereTheSlabIsLoadedMost_data() {
    QTest::addColumn<ChartKind>("kind");
    QTest::addColumn<QStringList>("boxes");
    QTest::addColumn<QString>("names");
    QTest::newRow("rigid, centred") << ChartKind::Rigid << kCentredDualTandem.boxes
                                    << QStringLiteral("cm carries 50 % more (2.75 MPa)");
    QTest::newRow("flexible, centred")
        << ChartKind::Flexible << kCentredDualTandem.boxes << QString();
    QTest::newRow("rigid, typed from a tire") << ChartKind::Rigid << kTwin.boxes << QString();
}

void ChartCommandsTest::rigidChartSaysWhereTheSlabIsLoadedMost() {
    QFETCH(ChartKind, kind);
    QFETCH(QStringList, boxes);
    QFETCH(QString, names);
    Bench bench;
    // An untagged aircraft made from the row's boxes.
    typeAircraft(bench.input, TestAircraft{"", boxes});
    bench.onScreen(kind);
    QVERIFY(bench.messages.shown.empty());
    ChartWindow* window = bench.commands->chartWindow();
    QVERIFY(window != nullptr);
    // An empty expected string means the window must carry no notice at all.
    if (names.isEmpty()) {
        QVERIFY(window->notice().isEmpty());
    } else {
        QVERIFY2(window->notice().contains(names), qPrintable(window->notice()));
        // The chart makes room for the line below it.
        QVERIFY(window->chartRect().bottom() < window->height() - window->fontMetrics().height());
    }
}

void ChartCommandsTest::aClickOnTheChartOpensItsEvaluatePanel() {
    QFETCH(ChartKind, kind);
    Bench bench;
    typeAircraft(bench.input, kTwin);
    bench.onScreen(kind);
    ChartWindow* window = bench.commands->chartWindow();
    QVERIFY(window != nullptr);
    QVERIFY(window->findChild<EvaluationPanel*>() == nullptr);
    // A click at the window's centre lands on the chart and opens the Evaluate panel as a child of
    // the window.
    QTest::mouseClick(window, Qt::LeftButton, {}, window->rect().center());
    auto* panel = window->findChild<EvaluationPanel*>();
    QVERIFY(panel != nullptr);
    QVERIFY(panel->isVisible());
    // The panel's first box depends on the kind: strength for flexible, modulus for rigid.
    QCOMPARE(panel->firstBox()->objectName(),
             kind == ChartKind::Flexible ? QStringLiteral("strength") : QStringLiteral("modulus"));
    // Another click brings the same panel back; it holds the record the
    // chart was drawn from.
    panel->close();
    QTest::mouseClick(window, Qt::LeftButton, {}, window->rect().center());
    // Still one panel after closing and clicking again, so the panel is reused rather than
    // rebuilt.
    QCOMPARE(window->findChildren<EvaluationPanel*>().size(), 1);
    QVERIFY(panel->isVisible());
}

// The fleet window's way in: the chart of boxes that are not the input
// window's, with the Evaluate panel open on a pavement and its reading drawn;
// the input window keeps its own aircraft.
void ChartCommandsTest::chartOfAnotherAircraftOpensOnItsPavement() {
    QFETCH(ChartKind, kind);
    Bench bench;
    typeAircraft(bench.input, kTwin);
    const InputTexts typed = bench.input.texts();
    InputTexts other;
    const QStringList boxes{"Other Twin", "600.5", "420", "47", "1.4", "2", "0", "0", "0", "90"};
    // InputTexts is indexed from 1, like the boxes, so the first string goes to other[1].
    for (int n = 1; n <= boxes.size(); ++n)
        other[n] = boxes[n - 1].toStdString();
    const bool flexible = kind == ChartKind::Flexible;
    // The pavement values go to the Evaluate panel, which opens with the reading already drawn.
    bench.commands->onScreenWithPavement(kind, other, flexible ? "60" : "75",
                                         flexible ? "600" : "300");
    ChartWindow* window = bench.commands->chartWindow();
    QVERIFY(window != nullptr);
    auto* panel = window->findChild<EvaluationPanel*>();
    QVERIFY(panel != nullptr);
    QVERIFY(panel->isVisible());
    QCOMPARE(panel->firstBox()->text(), QString::fromLatin1(flexible ? "60" : "75"));
    // The panel's table starts with the weight of the aircraft given, 600.5, not the Twin's.
    QCOMPARE(panel->table()->item(0, 0)->text(), QStringLiteral("600.5"));
    QVERIFY(panel->drawnReading().has_value());
    // The input window's own boxes stay as typed.
    QVERIFY(bench.input.texts() == typed);
    QVERIFY(bench.messages.shown.empty());
}

// Replacement holds whether the second kind matches the first or not.
void ChartCommandsTest::secondScreenChartReplacesTheWindow_data() {
    QTest::addColumn<ChartKind>("first");
    QTest::addColumn<ChartKind>("second");
    QTest::newRow("flexible twice") << ChartKind::Flexible << ChartKind::Flexible;
    QTest::newRow("flexible, then rigid") << ChartKind::Flexible << ChartKind::Rigid;
    QTest::newRow("rigid, then flexible") << ChartKind::Rigid << ChartKind::Flexible;
}

void ChartCommandsTest::secondScreenChartReplacesTheWindow() {
    QFETCH(ChartKind, first);
    QFETCH(ChartKind, second);
    Bench bench;
    typeAircraft(bench.input, kTwin);
    bench.onScreen(first);
    const QPointer<ChartWindow> old = bench.commands->chartWindow();
    QVERIFY(old != nullptr);

    bench.onScreen(second);

    // The old window is gone as soon as the command returns, with no event processing in between.
    QVERIFY2(old == nullptr, "the first chart window still exists");
    QVERIFY(bench.commands->chartWindow() != nullptr);
    QVERIFY(bench.commands->chartWindow()->isVisible());
    int chartWindows = 0;
    // A surviving hidden chart window would show here as a second top-level frmflexchart.
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->objectName() == QLatin1String("frmflexchart")) ++chartWindows;
    }
    QCOMPARE(chartWindows, 1);
}

void ChartCommandsTest::failingScreenChart_data() {
    QTest::addColumn<ChartKind>("kind");
    QTest::addColumn<QString>("aircraft");
    QTest::addColumn<bool>("drawnBeforeFailing");
    QTest::addColumn<bool>("shownBeforeFailing");

    // Each row names how far the chart got before failing: whether anything was drawn and whether
    // the window was already shown.
    QTest::newRow("flexible, no tires")
        << ChartKind::Flexible << QString("no tires") << false << false;
    QTest::newRow("rigid, no tires") << ChartKind::Rigid << QString("no tires") << false << false;
    QTest::newRow("flexible, after the header")
        << ChartKind::Flexible << QString("heavy single") << true << false;
    QTest::newRow("rigid, after the header")
        << ChartKind::Rigid << QString("heavy single") << true << false;
    QTest::newRow("rigid, after the curves")
        << ChartKind::Rigid << QString("huge single") << true << false;
    QTest::newRow("flexible, after show")
        << ChartKind::Flexible << QString("negative minimum") << true << true;
}

void ChartCommandsTest::failingScreenChart() {
    QFETCH(ChartKind, kind);
    QFETCH(QString, aircraft);
    QFETCH(bool, drawnBeforeFailing);
    QFETCH(bool, shownBeforeFailing);
    Bench bench;
    // A chart on screen before the failing command disappears with its window.
    typeAircraft(bench.input, kTwin);
    bench.onScreen(kind);
    const QPointer<ChartWindow> earlier = bench.commands->chartWindow();
    QVERIFY(earlier != nullptr && earlier->isVisible());

    typeAircraft(bench.input, aircraftNamed(aircraft));
    bool visibleBehindTheBox = false;
    bool drawingBehindTheBox = false;
    // Runs while the error box is up and records what the user sees behind it.
    bench.messages.whileShown = [&] {
        ChartWindow* window = bench.commands->chartWindow();
        visibleBehindTheBox = window != nullptr && window->isVisible();
        drawingBehindTheBox = window != nullptr && showsDrawing(*window);
    };
    bench.onScreen(kind);

    QCOMPARE(bench.messages.shown.size(), std::size_t{1});
    QVERIFY(bench.messages.shown[0].kind == Kind::Error);
    QCOMPARE(bench.messages.shown[0].title, titleOf(kind));
    QCOMPARE(bench.messages.shown[0].text, kInvalidData);
    QVERIFY(earlier == nullptr);
    ChartWindow* window = bench.commands->chartWindow();
    QVERIFY(window != nullptr);
    // A window shown before the failure stays shown; one that failed earlier stays hidden.
    QCOMPARE(window->isVisible(), shownBeforeFailing);
    QCOMPARE(visibleBehindTheBox, shownBeforeFailing);
    // What was drawn before the failure stays in the window, and one already
    // shown shows it while the message is up.
    QCOMPARE(drawingBehindTheBox, drawnBeforeFailing);
    QCOMPARE(showsDrawing(*window), drawnBeforeFailing);
}

void ChartCommandsTest::commandAfterAFailureWorks() {
    QFETCH(ChartKind, kind);
    Bench bench;
    typeAircraft(bench.input, kNoTires);
    bench.onScreen(kind);
    // The no-tires aircraft fails at once with one error box.
    QCOMPARE(bench.messages.of(Kind::Error).size(), std::size_t{1});

    typeAircraft(bench.input, kTwin);
    bench.onScreen(kind);
    // Still one box in all: the successful chart adds no message.
    QCOMPARE(bench.messages.shown.size(), std::size_t{1});
    QVERIFY(bench.commands->chartWindow() != nullptr);
    QVERIFY(bench.commands->chartWindow()->isVisible());
    QVERIFY(showsDrawing(*bench.commands->chartWindow()));

    // After a failed screen chart, printing works too: only the confirm box is added, and the page
    // prints.
    bench.print(kind);
    QCOMPARE(bench.messages.of(Kind::Error).size(), std::size_t{1});
    QCOMPARE(pdfPageCount(bench.printerOutput()), 1);
}

void ChartCommandsTest::printCancelDoesNothing() {
    QFETCH(ChartKind, kind);
    Bench bench;
    typeAircraft(bench.input, kTwin);
    // Declining the confirmation must stop the command before it reads anything.
    bench.messages.confirmAnswer = false;

    bench.print(kind);

    QCOMPARE(bench.messages.shown.size(), std::size_t{1});
    QVERIFY(bench.messages.shown[0].kind == Kind::Confirm);
    QCOMPARE(bench.messages.shown[0].title, QStringLiteral("Print Design Chart"));
    QCOMPARE(bench.messages.shown[0].text, QStringLiteral("Print ") + titleOf(kind));
    // Nothing read, drawn or printed.
    QVERIFY(bench.input.aircraft() == AircraftData{});
    // The printer was never even asked for.
    QCOMPARE(bench.printers.asked, 0);
    QVERIFY(!QFile::exists(bench.printerOutput()));
    QVERIFY(bench.commands->chartWindow() == nullptr);
}

void ChartCommandsTest::printPrintsOnePage() {
    QFETCH(ChartKind, kind);
    Bench bench;
    typeAircraft(bench.input, kTwin);

    bench.print(kind);

    QCOMPARE(bench.messages.shown.size(), std::size_t{1});
    QVERIFY(bench.messages.shown[0].kind == Kind::Confirm);
    QCOMPARE(bench.printers.asked, 1);
    // One page per printed chart.
    QCOMPARE(pdfPageCount(bench.printerOutput()), 1);
    const QString text = pdfText(bench.printerOutput());
    QVERIFY2(text.contains(QStringLiteral("Test Twin 780")), qPrintable(text));
    // The printed chart's titles are in French.
    const QString title = kind == ChartKind::Flexible
                              ? QStringLiteral("Abaque de Calcul d'une Chaussée Flexible")
                              : QStringLiteral("Abaque de Calcul d'une Chaussée Rigide");
    QVERIFY2(text.contains(title), qPrintable(text));
    QCOMPARE(bench.input.aircraft().AircraftName, std::string("Test Twin 780"));
}

void ChartCommandsTest::failedPrintPrintsNothing_data() {
    QTest::addColumn<ChartKind>("kind");
    QTest::addColumn<QString>("aircraft");

    QTest::newRow("flexible, no tires") << ChartKind::Flexible << QString("no tires");
    QTest::newRow("rigid, no tires") << ChartKind::Rigid << QString("no tires");
    QTest::newRow("flexible, after the header") << ChartKind::Flexible << QString("heavy single");
    QTest::newRow("rigid, after the curves") << ChartKind::Rigid << QString("huge single");
    QTest::newRow("flexible, in the weight lines")
        << ChartKind::Flexible << QString("negative minimum");
}

void ChartCommandsTest::failedPrintPrintsNothing() {
    QFETCH(ChartKind, kind);
    QFETCH(QString, aircraft);
    Bench bench;
    typeAircraft(bench.input, aircraftNamed(aircraft));

    bench.print(kind);

    // The confirm box comes first, then the error; nothing reached the printer.
    QCOMPARE(bench.messages.shown.size(), std::size_t{2});
    QVERIFY(bench.messages.shown[0].kind == Kind::Confirm);
    QVERIFY(bench.messages.shown[1].kind == Kind::Error);
    QCOMPARE(bench.messages.shown[1].title, titleOf(kind));
    QCOMPARE(bench.messages.shown[1].text, kInvalidData);
    QVERIFY2(!QFile::exists(bench.printerOutput()), "a failed chart reached the printer");

    // Nothing was left waiting either: the next good chart is a page of its own.
    typeAircraft(bench.input, kTwin);
    bench.print(kind);
    QCOMPARE(bench.messages.of(Kind::Error).size(), std::size_t{1});
    QCOMPARE(pdfPageCount(bench.printerOutput()), 1);
    // The page holds no text of the failed aircraft's first box, its name.
    QVERIFY(!pdfText(bench.printerOutput()).contains(aircraftNamed(aircraft).boxes[0]));
}

void ChartCommandsTest::printLeavesTheChartWindowAlone() {
    Bench bench;
    typeAircraft(bench.input, kTwin);
    bench.onScreen(ChartKind::Flexible);
    const QPointer<ChartWindow> window = bench.commands->chartWindow();
    const QImage before = window->grab().toImage();

    // A failing and then a good rigid print, with the flexible chart on screen.
    typeAircraft(bench.input, kHeavySingle);
    bench.print(ChartKind::Rigid);
    typeAircraft(bench.input, kTwin);
    bench.print(ChartKind::Rigid);

    QVERIFY(window != nullptr);
    QCOMPARE(bench.commands->chartWindow(), window.data());
    QVERIFY(window->isVisible());
    // The window's pixels are unchanged by both prints.
    QCOMPARE(window->grab().toImage(), before);
}

void ChartCommandsTest::printedAsPdfInstead_data() {
    QTest::addColumn<ChartKind>("kind");
    QTest::addColumn<PrinterState>("state");
    QTest::addColumn<QString>("aircraft");
    QTest::addColumn<bool>("userSaves");
    // What the reason given to the user must say.
    QTest::addColumn<QStringList>("reasonSays");

    // Each printer state pairs a condition with the printer's name, which only the not-accepting
    // case sets.
    const PrinterState none{PrinterState::Condition::NoPrinter, {}};
    const PrinterState serviceDown{PrinterState::Condition::ServiceDown, {}};
    const PrinterState refusing{PrinterState::Condition::NotAccepting, QStringLiteral("Plan Room")};
    const QStringList noPrinter{"no printer"};
    const QStringList notRunning{"print service", "not running"};
    const QStringList notAccepting{"\"Plan Room\"", "not accepting"};

    QTest::newRow("flexible, no printer, saved")
        << ChartKind::Flexible << none << QString("twin") << true << noPrinter;
    QTest::newRow("rigid, no printer, saved")
        << ChartKind::Rigid << none << QString("twin") << true << noPrinter;
    QTest::newRow("flexible, no printer, declined")
        << ChartKind::Flexible << none << QString("twin") << false << noPrinter;
    QTest::newRow("rigid, no printer, failing")
        << ChartKind::Rigid << none << QString("huge single") << true << noPrinter;
    QTest::newRow("flexible, print service down, saved")
        << ChartKind::Flexible << serviceDown << QString("twin") << true << notRunning;
    QTest::newRow("rigid, printer not accepting jobs, saved")
        << ChartKind::Rigid << refusing << QString("twin") << true << notAccepting;
    QTest::newRow("flexible, printer not accepting jobs, declined")
        << ChartKind::Flexible << refusing << QString("twin") << false << notAccepting;
    QTest::newRow("flexible, printer not accepting jobs, failing")
        << ChartKind::Flexible << refusing << QString("heavy single") << true << notAccepting;
}

void ChartCommandsTest::printedAsPdfInstead() {
    QFETCH(ChartKind, kind);
    QFETCH(PrinterState, state);
    QFETCH(QString, aircraft);
    QFETCH(bool, userSaves);
    QFETCH(QStringList, reasonSays);
    Bench bench;
    bench.printers.state = state;
    const QString saved = bench.dir.filePath(QStringLiteral("saved chart.pdf"));
    // Without a path answer the fake save dialog is declined, and nothing is saved.
    if (userSaves) bench.messages.pdfPathAnswer = saved;
    typeAircraft(bench.input, aircraftNamed(aircraft));
    // Every aircraft but the Twin fails to draw.
    const bool fails = aircraft != QLatin1String("twin");

    bench.print(kind);

    // Nothing reaches the printer, whatever follows.
    QVERIFY(!QFile::exists(bench.printerOutput()));
    // The first box is always the confirmation, whatever happens after.
    QVERIFY(bench.messages.shown[0].kind == Kind::Confirm);
    QCOMPARE(bench.messages.shown.size(), std::size_t{2});
    if (fails) {
        // The chart fails before the user is asked where to save it.
        QVERIFY(bench.messages.shown[1].kind == Kind::Error);
        QCOMPARE(bench.messages.shown[1].title, titleOf(kind));
        QCOMPARE(bench.messages.shown[1].text, kInvalidData);
        QVERIFY(!QFile::exists(saved));
        return;
    }
    // The second box offers to save a PDF instead and must give the printer's trouble as the
    // reason.
    const FakeMessageBoxes::Shown& offer = bench.messages.shown[1];
    QVERIFY(offer.kind == Kind::OfferPdf);
    QCOMPARE(offer.title, titleOf(kind));
    for (const QString& words : reasonSays) {
        QVERIFY2(offer.text.contains(words), qPrintable(offer.text));
    }
    QVERIFY(offer.suggestedName.endsWith(QStringLiteral(".pdf")));
    // The suggested name is a bare file name, with no folder part.
    QVERIFY(!offer.suggestedName.contains(QLatin1Char('/')));
    QCOMPARE(QFile::exists(saved), userSaves);
    if (userSaves) {
        QCOMPARE(pdfPageCount(saved), 1);
        QVERIFY(pdfText(saved).contains(QStringLiteral("Test Twin 780")));
    }
}

void ChartCommandsTest::offeredPdfOntoAFillingDiskKeepsTheOldFile() {
    Bench bench;
    bench.printers.state = {PrinterState::Condition::NoPrinter, {}};
    const QString saved = bench.dir.filePath(QStringLiteral("saved chart.pdf"));
    // An existing file at the chosen path, which a failed save must leave as it was.
    const QByteArray old("the chart saved yesterday\n");
    {
        QFile file(saved);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(old), old.size());
    }
    bench.messages.pdfPathAnswer = saved;
    typeAircraft(bench.input, kTwin);
    {
        // A disk that takes the first kilobyte of a file and no more.
        const testing::FileSizeLimit limit(1024);
        // Only while limit lives; leaving the block lifts the size limit before the checks below.
        QVERIFY(limit.active());
        bench.print(ChartKind::Rigid);
    }
    const auto errors = bench.messages.of(Kind::Error);
    QCOMPARE(errors.size(), std::size_t{1});
    QCOMPARE(errors[0].title, titleOf(ChartKind::Rigid));
    // The error names the file and the reason it could not be written.
    QVERIFY2(errors[0].text.contains(saved + QStringLiteral(": cannot be written: File too large")),
             qPrintable(errors[0].text));
    QFile file(saved);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The old contents survive byte for byte.
    QCOMPARE(file.readAll(), old);
    // Hidden files are listed too, so no leftover temporary file may remain beside the saved one,
    // and printer.pdf must not exist.
    QCOMPARE(QDir(bench.dir.path()).entryList(QDir::Files | QDir::Hidden),
             QStringList{QStringLiteral("saved chart.pdf")});
}

void ChartCommandsTest::printerThatCannotStartSaysSo() {
    // A printer whose document cannot begin: its file lies in a folder that
    // is a file.
    QTemporaryDir dir;
    // An empty file, later used as the printer's folder, so the printer's file cannot be created.
    QFile blocker(dir.filePath(QStringLiteral("a-file")));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    FakeMessageBoxes messages;
    // A printer path through the blocker file, so the printer's document cannot begin.
    PdfFilePrinters printers(dir.filePath(QStringLiteral("a-file/printer.pdf")));
    const QtTextMetrics metrics;
    InputWindow input(messages);
    ChartCommands commands(input, messages, printers, metrics);
    typeAircraft(input, kTwin);

    commands.printFlexible();

    const auto errors = messages.of(Kind::Error);
    QCOMPARE(errors.size(), std::size_t{1});
    QCOMPARE(errors[0].title, titleOf(ChartKind::Flexible));
    QVERIFY2(errors[0].text.contains(QStringLiteral("printer could not be started")),
             qPrintable(errors[0].text));
    // A printer that cannot start gives an error, not a warning.
    QVERIFY(messages.of(Kind::Warning).empty());
}

void ChartCommandsTest::pausedPrinter_data() {
    QTest::addColumn<ChartKind>("kind");
    QTest::addColumn<QString>("aircraft");

    QTest::newRow("flexible") << ChartKind::Flexible << QString("twin");
    QTest::newRow("rigid") << ChartKind::Rigid << QString("twin");
    QTest::newRow("rigid, failing") << ChartKind::Rigid << QString("huge single");
}

void ChartCommandsTest::pausedPrinter() {
    QFETCH(ChartKind, kind);
    QFETCH(QString, aircraft);
    Bench bench;
    // The paused printer is named so the warning can be checked for its name.
    bench.printers.state = {PrinterState::Condition::Paused, QStringLiteral("Plan Room")};
    bool printedBeforeTheNotice = false;
    // Records whether the page had reached the printer when the second box came up.
    bench.messages.whileShown = [&] {
        printedBeforeTheNotice = QFile::exists(bench.printerOutput());
    };
    typeAircraft(bench.input, aircraftNamed(aircraft));

    bench.print(kind);

    QCOMPARE(bench.messages.shown.size(), std::size_t{2});
    QVERIFY(bench.messages.shown[0].kind == Kind::Confirm);
    const FakeMessageBoxes::Shown& box = bench.messages.shown[1];
    QCOMPARE(box.title, titleOf(kind));
    // Every aircraft but the Twin fails to draw, so its second box is the error.
    if (aircraft != QLatin1String("twin")) {
        // Nothing was sent, so nothing waits: the failure alone is told.
        QVERIFY(box.kind == Kind::Error);
        QCOMPARE(box.text, kInvalidData);
        QVERIFY(!QFile::exists(bench.printerOutput()));
        return;
    }
    // The page goes to the paused printer's queue, and the user is told it
    // waits there once it is on its way.
    QCOMPARE(pdfPageCount(bench.printerOutput()), 1);
    // The page was sent before the warning appeared, not after the user dismissed it.
    QVERIFY(printedBeforeTheNotice);
    QVERIFY(box.kind == Kind::Warning);
    // The warning names the printer and says that it is paused and that the page waits in its
    // queue.
    for (const QString& words :
         {QStringLiteral("\"Plan Room\""), QStringLiteral("paused"), QStringLiteral("queue")}) {
        QVERIFY2(box.text.contains(words), qPrintable(box.text));
    }
}

PAVECHART_APP_TEST_MAIN(ChartCommandsTest)
#include "chartcommands_test.moc"

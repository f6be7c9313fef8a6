/*
 * Drives a FleetWindow in the way a user would: it opens the aerodrome pavements example, adds
 * aircraft files, edits table cells, clicks buttons and triggers actions. It then checks the
 * window's state, its undo stack, its saved files and its exports. FakeMessageBoxes answers every
 * dialog from answers queued beforehand, and HookLog records what the window's hooks were asked to
 * do. Results are worked out in the background, so each check of the table first waits until
 * computing, and when needed classifying, has finished. Expected results are rebuilt independently
 * with evaluatefleet and FleetClassifier, then compared cell by cell.
 */
#include "app/fleetwindow.h"

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QPrinter>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QUndoStack>
#include <QtTest>

#include "apptestmain.h"
#include "charts/qt/fleettext.h"
#include "fakemessageboxes.h"
#include "files/aircraftfile.h"
#include "files/fleetaircraftfile.h"
#include "files/fleetcsv.h"
#include "files/pavementsfile.h"
#include "fleet/fleetclassification.h"
#include "pdfcheck.h"

using namespace pavechart;

namespace {

// Locates an example file relative to the test sources through QFINDTESTDATA, which gives an empty
// string when the file cannot be found.
QString example(const char* name) {
    return QFINDTESTDATA(QStringLiteral("../../examples/") + QLatin1String(name));
}

QString aerodrome() {
    return example("pavements/aerodrome.json");
}

// Waits until the window shows the table of what it holds now; with
// `classified`, also its classification cells.
bool waitForTable(FleetWindow& window, bool classified = false) {
    // Keeps processing events until the condition holds, or until 120000 ms (two minutes) pass, in
    // which case it returns false; a table that exists while computing is still running does not
    // count.
    return QTest::qWaitFor(
        [&] {
            return window.table() != nullptr && !window.computing() &&
                   !(classified && window.classifying());
        },
        120000);
}

// What the hooks were asked to do.
struct HookLog {
    int charts = 0;
    ChartKind kind = ChartKind::Flexible;
    InputTexts boxes;
    QString first;
    QString thickness;
};

// hooks.version shows up later in the report as "PaveChart 9.9.9". The library hook always returns
// the b737-800 file, and the input hook reads twin.json, so these two aircraft get the origins
// "library" and "input window". openChart captures the log by reference, so the log must outlive
// the window.
FleetWindow::Hooks hooksInto(HookLog& log) {
    FleetWindow::Hooks hooks;
    hooks.version = QStringLiteral("9.9.9");
    hooks.chooseFromLibrary = [](QWidget*) -> std::optional<QString> {
        return QFINDTESTDATA("../../data/aircraft/b737-800.json");
    };
    hooks.inputAircraft = [] {
        return files::fleetAircraftOf(files::readAircraftFile(example("twin.json")));
    };
    hooks.openChart = [&log](ChartKind kind, const InputTexts& boxes, const QString& first,
                             const QString& thickness) {
        ++log.charts;
        log.kind = kind;
        log.boxes = boxes;
        log.first = first;
        log.thickness = thickness;
    };
    return hooks;
}

// Collects only the aircraft of each member, in fleet order, which is the form evaluatefleet and
// FleetClassifier take.
std::vector<FleetAircraft> fleetOf(const FleetWindow& window) {
    std::vector<FleetAircraft> fleet;
    for (const FleetMember& m : window.fleet())
        fleet.push_back(m.aircraft);
    return fleet;
}

}  // namespace

class FleetWindowTest : public QObject {
    Q_OBJECT
private slots:
    void tableIsTheFleetTableOfWhatTheWindowHolds();
    void operatingWeightIsRated();
    void badEditsAreRefusedNamingThem_data();
    void badEditsAreRefusedNamingThem();
    void pavementEditsAreUndoneAndMarkTheWindow();
    void savedPavementsOpenAgain();
    void failedSaveLeavesTheFileAndTheMark();
    void unsavedPavementsAreAskedAbout();
    void doubleClickOpensTheCellsChart();
    void exportsTheTableAndTheReport();
    void editsWhileComputingEndInTheLatestTable();
};

void FleetWindowTest::tableIsTheFleetTableOfWhatTheWindowHolds() {
    FakeMessageBoxes messages;
    HookLog log;
    FleetWindow window(messages, hooksInto(log));
    QVERIFY(window.openPavementsPath(aerodrome()));
    window.addAircraftFile(example("twin-tandem.json"));
    window.addAircraftFile(example("single-wheel-typed.json"));
    // Members are appended in the order they are added: the two files are rows 0 and 1, the
    // library aircraft is row 2 and the input-window aircraft is row 3.
    window.findChild<QPushButton*>(QStringLiteral("addLibraryButton"))->click();
    window.findChild<QPushButton*>(QStringLiteral("addInputButton"))->click();
    QVERIFY(waitForTable(window, true));
    QCOMPARE(window.fleetTable()->rowCount(), 4);
    QCOMPARE(window.fleet()[2].origin, QStringLiteral("library"));
    QCOMPARE(window.fleet()[3].origin, QStringLiteral("input window"));

    FleetTable expected = evaluatefleet(fleetOf(window), window.pavements());
    FleetClassifier().classify(expected, fleetOf(window));
    const QTableWidget* results = window.resultsTable();
    // The column index p is also the pavement index passed to expected.cell and governing, so the
    // aerodrome example gives ten pavement columns.
    QCOMPARE(results->rowCount(), 5);  // four aircraft and the governing row
    QCOMPARE(results->columnCount(), 10);
    for (std::size_t a = 0; a < 4; ++a) {
        for (std::size_t p = 0; p < 10; ++p) {
            const QTableWidgetItem* item = results->item(int(a), int(p));
            const FleetCell& cell = expected.cell(a, p);
            // startsWith is used because the cell may add text after the ratio.
            QVERIFY(item->text().startsWith(fleetRatioText(cell)));
            QCOMPARE(item->background().color(), fleetBandColour(cell.band));
            QCOMPARE(item->toolTip(), fleetCellDescription(expected, a, p));
            // A cell is bold only when its aircraft governs that pavement; governing[p] is an
            // optional, so an empty one makes every cell in the column non-bold.
            QCOMPARE(item->font().bold(), expected.governing[p] == a);
        }
    }
    for (std::size_t p = 0; p < 10; ++p) {
        // The governing row names the governing aircraft of each column; dereferencing
        // governing[p] assumes every pavement has one.
        QCOMPARE(results->item(4, int(p))->text(),
                 QString::fromStdString(expected.aircraft[*expected.governing[p]].name));
    }
    // The tooltip gives the allowable weights of the cell.
    const FleetCell& first = expected.cell(0, 0);
    QVERIFY(results->item(0, 0)->toolTip().contains(fleetNumber(first.allowableWeight[0], 1)));
}

void FleetWindowTest::operatingWeightIsRated() {
    FakeMessageBoxes messages;
    HookLog log;
    FleetWindow window(messages, hooksInto(log));
    QVERIFY(window.openPavementsPath(aerodrome()));
    window.addAircraftFile(example("twin-tandem.json"));
    QVERIFY(waitForTable(window));
    // Column 1 of the fleet table is the operating weight; typing a value sets the member's
    // operatingWeight, and the computed table then uses it as the aircraft's weight.
    window.fleetTable()->item(0, 1)->setText(QStringLiteral("1500"));
    // Waits for classification as well, because the tooltip comparison below depends on it.
    QVERIFY(waitForTable(window, true));
    QCOMPARE(window.fleet()[0].aircraft.operatingWeight, std::optional<double>(1500));
    QCOMPARE(window.table()->aircraft[0].weight, 1500.0);
    FleetTable expected = evaluatefleet(fleetOf(window), window.pavements());
    FleetClassifier().classify(expected, fleetOf(window));
    QCOMPARE(window.resultsTable()->item(0, 0)->toolTip(), fleetCellDescription(expected, 0, 0));
    // Emptied, the weight is the maximum again.
    window.fleetTable()->item(0, 1)->setText(QString());
    QVERIFY(waitForTable(window));
    // 1700 is the weight the computed table uses for this twin-tandem aircraft when no operating
    // weight is set.
    QCOMPARE(window.table()->aircraft[0].weight, 1700.0);
}

void FleetWindowTest::badEditsAreRefusedNamingThem_data() {
    // From the other tests, pavement columns 0 to 4 are name, kind, strength or modulus, thickness
    // and PCR.
    QTest::addColumn<int>("table");  // 0 pavements, 1 fleet
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("named");
    QTest::newRow("zero strength") << 0 << 2 << QStringLiteral("0") << QStringLiteral("strength");
    QTest::newRow("letters") << 0 << 3 << QStringLiteral("thick") << QStringLiteral("not a number");
    QTest::newRow("unknown kind") << 0 << 1 << QStringLiteral("gravel")
                                  << QStringLiteral("flexible");
    QTest::newRow("empty name") << 0 << 0 << QStringLiteral(" ") << QStringLiteral("name");
    QTest::newRow("name of another")
        << 0 << 0 << QStringLiteral("Taxiway A") << QStringLiteral("earlier pavement");
    QTest::newRow("negative weight")
        << 1 << 1 << QStringLiteral("-3") << QStringLiteral("operating weight");
}

// A refused edit must leave no trace: the problem line names the fault, while the pavements, the
// cell text, the modified mark, the undo stack and the operating weight all stay as they were.
void FleetWindowTest::badEditsAreRefusedNamingThem() {
    QFETCH(int, table);
    QFETCH(int, column);
    QFETCH(QString, typed);
    QFETCH(QString, named);
    FakeMessageBoxes messages;
    HookLog log;
    FleetWindow window(messages, hooksInto(log));
    QVERIFY(window.openPavementsPath(aerodrome()));
    window.addAircraftFile(example("twin-tandem.json"));
    QVERIFY(waitForTable(window));
    const std::vector<PavementRecord> before = window.pavements();
    QTableWidget* edited = table == 0 ? window.pavementsTable() : window.fleetTable();
    // The last row: a name taken by an earlier pavement is refused.
    const int row = table == 0 ? edited->rowCount() - 1 : 0;
    const QString shown = edited->item(row, column)->text();
    edited->item(row, column)->setText(typed);
    QVERIFY2(window.problemLine()->text().contains(named),
             qPrintable(window.problemLine()->text()));
    QVERIFY(window.pavements() == before);
    QCOMPARE(edited->item(row, column)->text(), shown);
    QVERIFY(!window.isWindowModified());
    QCOMPARE(window.undoStack()->count(), 0);
    QVERIFY(!window.fleet()[0].aircraft.operatingWeight);
}

void FleetWindowTest::pavementEditsAreUndoneAndMarkTheWindow() {
    FakeMessageBoxes messages;
    HookLog log;
    FleetWindow window(messages, hooksInto(log));
    QVERIFY(window.openPavementsPath(aerodrome()));
    QVERIFY(!window.isWindowModified());
    QVERIFY(window.windowTitle().startsWith(QStringLiteral("aerodrome.json")));
    const std::vector<PavementRecord> opened = window.pavements();

    // Each of these four steps is one undo command: the strength edit, the added rigid pavement,
    // the kind change and the removal of row 3.
    window.pavementsTable()->item(0, 2)->setText(QStringLiteral("95.5"));
    QCOMPARE(window.pavements()[0].strengthOrModulus, 95.5);
    QVERIFY(window.isWindowModified());
    window.findChild<QPushButton*>(QStringLiteral("addRigidButton"))->click();
    QCOMPARE(window.pavements().size(), opened.size() + 1);
    QCOMPARE(window.pavements().back().kind, ChartKind::Rigid);
    // Taxiway A has no published code that would have to change with it.
    window.pavementsTable()->item(2, 1)->setText(QStringLiteral("Rigid"));
    QCOMPARE(window.pavements()[2].kind, ChartKind::Rigid);
    window.pavementsTable()->setCurrentCell(3, 0);
    window.findChild<QPushButton*>(QStringLiteral("removePavementButton"))->click();
    QCOMPARE(window.pavements().size(), opened.size());

    QAction* undo = window.findChild<QAction*>(QStringLiteral("actionUndo"));
    QAction* redo = window.findChild<QAction*>(QStringLiteral("actionRedo"));
    // Undoing all four steps returns to the opened pavements and clears the modified mark, so the
    // mark follows the undo stack rather than the edit count.
    for (int i = 0; i < 4; ++i)
        undo->trigger();
    QVERIFY(window.pavements() == opened);
    QVERIFY(!window.isWindowModified());
    QCOMPARE(window.pavementsTable()->item(0, 2)->text(), QStringLiteral("80"));
    // A redo reapplies only the first step, the 95.5 strength, and marks the window again; the
    // wait below checks that the computed table follows the redone pavements.
    redo->trigger();
    QCOMPARE(window.pavements()[0].strengthOrModulus, 95.5);
    QCOMPARE(window.pavementsTable()->item(0, 2)->text(), QStringLiteral("95.5"));
    QVERIFY(window.isWindowModified());
    QVERIFY(waitForTable(window));
    QCOMPARE(window.table()->pavements, window.pavements());
}

void FleetWindowTest::savedPavementsOpenAgain() {
    QTemporaryDir dir;
    FakeMessageBoxes messages;
    HookLog log;
    FleetWindow window(messages, hooksInto(log));
    window.findChild<QPushButton*>(QStringLiteral("addFlexibleButton"))->click();
    window.pavementsTable()->item(0, 0)->setText(QStringLiteral("Runway 09"));
    window.pavementsTable()->item(0, 4)->setText(QStringLiteral("PCR 500/F/B/X/T"));
    const QString path = dir.filePath(QStringLiteral("field.json"));
    // An empty second field leaves the save dialog without a chosen filter; this answer is taken
    // by the next save dialog.
    messages.saveAnswers.push_back({path, QString()});
    QVERIFY(window.savePavementsAs());
    QVERIFY(!window.isWindowModified());
    QCOMPARE(window.path(), path);
    QVERIFY(files::readPavementsFile(path) == window.pavements());

    FleetWindow other(messages, hooksInto(log));
    // The same fake serves both windows, so the open dialog of the second window takes this path.
    messages.openAnswers.push_back(path);
    other.openPavements();
    QVERIFY(other.pavements() == window.pavements());
    QCOMPARE(other.pavements()[0].pcr, std::string("PCR 500/F/B/X/T"));
}

void FleetWindowTest::failedSaveLeavesTheFileAndTheMark() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("field.json"));
    // The save is tried on a copy in a temporary folder, so the example file itself is never at
    // risk.
    QVERIFY(QFile::copy(aerodrome(), path));
    QFile original(path);
    QVERIFY(original.open(QIODevice::ReadOnly));
    const QByteArray before = original.readAll();
    original.close();

    FakeMessageBoxes messages;
    HookLog log;
    FleetWindow window(messages, hooksInto(log));
    QVERIFY(window.openPavementsPath(path));
    window.pavementsTable()->item(0, 3)->setText(QStringLiteral("1000"));
    // Saved over a directory: the save fails, says so, and the file, its
    // name and the modified mark stay as they were.
    messages.saveAnswers.push_back({dir.path(), QString()});
    QVERIFY(!window.savePavementsAs());
    // Only one error box is shown for the failed save.
    QCOMPARE(messages.of(FakeMessageBoxes::Kind::Error).size(), std::size_t(1));
    QCOMPARE(window.path(), path);
    QVERIFY(window.isWindowModified());
    QVERIFY(original.open(QIODevice::ReadOnly));
    QCOMPARE(original.readAll(), before);
}

void FleetWindowTest::unsavedPavementsAreAskedAbout() {
    FakeMessageBoxes messages;
    HookLog log;
    FleetWindow window(messages, hooksInto(log));
    QVERIFY(window.openPavementsPath(aerodrome()));
    window.pavementsTable()->item(0, 3)->setText(QStringLiteral("1000"));
    // Cancel keeps the edited pavements. The later close is asked the same question, gets Cancel
    // again and so is refused.
    messages.unsavedAnswer = UnsavedAnswer::Cancel;
    window.newPavements();
    QCOMPARE(messages.of(FakeMessageBoxes::Kind::Unsaved).size(), std::size_t(1));
    QCOMPARE(window.pavements()[0].thickness, 1000.0);
    QVERIFY(!window.close());
    // Discard gives an empty, unnamed and unmarked set of pavements.
    messages.unsavedAnswer = UnsavedAnswer::Discard;
    window.newPavements();
    QVERIFY(window.pavements().empty());
    QVERIFY(!window.isWindowModified());
    QVERIFY(window.path().isEmpty());
}

void FleetWindowTest::doubleClickOpensTheCellsChart() {
    FakeMessageBoxes messages;
    HookLog log;
    FleetWindow window(messages, hooksInto(log));
    QVERIFY(window.openPavementsPath(aerodrome()));
    window.addAircraftFile(example("twin-tandem.json"));
    window.addAircraftFile(example("twin.json"));
    // Gives the second aircraft an operating weight, so the chart opened below must use 600.5 and
    // not the maximum weight from its file.
    window.fleetTable()->item(1, 1)->setText(QStringLiteral("600.5"));
    QVERIFY(waitForTable(window));
    // Apron II: rigid, K = 75, h = 350.
    emit window.resultsTable()->cellDoubleClicked(1, 6);
    QCOMPARE(log.charts, 1);
    QCOMPARE(log.kind, ChartKind::Rigid);
    QCOMPARE(log.first, QStringLiteral("75"));
    QCOMPARE(log.thickness, QStringLiteral("350"));
    InputTexts expected = window.fleet()[1].aircraft.texts;
    expected[2] = "600.5";  // the chart of the operating weight
    QVERIFY(log.boxes == expected);
    // The governing row opens nothing.
    emit window.resultsTable()->cellDoubleClicked(2, 6);
    QCOMPARE(log.charts, 1);
}

void FleetWindowTest::exportsTheTableAndTheReport() {
    QTemporaryDir dir;
    FakeMessageBoxes messages;
    HookLog log;
    FleetWindow window(messages, hooksInto(log));
    QVERIFY(window.openPavementsPath(aerodrome()));
    window.addAircraftFile(example("twin-tandem.json"));
    window.addAircraftFile(example("twenty-tire.json"));
    QVERIFY(waitForTable(window));

    const QString csv = dir.filePath(QStringLiteral("table.csv"));
    // Each export takes the next queued save answer in turn: first the CSV path, then the PDF path
    // together with its selected filter.
    messages.saveAnswers.push_back({csv, QString()});
    window.findChild<QAction*>(QStringLiteral("actionExportCsv"))->trigger();
    QFile csvFile(csv);
    QVERIFY(csvFile.open(QIODevice::ReadOnly));
    // The exported file must match, byte for byte, what fleetCsv builds from the window's computed
    // table.
    QCOMPARE(csvFile.readAll(), files::fleetCsv(*window.table()));

    const QString pdf = dir.filePath(QStringLiteral("report.pdf"));
    messages.saveAnswers.push_back({pdf, QStringLiteral("PDF on US Letter (*.pdf)")});
    window.findChild<QAction*>(QStringLiteral("actionExportReport"))->trigger();
    QVERIFY(messages.of(FakeMessageBoxes::Kind::Error).empty());
    // An empty error list shows the report was written; it must run to at least three pages and
    // contain the title, the version from the hooks, a pavement name, an aircraft name, its file
    // name and the governing heading.
    QVERIFY(pdfPageCount(pdf) >= 3);
    const QString text = pdfText(pdf);
    for (const QString& expected :
         {QStringLiteral("Fleet evaluation: aerodrome"), QStringLiteral("PaveChart 9.9.9"),
          QStringLiteral("Holding bay 25"), QStringLiteral("Example 20-tire"),
          QStringLiteral("twenty-tire.json"), QStringLiteral("Governing aircraft")}) {
        QVERIFY2(text.contains(expected), qPrintable(expected));
    }

    // Printed through the print dialog, to a PDF as a printer would take it.
    const QString printed = dir.filePath(QStringLiteral("printed.pdf"));
    messages.printAnswer = true;
    // Runs while the print dialog is up, sending the printer's output to a PDF file so it can be
    // read back.
    messages.whilePrintDialog = [&](QPrinter& printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(printed);
    };
    window.findChild<QAction*>(QStringLiteral("actionPrintReport"))->trigger();
    QVERIFY(pdfPageCount(printed) >= 3);
    QVERIFY(pdfText(printed).contains(QStringLiteral("Holding bay 25")));
}

void FleetWindowTest::editsWhileComputingEndInTheLatestTable() {
    FakeMessageBoxes messages;
    HookLog log;
    FleetWindow window(messages, hooksInto(log));
    QVERIFY(window.openPavementsPath(aerodrome()));
    window.addAircraftFile(example("twenty-tire.json"));
    // Edits made faster than the table is worked out: the window stays
    // responsive and ends with the table of the last edit.
    for (int t = 1; t <= 8; ++t)
        window.pavementsTable()->item(0, 3)->setText(QString::number(500 + 50 * t));
    QVERIFY(waitForTable(window));
    // The finished table must come from the final edit, not from an earlier one that was still
    // being computed.
    QCOMPARE(window.table()->pavements[0].thickness, 900.0);
    QVERIFY(window.table()->pavements == window.pavements());
}

// Builds the test program's entry point for this test class.
PAVECHART_APP_TEST_MAIN(FleetWindowTest)

#include "fleetwindow_test.moc"

/*
 * Checks that each kind of invalid input, typed into the input window and charted as flexible or
 * rigid, ends in exactly one error box. The box keeps the generic text, while its details name the
 * reason and close with the failed operation. Each data row fills the boxes in order and gives the
 * reason text expected in the details.
 */
#include "app/failureexplanation.h"

#include <QtTest>
#include <memory>

#include "app/chartcommands.h"
#include "app/inputbox.h"
#include "app/inputwindow.h"
#include "apptestmain.h"
#include "charts/qt/qttextmetrics.h"
#include "fakemessageboxes.h"
#include "testprinters.h"

using namespace pavechart;
using Kind = FakeMessageBoxes::Kind;

// Lets ChartKind travel through QTest data columns, so that addColumn and QFETCH can carry the
// enum.
Q_DECLARE_METATYPE(pavechart::ChartKind)

class FailureExplanationTest : public QObject {
    Q_OBJECT
private slots:
    void invalidDataSaysWhy_data();
    void invalidDataSaysWhy();
};

void FailureExplanationTest::invalidDataSaysWhy_data() {
    QTest::addColumn<ChartKind>("chart");
    QTest::addColumn<QStringList>("boxes");
    QTest::addColumn<QString>("reason");
    // Adds a row holding the chart, the box texts and the reason; the reason is converted from
    // UTF-8 into a QString.
    const auto row = [](const char* name, ChartKind chart, QStringList boxes, const char* reason) {
        QTest::newRow(name) << chart << boxes << QString::fromUtf8(reason);
    };
    const ChartKind flexible = ChartKind::Flexible;
    const ChartKind rigid = ChartKind::Rigid;
    // From the reasons, box 6 holds the number of tires: 0 and 0.5 both count as no tire, and 21
    // is above the limit of 20.
    row("no tires", rigid, {"A", "780", "420", "47", "1.4", "0"},
        "The number of tires reads as 0: the gear has no tire");
    row("half a tire", flexible, {"A", "780", "420", "47", "1.4", "0.5"},
        "The number of tires reads as 0.5: the gear has no tire");
    row("21 tires", flexible, {"A", "780", "420", "47", "1.4", "21"},
        "The number of tires reads as 21: a gear has at most 20 tires.");
    row("zero pressure", rigid, {"A", "780", "420", "47", "0", "2", "0", "0", "0", "100"},
        "The tire pressure reads as 0 MPa: it must be above 0.");
    row("no weight", flexible, {"A", "0", "0", "47", "1.4", "2", "0", "0", "0", "100"},
        "The load on the tires is not above 0: the maximum operating weight reads as 0 kN");
    row("negative minimum", flexible, {"A", "20", "-100", "95", "1.4", "1", "0", "0"},
        "The minimum operating weight reads as -100 kN");
    row("tires in one place", flexible, {"A", "780", "420", "47", "1.4", "2", "5", "5", "5", "5"},
        "Tires 1 and 2 are both at x = 5 cm, y = 5 cm");
    row("too large to read", rigid, {"A", "1e999", "420", "47", "1.4", "1"},
        "The number in the maximum operating weight is too large to be read.");
    // The same heavy input is charted both ways: the rigid chart names a slab depth beyond 800 mm,
    // and the flexible chart says the values lie outside its sampled range.
    row("slab beyond 800 mm", rigid, {"Heavy Single", "5000", "4000", "100", "2", "1", "0", "0"},
        "more than 800 mm of concrete at K = 10 MPa/m");
    row("beyond the flexible scan", flexible,
        {"Heavy Single", "5000", "4000", "100", "2", "1", "0", "0"},
        "lie outside those the flexible chart samples");
}

void FailureExplanationTest::invalidDataSaysWhy() {
    QFETCH(ChartKind, chart);
    QFETCH(QStringList, boxes);
    QFETCH(QString, reason);
    FakeMessageBoxes messages;
    PdfFilePrinters printers(QStringLiteral("/dev/null"));
    QtTextMetrics metrics;
    InputWindow input(messages);
    ChartCommands commands(input, messages, printers, metrics);
    // Boxes are numbered from 1, so box n takes boxes[n - 1]; boxes after the row's last entry
    // keep the text the window starts with.
    for (int n = 1; n <= boxes.size(); ++n)
        input.box(n)->setText(boxes[n - 1]);

    // Runs only the command of the row's chart kind; the errors it raises go to the fake message
    // boxes.
    chart == ChartKind::Flexible ? commands.flexibleOnScreen() : commands.rigidOnScreen();

    const auto errors = messages.of(Kind::Error);
    QCOMPARE(errors.size(), std::size_t{1});
    // The message itself is unchanged; the reason is in its details.
    QCOMPARE(errors[0].text, QStringLiteral("Invalid Data - Please Check Input Data"));
    // The reason may appear anywhere in the details; on failure the whole details text is printed.
    QVERIFY2(errors[0].details.startsWith(reason) || errors[0].details.contains(reason),
             qPrintable(errors[0].details));
    // The operation that failed closes the details, for a report.
    QVERIFY2(errors[0].details.contains(QStringLiteral("\n\n(")), qPrintable(errors[0].details));
}

PAVECHART_APP_TEST_MAIN(FailureExplanationTest)
#include "failureexplanation_test.moc"

/*
 * Checks the Evaluate panel of the chart windows against the code whose results it shows:
 * evaluateflexible and evaluaterigid for its table and allowable weights, ChartReader for the
 * reading drawn on the chart, and the chart calculations for what the scales read under the
 * pointer. Helpers type boxes into an aircraft record, turn a point given as fractions of the plot
 * into twips of the chart picture and then into a window pixel through chartRect, and find the
 * reading's blue in grabbed, copied, exported and printed images. Tests either build a panel alone
 * or a ChartWindow with a drawn chart, its outputs and a panel attached, and drive them with
 * simulated keys and clicks.
 */
#include "app/evaluationpanel.h"

#include <QCheckBox>
#include <QClipboard>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>
#include <algorithm>
#include <array>

#include "aircraft/getinputs.h"
#include "aircraft/loadlevels.h"
#include "app/chartoutputs.h"
#include "app/chartwindow.h"
#include "apptestmain.h"
#include "charts/flexible/flexchartcalc.h"
#include "charts/qt/chartexport.h"
#include "charts/qt/qttextmetrics.h"
#include "charts/qt/windowsurface.h"
#include "charts/rigid/rigidchartcalc.h"
#include "evaluation/flexevaluation.h"
#include "evaluation/readingpath.h"
#include "evaluation/rigidevaluation.h"
#include "fakemessageboxes.h"
#include "readingcolour.h"

using namespace pavechart;

namespace {

// Box numbers start at 1, so box n takes boxes[n - 1].
InputTexts textsOf(const QStringList& boxes) {
    InputTexts texts;
    for (int n = 1; n <= boxes.size(); ++n)
        texts[n] = boxes[n - 1].toStdString();
    return texts;
}

// The record of typed boxes after getinputs and loadlevels.
AircraftData typed(const QStringList& boxes) {
    const InputTexts texts = textsOf(boxes);
    AircraftData aircraft;
    getinputs(aircraft, texts);
    loadlevels(aircraft);
    return aircraft;
}

// Fourteen boxes; the 1700 of its second box is the weight the reading note is expected to show at
// level 1.
const QStringList kTwinTandem{"Twin tandem", "1700", "900", "47.5", "1.38", "4",   "0",
                              "0",           "0",    "140", "147",  "0",    "147", "140"};
// Its last eight boxes are four points set evenly about zero, and the rigid test expects one of
// them, (71.1, -57.15), to be named as carrying more.
const QStringList kCentred{"Centred", "1837",  "1837",  "46",   "1.4",    "4",    "-71.1",
                           "-57.15",  "-71.1", "57.15", "71.1", "-57.15", "71.1", "57.15"};

// Each box is cleared before typing so the keys replace its text; Evaluate is then pressed, found
// by its object name.
void enter(EvaluationPanel& panel, const QString& first, const QString& thickness) {
    panel.firstBox()->clear();
    QTest::keyClicks(panel.firstBox(), first);
    panel.thicknessBox()->clear();
    QTest::keyClicks(panel.thicknessBox(), thickness);
    QTest::mouseClick(panel.findChild<QPushButton*>(QStringLiteral("evaluate")), Qt::LeftButton);
}

// The plot rectangle of both window charts, twips.
constexpr double kPlotLeft = 840;
constexpr double kPlotTop = 2760;
// The plot is square, one side serving for both its width and its height. The whole chart picture
// is 7380 twips wide, the width that pixelOf and the slack sums divide by.
constexpr double kPlotSide = 5175;

// A point of the plot, as fractions of its width and height from its top left.
struct PlotPoint {
    double across;
    double down;
    // For across = down = 0.5 the point is (840 + 2587.5, 2760 + 2587.5) = (3427.5, 5347.5) twips.
    QPointF twips() const { return {kPlotLeft + across * kPlotSide, kPlotTop + down * kPlotSide}; }
};

// What the scales read at `p`, worked out from the chart's own ends: the top
// scale (S or K), the vertical one and the bottom one.
struct Expected {
    double top;
    double left;
    double bottom;
    double topPerPlot;    // scale units over the plot's width
    double thickPerPlot;  // mm over the plot's width or height
};

// Each scale is taken as linear between the chart's ends. Flexible: S runs from Smin over Sspan,
// the vertical thickness falls from ttop as down grows, and the bottom one rises from t0, both
// thicknesses spanning tspan. Rigid: K runs from 10 over 150, and both thickness scales cover
// ThicknessMin to ThicknessMax, the vertical one from the top. At the rigid centre K is 10 + 0.5 ×
// 150 = 85.
Expected expectedAt(ChartKind kind, const AircraftData& aircraft, PlotPoint p) {
    if (kind == ChartKind::Flexible) {
        const FlexChartData c = flexchartcalc(aircraft);
        return {c.Smin + p.across * c.Sspan, c.ttop - p.down * c.tspan, c.t0 + p.across * c.tspan,
                c.Sspan, c.tspan};
    }
    const RigidChartData c = rigidchartcalc(aircraft);
    const double span = c.ThicknessMax - c.ThicknessMin;
    return {10 + p.across * 150, c.ThicknessMax - p.down * span, c.ThicknessMin + p.across * span,
            150, span};
}

// The pixel of the window over a point of the chart picture.
QPoint pixelOf(const ChartWindow& window, QPointF twips) {
    const QRectF target = window.chartRect();
    // Pixels per twip: a chartRect 738 pixels wide gives 0.1, so the centre point (3427.5, 5347.5)
    // lands about 343, 535 pixels from its top left, rounded by toPoint.
    const double scale = target.width() / 7380;
    return (target.topLeft() + twips * scale).toPoint();
}

// The numbers of a status line or of the boxes, in order.
QList<double> numbersIn(const QString& text) {
    QList<double> numbers;
    // An optional minus, digits and an optional fraction: "S = 12.5" reads as 12.5, while "3,5"
    // would read as two numbers, 3 and 5. Static, so it is compiled only once.
    static const QRegularExpression number(QStringLiteral("-?[0-9]+(\\.[0-9]+)?"));
    for (const QRegularExpressionMatch& m : number.globalMatch(text))
        numbers << m.captured().toDouble();
    return numbers;
}

// A chart window the size the user gave it, reading the scales of `kind`
// for `aircraft`.
struct ReadingWindow {
    // The panel is attached with no picture drawn; only the width is scaled after show, so
    // chartRect moves and every pixel must be worked out anew from it.
    ReadingWindow(ChartKind kind, const AircraftData& aircraft, double widthFactor) {
        attachevaluationpanel(window, kind, aircraft);
        window.show();
        window.resize(qRound(window.width() * widthFactor), window.height());
    }
    ChartWindow window;
};

// A chart window as a screen chart command leaves it: the chart drawn from
// typed boxes, its File and Edit menus, and its Evaluate panel.
struct DrawnChart {
    // Members are built in their order of declaration, so metrics and messages exist before
    // outputs is made from them, and texts is filled before the body runs.
    DrawnChart(ChartKind kind, const QStringList& boxes) : texts(textsOf(boxes)) {
        WindowSurface surface(metrics);
        surface.reset();
        drawChart(surface, kind, Device::Screen, aircraft, texts);
        window.setPicture(surface.picture());
        window.setChart(kind, texts);
        outputs.attach(window);
        attachevaluationpanel(window, kind, aircraft);
        window.show();
    }

    // Opens the panel by a click on the plot, which evaluates the pavement there.
    EvaluationPanel* clickPlot(double across, double down) {
        // The same mapping as PlotPoint::twips. The result is the window's first EvaluationPanel
        // child, or nullptr if the click opened none.
        const QPointF twips(kPlotLeft + across * kPlotSide, kPlotTop + down * kPlotSide);
        QTest::mouseClick(&window, Qt::LeftButton, {}, pixelOf(window, twips));
        return window.findChild<EvaluationPanel*>();
    }

    QtTextMetrics metrics;
    FakeMessageBoxes messages;
    ChartOutputs outputs{messages, metrics};
    InputTexts texts;
    AircraftData aircraft;
    ChartWindow window;
};

// The path the panel's boxes give for a load level, worked out anew.
ReadingPath expectedPath(ChartKind kind, const AircraftData& aircraft, const EvaluationPanel& panel,
                         Device device, int level) {
    // Built from the text of the panel's boxes, rounded as shown, and not from the point clicked,
    // so it matches what the panel itself read.
    return ChartReader(kind, aircraft)
        .path(device, panel.firstBox()->text().toDouble(), panel.thicknessBox()->text().toDouble(),
              level);
}

// Equal line counts, equal offChart flags and every coordinate exactly equal; with no tolerance,
// the panel's path must come from the same reader and the same inputs.
bool samePath(const ReadingPath& a, const ReadingPath& b) {
    if (a.lines.size() != b.lines.size() || a.offChart != b.offChart) return false;
    for (std::size_t i = 0; i < a.lines.size(); ++i) {
        if (a.lines[i].size() != b.lines[i].size()) return false;
        for (std::size_t j = 0; j < a.lines[i].size(); ++j) {
            if (a.lines[i][j].x != b.lines[i][j].x || a.lines[i][j].y != b.lines[i][j].y) {
                return false;
            }
        }
    }
    return true;
}

// The rectangle a reading's lines span, in pixels of an image of its device
// at `pixelsPerUnit`, its units' origin at `origin` pixels.
QRectF pathBounds(const ReadingPath& path, double pixelsPerUnit, QPointF origin = {}) {
    // Each point is a rectangle 1e-9 on a side because a QRectF with no width and height is null,
    // and |= would skip it. With no points the result stays null. For example, a point at (1440,
    // 720) units at 96/1440 becomes (96, 48) pixels past origin.
    QRectF bounds;
    for (const auto& line : path.lines) {
        for (const DevicePoint& p : line)
            bounds |= QRectF(origin + QPointF(p.x, p.y) * pixelsPerUnit, QSizeF(1e-9, 1e-9));
    }
    return bounds;
}

// Where the reading's blue in an image does not span the path's rectangle,
// to a few pixels for the pen's width (4 pixels at most here) and the
// antialiasing; empty when it does. Without `placed`, only the size is
// compared.
QString misfit(const QImage& image, const QRectF& expected, bool placed = true) {
    // The found and expected rectangles agree when each compared side is within 5 pixels: a blue
    // box 203 pixels wide fits a path of 200, but one of 206 does not. The message gives both
    // rectangles.
    const QRect found = readingBounds(image);
    constexpr double kSlack = 5;
    const auto near = [](double a, double b) { return std::abs(a - b) <= kSlack; };
    bool fits = near(found.width(), expected.width()) && near(found.height(), expected.height());
    if (placed)
        fits = fits && near(found.left(), expected.left()) && near(found.top(), expected.top());
    if (fits) return {};
    return QStringLiteral("blue at %1,%2 %3 x %4; the path at %5,%6 %7 x %8")
        .arg(found.left())
        .arg(found.top())
        .arg(found.width())
        .arg(found.height())
        .arg(expected.left())
        .arg(expected.top())
        .arg(expected.width())
        .arg(expected.height());
}

// An empty array when the file cannot be opened, so a save that wrote nothing fails the comparison
// that follows.
QByteArray readFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The one page of a PDF file rendered at 72 dots per inch.
QImage pdfImage(const QString& path) {
    // pdftoppm is run and waited for; with -singlefile it writes prefix.png with no page number.
    // Its exit code is not checked, so a run that fails leaves a null image.
    const QString prefix = path + QStringLiteral("-page");
    QProcess::execute(QStringLiteral("pdftoppm"),
                      {QStringLiteral("-r"), QStringLiteral("72"), QStringLiteral("-png"),
                       QStringLiteral("-singlefile"), path, prefix});
    return QImage(prefix + QStringLiteral(".png"));
}

// What the chart window's Copy, Save Chart As (PNG at 96 dots per inch and
// an A4 PDF) and Print (into a PDF file) make of its chart.
struct Outputs {
    // copied is the clipboard's image and copiedSvg its image/svg+xml data; png holds the saved
    // file's bytes, while pdf and printed are the rendered pages.
    QImage copied;
    QByteArray copiedSvg;
    QByteArray png;
    QImage pdf;
    QImage printed;
};

// Four rows shared by the hover and click tests: both charts, points near the corners and at the
// centre, and a window widened to 1.8 times its width so the mapping is not only that of the
// default size.
void addReadingCases() {
    QTest::addColumn<bool>("flexible");
    QTest::addColumn<double>("widthFactor");
    QTest::addColumn<double>("across");
    QTest::addColumn<double>("down");
    QTest::newRow("flexible, near the top left") << true << 1.0 << 0.1 << 0.1;
    QTest::newRow("flexible, lower right, wide window") << true << 1.8 << 0.75 << 0.6;
    QTest::newRow("rigid, centre") << false << 1.0 << 0.5 << 0.5;
    QTest::newRow("rigid, near the bottom left, wide window") << false << 1.8 << 0.2 << 0.9;
}

}  // namespace

// Qt runs each _data slot to fill the rows of the test of the same name, which then runs once for
// each row.
class EvaluationPanelTest : public QObject {
    Q_OBJECT

private slots:
    void flexibleTableShowsTheEvaluation();
    void everyCellAndAllowableWeightIsTheEvaluation_data();
    void everyCellAndAllowableWeightIsTheEvaluation();
    void rigidPanelSaysWhereTheSlabIsLoadedMost_data();
    void rigidPanelSaysWhereTheSlabIsLoadedMost();
    void badValuesAreNamedAndNothingIsShown_data();
    void badValuesAreNamedAndNothingIsShown();
    void hoverShowsTheScalesUnderThePointer_data();
    void hoverShowsTheScalesUnderThePointer();
    void clickPutsThePavementUnderThePointerInThePanel_data();
    void clickPutsThePavementUnderThePointerInThePanel();
    void panelOpensWhollyOnTheScreen_data();
    void panelOpensWhollyOnTheScreen();
    void readingIsDrawnForTheChosenWeight_data();
    void readingIsDrawnForTheChosenWeight();
    void outputsCarryTheReadingOnlyWhenTicked_data();
    void outputsCarryTheReadingOnlyWhenTicked();
};

// The values are dereferenced directly because, at S = 80 and 900 mm, the matching data row below
// records no missing answer for this aircraft.
void EvaluationPanelTest::flexibleTableShowsTheEvaluation() {
    const AircraftData aircraft = typed(kTwinTandem);
    EvaluationPanel panel(ChartKind::Flexible, aircraft);
    panel.show();
    enter(panel, QStringLiteral("80"), QStringLiteral("900"));
    const FlexEvaluation e = evaluateflexible(aircraft, 80, 900);
    QVERIFY(panel.problem()->text().isEmpty());
    // Columns 0, 1 and 6 stand for the rest: the weight to one decimal, the required strength to
    // two and the last design thickness to one.
    for (int row = 0; row < 5; ++row) {
        const FlexLevelEvaluation& l = e.levels[static_cast<std::size_t>(row)];
        QCOMPARE(panel.table()->item(row, 0)->text(), QString::number(l.weight, 'f', 1));
        QCOMPARE(panel.table()->item(row, 1)->text(),
                 QString::number(*l.requiredStrength.value, 'f', 2));
        QCOMPARE(panel.table()->item(row, 6)->text(),
                 QString::number(*l.designThickness[3].value, 'f', 1));
    }
    // The first allowable line, for 1.00, with its weight to two decimals.
    QVERIFY2(panel.allowable()->text().contains(
                 QStringLiteral("1.00: %1 kN").arg(*e.allowableWeight[0].value, 0, 'f', 2)),
             qPrintable(panel.allowable()->text()));
    // The flexible panel leaves the origin line empty.
    QVERIFY(panel.origin()->text().isEmpty());
}

namespace {

// A cell as the panel shows an answer: its number, or a dash whose tip is
// the reason.
void compareCell(const QTableWidget* table, int row, int column, const Answer& answer,
                 int decimals) {
    // QVERIFY2 here returns from this helper only, so a failure is recorded and the calling test
    // goes on to its next cell.
    const QTableWidgetItem* item = table->item(row, column);
    QVERIFY2(item, qPrintable(QStringLiteral("no cell %1, %2").arg(row).arg(column)));
    const QString where = QStringLiteral("row %1, column %2").arg(row).arg(column);
    // A number has no tip; an answer without a value shows an em dash, with its reason as the tip.
    if (answer.has()) {
        QVERIFY2(item->text() == QString::number(*answer.value, 'f', decimals),
                 qPrintable(where + QStringLiteral(": ") + item->text()));
        QVERIFY2(item->toolTip().isEmpty(), qPrintable(where));
    } else {
        QVERIFY2(item->text() == QStringLiteral("—"),
                 qPrintable(where + QStringLiteral(": ") + item->text()));
        QVERIFY2(item->toolTip() == QString::fromStdString(answer.reason),
                 qPrintable(where + QStringLiteral(": ") + item->toolTip()));
    }
}

// The allowable-weight lines as the panel writes them.
QString allowableLines(const std::array<Answer, 4>& weights,
                       const std::array<const char*, 4>& names, const QString& unit) {
    // Starts with the heading, then one indented line for each name. With a name of 1.00, no unit
    // and a weight of 1234.567, the line reads "1.00: 1234.57 kN"; a missing weight puts its
    // reason where the figure would be. The rigid panel adds " MPa" after each name.
    QString text = QStringLiteral("Allowable weight");
    for (std::size_t i = 0; i < weights.size(); ++i) {
        text += QStringLiteral("\n  %1%2: %3")
                    .arg(QLatin1String(names[i]), unit,
                         weights[i].has()
                             ? QString::number(*weights[i].value, 'f', 2) + QStringLiteral(" kN")
                             : QString::fromStdString(weights[i].reason));
    }
    return text;
}

// True when any of the four answers has no value.
bool anyMissing(const std::array<Answer, 4>& answers) {
    return std::any_of(answers.begin(), answers.end(), [](const Answer& a) { return !a.has(); });
}

}  // namespace

// The flags are checked both ways: a row that says something is missing fails if every answer is
// there, so each such case really reaches a dash.
void EvaluationPanelTest::everyCellAndAllowableWeightIsTheEvaluation_data() {
    QTest::addColumn<bool>("flexible");
    QTest::addColumn<double>("first");
    QTest::addColumn<double>("thickness");
    QTest::addColumn<bool>("missingCell");       // some cell of the table has no answer
    QTest::addColumn<bool>("missingAllowable");  // some allowable weight has none
    QTest::newRow("flexible") << true << 80.0 << 900.0 << false << false;
    QTest::newRow("flexible strong subgrade") << true << 350.0 << 300.0 << true << false;
    QTest::newRow("flexible thick pavement") << true << 350.0 << 2000.0 << true << true;
    QTest::newRow("rigid") << false << 75.0 << 300.0 << false << false;
    QTest::newRow("rigid thick slab") << false << 150.0 << 1900.0 << false << true;
}

// Every column of every row and every allowable weight is the evaluation's,
// each in its place: swapping two columns or two ratios fails.
void EvaluationPanelTest::everyCellAndAllowableWeightIsTheEvaluation() {
    QFETCH(bool, flexible);
    QFETCH(double, first);
    QFETCH(double, thickness);
    QFETCH(bool, missingCell);
    QFETCH(bool, missingAllowable);
    const AircraftData aircraft = typed(kTwinTandem);
    EvaluationPanel panel(flexible ? ChartKind::Flexible : ChartKind::Rigid, aircraft);
    enter(panel, QString::number(first), QString::number(thickness));
    QVERIFY2(panel.problem()->text().isEmpty(), qPrintable(panel.problem()->text()));
    const QTableWidget* table = panel.table();
    bool cellMissing = false;
    // Flexible has seven columns: the weight, the required strength to two decimals, the overload
    // ratio to three and four design thicknesses to one. Rigid, below, has six: the weight, the
    // stress to three decimals and four thicknesses.
    if (flexible) {
        QCOMPARE(table->columnCount(), 7);
        const FlexEvaluation e = evaluateflexible(aircraft, first, thickness);
        for (int row = 0; row < 5; ++row) {
            const FlexLevelEvaluation& l = e.levels[static_cast<std::size_t>(row)];
            // The weight always has a value, so it is wrapped as an answer to reuse compareCell.
            compareCell(table, row, 0, Answer::of(l.weight), 1);
            compareCell(table, row, 1, l.requiredStrength, 2);
            compareCell(table, row, 2, l.overloadRatio, 3);
            for (int r = 0; r < 4; ++r)
                compareCell(table, row, 3 + r, l.designThickness[static_cast<std::size_t>(r)], 1);
            // A cell without a value in any of the five rows sets the flag that is compared with
            // missingCell at the end.
            cellMissing = cellMissing || !l.requiredStrength.has() || !l.overloadRatio.has() ||
                          anyMissing(l.designThickness);
        }
        // Flexible allowable weights are listed by overload ratio with no unit; rigid ones, below,
        // by strength in MPa.
        QCOMPARE(panel.allowable()->text(),
                 allowableLines(e.allowableWeight, kOverloadRatioTexts, QString()));
        QCOMPARE(anyMissing(e.allowableWeight), missingAllowable);
    } else {
        QCOMPARE(table->columnCount(), 6);
        const RigidEvaluation e = evaluaterigid(aircraft, first, thickness);
        for (int row = 0; row < 5; ++row) {
            const RigidLevelEvaluation& l = e.levels[static_cast<std::size_t>(row)];
            compareCell(table, row, 0, Answer::of(l.weight), 1);
            compareCell(table, row, 1, l.stress, 3);
            for (int s = 0; s < 4; ++s)
                compareCell(table, row, 2 + s, l.designThickness[static_cast<std::size_t>(s)], 1);
            cellMissing = cellMissing || !l.stress.has() || anyMissing(l.designThickness);
        }
        QCOMPARE(panel.allowable()->text(),
                 allowableLines(e.allowableWeight, kStrengthTexts, QStringLiteral(" MPa")));
        QCOMPARE(anyMissing(e.allowableWeight), missingAllowable);
    }
    QCOMPARE(cellMissing, missingCell);
}

void EvaluationPanelTest::rigidPanelSaysWhereTheSlabIsLoadedMost_data() {
    QTest::addColumn<QStringList>("boxes");
    QTest::addColumn<bool>("says");
    QTest::newRow("typed about its centre") << kCentred << true;
    QTest::newRow("typed from a tire") << kTwinTandem << false;
}

void EvaluationPanelTest::rigidPanelSaysWhereTheSlabIsLoadedMost() {
    QFETCH(QStringList, boxes);
    QFETCH(bool, says);
    const AircraftData aircraft = typed(boxes);
    EvaluationPanel panel(ChartKind::Rigid, aircraft);
    enter(panel, QStringLiteral("75"), QStringLiteral("300"));
    const RigidEvaluation e = evaluaterigid(aircraft, 75, 300);
    QCOMPARE(panel.table()->item(0, 1)->text(), QString::number(*e.levels[0].stress.value, 'f', 3));
    // Only the aircraft typed about its centre gets an origin line saying which point carries
    // more, and that line names the point.
    QCOMPARE(panel.origin()->text().contains(QStringLiteral("carries more")), says);
    if (says) QVERIFY(panel.origin()->text().contains(QStringLiteral("(71.1, -57.15) cm")));
}

// "3,5" fails as a decimal comma; 0.35, a slab given in metres, is named together with the chart's
// range for K = 75; and 5 MPa/m falls outside the modulus scale.
void EvaluationPanelTest::badValuesAreNamedAndNothingIsShown_data() {
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("thickness");
    QTest::addColumn<QString>("says");
    QTest::newRow("empty") << QString() << QStringLiteral("300")
                           << QStringLiteral("bearing modulus");
    QTest::newRow("comma") << QStringLiteral("75") << QStringLiteral("3,5")
                           << QStringLiteral("slab thickness");
    QTest::newRow("zero slab") << QStringLiteral("75") << QStringLiteral("0")
                               << QStringLiteral("slab thickness");
    QTest::newRow("slab in metres") << QStringLiteral("75") << QStringLiteral("0.35")
                                    << QStringLiteral(
                                           "the slab thickness 0.35 mm is outside the range the "
                                           "rigid chart covers, 40 to 1565 mm on K = 75 MPa/m");
    QTest::newRow("modulus off the scale") << QStringLiteral("5") << QStringLiteral("300")
                                           << QStringLiteral("bearing modulus 5 MPa/m is outside");
}

void EvaluationPanelTest::badValuesAreNamedAndNothingIsShown() {
    QFETCH(QString, first);
    QFETCH(QString, thickness);
    QFETCH(QString, says);
    EvaluationPanel panel(ChartKind::Rigid, typed(kTwinTandem));
    enter(panel, first, thickness);
    QVERIFY2(panel.problem()->text().contains(says), qPrintable(panel.problem()->text()));
    // No cell at row 0, column 1: nothing is evaluated from bad values.
    QVERIFY(panel.table()->item(0, 1) == nullptr);
}

void EvaluationPanelTest::hoverShowsTheScalesUnderThePointer_data() {
    addReadingCases();
}

void EvaluationPanelTest::hoverShowsTheScalesUnderThePointer() {
    QFETCH(bool, flexible);
    QFETCH(double, widthFactor);
    QFETCH(double, across);
    QFETCH(double, down);
    const ChartKind kind = flexible ? ChartKind::Flexible : ChartKind::Rigid;
    const AircraftData aircraft = typed(kTwinTandem);
    ReadingWindow w(kind, aircraft, widthFactor);
    QVERIFY(QTest::qWaitForWindowExposed(&w.window));
    QLabel* status = w.window.statusLine();

    const PlotPoint point{across, down};
    const QRectF chart = w.window.chartRect();
    QTest::mouseMove(&w.window, pixelOf(w.window, point.twips()));
    const QString text = status->text();
    // The chart stays where it was as the status line fills.
    QCOMPARE(w.window.chartRect(), chart);
    QVERIFY2(text.startsWith(flexible ? QStringLiteral("S = ") : QStringLiteral("K = ")),
             qPrintable(text));
    // Three numbers, in the order expectedAt gives them: the top scale, the vertical thickness and
    // the bottom thickness.
    const QList<double> read = numbersIn(text);
    QCOMPARE(read.size(), 3);
    // Within a pixel of the point, and the rounding of what is shown.
    const Expected e = expectedAt(kind, aircraft, point);
    // The plot's width in pixels: with a chart 738 pixels wide, 738 × 5175 / 7380 = 517.5.
    const double plotPixels = w.window.chartRect().width() * kPlotSide / 7380;
    // One pixel's worth of scale plus half the last digit shown: S to 0.1 gives 0.05, K to 1 gives
    // 0.5, and thicknesses to 1 mm give 0.5.
    const double topSlack = e.topPerPlot / plotPixels + (flexible ? 0.05 : 0.5);
    const double thickSlack = e.thickPerPlot / plotPixels + 0.5;
    QVERIFY2(std::abs(read[0] - e.top) <= topSlack, qPrintable(text));
    QVERIFY2(std::abs(read[1] - e.left) <= thickSlack, qPrintable(text));
    QVERIFY2(std::abs(read[2] - e.bottom) <= thickSlack, qPrintable(text));

    // Off the plot (over the header) and out of the window, nothing is read.
    QTest::mouseMove(&w.window, pixelOf(w.window, QPointF(3000, 1000)));
    QVERIFY2(status->text().isEmpty(), qPrintable(status->text()));
    // Moved back onto the plot, the line fills again, so it is the Leave event that follows which
    // clears it.
    QTest::mouseMove(&w.window, pixelOf(w.window, point.twips()));
    QVERIFY(!status->text().isEmpty());
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&w.window, &leave);
    QVERIFY(status->text().isEmpty());
}

void EvaluationPanelTest::clickPutsThePavementUnderThePointerInThePanel_data() {
    addReadingCases();
}

void EvaluationPanelTest::clickPutsThePavementUnderThePointerInThePanel() {
    QFETCH(bool, flexible);
    QFETCH(double, widthFactor);
    QFETCH(double, across);
    QFETCH(double, down);
    const ChartKind kind = flexible ? ChartKind::Flexible : ChartKind::Rigid;
    const AircraftData aircraft = typed(kTwinTandem);
    ReadingWindow w(kind, aircraft, widthFactor);
    QVERIFY(QTest::qWaitForWindowExposed(&w.window));
    const PlotPoint point{across, down};
    // A left click on the plot opens the panel and fills both of its boxes from the scales there.
    QTest::mouseClick(&w.window, Qt::LeftButton, {}, pixelOf(w.window, point.twips()));
    auto* panel = w.window.findChild<EvaluationPanel*>();
    QVERIFY(panel != nullptr);
    QVERIFY(panel->isVisible());

    // S to 0.1 kN or K to 1 MPa/m, the thickness to 1 mm, near the point.
    const QString first = panel->firstBox()->text();
    const QString thickness = panel->thicknessBox()->text();
    QVERIFY2(QRegularExpression(flexible ? QStringLiteral("^[0-9]+\\.[0-9]$")
                                         : QStringLiteral("^[0-9]+$"))
                 .match(first)
                 .hasMatch(),
             qPrintable(first));
    QVERIFY2(QRegularExpression(QStringLiteral("^[0-9]+$")).match(thickness).hasMatch(),
             qPrintable(thickness));
    const Expected e = expectedAt(kind, aircraft, point);
    const double plotPixels = w.window.chartRect().width() * kPlotSide / 7380;
    // The same slack as in the hover test: a pixel's worth plus half the last digit.
    QVERIFY2(
        std::abs(first.toDouble() - e.top) <= e.topPerPlot / plotPixels + (flexible ? 0.05 : 0.5),
        qPrintable(first));
    QVERIFY2(std::abs(thickness.toDouble() - e.left) <= e.thickPerPlot / plotPixels + 0.5,
             qPrintable(thickness));

    // And the panel has evaluated them.
    QVERIFY2(panel->problem()->text().isEmpty(), qPrintable(panel->problem()->text()));
    // Row 0, column 1 is the required strength on the flexible panel and the stress on the rigid
    // one, compared with a fresh evaluation of the boxes' text.
    QTableWidgetItem* first_row = panel->table()->item(0, 1);
    QVERIFY(first_row != nullptr);
    if (flexible) {
        const FlexEvaluation ev =
            evaluateflexible(aircraft, first.toDouble(), thickness.toDouble());
        QCOMPARE(first_row->text(), QString::number(*ev.levels[0].requiredStrength.value, 'f', 2));
    } else {
        const RigidEvaluation ev = evaluaterigid(aircraft, first.toDouble(), thickness.toDouble());
        QCOMPARE(first_row->text(), QString::number(*ev.levels[0].stress.value, 'f', 3));
    }

    // A click off the plot brings the panel back and leaves its values.
    panel->close();
    // The point (3000, 1000) twips lies above the plot: the click reopens the closed panel without
    // reading new values.
    QTest::mouseClick(&w.window, Qt::LeftButton, {}, pixelOf(w.window, QPointF(3000, 1000)));
    QVERIFY(panel->isVisible());
    QCOMPARE(panel->firstBox()->text(), first);
}

void EvaluationPanelTest::panelOpensWhollyOnTheScreen_data() {
    QTest::addColumn<bool>("flexible");
    QTest::addColumn<int>("chartLeft");  // the chart window's left edge, pixels
    QTest::newRow("flexible, chart at the left") << true << 0;
    QTest::newRow("rigid, chart at the left") << false << 0;
    // A left edge of 10000 is clamped so that the chart's frame ends at the screen's right edge.
    QTest::newRow("rigid, chart at the right") << false << 10000;
}

void EvaluationPanelTest::panelOpensWhollyOnTheScreen() {
    QFETCH(bool, flexible);
    QFETCH(int, chartLeft);
    // The chart is drawn from kTwinTandem with its outputs attached, and the panel then opens from
    // a click 30 % across and 30 % down.
    DrawnChart chart(flexible ? ChartKind::Flexible : ChartKind::Rigid, kTwinTandem);
    QVERIFY(QTest::qWaitForWindowExposed(&chart.window));
    const QRect screen = chart.window.screen()->availableGeometry();
    // The chart is placed at the top of the available area.
    chart.window.move(
        std::min(chartLeft, screen.right() + 1 - chart.window.frameGeometry().width()),
        screen.top());
    EvaluationPanel* panel = chart.clickPlot(0.3, 0.3);
    QVERIFY(panel != nullptr);
    QVERIFY(QTest::qWaitForWindowExposed(panel));
    // All of its table, the rigid chart's five columns of thicknesses too.
    QVERIFY2(screen.contains(panel->frameGeometry()),
             qPrintable(QStringLiteral("panel %1,%2 %3 x %4 on a screen %5 x %6")
                            .arg(panel->frameGeometry().left())
                            .arg(panel->frameGeometry().top())
                            .arg(panel->frameGeometry().width())
                            .arg(panel->frameGeometry().height())
                            .arg(screen.width())
                            .arg(screen.height())));
    QTableWidget* table = panel->table();
    // The last column ends inside the viewport, so no column of the table is cut off or needs a
    // scroll.
    const int last = table->columnCount() - 1;
    QVERIFY2(table->columnViewportPosition(last) + table->columnWidth(last) <=
                 table->viewport()->width(),
             qPrintable(QStringLiteral("the last column ends at %1 in a table %2 wide; the "
                                       "panel is %3 wide, its size hint %4")
                            .arg(table->columnViewportPosition(last) + table->columnWidth(last))
                            .arg(table->viewport()->width())
                            .arg(panel->width())
                            .arg(panel->sizeHint().width())));
}

void EvaluationPanelTest::readingIsDrawnForTheChosenWeight_data() {
    QTest::addColumn<bool>("flexible");
    QTest::newRow("flexible") << true;
    QTest::newRow("rigid") << false;
}

void EvaluationPanelTest::readingIsDrawnForTheChosenWeight() {
    QFETCH(bool, flexible);
    const ChartKind kind = flexible ? ChartKind::Flexible : ChartKind::Rigid;
    DrawnChart chart(kind, kTwinTandem);
    QVERIFY(QTest::qWaitForWindowExposed(&chart.window));
    // There are no reading pixels before a click, so nothing of the reading is drawn on the plain
    // chart.
    QCOMPARE(readingPixels(chart.window.grab().toImage()), 0);

    // A click on the plot reads the pavement there for the maximum weight.
    EvaluationPanel* panel = chart.clickPlot(0.45, 0.55);
    QVERIFY(panel != nullptr);
    // A click chooses level 1, its row the only one selected, and its paths for screen and paper
    // are compared with fresh ones worked out from the boxes.
    QCOMPARE(panel->chosenLevel(), 1);
    QCOMPARE(panel->table()->selectionModel()->selectedRows().size(), 1);
    QVERIFY(chart.window.reading().has_value());
    QVERIFY(samePath(chart.window.reading()->screen,
                     expectedPath(kind, chart.aircraft, *panel, Device::Screen, 1)));
    QVERIFY(samePath(chart.window.reading()->paper,
                     expectedPath(kind, chart.aircraft, *panel, Device::Paper, 1)));
    // The reading stays out of the outputs until the tick is set.
    QVERIFY(!chart.window.reading()->inOutputs);
    const int drawn = readingPixels(chart.window.grab().toImage());
    QVERIFY(drawn > 0);
    QVERIFY2(panel->readingNote()->text().contains(QStringLiteral("1700.0 kN")),
             qPrintable(panel->readingNote()->text()));

    // Choosing another weight redraws it for that weight, and Evaluate keeps
    // the choice.
    panel->table()->selectRow(3);
    // Row 3 is level 4, since levels count from 1 and rows from 0; the note then shows that
    // level's 1100.0 kN.
    QVERIFY(samePath(chart.window.reading()->screen,
                     expectedPath(kind, chart.aircraft, *panel, Device::Screen, 4)));
    QVERIFY(panel->readingNote()->text().contains(QStringLiteral("1100.0 kN")));
    // New values are evaluated with level 4 still chosen, and its path is redrawn.
    enter(*panel, flexible ? QStringLiteral("60") : QStringLiteral("40"),
          flexible ? QStringLiteral("1000") : QStringLiteral("300"));
    QCOMPARE(panel->chosenLevel(), 4);
    QVERIFY(samePath(chart.window.reading()->screen,
                     expectedPath(kind, chart.aircraft, *panel, Device::Screen, 4)));
    QVERIFY2(readingPixels(chart.window.grab().toImage()) > 0,
             qPrintable(panel->readingNote()->text()));

    // The tick makes the outputs carry it.
    panel->includeReading()->setChecked(true);
    QVERIFY(chart.window.reading()->inOutputs);

    // A bad value, or the panel closed, takes it off the chart.
    enter(*panel, QStringLiteral("x"), QStringLiteral("400"));
    QVERIFY(!chart.window.reading().has_value());
    enter(*panel, QStringLiteral("50"), QStringLiteral("400"));
    QVERIFY(chart.window.reading().has_value());
    panel->close();
    QVERIFY(!chart.window.reading().has_value());
    QCOMPARE(readingPixels(chart.window.grab().toImage()), 0);
}

void EvaluationPanelTest::outputsCarryTheReadingOnlyWhenTicked_data() {
    QTest::addColumn<bool>("flexible");
    QTest::newRow("flexible") << true;
    QTest::newRow("rigid") << false;
}

void EvaluationPanelTest::outputsCarryTheReadingOnlyWhenTicked() {
    QFETCH(bool, flexible);
    const ChartKind kind = flexible ? ChartKind::Flexible : ChartKind::Rigid;
    DrawnChart chart(kind, kTwinTandem);
    QVERIFY(QTest::qWaitForWindowExposed(&chart.window));
    // Down at 30 % of the top scale, the thickness 70 % along the bottom one.
    EvaluationPanel* panel = chart.clickPlot(0.3, 0.3);
    QVERIFY(panel != nullptr);
    // Row 2 picks level 3, whose screen path is a single line.
    panel->table()->selectRow(2);
    QVERIFY(chart.window.reading().has_value());
    // The reading is copied now, before the outputs are made, so the blue found in each can be
    // placed against it.
    const ChartReadingOverlay reading = *chart.window.reading();
    QCOMPARE(reading.screen.lines.size(), std::size_t{1});

    QTemporaryDir dir;
    // Makes all four outputs under one tag so the plain and ticked files do not overwrite each
    // other. A file choice is queued before each Save As, and 96 answers the resolution asked for
    // the PNG.
    const auto make = [&](const QString& tag) {
        Outputs made;
        // The clipboard is cleared first so that a Copy which put nothing leaves no old image
        // behind.
        QGuiApplication::clipboard()->clear();
        chart.window.copyAction()->trigger();
        const QMimeData* mime = QGuiApplication::clipboard()->mimeData();
        made.copied = qvariant_cast<QImage>(mime->imageData());
        made.copiedSvg = mime->data(QStringLiteral("image/svg+xml"));
        const QString png = dir.filePath(tag + QStringLiteral(".png"));
        chart.messages.saveAnswers.push_back(FileChoice{png, QStringLiteral("PNG image (*.png)")});
        chart.messages.resolutionAnswer = 96;
        chart.window.saveAsAction()->trigger();
        made.png = readFile(png);
        const QString pdf = dir.filePath(tag + QStringLiteral(".pdf"));
        chart.messages.saveAnswers.push_back(
            FileChoice{pdf, QStringLiteral("PDF, A4 page (*.pdf)")});
        chart.window.saveAsAction()->trigger();
        made.pdf = pdfImage(pdf);
        const QString printed = dir.filePath(tag + QStringLiteral("-printed.pdf"));
        chart.messages.printAnswer = true;
        // Runs while the print dialog would be shown, sending the print to an A4 PDF file rather
        // than to a printer.
        chart.messages.whilePrintDialog = [&](QPrinter& printer) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(printed);
            printer.setPageSize(QPageSize(QPageSize::A4));
        };
        chart.window.printAction()->trigger();
        made.printed = pdfImage(printed);
        return made;
    };

    // Unticked, the outputs are the chart's alone.
    const Outputs plain = make(QStringLiteral("plain"));
    QVERIFY(chart.messages.of(FakeMessageBoxes::Kind::Error).empty());
    ExportRequest request;
    request.chart = kind;
    request.device = Device::Screen;
    request.format = ExportFormat::Png;
    request.dpi = 96;
    // Unticked, the saved PNG and the copied SVG are byte for byte what exportChart makes of the
    // same boxes at 96 dpi for the screen device.
    QCOMPARE(plain.png, exportChart(request, chart.texts, chart.metrics));
    request.format = ExportFormat::Svg;
    QCOMPARE(plain.copiedSvg, exportChart(request, chart.texts, chart.metrics));
    QVERIFY(!plain.copied.isNull() && !plain.pdf.isNull() && !plain.printed.isNull());
    // None of the four images has a single reading pixel.
    for (const QImage& image :
         {plain.copied, QImage::fromData(plain.png), plain.pdf, plain.printed})
        QCOMPARE(readingPixels(image), 0);

    // Ticked, each carries the reading where the window shows it: the
    // window's drawing its screen path, the page its paper path.
    panel->includeReading()->setChecked(true);
    const Outputs ticked = make(QStringLiteral("ticked"));
    QVERIFY(chart.messages.of(FakeMessageBoxes::Kind::Error).empty());
    // 72 dots per inch over 25.4 mm an inch: about 2.835 pixels per mm of the paper path.
    const double pagePixelsPerMm = 72 / 25.4;
    // The screen path's units are 1/1440 inch: the 96 dpi PNG takes 96/1440 pixels per unit and
    // the copy 192/1440, twice that. The printed page is compared by size alone.
    const std::pair<QString, QString> fits[] = {
        {QStringLiteral("copied"), misfit(ticked.copied, pathBounds(reading.screen, 192.0 / 1440))},
        {QStringLiteral("PNG"),
         misfit(QImage::fromData(ticked.png), pathBounds(reading.screen, 96.0 / 1440))},
        // The exported page's printable area starts 5 mm in.
        {QStringLiteral("PDF"), misfit(ticked.pdf, pathBounds(reading.paper, pagePixelsPerMm,
                                                              QPointF(5, 5) * pagePixelsPerMm))},
        {QStringLiteral("printed"),
         misfit(ticked.printed, pathBounds(reading.paper, pagePixelsPerMm), false)},
    };
    for (const auto& [what, problem] : fits)
        QVERIFY2(problem.isEmpty(), qPrintable(what + QStringLiteral(": ") + problem));
    // The SVG is text, so the reading is found there as a colour string rather than as pixels.
    QVERIFY(ticked.copiedSvg.contains("#0050ff"));
}

PAVECHART_APP_TEST_MAIN(EvaluationPanelTest)
#include "evaluationpanel_test.moc"

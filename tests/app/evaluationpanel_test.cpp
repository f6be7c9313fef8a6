#include "app/evaluationpanel.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QtTest>

#include "aircraft/getinputs.h"
#include "aircraft/loadlevels.h"
#include "apptestmain.h"
#include "evaluation/flexevaluation.h"
#include "evaluation/rigidevaluation.h"

using namespace pavechart;

namespace {

// The record of typed boxes after getinputs and loadlevels.
AircraftData typed(const QStringList& boxes) {
    InputTexts texts;
    for (int n = 1; n <= boxes.size(); ++n)
        texts[n] = boxes[n - 1].toStdString();
    AircraftData aircraft;
    getinputs(aircraft, texts);
    loadlevels(aircraft);
    return aircraft;
}

const QStringList kTwinTandem{"Twin tandem", "1700", "900", "47.5", "1.38", "4",   "0",
                              "0",           "0",    "140", "147",  "0",    "147", "140"};
const QStringList kCentred{"Centred", "1837",  "1837",  "46",   "1.4",    "4",    "-71.1",
                           "-57.15",  "-71.1", "57.15", "71.1", "-57.15", "71.1", "57.15"};

void enter(EvaluationPanel& panel, const QString& first, const QString& thickness) {
    panel.firstBox()->clear();
    QTest::keyClicks(panel.firstBox(), first);
    panel.thicknessBox()->clear();
    QTest::keyClicks(panel.thicknessBox(), thickness);
    QTest::mouseClick(panel.findChild<QPushButton*>(QStringLiteral("evaluate")), Qt::LeftButton);
}

}  // namespace

class EvaluationPanelTest : public QObject {
    Q_OBJECT

private slots:
    void flexibleTableShowsTheEvaluation();
    void rigidPanelSaysWhereTheSlabIsLoadedMost_data();
    void rigidPanelSaysWhereTheSlabIsLoadedMost();
    void badValuesAreNamedAndNothingIsShown_data();
    void badValuesAreNamedAndNothingIsShown();
};

void EvaluationPanelTest::flexibleTableShowsTheEvaluation() {
    const AircraftData aircraft = typed(kTwinTandem);
    EvaluationPanel panel(ChartKind::Flexible, aircraft);
    panel.show();
    enter(panel, QStringLiteral("80"), QStringLiteral("900"));
    const FlexEvaluation e = evaluateflexible(aircraft, 80, 900);
    QVERIFY(panel.problem()->text().isEmpty());
    for (int row = 0; row < 5; ++row) {
        const FlexLevelEvaluation& l = e.levels[static_cast<std::size_t>(row)];
        QCOMPARE(panel.table()->item(row, 0)->text(), QString::number(l.weight, 'f', 1));
        QCOMPARE(panel.table()->item(row, 1)->text(),
                 QString::number(*l.requiredStrength.value, 'f', 2));
        QCOMPARE(panel.table()->item(row, 6)->text(),
                 QString::number(*l.designThickness[3].value, 'f', 1));
    }
    QVERIFY2(panel.allowable()->text().contains(
                 QStringLiteral("1.00: %1 kN").arg(*e.allowableWeight[0].value, 0, 'f', 2)),
             qPrintable(panel.allowable()->text()));
    QVERIFY(panel.origin()->text().isEmpty());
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
    QCOMPARE(panel.origin()->text().contains(QStringLiteral("carries more")), says);
    if (says) QVERIFY(panel.origin()->text().contains(QStringLiteral("(71.1, -57.15) cm")));
}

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
}

void EvaluationPanelTest::badValuesAreNamedAndNothingIsShown() {
    QFETCH(QString, first);
    QFETCH(QString, thickness);
    QFETCH(QString, says);
    EvaluationPanel panel(ChartKind::Rigid, typed(kTwinTandem));
    enter(panel, first, thickness);
    QVERIFY2(panel.problem()->text().contains(says), qPrintable(panel.problem()->text()));
    QVERIFY(panel.table()->item(0, 1) == nullptr);
}

PAVECHART_APP_TEST_MAIN(EvaluationPanelTest)
#include "evaluationpanel_test.moc"

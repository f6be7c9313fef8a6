/*
 * Drives the application shell as a user would and checks which windows each command opens,
 * reuses, replaces or destroys, and when the shell asks to end the program. Each test builds a
 * fresh App: fake message boxes whose answers are set before a click, a printer writing a PDF into
 * a temporary folder, and settings stored in that folder. Clicks go through App::click or
 * processAll, which flush queued events and deferred deletions, so QPointer checks made straight
 * afterwards see destroyed windows as null. The quits counter records every call the shell makes
 * to end the program, so tests can tell Exit from merely closing windows.
 */
#include "app/appshell.h"

#include <QAction>
#include <QPointer>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QWindow>
#include <QtTest>
#include <memory>

#include "app/aboutwindow.h"
#include "app/chartwindow.h"
#include "app/classificationwindow.h"
#include "app/fleetwindow.h"
#include "app/inputbox.h"
#include "app/inputwindow.h"
#include "apptestmain.h"
#include "charts/qt/qttextmetrics.h"
#include "fakemessageboxes.h"
#include "testaircraft.h"
#include "testprinters.h"

using namespace pavechart;
using Kind = FakeMessageBoxes::Kind;

// Lets UnsavedAnswer travel through QFETCH in the data-driven exit test.
Q_DECLARE_METATYPE(pavechart::UnsavedAnswer)

namespace {

// Converts twips (1440 per inch) to pixels at the given resolution, rounding to nearest: 1000
// twips at 96 dpi gives 1000*96/1440 = 66.67, so 67.
int px(double twips, int dpi) {
    return qRound(twips * dpi / 1440.0);
}

// The application with its message boxes and printer answered by the test,
// and a record of whether it asked to end the program.
struct App {
    // Member order matters here: dir is declared first, so it exists before printers and settings
    // take paths inside it, and shell comes last, so every reference it is given is already built;
    // shell is also destroyed first.
    App()
        : printers(dir.filePath(QStringLiteral("printer.pdf"))),
          settings(dir.filePath(QStringLiteral("settings.ini")), QSettings::IniFormat),
          shell(messages, printers, metrics, settings, [this] { ++quits; }) {}

    // Clicks a button of the input window found by object name; if none exists, QVERIFY fails the
    // test and returns from click only.
    void click(const char* button) {
        auto* target = shell.inputWindow()->findChild<QPushButton*>(QString::fromUtf8(button));
        QVERIFY(target != nullptr);
        QTest::mouseClick(target, Qt::LeftButton);
        // Deliver what the click left queued (Exit, Close) and destroy what it
        // deleted.
        QCoreApplication::processEvents();
        // processEvents alone does not run deleteLater deletions outside an event loop, so they
        // are sent explicitly here.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Removed with all its files when the App goes, so printer output and settings never outlive a
    // test.
    QTemporaryDir dir;
    FakeMessageBoxes messages;
    PdfFilePrinters printers;
    QtTextMetrics metrics;
    QSettings settings;
    // Incremented by the callback the shell is given for ending the program; it is never reset, so
    // two Exits would read 2.
    int quits = 0;
    AppShell shell;
};

// Counts top-level widgets by object name, hidden ones included, so a window that was only hidden
// still counts and a second copy would show as 2.
int topLevelsNamed(const QString& name) {
    int count = 0;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->objectName() == name) ++count;
    }
    return count;
}

// Expected outer frame of the About window: placed at 1000 by 1000 twips, sized 10000 by 7000
// twips; at 96 dpi that is (67, 67) with size 667 by 467.
QRect aboutOuterRect(const QWidget& about) {
    return QRect(px(1000, about.logicalDpiX()), px(1000, about.logicalDpiY()),
                 px(10000, about.logicalDpiX()), px(7000, about.logicalDpiY()));
}

// Same flush as App::click, for tests that close a window or trigger an action directly instead of
// clicking.
void processAll() {
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace

class AppShellTest : public QObject {
    Q_OBJECT

private slots:
    void fleetEvaluationOpensOneFleetWindow();
    void exitAsksAboutUnsavedPavements();
    void startsMaximisedWithFocusInText1();
    void buttonsRunTheirCommands_data();
    void buttonsRunTheirCommands();
    void aboutTwiceIsOneWindow();
    void closeThenAboutMakesItAnew();
    void aboutClosedByItsFrameIsGone();
    void inputWindowStaysUsableWithAboutOpen();
    void exitDestroysTheWindowsInOrder_data();
    void exitDestroysTheWindowsInOrder();
    void closingTheInputWindowLeavesTheChartOpen();
    void exitAsksAboutUnsavedChanges_data();
    void exitAsksAboutUnsavedChanges();
    void chartWindowStaysInFrontWhereItWasPut();
    void fileGivenAtStartIsOpened();
    void classificationRatingIsOneWindowGoneAtExit();
};

void AppShellTest::startsMaximisedWithFocusInText1() {
    App app;
    app.shell.start();
    InputWindow* input = app.shell.inputWindow();
    // Waiting for activation lets the focus check below see where the shell put the keyboard
    // focus.
    QVERIFY(QTest::qWaitForWindowActive(input));
    QVERIFY(input->isVisible());
    QVERIFY(input->windowState() & Qt::WindowMaximized);
    // The [*] placeholder is where Qt shows the modified mark, hidden while isWindowModified is
    // false.
    QCOMPARE(input->windowTitle(), QStringLiteral("PaveChart[*]"));
    QVERIFY(!input->isWindowModified());
    QCOMPARE(QApplication::focusWidget(), input->box(1));
    QVERIFY(app.shell.aboutWindow() == nullptr);
    QVERIFY(app.shell.chartWindow() == nullptr);
}

void AppShellTest::buttonsRunTheirCommands_data() {
    QTest::addColumn<QString>("button");
    QTest::newRow("cmdFlexCht") << QStringLiteral("cmdFlexCht");
    QTest::newRow("cmdRigidCht") << QStringLiteral("cmdRigidCht");
    QTest::newRow("cmdPrintFlexCht") << QStringLiteral("cmdPrintFlexCht");
    QTest::newRow("cmdPrintRigidCht") << QStringLiteral("cmdPrintRigidCht");
    QTest::newRow("cmdAbout") << QStringLiteral("cmdAbout");
    QTest::newRow("cmdExit") << QStringLiteral("cmdExit");
}

void AppShellTest::buttonsRunTheirCommands() {
    QFETCH(QString, button);
    App app;
    app.shell.start();
    QVERIFY(QTest::qWaitForWindowActive(app.shell.inputWindow()));
    // An aircraft without tires makes both screen-chart commands fail with one error box, so the
    // chart rows test the failure path.
    typeAircraft(*app.shell.inputWindow(), kNoTires);
    // Declining the print confirmation stops the print commands right after their single confirm
    // box.
    app.messages.confirmAnswer = false;
    app.click(button.toUtf8().constData());

    // Each button's own effect, and none of the others'.
    const bool screen =
        button == QLatin1String("cmdFlexCht") || button == QLatin1String("cmdRigidCht");
    const bool print = button.startsWith(QLatin1String("cmdPrint"));
    QCOMPARE(app.shell.chartWindow() != nullptr, screen);
    if (screen) {
        const auto errors = app.messages.of(Kind::Error);
        QCOMPARE(errors.size(), std::size_t{1});
        QCOMPARE(errors[0].title, button == QLatin1String("cmdFlexCht")
                                      ? QStringLiteral("Flexible Design Chart")
                                      : QStringLiteral("Rigid Design Chart"));
    }
    const auto confirms = app.messages.of(Kind::Confirm);
    // Only the print rows may ask for confirmation; every other button must leave no confirm box.
    QCOMPARE(confirms.size(), std::size_t{print ? 1U : 0U});
    if (print) {
        QCOMPARE(confirms[0].text, button == QLatin1String("cmdPrintFlexCht")
                                       ? QStringLiteral("Print Flexible Design Chart")
                                       : QStringLiteral("Print Rigid Design Chart"));
    }
    QCOMPARE(app.shell.aboutWindow() != nullptr, button == QLatin1String("cmdAbout"));
    QCOMPARE(app.quits, button == QLatin1String("cmdExit") ? 1 : 0);
    // Exit destroys the input window, so the shell's pointer to it becomes null.
    QCOMPARE(app.shell.inputWindow() == nullptr, button == QLatin1String("cmdExit"));
}

// Aircraft > Classification Rating... opens one window of the input window's
// aircraft, brought back by the menu again; Exit closes it with the others
// (its ratings still being worked out).
void AppShellTest::classificationRatingIsOneWindowGoneAtExit() {
    App app;
    app.shell.start();
    app.shell.inputWindow()->classificationAction()->trigger();
    const QPointer<ClassificationWindow> first = app.shell.classificationWindow();
    QVERIFY(first != nullptr);
    QVERIFY(first->isVisible());
    // Hidden, not closed, so the second trigger must show the same object again rather than build
    // another.
    first->hide();
    app.shell.inputWindow()->classificationAction()->trigger();
    QCOMPARE(app.shell.classificationWindow(), first.data());
    QVERIFY(first->isVisible());
    QCOMPARE(topLevelsNamed(QStringLiteral("ClassificationWindow")), 1);
    app.click("cmdExit");
    // Exit destroyed the classification window, though it was only hidden and never closed.
    QVERIFY(first == nullptr);
    QCOMPARE(app.quits, 1);
}

void AppShellTest::aboutTwiceIsOneWindow() {
    App app;
    app.shell.start();
    app.click("cmdAbout");
    const QPointer<AboutWindow> first = app.shell.aboutWindow();
    QVERIFY(first != nullptr);
    // The user moves it away and hides it behind others; About brings it back.
    first->move(300, 300);
    app.click("cmdAbout");

    QCOMPARE(app.shell.aboutWindow(), first.data());
    QCOMPARE(topLevelsNamed(QStringLiteral("frmAbout")), 1);
    QVERIFY(first->isVisible());
    // Compared after the second About, so the window has been moved back from (300, 300).
    QCOMPARE(first->frameGeometry(), aboutOuterRect(*first));
    // Not modal: the input window stays usable.
    QVERIFY(!first->isModal());
}

void AppShellTest::closeThenAboutMakesItAnew() {
    App app;
    app.shell.start();
    app.click("cmdAbout");
    const QPointer<AboutWindow> first = app.shell.aboutWindow();
    // Its own Close button must destroy the window, not just hide it; processAll runs the deferred
    // deletion.
    QTest::mouseClick(first->closeButton(), Qt::LeftButton);
    processAll();
    QVERIFY2(first == nullptr, "Close hid the About window but did not destroy it");
    QVERIFY(app.shell.aboutWindow() == nullptr);
    QCOMPARE(topLevelsNamed(QStringLiteral("frmAbout")), 0);

    app.click("cmdAbout");
    AboutWindow* second = app.shell.aboutWindow();
    QVERIFY(second != nullptr);
    QVERIFY(second->isVisible());
    // A new window gets the same fixed place as the first.
    QCOMPARE(second->frameGeometry(), aboutOuterRect(*second));
    QCOMPARE(topLevelsNamed(QStringLiteral("frmAbout")), 1);
}

void AppShellTest::aboutClosedByItsFrameIsGone() {
    App app;
    app.shell.start();
    app.click("cmdAbout");
    const QPointer<AboutWindow> first = app.shell.aboutWindow();
    // Closing by the frame, unlike the Close button, goes through close(); it must also lead to
    // destruction.
    QVERIFY(first->close());
    processAll();
    QVERIFY(first == nullptr);
    app.click("cmdAbout");
    QVERIFY(app.shell.aboutWindow() != nullptr);
    QVERIFY(app.shell.aboutWindow()->isVisible());
}

void AppShellTest::inputWindowStaysUsableWithAboutOpen() {
    App app;
    app.shell.start();
    InputWindow* input = app.shell.inputWindow();
    app.click("cmdAbout");
    QVERIFY(app.shell.aboutWindow()->isVisible());
    // With About still open, the input window can be activated and typed into, so About is not
    // modal.
    input->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(input));
    input->box(1)->setFocus();
    QTest::keyClicks(input->box(1), QStringLiteral("Typed"));
    QCOMPARE(input->box(1)->text(), QStringLiteral("Typed"));
    QVERIFY(app.shell.aboutWindow()->isVisible());
}

void AppShellTest::fleetEvaluationOpensOneFleetWindow() {
    App app;
    app.shell.start();
    // The fleet command lives in a QAction found by object name, not behind a button.
    QAction* fleet = app.shell.inputWindow()->findChild<QAction*>("actionFleetEvaluation");
    QVERIFY(fleet != nullptr);
    QVERIFY(app.shell.fleetWindow() == nullptr);
    fleet->trigger();
    QPointer<FleetWindow> window = app.shell.fleetWindow();
    QVERIFY(window != nullptr);
    QVERIFY(window->isVisible());
    // A second trigger keeps the one window; the top-level count below would show a duplicate.
    fleet->trigger();
    QCOMPARE(app.shell.fleetWindow(), window.data());
    QCOMPARE(topLevelsNamed(QStringLiteral("fleetWindow")), 1);
    // The input window's aircraft joins the fleet as it stands.
    typeAircraft(*app.shell.inputWindow(), kTwin);
    // Adds the input window's current aircraft to the fleet, copying its box texts as they stand.
    window->findChild<QPushButton*>("addInputButton")->click();
    QCOMPARE(window->fleet().size(), std::size_t(1));
    QCOMPARE(window->fleet()[0].aircraft.name, std::string("Test Twin 780"));
    QVERIFY(window->fleet()[0].aircraft.texts == app.shell.inputWindow()->texts());
    window->close();
    processAll();
    // Closing the fleet window destroys it once deferred deletions run.
    QVERIFY(window == nullptr);
}

void AppShellTest::exitAsksAboutUnsavedPavements() {
    App app;
    app.shell.start();
    app.shell.inputWindow()->findChild<QAction*>("actionFleetEvaluation")->trigger();
    FleetWindow* window = app.shell.fleetWindow();
    // Adding a pavement leaves the fleet window with unsaved changes, which Exit must ask about.
    window->findChild<QPushButton*>("addFlexibleButton")->click();
    app.messages.unsavedAnswer = UnsavedAnswer::Cancel;
    app.click("cmdExit");
    // Cancel stops the exit: no quit call and the fleet window stays.
    QCOMPARE(app.quits, 0);
    QVERIFY(app.shell.fleetWindow() != nullptr);
    // Checked before the second Exit, so this counts the first question only.
    QCOMPARE(app.messages.of(Kind::Unsaved).size(), std::size_t(1));
    app.messages.unsavedAnswer = UnsavedAnswer::Discard;
    app.click("cmdExit");
    // Discard lets the exit go on to the quit call.
    QCOMPARE(app.quits, 1);
}

void AppShellTest::exitDestroysTheWindowsInOrder_data() {
    QTest::addColumn<bool>("withAbout");
    QTest::addColumn<bool>("withChart");
    QTest::newRow("input window only") << false << false;
    QTest::newRow("with About") << true << false;
    QTest::newRow("with a chart") << false << true;
    QTest::newRow("with About and a chart") << true << true;
}

// Each row opens some of the optional windows and checks that Exit destroys About, then the chart,
// then the input window, and only then asks to end the program.
void AppShellTest::exitDestroysTheWindowsInOrder() {
    QFETCH(bool, withAbout);
    QFETCH(bool, withChart);
    App app;
    app.shell.start();
    typeAircraft(*app.shell.inputWindow(), kTwin);
    // The chart opens before About, so destruction order cannot simply follow opening order.
    if (withChart) app.click("cmdFlexCht");
    if (withAbout) app.click("cmdAbout");
    QCOMPARE(app.shell.chartWindow() != nullptr, withChart);
    QCOMPARE(app.shell.aboutWindow() != nullptr, withAbout);

    QStringList destroyed;
    // Records a window's name when its destroyed signal fires; windows that were not opened are
    // skipped.
    const auto watch = [&destroyed](QObject* window, const QString& name) {
        if (window == nullptr) return;
        QObject::connect(window, &QObject::destroyed, [&destroyed, name] { destroyed << name; });
    };
    watch(app.shell.aboutWindow(), QStringLiteral("frmAbout"));
    watch(app.shell.chartWindow(), QStringLiteral("frmflexchart"));
    watch(app.shell.inputWindow(), QStringLiteral("Form1"));
    int quitsWhenInputDestroyed = -1;
    // Captures the quit count at the moment the input window dies, to prove the program is asked
    // to end only afterwards.
    QObject::connect(app.shell.inputWindow(), &QObject::destroyed,
                     [&] { quitsWhenInputDestroyed = app.quits; });

    app.click("cmdExit");

    QStringList expected;
    if (withAbout) expected << QStringLiteral("frmAbout");
    if (withChart) expected << QStringLiteral("frmflexchart");
    expected << QStringLiteral("Form1");
    QCOMPARE(destroyed, expected);
    QCOMPARE(quitsWhenInputDestroyed, 0);  // the program ends last
    QCOMPARE(app.quits, 1);
    QVERIFY(app.shell.inputWindow() == nullptr);
    QVERIFY(app.shell.aboutWindow() == nullptr);
    QVERIFY(app.shell.chartWindow() == nullptr);
    // No input window survives hidden among the top-level widgets.
    QCOMPARE(topLevelsNamed(QStringLiteral("Form1")), 0);
}

void AppShellTest::closingTheInputWindowLeavesTheChartOpen() {
    App app;
    app.shell.start();
    typeAircraft(*app.shell.inputWindow(), kTwin);
    // A rigid chart opens a chart window next to the input window before the closing is tested.
    app.click("cmdRigidCht");
    const QPointer<ChartWindow> chart = app.shell.chartWindow();
    QVERIFY(chart != nullptr && chart->isVisible());

    // Run as the program runs, in its event loop: the toolkit reports the
    // last window closed at once, while the close runs, and then ends the loop.
    QSignalSpy lastClosed(qApp, &QGuiApplication::lastWindowClosed);
    // All three start at values the checks below never expect, so a callback that never ran fails
    // the test.
    int lastClosedAfterInput = -1;
    bool chartOpenAfterInputClosed = false;
    int lastClosedAfterChart = -1;
    // Both steps are queued so they run inside QApplication::exec, where lastWindowClosed quits
    // the loop; the chart close is queued again so it runs on a later pass, after the input
    // window's close has taken effect.
    QMetaObject::invokeMethod(
        qApp,
        [&] {
            app.shell.inputWindow()->close();
            lastClosedAfterInput = int(lastClosed.count());
            QMetaObject::invokeMethod(
                qApp,
                [&] {
                    chartOpenAfterInputClosed = chart != nullptr && chart->isVisible();
                    if (chart != nullptr) chart->close();
                    lastClosedAfterChart = int(lastClosed.count());
                },
                Qt::QueuedConnection);
        },
        Qt::QueuedConnection);
    // Returns only once the program has ended.
    const int returnCode = QApplication::exec();

    // The chart window still counts as open, so closing the input window must not end the program.
    QCOMPARE(lastClosedAfterInput, 0);
    QVERIFY(chartOpenAfterInputClosed);
    // Closing the chart, the last window, emits lastWindowClosed once and ends the event loop.
    QCOMPARE(lastClosedAfterChart, 1);
    QCOMPARE(returnCode, 0);
    QCOMPARE(app.quits, 0);  // ended by closing its last window, not by Exit
}

// Save and Discard let Exit go on; Cancel keeps the program running.
void AppShellTest::exitAsksAboutUnsavedChanges_data() {
    QTest::addColumn<UnsavedAnswer>("answer");
    QTest::addColumn<bool>("ends");
    QTest::newRow("save") << UnsavedAnswer::Save << true;
    QTest::newRow("discard") << UnsavedAnswer::Discard << true;
    QTest::newRow("cancel") << UnsavedAnswer::Cancel << false;
}

void AppShellTest::exitAsksAboutUnsavedChanges() {
    QFETCH(UnsavedAnswer, answer);
    QFETCH(bool, ends);
    App app;
    app.shell.start();
    InputWindow* input = app.shell.inputWindow();
    input->box(1)->setFocus();
    // Typing makes the input window modified, so Exit must ask about unsaved changes.
    QTest::keyClicks(input->box(1), QStringLiteral("Unsaved"));
    app.messages.unsavedAnswer = answer;
    const QString path = app.dir.filePath(QStringLiteral("unsaved.json"));
    // The path the fake save dialog returns when the Save answer asks where to save.
    app.messages.saveAnswers.push_back(FileChoice{path, {}});

    // Exit triggered from the input window's own action, not from the cmdExit button.
    input->exitAction()->trigger();
    processAll();

    QCOMPARE(app.messages.of(Kind::Unsaved).size(), std::size_t{1});
    QCOMPARE(app.quits, ends ? 1 : 0);
    QCOMPARE(app.shell.inputWindow() == nullptr, ends);
    // Only Save writes the file; Discard and Cancel leave nothing at that path.
    QCOMPARE(QFile::exists(path), answer == UnsavedAnswer::Save);
}

void AppShellTest::chartWindowStaysInFrontWhereItWasPut() {
    App app;
    app.shell.start();
    typeAircraft(*app.shell.inputWindow(), kTwin);
    app.click("cmdFlexCht");
    const QPointer<ChartWindow> first = app.shell.chartWindow();
    QVERIFY(first != nullptr && first->isVisible());
    // In front of the input window: transient for it.
    QCOMPARE(first->windowHandle()->transientParent(), app.shell.inputWindow()->windowHandle());

    // Moved by (37, 23) and shrunk by (40, 30) from where it opened, so keeping its place cannot
    // pass by chance.
    const QRect moved(first->geometry().topLeft() + QPoint(37, 23), first->size() - QSize(40, 30));
    first->setGeometry(moved);
    // A chart of the other kind replaces the window; the new one must open at the moved geometry,
    // still transient for the input window.
    app.click("cmdRigidCht");
    ChartWindow* second = app.shell.chartWindow();
    QVERIFY(first == nullptr);  // replaced by a new window
    QVERIFY(second != nullptr);
    QCOMPARE(second->geometry(), moved);
    QCOMPARE(second->windowHandle()->transientParent(), app.shell.inputWindow()->windowHandle());
}

void AppShellTest::fileGivenAtStartIsOpened() {
    App app;
    const QString path = app.dir.filePath(QStringLiteral("start.json"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // A decimal comma in the tire pressure string, which box 5 must show unchanged.
    file.write(R"({"name": "At Start", "max_weight_kn": 780, "min_weight_kn": 420,
        "main_gear_percent": 47, "tire_pressure_mpa": "1,4", "tire_count": 1, "tires_cm": [[0, 0]]})");
    file.close();
    app.shell.start();
    // Called after start, as the shell's input window must exist to receive the file.
    app.shell.openAtStart(path);
    InputWindow* input = app.shell.inputWindow();
    QCOMPARE(input->box(1)->text(), QStringLiteral("At Start"));
    QCOMPARE(input->box(5)->text(), QStringLiteral("1,4"));
    // The title takes the file's name, and opening the file does not count as a change.
    QCOMPARE(input->windowTitle(), QStringLiteral("start.json[*] - PaveChart"));
    QVERIFY(!input->isWindowModified());
}

PAVECHART_APP_TEST_MAIN(AppShellTest)
#include "appshell_test.moc"

/*
 * Tests the main input window: where each widget sits and which fonts it uses, Tab and Enter
 * order, the check on the tire count in Text6 that puts coordinate boxes in or out of use,
 * select-on-focus, undo and the marking of partly read numbers. Each test builds an InputWindow
 * around a FakeMessageBoxes and then reads back its shown list (kind, title, text) to see which
 * warnings appeared. Tests that need focus or key events first call openWindow, then drive the
 * window with QTest key and mouse clicks. They judge the result by the focus widget's object name,
 * the box texts and the state that stateOf reads from each coordinate box.
 */
#include "app/inputwindow.h"

#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>
#include <memory>

#include "app/inputbox.h"
#include "apptestmain.h"
#include "fakemessageboxes.h"

using pavechart::FakeMessageBoxes;
using pavechart::InputBox;
using pavechart::InputWindow;
using Kind = FakeMessageBoxes::Kind;

namespace {

// Every warning about the count is expected to carry this exact title, whichever count text caused
// it.
const QString kCountTitle = QStringLiteral("Incorrect Number of Tires");
// Expected only when Text6 is empty; every other failing count in the data rows, blanks and
// letters included, expects kOutOfRange.
const QString kMissing =
    QStringLiteral("You must enter the number of tires in the gear (1 to 20).");
const QString kOutOfRange = QStringLiteral("The number of tires must be between 1 and 20");

// Converts twips (1440 to the inch) to pixels at the given DPI, rounding to the nearest pixel; at
// 96 dpi, 240 twips gives 240 * 96 / 1440 = 16 px.
int px(double twips, int dpi) {
    return qRound(twips * dpi / 1440.0);
}

// Returns "(none)" for a null widget, so a test with no focus widget fails on a readable
// comparison instead of dereferencing null.
QString name(const QWidget* widget) {
    return widget ? widget->objectName() : QStringLiteral("(none)");
}

// The application's focus widget decides this, so the answer is right only while the window under
// test is active.
QString focused() {
    return name(QApplication::focusWidget());
}

// A window shown, active and with the focus in a box, as a user has it.
std::unique_ptr<InputWindow> openWindow(FakeMessageBoxes& messages) {
    // The caller owns the window through the unique_ptr; a null result means activation never
    // arrived, and every caller turns that into a QVERIFY failure before using it.
    auto window = std::make_unique<InputWindow>(messages);
    window->show();
    window->activateWindow();
    // Key clicks go to QApplication::focusWidget, which needs an active window; without this wait
    // the first pressKey could target nothing.
    if (!QTest::qWaitForWindowActive(window.get())) return nullptr;
    return window;
}

// box(n) is the box named Text<n> (startsEmptyAndEditable checks this for all 46);
// OtherFocusReason marks the focus as set by code, not by Tab or the mouse.
void focusBox(InputWindow& window, int n) {
    window.box(n)->setFocus(Qt::OtherFocusReason);
}

// Sends the key to whatever holds the focus, as a user's key would go; Key_Enter gets
// KeypadModifier because the keypad Enter key arrives with it.
void pressKey(Qt::Key key) {
    QTest::keyClick(QApplication::focusWidget(), key,
                    key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
}

// True when all the text is selected with the caret at its end; an empty box passes on the first
// two tests alone, because with nothing to select selectionStart is not 0.
bool wholeTextSelected(const InputBox& box) {
    return box.selectedText() == box.text() && box.cursorPosition() == box.text().size() &&
           (box.text().isEmpty() || box.selectionStart() == 0);
}

// The state a coordinate box is in, as the user sees it.
struct BoxState {
    // Taken from the read-only flag: a box out of use stays enabled but read-only.
    bool inUse;
    QString problem;  // empty when the box is consistently in that state
};

// Adds one phrase to problem for each rule the box breaks, so one failure message lists them all.
// In use: window Base colour and StrongFocus. Out of use: the disabled Text colour as background,
// ClickFocus so Tab skips it but a click can still focus it, and no text.
BoxState stateOf(const InputBox& box) {
    const QColor background = box.palette().color(QPalette::Base);
    // Compared with the application palette, not the box's own, so a box that has changed its
    // palette cannot pass by matching itself.
    const QColor window = QApplication::palette().color(QPalette::Active, QPalette::Base);
    const QColor grey = QApplication::palette().color(QPalette::Disabled, QPalette::Text);
    const bool inUse = !box.isReadOnly();
    QString problem;
    if (inUse && background != window) problem += QStringLiteral(" background not window colour;");
    if (!inUse && background != grey)
        problem += QStringLiteral(" background not grey-text colour;");
    if (inUse && box.focusPolicy() != Qt::StrongFocus)
        problem += QStringLiteral(" not a tab stop;");
    if (!inUse && box.focusPolicy() != Qt::ClickFocus) {
        problem += QStringLiteral(" out of use but not skipped by Tab (or cannot take focus);");
    }
    if (!inUse && !box.text().isEmpty()) problem += QStringLiteral(" out of use but not empty;");
    return {inUse, problem};
}

// Every coordinate box of tires 2 to 20 is in use exactly for tires 2 to lastInUse.
void verifyTiresInUse(const InputWindow& window, int lastInUse) {
    // Tire 1 is left out here; tireCountCheck checks its boxes (Text7, Text8) on their own.
    for (int tire = 2; tire <= 20; ++tire) {
        // Tire t's x and y boxes are Text(2t+5) and Text(2t+6): tire 2 is Text9 and Text10, tire
        // 20 is Text45 and Text46.
        for (const int n : {2 * tire + 5, 2 * tire + 6}) {
            const BoxState state = stateOf(*window.box(n));
            // The consistency check runs first, so a half-changed box fails with its details
            // before the in-use comparison can hide them.
            QVERIFY2(state.problem.isEmpty(),
                     qPrintable(QStringLiteral("Text%1:%2").arg(n).arg(state.problem)));
            QVERIFY2(state.inUse == (tire <= lastInUse),
                     qPrintable(QStringLiteral("Text%1 (tire %2) in use: %3")
                                    .arg(n)
                                    .arg(tire)
                                    .arg(state.inUse)));
        }
    }
}

// Writes n * 10 into Text7 to Text46 (Text9 gets "90"), so a test can later tell which coordinates
// a count change kept and which it emptied.
void fillCoordinates(InputWindow& window) {
    for (int n = 7; n <= 46; ++n)
        window.box(n)->setText(QString::number(n * 10));
}

}  // namespace

// Each private slot is a test; a slot ending in _data supplies the rows that the slot of the same
// name without the suffix runs once per row.
class InputWindowTest : public QObject {
    Q_OBJECT

private slots:
    void layout_data();
    void layout();
    void fonts();
    void startsEmptyAndEditable();
    void tabOrder_data();
    void tabOrder();
    void enterNavigation_data();
    void enterNavigation();
    void tireCountCheck_data();
    void tireCountCheck();
    void countCheckRunsWhicheverWayText6IsLeft_data();
    void countCheckRunsWhicheverWayText6IsLeft();
    void messageBoxTakingActivationLeavesText6Selected_data();
    void messageBoxTakingActivationLeavesText6Selected();
    void buttonClickedFromText6_data();
    void buttonClickedFromText6();
    void checkRunsBeforeTheNextBoxSelects();
    void loweringTheCountClearsRaisingDoesNotRestore();
    void selectOnFocus_data();
    void selectOnFocus();
    void otherWindowsDoNotTriggerTheCheck();
    void closingOrDestroyingTheWindowShowsNoMessage_data();
    void closingOrDestroyingTheWindowShowsNoMessage();
    void textsAreTheBoxTexts();
    void undoBringsBackWhatALoweredCountEmptied();
    void undoStepsAreOneVisitToABox();
    void partlyReadBoxesAreMarked_data();
    void partlyReadBoxesAreMarked();
    void exitAndAboutAreNotHeldByTheCount_data();
    void exitAndAboutAreNotHeldByTheCount();
};

// Expected rectangle of each widget in twips with its caption; text boxes have no caption, and
// only a sample of the labels and boxes is listed.
void InputWindowTest::layout_data() {
    QTest::addColumn<QString>("object");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QRectF>("twips");

    // The object name also serves as the row tag, so a failing row names its widget.
    const auto row = [](const char* object, const char* caption, double l, double t, double w,
                        double h) {
        QTest::newRow(object) << QString::fromUtf8(object) << QString::fromUtf8(caption)
                              << QRectF(l, t, w, h);
    };
    row("Label1", "Aircraft Name/Designation:", 240, 480, 2535, 255);
    row("Label2", "Maximum Operating Weight (kN):", 240, 960, 3015, 255);
    row("Label3", "Minimum Operating Weight (kN):", 240, 1440, 3015, 255);
    row("Label4", "Percent Weight on Main Gear:", 240, 1920, 2655, 255);
    row("Label5", "Tire Pressure (MPa):", 240, 2400, 2655, 255);
    row("Label6", "Number of Tires in Main Gear:", 240, 2880, 2775, 255);
    row("Label7", "Tire Coordinates:", 240, 3840, 2175, 255);
    row("Label8",
        "Enter x, y coordinates of gear tire centres in cm with x axis in the same direction as "
        "the gear rolling axis.  The flexible chart ignores the origin; the rigid chart takes "
        "the slab stress under it.",
        240, 4200, 7335, 495);
    row("Label9", "Tire:", 360, 4920, 495, 255);
    row("Label10", "X:", 480, 5400, 255, 255);
    row("Label11", "Y:", 480, 5760, 255, 255);
    row("Label12", "1", 1080, 4920, 135, 255);
    row("Label13", "2", 1800, 4920, 135, 255);
    row("Label14", "3", 2520, 4920, 255, 255);
    row("Label20", "9", 6840, 4920, 135, 255);
    row("Label21", "10", 7440, 4920, 255, 255);
    row("Label22", "11", 960, 6240, 255, 255);
    row("Label30", "19", 6720, 6240, 255, 255);
    row("Label31", "20", 7440, 6240, 255, 255);
    row("Label32", "X:", 480, 6720, 255, 255);
    row("Label33", "Y:", 480, 7080, 255, 255);
    row("Text1", "", 3360, 480, 3255, 285);
    row("Text2", "", 3360, 960, 3255, 285);
    row("Text6", "", 3360, 2880, 3255, 285);
    row("Text7", "", 840, 5280, 615, 285);
    row("Text8", "", 840, 5640, 615, 285);
    row("Text9", "", 1560, 5280, 615, 285);
    row("Text25", "", 7320, 5280, 615, 285);
    row("Text26", "", 7320, 5640, 615, 285);
    row("Text27", "", 840, 6600, 615, 285);
    row("Text28", "", 840, 6960, 615, 285);
    row("Text45", "", 7320, 6600, 615, 285);
    row("Text46", "", 7320, 6960, 615, 285);
    row("cmdFlexCht", "Flexible Design Chart", 8880, 3120, 2055, 495);
    row("cmdRigidCht", "Rigid Design Chart", 8880, 3840, 2055, 495);
    row("cmdPrintFlexCht", "Print Flexible Design Chart", 8880, 4560, 2055, 495);
    row("cmdPrintRigidCht", "Print Rigid Design Chart", 8880, 5280, 2055, 495);
    row("cmdExit", "Exit", 8880, 6000, 2055, 495);
    row("cmdAbout", "About", 8880, 6720, 2055, 495);
}

void InputWindowTest::layout() {
    QFETCH(QString, object);
    QFETCH(QString, caption);
    QFETCH(QRectF, twips);

    FakeMessageBoxes messages;
    InputWindow window(messages);
    // Name and title are checked again in every row, since each row builds its own window.
    QCOMPARE(window.objectName(), QStringLiteral("Form1"));
    QVERIFY(window.windowTitle().startsWith(QStringLiteral("PaveChart")));

    const auto* widget = window.findChild<QWidget*>(object);
    QVERIFY(widget != nullptr);
    // A direct child of the window has its geometry in window coordinates, which is what the twips
    // are measured in.
    QCOMPARE(widget->parentWidget(), &window);
    // Labels and buttons must show the caption; anything else must at least be a QLineEdit, whose
    // empty caption is not checked.
    if (const auto* label = qobject_cast<const QLabel*>(widget)) {
        QCOMPARE(label->text(), caption);
    } else if (const auto* button = qobject_cast<const QPushButton*>(widget)) {
        QCOMPARE(button->text(), caption);
    } else {
        QVERIFY(qobject_cast<const QLineEdit*>(widget) != nullptr);
    }
    // X and Y are converted with their own DPI, as a screen may differ in the two directions.
    const int dpiX = window.logicalDpiX();
    const int dpiY = window.logicalDpiY();
    // The designed layout sits under the menu bar, moved down by its height.
    const int menuHeight = window.menuBar()->height();
    QVERIFY(menuHeight > 0);
    QCOMPARE(window.menuBar()->geometry().top(), 0);
    // At 96 dpi Label1 must be at (16, 32 + menu height) with size 169 x 17: 2535 * 96 / 1440 =
    // 169 and 255 * 96 / 1440 = 17.
    QCOMPARE(widget->geometry(), QRect(px(twips.left(), dpiX), px(twips.top(), dpiY) + menuHeight,
                                       px(twips.width(), dpiX), px(twips.height(), dpiY)));
}

void InputWindowTest::fonts() {
    FakeMessageBoxes messages;
    InputWindow window(messages);
    const auto* bold = window.findChild<QLabel*>(QStringLiteral("Label1"));
    const auto* plain = window.findChild<QLabel*>(QStringLiteral("Label8"));
    QVERIFY(bold != nullptr && plain != nullptr);

    // QFontInfo gives the family actually matched, so this fails when the family is missing and
    // another font is used in its place.
    QCOMPARE(QFontInfo(bold->font()).family(), QStringLiteral("Liberation Sans"));
    QVERIFY(bold->font().bold());
    // QCOMPARE on doubles compares fuzzily, so 7.8 stored as a double still matches.
    QCOMPARE(bold->font().pointSizeF(), 7.8);

    QVERIFY(!plain->font().bold());
    // The plain label and the first and last box represent all the plain-text widgets at 8 points.
    for (const QWidget* widget :
         {static_cast<const QWidget*>(plain), static_cast<const QWidget*>(window.box(1)),
          static_cast<const QWidget*>(window.box(46))}) {
        QCOMPARE(QFontInfo(widget->font()).family(), QStringLiteral("Liberation Sans"));
        QCOMPARE(widget->font().pointSizeF(), 8.0);
    }
}

void InputWindowTest::startsEmptyAndEditable() {
    FakeMessageBoxes messages;
    InputWindow window(messages);
    // One InputBox for each of Text1 to Text46, and no others.
    QCOMPARE(window.findChildren<InputBox*>().size(), 46);
    // Label1 to Label33; the source and notes captions are hidden until an
    // aircraft brings either.
    QCOMPARE(window.findChildren<QLabel*>(QRegularExpression(QStringLiteral("^Label\\d+$"))).size(),
             33);
    // Matches any Source or Notes widget, with or without the Label prefix; if none exists the
    // loop checks nothing.
    for (const QWidget* extra : window.findChildren<QWidget*>(
             QRegularExpression(QStringLiteral("^(Label)?(Source|Notes)$"))))
        QVERIFY(extra->isHidden());
    QCOMPARE(window.findChildren<QPushButton*>().size(), 6);
    for (int n = 1; n <= 46; ++n) {
        QVERIFY(window.box(n)->text().isEmpty());
        QCOMPARE(window.box(n)->objectName(), QStringLiteral("Text%1").arg(n));
        QVERIFY(!window.box(n)->isReadOnly());
        // On a fresh window the empty count leaves every box in use, coordinate boxes included, so
        // all are tab stops.
        QCOMPARE(window.box(n)->focusPolicy(), Qt::StrongFocus);
    }
    verifyTiresInUse(window, 20);
}

// Each order lists the focus expected after each Tab in turn, starting from Text1 and ending back
// at Text1.
void InputWindowTest::tabOrder_data() {
    QTest::addColumn<QString>("count");
    QTest::addColumn<QStringList>("order");

    // The buttons follow this order (flexible, print flexible, rigid, print rigid, exit, about),
    // not their top-to-bottom order in the layout, where rigid comes before print flexible.
    const QStringList buttons{QStringLiteral("cmdFlexCht"),  QStringLiteral("cmdPrintFlexCht"),
                              QStringLiteral("cmdRigidCht"), QStringLiteral("cmdPrintRigidCht"),
                              QStringLiteral("cmdExit"),     QStringLiteral("cmdAbout"),
                              QStringLiteral("Text1")};
    QStringList all;
    for (int n = 2; n <= 46; ++n)
        all << QStringLiteral("Text%1").arg(n);
    QTest::newRow("all tires in use") << QStringLiteral("20") << all + buttons;

    // With 4 tires the last box in use is Text(2 * 4 + 6) = Text14, so Tab goes from Text14 to the
    // first button.
    QStringList four;
    for (int n = 2; n <= 14; ++n)
        four << QStringLiteral("Text%1").arg(n);
    QTest::newRow("tires 5 to 20 skipped") << QStringLiteral("4") << four + buttons;
}

void InputWindowTest::tabOrder() {
    QFETCH(QString, count);
    QFETCH(QStringList, order);

    FakeMessageBoxes messages;
    const auto window = openWindow(messages);
    QVERIFY(window != nullptr);
    // The count is only set here; the Tab that leaves Text6 on the way runs the check with it
    // before Tab reaches the coordinate boxes.
    window->box(6)->setText(count);
    focusBox(*window, 1);
    for (const QString& expected : order) {
        pressKey(Qt::Key_Tab);
        QCOMPARE(focused(), expected);
    }
    // Both counts pass the check, so walking through Text6 must raise no warning.
    QVERIFY(messages.shown.empty());
}

// The rows show Enter moving to the next box by number and, after the y box of the last tire it
// counts, back to Text1. For Enter, 3.5 still reaches tire 4, an empty count reaches tire 20,
// blanks or letters read as 0 so tire 1 is the last, and 25 or 1e999 stop at tire 20.
void InputWindowTest::enterNavigation_data() {
    QTest::addColumn<QString>("count");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("to");

    const auto row = [](const char* tag, const char* count, int from, const char* to,
                        Qt::Key key = Qt::Key_Return) {
        QTest::newRow(tag) << QString::fromUtf8(count) << from << static_cast<int>(key)
                           << QString::fromUtf8(to);
    };
    row("name to maximum weight", "4", 1, "Text2");
    row("pressure to count", "4", 5, "Text6");
    row("count to first x", "4", 6, "Text7");
    row("keypad Enter", "4", 2, "Text3", Qt::Key_Enter);
    row("x to y of the same tire", "4", 7, "Text8");
    row("x of tire 20 to its y", "20", 45, "Text46");
    row("count 4: y of tire 3 to x of tire 4", "4", 12, "Text13");
    row("count 4: y of tire 4 back to the name", "4", 14, "Text1");
    row("count 1: y of tire 1 back to the name", "1", 8, "Text1");
    row("count 20: y of tire 19 to x of tire 20", "20", 44, "Text45");
    row("count 20: y of tire 20 back to the name", "20", 46, "Text1");
    row("count 3.5: on to the locked x of tire 4", "3.5", 12, "Text13");
    row("count 3.5: y of tire 4 back to the name", "3.5", 14, "Text1");
    row("empty count: on to tire 2", "", 8, "Text9");
    row("empty count: on to tire 20", "", 44, "Text45");
    row("blank count reads 0, is not empty", " ", 8, "Text1");
    row("non-numeric count reads 0", "abc", 8, "Text1");
    row("count too large for a number is above every tire", "1e999", 44, "Text45");
    row("count 25 reaches tire 20", "25", 44, "Text45");
}

// Only the row starting at Text6 leaves that box, and its count 4 is valid, so no row expects a
// message.
void InputWindowTest::enterNavigation() {
    QFETCH(QString, count);
    QFETCH(int, from);
    QFETCH(int, key);
    QFETCH(QString, to);

    FakeMessageBoxes messages;
    const auto window = openWindow(messages);
    QVERIFY(window != nullptr);
    window->box(6)->setText(count);
    focusBox(*window, from);
    pressKey(static_cast<Qt::Key>(key));
    QCOMPARE(focused(), to);
    QVERIFY(messages.shown.empty());
}

// lastTireInUse is the last tire whose boxes are in use after the check. The count is read from
// its leading number: "  7" reads 7, "2,9" reads 2, and 3.5 passes but takes tire 4 out of use. A
// failing count below 1 leaves tire 1 alone; one above 20, such as 20.4 or 1e999, leaves all 20.
void InputWindowTest::tireCountCheck_data() {
    QTest::addColumn<QString>("count");
    QTest::addColumn<QString>("message");  // empty: none
    QTest::addColumn<int>("lastTireInUse");

    QTest::newRow("4") << QStringLiteral("4") << QString() << 4;
    QTest::newRow("1") << QStringLiteral("1") << QString() << 1;
    QTest::newRow("20") << QStringLiteral("20") << QString() << 20;
    QTest::newRow("3.5 passes, tire 4 out") << QStringLiteral("3.5") << QString() << 3;
    QTest::newRow("leading blanks") << QStringLiteral("  7") << QString() << 7;
    QTest::newRow("comma ends the number") << QStringLiteral("2,9") << QString() << 2;
    // After this warning only tire 1 stays in use, unlike a fresh window, where the same empty
    // count has all 20 tires in use.
    QTest::newRow("empty") << QString() << kMissing << 1;
    QTest::newRow("blanks are not empty") << QStringLiteral("  ") << kOutOfRange << 1;
    QTest::newRow("0") << QStringLiteral("0") << kOutOfRange << 1;
    QTest::newRow("0.5") << QStringLiteral("0.5") << kOutOfRange << 1;
    QTest::newRow("negative") << QStringLiteral("-3") << kOutOfRange << 1;
    QTest::newRow("abc") << QStringLiteral("abc") << kOutOfRange << 1;
    QTest::newRow("25, all in use") << QStringLiteral("25") << kOutOfRange << 20;
    QTest::newRow("20.4 above 20, all in use") << QStringLiteral("20.4") << kOutOfRange << 20;
    QTest::newRow("too large for a number") << QStringLiteral("1e999") << kOutOfRange << 20;
    QTest::newRow("too large, negative") << QStringLiteral("-1e999") << kOutOfRange << 1;
}

void InputWindowTest::tireCountCheck() {
    QFETCH(QString, count);
    QFETCH(QString, message);
    QFETCH(int, lastTireInUse);

    FakeMessageBoxes messages;
    const auto window = openWindow(messages);
    QVERIFY(window != nullptr);
    // Filling first gives known texts, so the test can see afterwards what the check emptied and
    // what it kept.
    fillCoordinates(*window);
    window->box(6)->setText(count);
    focusBox(*window, 6);
    // Leaving Text6 by Tab is what runs the check here.
    pressKey(Qt::Key_Tab);

    if (message.isEmpty()) {
        QVERIFY(messages.shown.empty());
        QCOMPARE(focused(), QStringLiteral("Text7"));
    } else {
        // Exactly one warning: a second one would show that the check ran again when the focus
        // went back to Text6.
        QCOMPARE(messages.shown.size(), std::size_t{1});
        QVERIFY(messages.shown[0].kind == Kind::Warning);
        QCOMPARE(messages.shown[0].title, kCountTitle);
        QCOMPARE(messages.shown[0].text, message);
        // The typed value stays; the focus is back on it, selected.
        QCOMPARE(focused(), QStringLiteral("Text6"));
        QCOMPARE(window->box(6)->text(), count);
        // Selected, so the user's next key replaces the rejected value.
        QVERIFY(wholeTextSelected(*window->box(6)));
    }
    verifyTiresInUse(*window, lastTireInUse);
    // Tire 1 never changes state and keeps its coordinates.
    QCOMPARE(window->box(7)->text(), QStringLiteral("70"));
    QCOMPARE(window->box(8)->text(), QStringLiteral("80"));
    QVERIFY(!window->box(7)->isReadOnly() && !window->box(8)->isReadOnly());
    // The boxes still in use keep what was typed in them.
    if (lastTireInUse >= 2)
        QCOMPARE(window->box(2 * lastTireInUse + 6)->text(),
                 QString::number((2 * lastTireInUse + 6) * 10));
}

// A valid count lets the focus go where the user sent it (Shift+Tab to Text5, a click to Text1); a
// failing one keeps it on Text6 whichever way was used.
void InputWindowTest::countCheckRunsWhicheverWayText6IsLeft_data() {
    QTest::addColumn<QString>("way");
    QTest::addColumn<QString>("count");
    QTest::addColumn<QString>("focusAfter");

    QTest::newRow("Tab, valid") << QStringLiteral("tab") << QStringLiteral("2")
                                << QStringLiteral("Text7");
    QTest::newRow("Shift+Tab, valid")
        << QStringLiteral("backtab") << QStringLiteral("2") << QStringLiteral("Text5");
    QTest::newRow("Enter, valid") << QStringLiteral("enter") << QStringLiteral("2")
                                  << QStringLiteral("Text7");
    QTest::newRow("mouse, valid") << QStringLiteral("mouse") << QStringLiteral("2")
                                  << QStringLiteral("Text1");
    QTest::newRow("Enter, count 0")
        << QStringLiteral("enter") << QStringLiteral("0") << QStringLiteral("Text6");
    QTest::newRow("mouse, count 0")
        << QStringLiteral("mouse") << QStringLiteral("0") << QStringLiteral("Text6");
    QTest::newRow("Shift+Tab, empty")
        << QStringLiteral("backtab") << QString() << QStringLiteral("Text6");
}

void InputWindowTest::countCheckRunsWhicheverWayText6IsLeft() {
    QFETCH(QString, way);
    QFETCH(QString, count);
    QFETCH(QString, focusAfter);

    FakeMessageBoxes messages;
    const auto window = openWindow(messages);
    QVERIFY(window != nullptr);
    fillCoordinates(*window);
    window->box(6)->setText(count);
    focusBox(*window, 6);
    if (way == QLatin1String("tab")) pressKey(Qt::Key_Tab);
    if (way == QLatin1String("backtab")) pressKey(Qt::Key_Backtab);
    if (way == QLatin1String("enter")) pressKey(Qt::Key_Return);
    // Clicking Text1 takes the focus from Text6 by the mouse, the one way of leaving that is not a
    // key.
    if (way == QLatin1String("mouse")) QTest::mouseClick(window->box(1), Qt::LeftButton);

    QCOMPARE(focused(), focusAfter);
    // Among the rows only "2" passes; it leaves tires 1 and 2 in use, while 0 or empty leaves only
    // tire 1.
    const bool valid = count == QLatin1String("2");
    QCOMPARE(messages.shown.size(), std::size_t{valid ? 0U : 1U});
    if (!valid) QVERIFY(wholeTextSelected(*window->box(6)));
    verifyTiresInUse(*window, valid ? 2 : 1);
}

void InputWindowTest::messageBoxTakingActivationLeavesText6Selected_data() {
    QTest::addColumn<QString>("way");
    QTest::newRow("Tab") << QStringLiteral("tab");
    QTest::newRow("Enter") << QStringLiteral("enter");
    QTest::newRow("mouse") << QStringLiteral("mouse");
}

void InputWindowTest::messageBoxTakingActivationLeavesText6Selected() {
    QFETCH(QString, way);
    FakeMessageBoxes messages;
    const auto window = openWindow(messages);
    QVERIFY(window != nullptr);
    // A real message box is a window of its own: while it is up the input
    // window is not active, and it becomes active again only after the box
    // has gone, when the focus has already been put back on Text6.
    QWidget box;
    box.setWindowTitle(QStringLiteral("message box"));
    // The callback shows and activates a separate window while the warning is up, so the input
    // window loses activation the way it would to a real message box.
    messages.whileShown = [&box] {
        box.show();
        box.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&box));
    };
    window->box(6)->setText(QStringLiteral("0"));
    focusBox(*window, 6);
    if (way == QLatin1String("tab")) pressKey(Qt::Key_Tab);
    if (way == QLatin1String("enter")) pressKey(Qt::Key_Return);
    if (way == QLatin1String("mouse")) QTest::mouseClick(window->box(1), Qt::LeftButton);
    // Hiding the other window and reactivating the input window repeats the return from a real
    // message box; the focus and selection must survive it.
    box.hide();
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));

    QCOMPARE(messages.shown.size(), std::size_t{1});
    QCOMPARE(focused(), QStringLiteral("Text6"));
    QVERIFY(wholeTextSelected(*window->box(6)));
    // The typed "4" replaces the whole "0" only if the selection is still real after reactivation.
    QTest::keyClicks(window->box(6), QStringLiteral("4"));
    QCOMPARE(window->box(6)->text(), QStringLiteral("4"));
}

void InputWindowTest::buttonClickedFromText6_data() {
    QTest::addColumn<QString>("count");
    QTest::addColumn<bool>("clicked");
    QTest::newRow("valid count: the button is clicked") << QStringLiteral("2") << true;
    QTest::newRow("empty count: the message takes the click") << QString() << false;
    QTest::newRow("count 0: the message takes the click") << QStringLiteral("0") << false;
}

void InputWindowTest::buttonClickedFromText6() {
    QFETCH(QString, count);
    QFETCH(bool, clicked);
    FakeMessageBoxes messages;
    const auto window = openWindow(messages);
    QVERIFY(window != nullptr);
    // Counts the clicked signals of the flexible chart button, so a click held back by the check
    // shows as zero.
    QSignalSpy clicks(window->flexChartButton(), &QPushButton::clicked);
    window->box(6)->setText(count);
    focusBox(*window, 6);

    // The click takes the focus out of Text6, which runs the check; with a failing count the
    // warning takes the click and the button is never clicked.
    QTest::mouseClick(window->flexChartButton(), Qt::LeftButton);

    QCOMPARE(messages.shown.size(), std::size_t{clicked ? 0U : 1U});
    QCOMPARE(clicks.count(), clicked ? 1 : 0);
    // The aborted press must not leave the button drawn as pressed down.
    QVERIFY(!window->flexChartButton()->isDown());
    QCOMPARE(focused(), clicked ? QStringLiteral("cmdFlexCht") : QStringLiteral("Text6"));

    // The next click, with the count put right, goes through.
    if (!clicked) {
        window->box(6)->setText(QStringLiteral("1"));
        QTest::mouseClick(window->flexChartButton(), Qt::LeftButton);
        QCOMPARE(clicks.count(), 1);
    }
}

void InputWindowTest::checkRunsBeforeTheNextBoxSelects() {
    FakeMessageBoxes messages;
    const auto window = openWindow(messages);
    QVERIFY(window != nullptr);
    fillCoordinates(*window);
    window->box(6)->setText(QStringLiteral("1"));

    // What Text7 finds when it receives the focus from Enter in Text6: the
    // check must already have put tire 2 out of use.
    QString tire2WhenText7Focused = QStringLiteral("(Text7 never focused)");
    bool tire2LockedThen = false;
    // Event filter on Text7 that records the state of tire 2's x box at the moment Text7 receives
    // FocusIn; returning false lets the event reach Text7 as usual.
    struct Watch : QObject {
        std::function<void()> onFocusIn;
        bool eventFilter(QObject*, QEvent* event) override {
            if (event->type() == QEvent::FocusIn) onFocusIn();
            return false;
        }
    } watch;
    watch.onFocusIn = [&] {
        // Text9 is tire 2's x box; with count 1 it must already be emptied and read-only when
        // Text7 gets the focus.
        tire2WhenText7Focused = window->box(9)->text();
        tire2LockedThen = window->box(9)->isReadOnly();
    };
    window->box(7)->installEventFilter(&watch);

    focusBox(*window, 6);
    pressKey(Qt::Key_Return);
    QCOMPARE(focused(), QStringLiteral("Text7"));
    // An empty string tells apart the two failures: the marker text means Text7 was never focused,
    // and "90" means it was focused before the check emptied tire 2.
    QCOMPARE(tire2WhenText7Focused, QString());
    QVERIFY(tire2LockedThen);
    QVERIFY(wholeTextSelected(*window->box(7)));
    window->box(7)->removeEventFilter(&watch);
}

void InputWindowTest::loweringTheCountClearsRaisingDoesNotRestore() {
    FakeMessageBoxes messages;
    const auto window = openWindow(messages);
    QVERIFY(window != nullptr);
    // Sets the count and then leaves Text6 by Tab, so each call runs the check once.
    const auto setCount = [&](const char* count) {
        window->box(6)->setText(QString::fromUtf8(count));
        focusBox(*window, 6);
        pressKey(Qt::Key_Tab);
    };
    // Count 6 first, so tires 2 to 6 (Text9 to Text18) are in use and can take the texts written
    // next.
    setCount("6");
    for (int n = 9; n <= 18; ++n)
        window->box(n)->setText(QStringLiteral("1%1").arg(n));
    setCount("3");
    verifyTiresInUse(*window, 3);
    for (int n = 9; n <= 12; ++n)
        QCOMPARE(window->box(n)->text(), QStringLiteral("1%1").arg(n));
    // Raising the count back to 6 puts tires 4 to 6 in use again but leaves Text13 to Text18
    // empty.
    setCount("6");
    verifyTiresInUse(*window, 6);
    for (int n = 13; n <= 18; ++n)
        QVERIFY(window->box(n)->text().isEmpty());
    QVERIFY(messages.shown.empty());
}

// Box 11 with count 1 is tire 3's x box and box 13 with count 3.5 is tire 4's x box, both out of
// use; "code" focuses the box with setFocus alone.
void InputWindowTest::selectOnFocus_data() {
    QTest::addColumn<QString>("way");
    QTest::addColumn<int>("box");
    QTest::addColumn<QString>("count");

    QTest::newRow("Tab") << QStringLiteral("tab") << 3 << QStringLiteral("4");
    QTest::newRow("Shift+Tab") << QStringLiteral("backtab") << 3 << QStringLiteral("4");
    QTest::newRow("Enter") << QStringLiteral("enter") << 3 << QStringLiteral("4");
    QTest::newRow("mouse") << QStringLiteral("mouse") << 3 << QStringLiteral("4");
    QTest::newRow("mouse, locked box") << QStringLiteral("mouse") << 11 << QStringLiteral("1");
    QTest::newRow("Enter, locked box") << QStringLiteral("enter") << 13 << QStringLiteral("3.5");
    QTest::newRow("code") << QStringLiteral("code") << 3 << QStringLiteral("4");
    QTest::newRow("mouse, window not active")
        << QStringLiteral("mouse, inactive") << 3 << QStringLiteral("4");
    QTest::newRow("mouse, window not active, box had the focus")
        << QStringLiteral("mouse, inactive, same box") << 3 << QStringLiteral("4");
}

void InputWindowTest::selectOnFocus() {
    QFETCH(QString, way);
    QFETCH(int, box);
    QFETCH(QString, count);

    FakeMessageBoxes messages;
    const auto window = openWindow(messages);
    QVERIFY(window != nullptr);
    window->box(6)->setText(count);
    // Put the boxes in the count's states first, then give the target a text.
    focusBox(*window, 6);
    pressKey(Qt::Key_Tab);
    InputBox& target = *window->box(box);
    // "1234.5 cm" is 9 characters, hence the expected caret at 9; the caret is put at 2 so a focus
    // that did not select would be caught.
    target.setText(QStringLiteral("1234.5 cm"));
    target.setCursorPosition(2);

    if (way == QLatin1String("tab")) {
        // The neighbour by number is the box before or after in Tab order for box 3, and Enter
        // from Text12 reaches Text13 even when tire 4 is out of use.
        focusBox(*window, box - 1);
        pressKey(Qt::Key_Tab);
    } else if (way == QLatin1String("backtab")) {
        focusBox(*window, box + 1);
        pressKey(Qt::Key_Backtab);
    } else if (way == QLatin1String("enter")) {
        focusBox(*window, box - 1);
        pressKey(Qt::Key_Return);
    } else if (way == QLatin1String("mouse")) {
        focusBox(*window, 1);
        // Near the start of the text: a plain box would put the caret there.
        QTest::mouseClick(&target, Qt::LeftButton, Qt::NoModifier, QPoint(4, target.height() / 2));
    } else if (way.startsWith(QLatin1String("mouse, inactive"))) {
        // In the "same box" row the target already held the focus inside the window before it went
        // inactive, so the click does not change the window's focus widget.
        focusBox(*window, way.endsWith(QLatin1String("same box")) ? box : 1);
        // Put back, because focusBox may have selected the text and caret position 2 is what the
        // click must override.
        target.setCursorPosition(2);
        QWidget other;
        other.show();
        other.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&other));
        // The click lands while the window is still inactive; the window
        // becomes active after it.
        QTest::mouseClick(&target, Qt::LeftButton, Qt::NoModifier, QPoint(4, target.height() / 2));
        other.hide();
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
    } else {
        focusBox(*window, box);
    }
    QCOMPARE(focused(), target.objectName());
    // However the box got the focus, the whole text is selected, from 0 to the end.
    QCOMPARE(target.selectedText(), QStringLiteral("1234.5 cm"));
    QCOMPARE(target.selectionStart(), 0);
    QCOMPARE(target.cursorPosition(), 9);

    // Typing replaces the old value (in an editable box).
    if (!target.isReadOnly()) {
        QTest::keyClicks(&target, QStringLiteral("77"));
        QCOMPARE(target.text(), QStringLiteral("77"));
    }
}

void InputWindowTest::otherWindowsDoNotTriggerTheCheck() {
    FakeMessageBoxes messages;
    const auto window = openWindow(messages);
    QVERIFY(window != nullptr);
    fillCoordinates(*window);
    // Switching to another window and back must not count as leaving Text6.
    focusBox(*window, 6);  // empty count: leaving it within the window would warn

    QWidget other;
    other.setWindowTitle(QStringLiteral("another window"));
    other.show();
    other.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&other));
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));

    QVERIFY(messages.shown.empty());
    QCOMPARE(focused(), QStringLiteral("Text6"));
    // No check ran, so the empty count still leaves all 20 tires in use.
    verifyTiresInUse(*window, 20);
}

void InputWindowTest::closingOrDestroyingTheWindowShowsNoMessage_data() {
    QTest::addColumn<bool>("destroy");
    QTest::newRow("closed by its frame") << false;
    QTest::newRow("destroyed") << true;
}

void InputWindowTest::closingOrDestroyingTheWindowShowsNoMessage() {
    QFETCH(bool, destroy);
    // messages is declared before window, so it is still alive when the window is destroyed,
    // whether by reset or at the end of the scope.
    FakeMessageBoxes messages;
    auto window = openWindow(messages);
    QVERIFY(window != nullptr);
    focusBox(*window, 6);  // empty count: leaving it within the window would warn
    QCOMPARE(focused(), QStringLiteral("Text6"));
    if (destroy) {
        window.reset();
    } else {
        // close() returns true only when the close event was accepted.
        QVERIFY(window->close());
        QVERIFY(!window->isVisible());
    }
    QVERIFY(messages.shown.empty());
}

// texts() is indexed by box number from 1 to 46 and holds each text as a UTF-8 std::string.
void InputWindowTest::textsAreTheBoxTexts() {
    FakeMessageBoxes messages;
    InputWindow window(messages);
    for (int n = 1; n <= 46; ++n)
        window.box(n)->setText(QStringLiteral("t%1").arg(n));
    window.box(1)->setText(QStringLiteral("Avión de Réf. 7"));
    const pavechart::InputTexts texts = window.texts();
    // The literal is split because a hex escape takes every hex digit after it, and "f" would join
    // the \xA9 escape; ó and é become two bytes each in UTF-8.
    QCOMPARE(texts[1], std::string("Avi\xC3\xB3n de R\xC3\xA9"
                                   "f. 7"));
    for (int n = 2; n <= 46; ++n)
        QCOMPARE(texts[n], "t" + std::to_string(n));
}

void InputWindowTest::undoBringsBackWhatALoweredCountEmptied() {
    FakeMessageBoxes messages;
    const auto window = openWindow(messages);
    QVERIFY(window != nullptr);
    // Focuses the box and types into it, so each call is one visit as a user makes it, not a
    // setText.
    const auto type = [&](int n, const QString& text) {
        focusBox(*window, n);
        QTest::keyClicks(window->box(n), text);
    };
    type(6, QStringLiteral("6"));
    for (int n = 7; n <= 18; ++n)
        type(n, QStringLiteral("%1").arg(n));
    // A mistyped count: leaving Text6 empties tires 4 to 6.
    type(6, QStringLiteral("3"));
    pressKey(Qt::Key_Tab);
    verifyTiresInUse(*window, 3);
    QVERIFY(window->box(13)->text().isEmpty());

    // One Ctrl+Z, wherever the focus is, brings back the count and the coordinates.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(window->box(6)->text(), QStringLiteral("6"));
    verifyTiresInUse(*window, 6);
    for (int n = 7; n <= 18; ++n)
        QCOMPARE(window->box(n)->text(), QStringLiteral("%1").arg(n));

    // Ctrl+Shift+Z makes the change again.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z,
                    Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(window->box(6)->text(), QStringLiteral("3"));
    verifyTiresInUse(*window, 3);
    for (int n = 13; n <= 18; ++n)
        QVERIFY(window->box(n)->text().isEmpty());
    QVERIFY(messages.shown.empty());
}

// The three visits (Text2, Text3, Text2 again) must be undone as three steps, newest first,
// however many keys each visit typed.
void InputWindowTest::undoStepsAreOneVisitToABox() {
    FakeMessageBoxes messages;
    const auto window = openWindow(messages);
    QVERIFY(window != nullptr);
    focusBox(*window, 2);
    QTest::keyClicks(window->box(2), QStringLiteral("780"));
    focusBox(*window, 3);
    QTest::keyClicks(window->box(3), QStringLiteral("42"));
    focusBox(*window, 2);
    QTest::keyClicks(window->box(2), QStringLiteral("1"));  // replaces the selected 780

    // Triggers the window's undo action directly instead of sending a key.
    const auto undo = [&] { window->undoAction()->trigger(); };
    undo();
    QCOMPARE(window->box(2)->text(), QStringLiteral("780"));
    QCOMPARE(window->box(3)->text(), QStringLiteral("42"));
    undo();
    QCOMPARE(window->box(3)->text(), QString());
    undo();
    QCOMPARE(window->box(2)->text(), QString());
    // After the three steps the history is empty and the action is disabled.
    QVERIFY(!window->undoAction()->isEnabled());
    // With nothing left to undo, the box's own undo does not step back either.
    window->box(2)->setText(QStringLiteral("5"));
    focusBox(*window, 2);
    // The box's "5" came from setText after the history was emptied; Ctrl+Z in the box must not
    // bring back any older text.
    QTest::keyClick(window->box(2), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(window->box(2)->text(), QStringLiteral("5"));
}

// readAs is the number taken from the text's leading part. A box read only in part gets a tooltip
// starting "Read as <number>:" and another text colour; whole numbers, blanks inside them,
// exponents, a trailing point, empty text and the name in Text1 are not marked.
void InputWindowTest::partlyReadBoxesAreMarked_data() {
    QTest::addColumn<int>("box");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("readAs");  // empty: read whole, not marked
    QTest::newRow("comma") << 5 << "1,42"
                           << "1";
    QTest::newRow("unit") << 2 << "12 kN"
                          << "12";
    QTest::newRow("letters") << 4 << "abc"
                             << "0";
    QTest::newRow("exponent without digits") << 7 << "1e"
                                             << "1";
    QTest::newRow("sign alone") << 8 << "-"
                                << "0";
    QTest::newRow("plain number") << 5 << "1.42"
                                  << "";
    QTest::newRow("blanks inside") << 2 << " 1 000 "
                                   << "";
    QTest::newRow("exponent") << 3 << "-2.5E+3"
                              << "";
    QTest::newRow("trailing point") << 6 << "4."
                                    << "";
    QTest::newRow("empty") << 5 << ""
                           << "";
    QTest::newRow("the name is text") << 1 << "abc, 12 kN"
                                      << "";
}

void InputWindowTest::partlyReadBoxesAreMarked() {
    QFETCH(int, box);
    QFETCH(QString, text);
    QFETCH(QString, readAs);
    FakeMessageBoxes messages;
    InputWindow window(messages);
    InputBox& input = *window.box(box);
    // The colour before any text is set is the unmarked one the later checks compare with.
    const QColor plain = input.palette().color(QPalette::Text);
    input.setText(text);
    if (readAs.isEmpty()) {
        QCOMPARE(input.toolTip(), QString());
        QCOMPARE(input.palette().color(QPalette::Text), plain);
    } else {
        QVERIFY2(input.toolTip().startsWith(QStringLiteral("Read as %1:").arg(readAs)),
                 qPrintable(input.toolTip()));
        QVERIFY(input.palette().color(QPalette::Text) != plain);
    }
    // Put right, the mark goes.
    input.setText(QStringLiteral("7"));
    QCOMPARE(input.toolTip(), QString());
    QCOMPARE(input.palette().color(QPalette::Text), plain);
}

void InputWindowTest::exitAndAboutAreNotHeldByTheCount_data() {
    QTest::addColumn<QString>("count");
    QTest::addColumn<QString>("button");
    // Four rows: each failing count (empty, "0") with each of the Exit and About buttons.
    for (const char* button : {"cmdExit", "cmdAbout"}) {
        QTest::addRow("empty count, %s", button) << QString() << QString::fromLatin1(button);
        QTest::addRow("count 0, %s", button) << QStringLiteral("0") << QString::fromLatin1(button);
    }
}

void InputWindowTest::exitAndAboutAreNotHeldByTheCount() {
    QFETCH(QString, count);
    QFETCH(QString, button);
    FakeMessageBoxes messages;
    const auto window = openWindow(messages);
    QVERIFY(window != nullptr);
    auto* target = window->findChild<QPushButton*>(button);
    QSignalSpy clicks(target, &QPushButton::clicked);
    window->box(6)->setText(count);
    focusBox(*window, 6);

    // Leaving Text6 with a failing count for Exit or About gives the click and shows no warning.
    QTest::mouseClick(target, Qt::LeftButton);
    QCOMPARE(clicks.count(), 1);
    QVERIFY(messages.shown.empty());
    // Even without a warning, leaving Text6 still applied the count, so only tire 1 stays in use.
    verifyTiresInUse(*window, 1);  // the boxes still follow the count

    // The count still guards the charts: the press on a chart button reports
    // it and goes no further, by the mouse or by the keyboard.
    QSignalSpy charts(window->rigidChartButton(), &QPushButton::clicked);
    // The focus is on Exit or About now, not Text6, yet the chart button is still held back by the
    // count in Text6.
    QTest::mouseClick(window->rigidChartButton(), Qt::LeftButton);
    QCOMPARE(charts.count(), 0);
    QCOMPARE(messages.shown.size(), std::size_t{1});
    QCOMPARE(messages.shown[0].title, kCountTitle);
    QCOMPARE(focused(), QStringLiteral("Text6"));

    // Another click on Exit or About leaves the focus off Text6 with no warning, so the second
    // message can come only from the Space press that follows.
    QTest::mouseClick(target, Qt::LeftButton);
    window->flexChartButton()->setFocus();
    // Space presses the focused button from the keyboard; it must be stopped the same way as a
    // mouse click.
    QTest::keyClick(window->flexChartButton(), Qt::Key_Space);
    QCOMPARE(messages.shown.size(), std::size_t{2});
    QCOMPARE(focused(), QStringLiteral("Text6"));
    QCOMPARE(charts.count(), 0);
}

PAVECHART_APP_TEST_MAIN(InputWindowTest)
#include "inputwindow_test.moc"

/*
 * Checks the about window against a layout given in twips: each widget's geometry, that each text
 * fits its label when word-wrapped, and the window's flags, fonts and texts. It also checks that
 * the Close button asks to close by emitting closeRequested. Each test builds its own AboutWindow.
 */
#include "app/aboutwindow.h"

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

#include "apptestmain.h"

using pavechart::AboutWindow;

namespace {

// Converts twips to pixels at the given dots per inch, 1440 twips to the inch, rounded to the
// nearest pixel: 1320 twips at 96 dpi is 88 px.
int px(double twips, int dpi) {
    return qRound(twips * dpi / 1440.0);
}

}  // namespace

class AboutWindowTest : public QObject {
    Q_OBJECT

private slots:
    void layout_data();
    void layout();
    void textsFitTheirLabels_data();
    void textsFitTheirLabels();
    void window();
    void closeAsksAndLeavesTheClosingToTheShell();
};

// Rectangles are left, top, width and height in twips, for widgets found by object name.
void AboutWindowTest::layout_data() {
    QTest::addColumn<QString>("object");
    QTest::addColumn<QRectF>("twips");
    QTest::newRow("Label1") << QStringLiteral("Label1") << QRectF(1320, 240, 7455, 495);
    QTest::newRow("Label14") << QStringLiteral("Label14") << QRectF(1320, 720, 2895, 255);
    QTest::newRow("Label2") << QStringLiteral("Label2") << QRectF(1320, 1080, 6972, 2892);
    QTest::newRow("Label19") << QStringLiteral("Label19") << QRectF(1320, 6120, 1815, 255);
    QTest::newRow("cmdClose") << QStringLiteral("cmdClose") << QRectF(6720, 5760, 1215, 495);
}

// x measures use the horizontal DPI and y measures the vertical one, each rounded on its own, so
// edges match a window that converts each value the same way.
void AboutWindowTest::layout() {
    QFETCH(QString, object);
    QFETCH(QRectF, twips);
    AboutWindow about;
    const auto* widget = about.findChild<QWidget*>(object);
    QVERIFY(widget != nullptr);
    const int x = about.logicalDpiX();
    const int y = about.logicalDpiY();
    QCOMPARE(widget->geometry(), QRect(px(twips.left(), x), px(twips.top(), y),
                                       px(twips.width(), x), px(twips.height(), y)));
}

void AboutWindowTest::textsFitTheirLabels_data() {
    QTest::addColumn<QString>("object");
    QTest::newRow("title line") << QStringLiteral("Label1");
    QTest::newRow("release date") << QStringLiteral("Label14");
    QTest::newRow("paragraph") << QStringLiteral("Label2");
}

void AboutWindowTest::textsFitTheirLabels() {
    QFETCH(QString, object);
    AboutWindow about;
    const auto* label = about.findChild<QLabel*>(object);
    QVERIFY(label != nullptr);
    // An empty text would fit any label, so a text must be present for the fit check to mean
    // anything.
    QVERIFY(!label->text().trimmed().isEmpty());
    // Wraps the text at the label's width inside a very tall box, so only the width limits the
    // layout; the height this needs must not exceed the label's.
    const QRect needed = label->fontMetrics().boundingRect(
        QRect(0, 0, label->width(), 100000), Qt::TextWordWrap | Qt::AlignLeft, label->text());
    QVERIFY2(needed.height() <= label->height(),
             qPrintable(
                 QStringLiteral("needs %1 px, has %2").arg(needed.height()).arg(label->height())));
    QVERIFY(needed.width() <= label->width());
}

void AboutWindowTest::window() {
    AboutWindow about;
    QCOMPARE(about.objectName(), QStringLiteral("frmAbout"));
    QVERIFY(about.isWindow());
    QVERIFY(about.parentWidget() == nullptr);
    QVERIFY(about.windowTitle().contains(QStringLiteral("PaveChart")));
    // The window offers neither minimize nor maximize.
    QVERIFY(!(about.windowFlags() & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(about.windowFlags() & Qt::WindowMaximizeButtonHint));

    const auto* title = about.findChild<QLabel*>(QStringLiteral("Label1"));
    QVERIFY(title->text().startsWith(QStringLiteral("PaveChart")));
    // QFontInfo reports the family actually resolved, so this fails when the font is missing and
    // another is substituted.
    QCOMPARE(QFontInfo(title->font()).family(), QStringLiteral("Liberation Sans"));
    QCOMPARE(title->font().pointSizeF(), 9.6);
    QVERIFY(about.findChild<QLabel*>(QStringLiteral("Label19"))->text().isEmpty());
    QVERIFY(about.findChild<QLabel*>(QStringLiteral("Label2"))
                ->text()
                .contains(QStringLiteral("README")));
    QCOMPARE(about.findChild<QPushButton*>(QStringLiteral("cmdClose"))->text(),
             QStringLiteral("Close"));
}

void AboutWindowTest::closeAsksAndLeavesTheClosingToTheShell() {
    AboutWindow about;
    about.show();
    QSignalSpy asked(&about, &AboutWindow::closeRequested);
    QTest::mouseClick(about.closeButton(), Qt::LeftButton);
    // Only the signal is checked: one click emits closeRequested exactly once.
    QCOMPARE(asked.count(), 1);
}

PAVECHART_APP_TEST_MAIN(AboutWindowTest)
#include "aboutwindow_test.moc"

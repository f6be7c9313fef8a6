/*
 * Drives LibraryDialog through Qt Test, first with a small in-memory aircraft library and then
 * with the library read from the data directory. Helpers build entries whose path is
 * /library/<name>.json. They read back the first column of whatever model the dialog's table
 * shows, so the names follow the filter. Tests cover the five columns and their cells, filtering
 * on the text of any column, and keeping a row chosen only while rows remain. They also cover
 * accepting through the Open button or Enter, and the warning label found by object name.
 */
#include "app/librarydialog.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QtTest>

#include "apptestmain.h"

using namespace pavechart;

namespace {

// Every entry gets the same tire pressure, 1.4, which is why any row's pressure cell reads "1.4".
// The path is built from the name, so Charlie 10 opens as /library/Charlie 10.json.
files::LibraryEntry entry(const char* name, const char* gear, double weight, const char* source) {
    files::LibraryEntry e;
    e.path = QStringLiteral("/library/%1.json").arg(QString::fromLatin1(name));
    e.name = QString::fromLatin1(name);
    e.gear = QString::fromLatin1(gear);
    e.maxWeightKn = weight;
    e.tirePressureMpa = 1.4;
    e.source = QString::fromLatin1(source);
    return e;
}

files::AircraftLibrary threeAircraft() {
    files::AircraftLibrary library;
    // The three rows let each filter case hit a different column: "bravo" only a name, "tandem"
    // only a gear, "maker" two sources, "120.5" one weight.
    library.entries = {entry("Alpha 300", "dual, 2 tires", 768.8, "Maker A planning manual"),
                       entry("Bravo 900", "dual tandem, 4 tires", 3800, "Maker B, 2019"),
                       entry("Charlie 10", "single wheel, 1 tire", 120.5, "Authority list")};
    return library;
}

QStringList shownNames(const LibraryDialog& dialog) {
    QStringList names;
    // Reads the model attached to the view rather than the library, so rows hidden by the filter
    // are not counted.
    const QAbstractItemModel* model = dialog.table()->model();
    for (int row = 0; row < model->rowCount(); ++row)
        names << model->index(row, 0).data().toString();
    return names;
}

}  // namespace

class LibraryDialogTest : public QObject {
    Q_OBJECT
private slots:
    void tableShowsEveryAircraft();
    void filterKeepsMatchingRows_data();
    void filterKeepsMatchingRows();
    void chosenRowIsOpened();
    void warnsToCheckTheFigures();
    void readsTheShippedLibrary();
};

void LibraryDialogTest::tableShowsEveryAircraft() {
    LibraryDialog dialog(threeAircraft());
    const QAbstractItemModel* model = dialog.table()->model();
    QCOMPARE(model->columnCount(), 5);
    QStringList headers;
    for (int c = 0; c < 5; ++c)
        headers << model->headerData(c, Qt::Horizontal).toString();
    QCOMPARE(headers,
             (QStringList{"Name", "Gear", "Maximum weight (kN)", "Tire pressure (MPa)", "Source"}));
    QCOMPARE(shownNames(dialog), (QStringList{"Alpha 300", "Bravo 900", "Charlie 10"}));
    QCOMPARE(model->index(0, 2).data().toString(), QStringLiteral("768.8"));
    QCOMPARE(model->index(1, 3).data().toString(), QStringLiteral("1.4"));
    QCOMPARE(model->index(2, 4).data().toString(), QStringLiteral("Authority list"));
}

void LibraryDialogTest::filterKeepsMatchingRows_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("shown");
    // Each row gives the typed text and the names left, in order; "bravo" finding "Bravo 900"
    // shows the match ignores case.
    QTest::newRow("name, any case") << "bravo" << QStringList{"Bravo 900"};
    QTest::newRow("gear") << "tandem" << QStringList{"Bravo 900"};
    QTest::newRow("source") << "maker" << QStringList{"Alpha 300", "Bravo 900"};
    QTest::newRow("weight") << "120.5" << QStringList{"Charlie 10"};
    QTest::newRow("nothing matches") << "zulu" << QStringList{};
    QTest::newRow("empty filter") << "" << QStringList{"Alpha 300", "Bravo 900", "Charlie 10"};
}

void LibraryDialogTest::filterKeepsMatchingRows() {
    QFETCH(QString, typed);
    QFETCH(QStringList, shown);
    LibraryDialog dialog(threeAircraft());
    // keyClicks sends one key per character, so the filter sees each prefix in turn; the empty row
    // sends no keys at all.
    QTest::keyClicks(dialog.filterBox(), typed);
    QCOMPARE(shownNames(dialog), shown);
    // A row stays chosen while there is one, and Open works only then.
    QCOMPARE(dialog.chosenPath().has_value(), !shown.isEmpty());
    QCOMPARE(dialog.openButton()->isEnabled(), !shown.isEmpty());
}

void LibraryDialogTest::chosenRowIsOpened() {
    LibraryDialog dialog(threeAircraft());
    // The dialog is shown and exposed before the mouse click and the Enter key are sent to its
    // widgets.
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QTest::keyClicks(dialog.filterBox(), QStringLiteral("a"));  // all three
    // Row 2 of the filtered view is the third name, Charlie 10, since "a" left all three rows in
    // their first order.
    dialog.table()->selectRow(2);
    QCOMPARE(dialog.chosenPath(),
             std::optional<QString>(QStringLiteral("/library/Charlie 10.json")));
    QTest::mouseClick(dialog.openButton(), Qt::LeftButton);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));

    // Narrowed to one row, Enter in the filter box opens it.
    LibraryDialog second(threeAircraft());
    second.show();
    QVERIFY(QTest::qWaitForWindowExposed(&second));
    second.filterBox()->setFocus();
    QTest::keyClicks(second.filterBox(), QStringLiteral("tandem"));
    // Only Bravo 900 remains after "tandem", so Return in the filter box accepts with that row's
    // path.
    QTest::keyClick(second.filterBox(), Qt::Key_Return);
    QCOMPARE(second.result(), int(QDialog::Accepted));
    QCOMPARE(second.chosenPath(),
             std::optional<QString>(QStringLiteral("/library/Bravo 900.json")));
}

void LibraryDialogTest::warnsToCheckTheFigures() {
    LibraryDialog dialog(threeAircraft());
    const auto* warning = dialog.findChild<QLabel*>(QStringLiteral("libraryWarning"));
    QVERIFY(warning != nullptr);
    QVERIFY(warning->text().contains(QStringLiteral("manufacturer's current document")));
    QVERIFY(warning->text().contains(QStringLiteral("before design use")));
}

void LibraryDialogTest::readsTheShippedLibrary() {
    // QFINDTESTDATA gives an empty string when the directory is not found, which this check turns
    // into a clear failure.
    const QString directory = QFINDTESTDATA("../../data/aircraft");
    QVERIFY(!directory.isEmpty());
    LibraryDialog dialog(files::readAircraftLibrary(directory));
    QVERIFY(shownNames(dialog).size() >= 12);
    QTest::keyClicks(dialog.filterBox(), QStringLiteral("737-800"));
    QCOMPARE(shownNames(dialog).size(), 1);
    // Dereferencing relies on the filter leaving exactly one row, which stays chosen; the path
    // must name a real file in the data directory.
    QVERIFY(QFile::exists(*dialog.chosenPath()));
}

PAVECHART_APP_TEST_MAIN(LibraryDialogTest)
#include "librarydialog_test.moc"

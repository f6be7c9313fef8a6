/*
 * Drives a ClassificationWindow built over an InputWindow typed with one dual gear, and checks its
 * table of ratings against classificationRatings run on the same aircraft. The ratings are worked
 * out away from the event loop, so each test shows the window and waits on ratingsShown with QTRY
 * before it reads the table, the status line or the verdict. Edits come through the input window's
 * boxes and history and through the window's own weight, track and code boxes, and each must start
 * a fresh round of ratings that the tests wait for by counting ratingsShown.
 */
#include "app/classificationwindow.h"

#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QSignalSpy>
#include <QTableWidget>
#include <QUndoStack>
#include <QtTest>

#include "app/inputbox.h"
#include "app/inputwindow.h"
#include "apptestmain.h"
#include "classification/acr.h"
#include "fakemessageboxes.h"

using namespace pavechart;

namespace {

// A dual main gear of 86.4 cm, its legs 572 cm apart.
const QStringList kDual{"Dual", "777.1", "406.1", "46.78", "1.41", "2", "0", "0", "0", "86.4"};
constexpr int kWait = 60000;  // ms: the ratings of a slow, shared machine

// Boxes are numbered from 1, so the first string goes into box 1; the track of 572 is set apart
// from the boxes.
void typeBoxes(InputWindow& input, const QStringList& boxes) {
    InputTexts texts;
    for (int n = 1; n <= boxes.size(); ++n)
        texts[n] = boxes[n - 1].toStdString();
    input.setTexts(texts);
    input.setTrackAndBodyGears(QStringLiteral("572"), false);
}

// An empty string where the row has no item, so a table emptied after a failed rating compares
// like a blank cell.
QString cell(const ClassificationWindow& w, int row, int column) {
    const QTableWidgetItem* item = w.table()->item(row, column);
    return item ? item->text() : QString();
}

}  // namespace

class ClassificationWindowTest : public QObject {
    Q_OBJECT

private slots:
    // Each test gets a fresh input window and a window made from it; nothing is shown until the
    // test shows it.
    void init() {
        input_ = std::make_unique<InputWindow>(messages_);
        typeBoxes(*input_, kDual);
        window_ = std::make_unique<ClassificationWindow>(*input_);
    }
    // The window made from the input window is dropped first, the reverse of the order in init.
    void cleanup() {
        window_.reset();
        input_.reset();
    }

    // The ratings arrive from the other thread with their progress, the
    // window's event loop running all along, and are the core's own.
    void showsTheAircraftsRatingsWorkedOutInTheBackground() {
        QSignalSpy shown(window_.get(), &ClassificationWindow::ratingsShown);
        QSignalSpy progress(window_->progress(), &QProgressBar::valueChanged);
        window_->show();
        // Busy must be seen before the first ratingsShown, and must be over once it has come.
        QTRY_VERIFY_WITH_TIMEOUT(window_->busy(), kWait);
        QTRY_COMPARE_WITH_TIMEOUT(shown.count(), 1, kWait);
        // At least eight progress values, as many as the rows checked below.
        QVERIFY(progress.count() >= 8);
        QVERIFY(!window_->busy());

        const AircraftData aircraft = input_->classifiedAircraft();
        // Column 0 rates the first weight box and column 1 the second, each checked against a
        // fresh call on the classified aircraft.
        for (const auto& [column, weight] : {std::pair{0, 777.1}, std::pair{1, 406.1}}) {
            const ClassificationRatings r = classificationRatings(aircraft, weight);
            for (int row = 0; row < 8; ++row) {
                // Rows 0 to 3 are the four flexible ratings and rows 4 to 7 the four rigid ones,
                // each shown to one decimal.
                const ClassificationRating& c = row < 4 ? r.flexible[row] : r.rigid[row - 4];
                QCOMPARE(cell(*window_, row, column), QString::number(c.acr, 'f', 1));
            }
        }
        QVERIFY(
            window_->table()->item(0, 0)->toolTip().contains(QStringLiteral(" mm of flexible")));
        // With no weight asked in the window's own box, the third column stays hidden.
        QVERIFY(window_->table()->isColumnHidden(2));
        QVERIFY(window_->status()->text().isEmpty());
    }

    // An edit of a box, of the weight asked or of the track starts the
    // ratings again; the track is an edit of the aircraft, undone with the boxes'.
    void followsTheAircraftAsItIsEdited() {
        QSignalSpy shown(window_.get(), &ClassificationWindow::ratingsShown);
        window_->show();
        QTRY_COMPARE_WITH_TIMEOUT(shown.count(), 1, kWait);
        const QString before = cell(*window_, 3, 0);

        // Box 2 holds 777.1; selecting all of it first makes the keys replace it with 700, and the
        // lighter aircraft rates lower in column 0.
        input_->box(2)->setFocus();
        input_->box(2)->selectAll();
        QTest::keyClicks(input_->box(2), QStringLiteral("700"));
        QTRY_COMPARE_WITH_TIMEOUT(shown.count(), 2, kWait);
        QVERIFY(cell(*window_, 3, 0).toDouble() < before.toDouble());

        // A weight of 500 asked in the window's own box shows column 2, which rates below the 700
        // of column 0.
        QTest::keyClicks(window_->weightBox(), QStringLiteral("500"));
        QTRY_COMPARE_WITH_TIMEOUT(shown.count(), 3, kWait);
        QVERIFY(!window_->table()->isColumnHidden(2));
        QVERIFY(cell(*window_, 3, 2).toDouble() < cell(*window_, 3, 0).toDouble());

        // Return commits the track to the input window; a track of 0 leaves the typed gear rated
        // alone, as the status then says.
        window_->trackBox()->clear();
        QTest::keyClicks(window_->trackBox(), QStringLiteral("0"));
        QTest::keyClick(window_->trackBox(), Qt::Key_Return);
        QCOMPARE(input_->track(), QStringLiteral("0"));
        QTRY_COMPARE_WITH_TIMEOUT(shown.count(), 4, kWait);
        QVERIFY(window_->status()->text().contains(QStringLiteral("typed gear alone")));
        // Undoing through the boxes' history puts back 572 both in the input window and in the
        // window's own track box.
        input_->history().undo();
        QCOMPARE(input_->track(), QStringLiteral("572"));
        QCOMPARE(window_->trackBox()->text(), QStringLiteral("572"));
    }

    // The typed code is read as it is typed; the second code is checked at once, with no wait on
    // the ratings.
    void checksAPublishedCode() {
        QSignalSpy shown(window_.get(), &ClassificationWindow::ratingsShown);
        window_->show();
        QTest::keyClicks(window_->pcrBox(), QStringLiteral("pcr 500/R/B/Y/T"));
        QTRY_VERIFY_WITH_TIMEOUT(shown.count() >= 1 && !window_->busy(), kWait);
        // The verdict waits on both the ratings and the code, and once it gives a weight in kN it
        // also compares against the code and its category.
        QTRY_VERIFY_WITH_TIMEOUT(window_->verdict()->text().contains(QStringLiteral("kN")), kWait);
        QVERIFY(window_->verdict()->text().contains(QStringLiteral("above the code")));
        QVERIFY(window_->verdict()->text().contains(QStringLiteral("above its category")));

        window_->pcrBox()->clear();
        // With two of its letters changed, the code makes the verdict name the pavement type.
        QTest::keyClicks(window_->pcrBox(), QStringLiteral("PCR 500/Q/B/X/T"));
        QVERIFY(window_->verdict()->text().contains(QStringLiteral("pavement type")));
    }

    // Boxes that cannot be read are said so, without a table of old figures.
    void saysWhyAnAircraftCannotBeRated() {
        QSignalSpy shown(window_.get(), &ClassificationWindow::ratingsShown);
        window_->show();
        QTRY_COMPARE_WITH_TIMEOUT(shown.count(), 1, kWait);
        QStringList flat = kDual;
        // Box 5 is set to 0, and the window is told of the new boxes by a direct call to
        // aircraftChanged.
        flat[4] = QStringLiteral("0");
        typeBoxes(*input_, flat);
        window_->aircraftChanged();
        QTRY_COMPARE_WITH_TIMEOUT(shown.count(), 2, kWait);
        // The status gives a reason and row 0 loses its cell rather than keeping the first round's
        // figure.
        QVERIFY(!window_->status()->text().isEmpty());
        QCOMPARE(cell(*window_, 0, 0), QString());
    }

private:
    // Declared first so it outlives the input window that is built over it.
    FakeMessageBoxes messages_;
    std::unique_ptr<InputWindow> input_;
    std::unique_ptr<ClassificationWindow> window_;
};

PAVECHART_APP_TEST_MAIN(ClassificationWindowTest)
#include "classificationwindow_test.moc"

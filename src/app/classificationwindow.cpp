/*
 * Rates the input window's aircraft in a window of its own: ACRs on four subgrades of flexible and
 * rigid pavement at the maximum and minimum weights, optionally at a typed weight, plus a check
 * against a typed PCR code. While the window is shown, each change restarts a single-shot timer
 * whose timeout calls start. start copies what a run needs, raises generation_, asks the previous
 * RatingsJob to stop and launches a new one on its own thread. That thread posts progress and its
 * Outcome back to the window's thread, where results from a superseded generation or a destroyed
 * window are dropped.
 */
#include "app/classificationwindow.h"

#include <QFormLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMetaObject>
#include <QProgressBar>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <atomic>
#include <cmath>
#include <stdexcept>
#include <stop_token>
#include <string>
#include <thread>

#include "app/inputwindow.h"
#include "charts/qt/vectorstate.h"
#include "classification/pcrcode.h"
#include "numeric/failure.h"

namespace pavechart {

// What one run of the ratings works out, from a copy of the aircraft.
struct ClassificationWindow::Outcome {
    // The generation_ of the start that launched this run; showOutcome drops any outcome whose
    // number is no longer current.
    int generation = 0;
    std::vector<ClassificationRatings> ratings;  // max, min, then the weight asked
    std::optional<PcrCheck> check;
    QString problem;  // why nothing could be rated
};

// One run on its own thread. The window keeps it until it has stopped.
class RatingsJob {
public:
    // The work is called with the jthread's stop token; finished_ is set once it returns,
    // including when it returns early after a stop.
    template <typename Work>
    explicit RatingsJob(Work work)
        : thread_([this, work](std::stop_token stop) {
              work(stop);
              finished_ = true;
          }) {}
    // Only requests the stop: the run ends when the work checks the token.
    void stop() { thread_.request_stop(); }
    bool finished() const { return finished_; }

private:
    // Atomic because the job thread writes it while the window's thread reads it in busy and in
    // start's cleanup.
    std::atomic<bool> finished_{false};
    std::jthread thread_;  // last: joined (after a stop request) before the flag goes
};

namespace {

constexpr int kRows = 8;  // flexible A to D, rigid A to D
// Each change restarts the single-shot timer, so a run begins only 300 ms after the last of a
// burst of keystrokes.
constexpr int kDebounceMs = 300;

QString ratingText(double acr) {
    return QString::number(acr, 'f', 1);
}

// Three sentences: the verdict with the ACR, the tire pressure, and either that the maximum weight
// fits or the highest weight that does.
QString verdictWords(const PcrCheck& c) {
    QString words;
    switch (c.verdict) {
        case PcrVerdict::Within:
            words = QObject::tr("ACR %1: within the code.");
            break;
        case PcrVerdict::Overload:
            words = QObject::tr(
                "ACR %1: up to 10 % above the code, within ICAO's overload guidance: for the "
                "aerodrome to allow or not.");
            break;
        case PcrVerdict::Beyond:
            words = QObject::tr("ACR %1: beyond the code.");
            break;
    }
    words = words.arg(ratingText(c.rating.acr));
    words +=
        QLatin1Char(' ') + (c.tirePressureOk ? QObject::tr("Tire pressure within its category.")
                                             : QObject::tr("Tire pressure above its category."));
    words += QLatin1Char(' ');
    words += c.maximumWithin ? QObject::tr("The maximum weight is within the code.")
                             : QObject::tr("Highest weight within the code: %1 kN.")
                                   .arg(QString::number(c.allowableWeightKn, 'f', 1));
    return words;
}

}  // namespace

ClassificationWindow::ClassificationWindow(InputWindow& input, QWidget* parent)
    : QWidget(parent, Qt::Window), input_(&input) {
    setObjectName(QStringLiteral("ClassificationWindow"));
    setWindowTitle(tr("Classification Rating"));
    auto* form = new QFormLayout;
    weight_ = new QLineEdit(this);
    weight_->setObjectName(QStringLiteral("weightBox"));
    weight_->setPlaceholderText(tr("another weight, kN"));
    track_ = new QLineEdit(input.track(), this);
    track_->setObjectName(QStringLiteral("trackBox"));
    track_->setPlaceholderText(tr("not known: the typed gear alone"));
    pcr_ = new QLineEdit(this);
    pcr_->setObjectName(QStringLiteral("pcrBox"));
    pcr_->setPlaceholderText(QStringLiteral("PCR 550/F/B/X/T"));
    form->addRow(tr("Weight (kN):"), weight_);
    form->addRow(tr("Main gear track (cm):"), track_);
    form->addRow(tr("Published code:"), pcr_);

    table_ = new QTableWidget(kRows, 3, this);
    table_->setObjectName(QStringLiteral("ratingsTable"));
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setHorizontalHeaderLabels({tr("Maximum weight"), tr("Minimum weight"), tr("Weight")});
    QStringList rows;
    for (const QString& pavement : {tr("Flexible"), tr("Rigid")}) {
        for (const SubgradeCategory s : kSubgradeCategories)
            rows << pavement + QLatin1Char(' ') + QLatin1Char(subgradeLetter(s));
    }
    table_->setVerticalHeaderLabels(rows);
    table_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);

    verdict_ = new QLabel(this);
    verdict_->setObjectName(QStringLiteral("pcrVerdict"));
    verdict_->setWordWrap(true);
    status_ = new QLabel(this);
    status_->setObjectName(QStringLiteral("status"));
    status_->setWordWrap(true);
    progress_ = new QProgressBar(this);
    progress_->setObjectName(QStringLiteral("progress"));

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(table_);
    layout->addWidget(verdict_);
    layout->addWidget(progress_);
    layout->addWidget(status_);
    resize(620, 480);

    debounce_ = new QTimer(this);
    debounce_->setSingleShot(true);
    debounce_->setInterval(kDebounceMs);
    connect(debounce_, &QTimer::timeout, this, &ClassificationWindow::start);
    // Every move of the input window's undo stack, whether an edit, an undo or a redo, counts as
    // an aircraft change.
    connect(&input.history(), &QUndoStack::indexChanged, this,
            &ClassificationWindow::aircraftChanged);
    connect(&input, &InputWindow::trackChanged, this, [this] {
        if (input_ && track_->text() != input_->track()) track_->setText(input_->track());
        aircraftChanged();
    });
    connect(track_, &QLineEdit::editingFinished, this, [this] {
        if (input_) input_->editTrack(track_->text());
    });
    connect(weight_, &QLineEdit::textChanged, this, &ClassificationWindow::aircraftChanged);
    connect(pcr_, &QLineEdit::textChanged, this, [this](const QString& text) {
        // A code that cannot be read is said at once; a good one waits for its verdict.
        QString problem;
        // An empty code is no error; a good code leaves the verdict empty until showOutcome fills
        // it.
        if (!text.trimmed().isEmpty()) {
            try {
                parsePcrCode(text.toStdString());
            } catch (const std::invalid_argument& e) {
                problem = QString::fromStdString(e.what());
            }
        }
        verdict_->setText(problem);
        aircraftChanged();
    });
}

// Every job is asked to stop before any is destroyed, so the joins made as the last shared_ptrs go
// wait only for each run to notice its stop.
ClassificationWindow::~ClassificationWindow() {
    if (job_) job_->stop();
    for (const auto& job : stopping_)
        job->stop();
}

bool ClassificationWindow::busy() const {
    return job_ && !job_->finished();
}

void ClassificationWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    aircraftChanged();
}

void ClassificationWindow::aircraftChanged() {
    // Changes made while the window is hidden start nothing; showEvent catches up.
    if (isVisible()) debounce_->start();
}

void ClassificationWindow::setProgress(int done, int total) {
    progress_->setRange(0, total);
    progress_->setValue(done);
}

void ClassificationWindow::start() {
    if (!input_) return;
    // Raised first, so progress and outcomes still arriving from earlier runs are ignored from
    // here on.
    ++generation_;
    if (job_) {
        job_->stop();
        // Kept rather than released: dropping the last reference here would join its thread on the
        // window's thread, blocking it until the run stops.
        stopping_.push_back(job_);
        job_.reset();
    }
    // Only finished jobs are let go, so destroying them hardly waits.
    std::erase_if(stopping_, [](const auto& job) { return job->finished(); });

    // Everything the thread needs is copied here; it reads nothing of the windows.
    const int generation = generation_;
    AircraftData aircraft;
    QString problem;
    try {
        aircraft = input_->classifiedAircraft();
    } catch (const RunTimeFailure& failure) {
        problem = tr("The boxes cannot be rated: %1 (%2).")
                      .arg(QLatin1String(failureKindName(failure.kind())),
                           QString::fromStdString(failure.detail()));
    }
    std::optional<double> asked;
    const QString weightText = weight_->text().trimmed();
    if (!weightText.isEmpty()) {
        bool ok = false;
        const double w = weightText.toDouble(&ok);
        // Only a positive, finite number is taken; "0" or "abc" gives a problem unless the
        // aircraft already gave one.
        if (ok && w > 0 && std::isfinite(w)) {
            asked = w;
        } else if (problem.isEmpty()) {
            problem = tr("The weight must be a positive number of kN.");
        }
    }
    std::optional<PcrCode> code;
    QString codeProblem;
    if (!pcr_->text().trimmed().isEmpty()) {
        try {
            code = parsePcrCode(pcr_->text().toStdString());
        } catch (const std::invalid_argument& e) {
            codeProblem = QString::fromStdString(e.what());
        }
    }
    // Shows a code that cannot be read, or clears the previous verdict until the new one arrives.
    verdict_->setText(codeProblem);
    // With a problem no thread is started: an outcome with no ratings is shown at once, blanking
    // the table.
    if (!problem.isEmpty()) {
        Outcome outcome;
        outcome.generation = generation;
        outcome.problem = problem;
        showOutcome(outcome);
        return;
    }
    const double maxKn = aircraft.Weight[1];
    const double minKn = aircraft.Weight[5];
    // Eight ratings per weight plus one for the check: with a typed weight and a code this is 8 *
    // 3 + 1 = 25, and with neither it is 16.
    const int total = 8 * (asked ? 3 : 2) + (code ? 1 : 0);
    setProgress(0, total);
    status_->setText(tr("Working out the ratings..."));
    // The thread's posted calls test this pointer, so a window destroyed in the meantime is not
    // touched.
    QPointer<ClassificationWindow> window(this);
    job_ = std::make_shared<RatingsJob>([=](std::stop_token stop) {
        // The window's painting leaves vector state behind that would slow
        // every rating.
        clearUpperVectorState();
        Outcome outcome;
        outcome.generation = generation;
        int done = 0;
        // Adds `within` to the ratings of the weights already done; for example, with done at 8,
        // report(3) reports 11, and after the check report(1) brings 16 or 24 up to the total.
        auto report = [&](int within) {
            const int now = done + within;
            // Queued to the window's thread; the generation test keeps a superseded run from
            // moving the bar.
            QMetaObject::invokeMethod(window, [window, generation, now, total] {
                if (window && window->generation_ == generation) window->setProgress(now, total);
            });
        };
        try {
            // Maximum, minimum, then the asked weight: the order of the table's columns.
            std::vector<double> weights{maxKn, minKn};
            if (asked) weights.push_back(*asked);
            for (const double w : weights) {
                outcome.ratings.push_back(classificationRatings(aircraft, w, report, stop));
                done += 8;
            }
            if (code) {
                // The code is checked at the typed weight when there is one, otherwise at the
                // maximum.
                outcome.check = checkPcr(aircraft, asked ? *asked : maxKn, maxKn, *code);
                report(1);
            }
        } catch (const RatingsStopped&) {
            // A stopped run posts nothing; returning normally still lets RatingsJob set its
            // finished flag.
            return;
        } catch (const std::invalid_argument& e) {
            // Ratings already worked out are cleared, so the table shows none beside the problem.
            outcome.ratings.clear();
            outcome.problem = QString::fromStdString(e.what());
        } catch (const RunTimeFailure& failure) {
            outcome.ratings.clear();
            outcome.problem = QObject::tr("The ratings failed: %1 (%2).")
                                  .arg(QLatin1String(failureKindName(failure.kind())),
                                       QString::fromStdString(failure.detail()));
        }
        // A stop requested after the last rating still drops the outcome.
        if (stop.stop_requested()) return;
        QMetaObject::invokeMethod(window, [window, outcome] {
            if (window) window->showOutcome(outcome);
        });
    });
}

void ClassificationWindow::showOutcome(const Outcome& outcome) {
    if (outcome.generation != generation_) return;
    table_->setColumnHidden(2, outcome.ratings.size() < 3);
    for (int column = 0; column < 3; ++column) {
        for (int row = 0; row < kRows; ++row) {
            // Every cell gets a new item, left empty beyond the ratings present, so values from an
            // earlier run do not linger.
            auto* item = new QTableWidgetItem;
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            if (column < static_cast<int>(outcome.ratings.size())) {
                const ClassificationRatings& r = outcome.ratings[column];
                // Rows 0 to 3 are flexible and rows 4 to 7 are rigid; for example, row 6 reads
                // rigid[2].
                const ClassificationRating& c = row < 4 ? r.flexible[row] : r.rigid[row - 4];
                item->setText(ratingText(c.acr));
                item->setToolTip(
                    tr("%1 kN: %2 mm of %3 pavement, derived single wheel %4 kg at 1.50 MPa")
                        .arg(QString::number(r.weightKn, 'f', 1),
                             QString::number(c.thicknessMm, 'f', 0),
                             row < 4 ? tr("flexible") : tr("rigid"),
                             QString::number(c.dswlKg, 'f', 0)));
            }
            table_->setItem(row, column, item);
        }
    }
    // The asked weight heads its column with up to ten significant digits, for example "350 kN".
    if (outcome.ratings.size() == 3) {
        table_->setHorizontalHeaderItem(2, new QTableWidgetItem(tr("%1 kN").arg(QString::number(
                                               outcome.ratings[2].weightKn, 'g', 10))));
    }
    // Without a check, the verdict keeps what start put there: the code's problem or nothing.
    if (outcome.check) verdict_->setText(verdictWords(*outcome.check));
    QStringList notes;
    if (!outcome.problem.isEmpty()) notes << outcome.problem;
    if (!outcome.ratings.empty()) {
        if (outcome.ratings.front().mainGearsCounted == 1)
            notes << tr(
                "No main gear track: the flexible ratings count the typed gear alone "
                "(about 0.5 % high).");
        if (input_ && input_->bodyGears()) notes << tr("The body gears are not included.");
    }
    status_->setText(notes.join(QLatin1Char(' ')));
    progress_->setValue(progress_->maximum());
    emit ratingsShown();
}

}  // namespace pavechart

/*
 * Builds the Evaluate panel beside a chart window and the event filter that opens it. The panel
 * parses its two boxes with the C locale, checks them for a pavement problem, then fills one table
 * row per load level and the allowable-weight and origin labels from the flexible or rigid
 * evaluation. The pavement kept in `pavement_` and the chosen row give the reading path, and every
 * change to it is announced through readingChanged. The opener, a child of the chart window,
 * watches its mouse events, shows scale readings in the status line, opens or raises the panel on
 * a click, and passes the panel's drawnReading to the chart window each time readingChanged fires.
 */
#include "app/evaluationpanel.h"

#include <QCheckBox>
#include <QEvent>
#include <QFormLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <cstddef>
#include <limits>

#include "app/chartpointer.h"
#include "app/chartwindow.h"
#include "evaluation/flexevaluation.h"
#include "evaluation/pavementrange.h"
#include "evaluation/rigidevaluation.h"
#include "numeric/failure.h"

namespace pavechart {
namespace {

// The C locale both parses the boxes and formats every number shown, so "." is the decimal point
// whatever the user's locale is.
const QLocale kC = QLocale::c();

// A box's number with "." as the decimal point; NaN for anything else.
double boxNumber(const QLineEdit* box) {
    // Surrounding spaces are trimmed away; text such as "1,5" or "" fails to parse and becomes
    // NaN, which is passed on to the pavement problem checks.
    bool ok = false;
    const double value = kC.toDouble(box->text().trimmed(), &ok);
    return ok ? value : std::numeric_limits<double>::quiet_NaN();
}

QString answerText(const Answer& answer, int decimals) {
    // A missing answer shows as a dash, and its reason is put on the cell's tooltip by answerItem.
    return answer.has() ? kC.toString(*answer.value, 'f', decimals) : QStringLiteral("—");
}

// A cell showing an answer, with the reason of a missing one as its tip.
QTableWidgetItem* answerItem(const Answer& answer, int decimals) {
    auto* item = new QTableWidgetItem(answerText(answer, decimals));
    item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    if (!answer.has()) item->setToolTip(QString::fromStdString(answer.reason));
    return item;
}

// One line per weight, such as "X MPa: 123.46 kN" for name "X", unit " MPa" and 123.456; when a
// weight has no value, its reason stands in place of the number.
QString allowableText(const std::array<Answer, 4>& weights, const std::array<const char*, 4>& names,
                      const char* unit) {
    QStringList parts;
    for (std::size_t i = 0; i < weights.size(); ++i) {
        const QString value = weights[i].has()
                                  ? kC.toString(*weights[i].value, 'f', 2) + QStringLiteral(" kN")
                                  : QString::fromStdString(weights[i].reason);
        parts
            << QStringLiteral("%1%2: %3").arg(QLatin1String(names[i]), QLatin1String(unit), value);
    }
    // The literal's own "\n  " indents the first line the same way the join indents the others.
    return QStringLiteral("Allowable weight\n  ") + parts.join(QStringLiteral("\n  "));
}

}  // namespace

EvaluationPanel::EvaluationPanel(ChartKind kind, const AircraftData& aircraft, QWidget* parent)
    : QWidget(parent), kind_(kind), aircraft_(aircraft) {
    setObjectName(QStringLiteral("evaluationPanel"));
    // The panel opens on a chart drawn from this record, so the chart can
    // be worked out again; should it fail, the panel evaluates all the same
    // and draws no reading.
    try {
        // A RunTimeFailure leaves `reader_` empty; drawnReading then gives none and updateReading
        // leaves the note blank, while evaluate still fills the table.
        reader_.emplace(kind, aircraft);
    } catch (const RunTimeFailure&) {
    }
    setWindowTitle(QStringLiteral("PaveChart - Evaluate"));
    const bool flexible = kind == ChartKind::Flexible;

    first_ = new QLineEdit(this);
    first_->setObjectName(flexible ? QStringLiteral("strength") : QStringLiteral("modulus"));
    thickness_ = new QLineEdit(this);
    thickness_->setObjectName(QStringLiteral("thickness"));
    auto* evaluateButton = new QPushButton(QStringLiteral("Evaluate"), this);
    evaluateButton->setObjectName(QStringLiteral("evaluate"));
    evaluateButton->setDefault(true);
    auto* form = new QFormLayout;
    form->addRow(flexible ? QStringLiteral("Subgrade bearing strength S (kN):")
                          : QStringLiteral("Bearing modulus K (MPa/m):"),
                 first_);
    form->addRow(flexible ? QStringLiteral("Pavement thickness t (mm):")
                          : QStringLiteral("Slab thickness h (mm):"),
                 thickness_);

    // Flexible has 7 columns: weight, required S, ratio and four thicknesses. Rigid has 6: weight,
    // stress and four thicknesses. The header loops and the show methods must agree with these
    // counts.
    table_ = new QTableWidget(kLevelCount, flexible ? 7 : 6, this);
    table_->setObjectName(QStringLiteral("levels"));
    // Headers on two lines: the columns are as narrow as their numbers, and
    // the whole table fits a panel beside the chart on a small screen.
    QStringList headers{QStringLiteral("Weight\n(kN)")};
    if (flexible) {
        // The trailing newline keeps the Ratio header as tall as the other two-line headers.
        headers << QStringLiteral("Required\nS (kN)") << QStringLiteral("Ratio\n");
        for (const char* r : kOverloadRatioTexts)
            headers << QStringLiteral("t (mm)\nat %1").arg(QLatin1String(r));
    } else {
        headers << QStringLiteral("Stress\n(MPa)");
        for (const char* s : kStrengthTexts)
            headers << QStringLiteral("h (mm) at\n%1 MPa").arg(QLatin1String(s));
    }
    table_->setHorizontalHeaderLabels(headers);
    table_->verticalHeader()->hide();
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // A row chosen is the weight whose reading is drawn on the chart.
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    table_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // The whole table in view: five rows are all there is.
    table_->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    table_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Header, one default-height row per level and the frame above and below: with both scroll
    // bars off, no row can be cut off.
    table_->setMinimumHeight(table_->horizontalHeader()->sizeHint().height() +
                             kLevelCount * table_->verticalHeader()->defaultSectionSize() +
                             2 * table_->frameWidth());

    problem_ = new QLabel(this);
    problem_->setObjectName(QStringLiteral("problem"));
    allowable_ = new QLabel(this);
    allowable_->setObjectName(QStringLiteral("allowable"));
    allowable_->setWordWrap(true);
    origin_ = new QLabel(this);
    origin_->setObjectName(QStringLiteral("origin"));
    origin_->setWordWrap(true);
    readingNote_ = new QLabel(this);
    readingNote_->setObjectName(QStringLiteral("readingNote"));
    readingNote_->setWordWrap(true);
    includeReading_ = new QCheckBox(QStringLiteral("Include the reading"), this);
    includeReading_->setObjectName(QStringLiteral("includeReading"));
    includeReading_->setToolTip(
        QStringLiteral("Print, Save Chart As and Copy draw the reading over the chart too"));

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(evaluateButton);
    layout->addWidget(problem_);
    layout->addWidget(table_);
    layout->addWidget(readingNote_);
    layout->addWidget(includeReading_);
    layout->addWidget(allowable_);
    layout->addWidget(origin_);

    connect(evaluateButton, &QPushButton::clicked, this, &EvaluationPanel::evaluate);
    connect(first_, &QLineEdit::returnPressed, this, &EvaluationPanel::evaluate);
    connect(thickness_, &QLineEdit::returnPressed, this, &EvaluationPanel::evaluate);
    connect(table_->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
        // Filling the table replaces items and reselects a row while `pavement_` still holds the
        // old values; the guard stops a reading from being drawn for that mix, and evaluate calls
        // updateReading once the fill is done.
        if (!filling_) updateReading();
    });
    // The tick only changes the overlay's include flag, so the opener is asked to fetch the
    // reading again.
    connect(includeReading_, &QCheckBox::toggled, this, &EvaluationPanel::readingChanged);
}

int EvaluationPanel::chosenLevel() const {
    const QModelIndexList rows = table_->selectionModel()->selectedRows();
    // Levels count from 1, so a selected third row (index 2) gives level 3; with no selection,
    // level 1 is used.
    return rows.isEmpty() ? 1 : rows.first().row() + 1;
}

std::optional<ChartReadingOverlay> EvaluationPanel::drawnReading() const {
    // Visibility is part of the answer, which is why the show and hide events emit readingChanged.
    if (!isVisible() || !pavement_ || !reader_) return std::nullopt;
    const int level = chosenLevel();
    return ChartReadingOverlay{
        reader_->path(Device::Screen, pavement_->first, pavement_->thickness, level),
        reader_->path(Device::Paper, pavement_->first, pavement_->thickness, level),
        includeReading_->isChecked()};
}

void EvaluationPanel::updateReading() {
    QString note;
    if (pavement_ && reader_) {
        const int level = chosenLevel();
        const ReadingPath path =
            reader_->path(Device::Screen, pavement_->first, pavement_->thickness, level);
        // The weight is printed with one decimal, so 1234.56 appears as "1234.6 kN".
        note = path.lines.empty() ? QStringLiteral("No reading is drawn for %1 kN.")
                                  : QStringLiteral("The reading for %1 kN is drawn on the chart.");
        note = note.arg(kC.toString(aircraft_.Weight[level], 'f', 1));
        if (!path.offChart.empty())
            note += QLatin1Char(' ') + QString::fromStdString(path.offChart);
        // The reading exists, but the chart has no line of its own for this weight.
        if (!path.weightLineDrawn && !path.lines.empty()) {
            note += QStringLiteral(
                " The chart draws no line for this weight; the reading turns "
                "where it would lie.");
        }
    }
    readingNote_->setText(note);
    // Emitted even when the note is empty, so a reading that has gone away is also taken off the
    // chart.
    emit readingChanged();
}

void EvaluationPanel::showEvent(QShowEvent* event) {
    // The base event runs first, so isVisible already holds its new value when drawnReading is
    // called.
    QWidget::showEvent(event);
    emit readingChanged();
}

void EvaluationPanel::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    emit readingChanged();
}

void EvaluationPanel::evaluate() {
    const double first = boxNumber(first_);
    const double thickness = boxNumber(thickness_);
    const std::optional<PavementProblem> problem = kind_ == ChartKind::Flexible
                                                       ? flexiblePavementProblem(first, thickness)
                                                       : rigidPavementProblem(first, thickness);
    problem_->setText(problem ? QString::fromStdString(problem->sentence) : QString());
    // A bad value clears the pavement, which removes the drawn reading; the table and labels are
    // left as they were.
    if (problem) {
        pavement_.reset();
        updateReading();
        return;
    }
    // The chosen weight stays chosen as the table is filled anew.
    const int level = chosenLevel();
    filling_ = true;
    if (kind_ == ChartKind::Flexible) {
        showFlexible(first, thickness);
    } else {
        showRigid(first, thickness);
    }
    // Reselected while `filling_` is still set, so this selection change is ignored like the ones
    // before it.
    table_->selectRow(level - 1);
    filling_ = false;
    // Stored only after the fill, so the single updateReading below sees the new pavement and the
    // restored row together.
    pavement_ = Pavement{first, thickness};
    updateReading();
}

void EvaluationPanel::showFlexible(double strength, double thickness) {
    const FlexEvaluation e = evaluateflexible(aircraft_, strength, thickness);
    for (int row = 0; row < kLevelCount; ++row) {
        const FlexLevelEvaluation& l = e.levels[static_cast<std::size_t>(row)];
        // The weight always has a value, so it is wrapped as a present answer.
        table_->setItem(row, 0, answerItem(Answer::of(l.weight), 1));
        table_->setItem(row, 1, answerItem(l.requiredStrength, 2));
        table_->setItem(row, 2, answerItem(l.overloadRatio, 3));
        for (int r = 0; r < 4; ++r)
            table_->setItem(row, 3 + r,
                            answerItem(l.designThickness[static_cast<std::size_t>(r)], 1));
    }
    // The ratio names carry no unit, so the flexible lines need none appended.
    allowable_->setText(allowableText(e.allowableWeight, kOverloadRatioTexts, ""));
    origin_->clear();
}

void EvaluationPanel::showRigid(double modulus, double thickness) {
    const RigidEvaluation e = evaluaterigid(aircraft_, modulus, thickness);
    for (int row = 0; row < kLevelCount; ++row) {
        const RigidLevelEvaluation& l = e.levels[static_cast<std::size_t>(row)];
        table_->setItem(row, 0, answerItem(Answer::of(l.weight), 1));
        table_->setItem(row, 1, answerItem(l.stress, 3));
        for (int s = 0; s < 4; ++s)
            table_->setItem(row, 2 + s,
                            answerItem(l.designThickness[static_cast<std::size_t>(s)], 1));
    }
    allowable_->setText(allowableText(e.allowableWeight, kStrengthTexts, " MPa"));
    const OriginCheck& check = e.origin;
    if (check.understated()) {
        const SlabPoint& most = check.points[*check.mostLoaded];
        // Tire coordinates are divided by ten for centimetres, so 455 shows as 45.5 cm; 'g' with 6
        // digits drops trailing zeros.
        origin_->setText(
            QStringLiteral("The chart takes the slab stress at the origin of the tire coordinates, "
                           "but %1 at (%2, %3) cm carries more: %4 MPa against %5 MPa at the "
                           "origin, at the maximum weight on a %6 mm slab on K = 75 MPa/m. The "
                           "numbers above are for the origin too; type the tires from that point "
                           "to evaluate it.")
                .arg(QString::fromStdString(most.name), kC.toString(most.x / 10, 'g', 6),
                     kC.toString(most.y / 10, 'g', 6), answerText(most.stress, 2),
                     answerText(check.origin.stress, 2), answerText(check.thickness, 1)));
    } else {
        origin_->clear();
    }
}

namespace {

// Reads the chart window's scales under the pointer, and opens the panel on
// a click.
class PanelOpener : public QObject {
public:
    // Parented to the chart window, so it is deleted with it. Mouse tracking makes MouseMove
    // arrive without a button held, which the status line depends on.
    PanelOpener(ChartWindow& chartWindow, ChartKind kind, const AircraftData& aircraft)
        : QObject(&chartWindow),
          chartWindow_(chartWindow),
          kind_(kind),
          aircraft_(aircraft),
          pointer_(kind, aircraft) {
        setObjectName(QStringLiteral("evaluationPanelOpener"));
        chartWindow.setMouseTracking(true);
        chartWindow.installEventFilter(this);
    }

    // Opens the panel on a pavement given by its two values as typed.
    void openWith(const QString& first, const QString& thickness) {
        // Opening with no pointer reading creates or raises the panel; the values are then typed
        // in and evaluated, just as a click would do it.
        open(std::nullopt);
        panel_->firstBox()->setText(first);
        panel_->thicknessBox()->setText(thickness);
        panel_->evaluate();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // The filter always returns false, so the chart window still gets every event it watches.
        if (watched != &chartWindow_) return false;
        switch (event->type()) {
            case QEvent::MouseMove: {
                const std::optional<ScaleReading> reading = readingAt(event);
                chartWindow_.statusLine()->setText(reading ? readingtext(kind_, *reading)
                                                           : QString());
                break;
            }
            case QEvent::Leave:
                chartWindow_.statusLine()->clear();
                break;
            case QEvent::MouseButtonRelease:
                open(readingAt(event));
                break;
            default:
                break;
        }
        return false;
    }

private:
    std::optional<ScaleReading> readingAt(QEvent* event) const {
        // Reached only from MouseMove and MouseButtonRelease, whose events are QMouseEvent. The
        // pixel is turned into chart twips before ChartPointer reads the scales there.
        const QPointF pixel = static_cast<QMouseEvent*>(event)->position();
        return pointer_.readingAt(chartWindow_.twipsAt(pixel));
    }

    void open(const std::optional<ScaleReading>& reading) {
        // `panel_` is a QPointer, so it turns null if the panel is destroyed, and the next click
        // builds a new one.
        const bool created = panel_ == nullptr;
        if (created) {
            panel_ = new EvaluationPanel(kind_, aircraft_, &chartWindow_);
            // Qt::Tool makes it a tool window that stays with its parent, the chart window.
            panel_->setWindowFlags(Qt::Tool);
            // Through this opener, which goes before the panel when the
            // chart window is destroyed: a panel hidden then draws nothing.
            connect(panel_, &EvaluationPanel::readingChanged, this,
                    [this] { chartWindow_.setReading(panel_->drawnReading()); });
        }
        // Evaluating before placement means the first sizeHint already includes a filled table.
        if (reading) {
            const PointedPavement pavement = pointedpavement(kind_, *reading);
            panel_->firstBox()->setText(pavement.first);
            panel_->thicknessBox()->setText(pavement.thickness);
            panel_->evaluate();
        }
        // Placed once, at the size its first evaluation gives it; then where
        // the user puts it.
        if (created) placeBesideChart();
        panel_->show();
        panel_->raise();
        // Focus goes to the first box so the next value can be typed at once.
        panel_->firstBox()->setFocus();
    }

    // Right of the chart window where the screen has room for the whole
    // panel, else left of it, else against the screen's right edge: the
    // table's last columns must not lie off the screen.
    void placeBesideChart() {
        // The panel's frame is not known before it is shown, so the chart window's margins between
        // frame and client area stand in for it.
        const QRect chart = chartWindow_.frameGeometry();
        // The panel's frame is known only once shown; the chart window's is alike.
        const QMargins frame(chartWindow_.geometry().left() - chart.left(),
                             chartWindow_.geometry().top() - chart.top(),
                             chart.right() - chartWindow_.geometry().right(),
                             chart.bottom() - chartWindow_.geometry().bottom());
        const QScreen* screen = chartWindow_.screen();
        if (screen == nullptr) {
            panel_->move(chart.right() + 1, chart.top());
            return;
        }
        const QRect room = screen->availableGeometry();
        // Its whole size, where a window left to size itself would take at
        // most two thirds of the screen.
        panel_->resize(panel_->sizeHint().boundedTo(room.size().shrunkBy(frame)));
        const QSize size = panel_->size().grownBy(frame);
        // For example, with room 0..1919, a chart frame from 300 to 1200 and a panel 900 wide:
        // 1201 plus 899 passes 1919, and 300 minus 900 is below 0, so left becomes max(0, 1920 -
        // 900) = 1020.
        int left = chart.right() + 1;
        if (left + size.width() - 1 > room.right()) {
            left = chart.left() - size.width();
            if (left < room.left()) left = std::max(room.left(), room.right() + 1 - size.width());
        }
        // Keeps the chart's top when the whole height fits below it; otherwise the panel is moved
        // up, but never above the free area.
        const int top = std::clamp(chart.top(), room.top(),
                                   std::max(room.top(), room.bottom() + 1 - size.height()));
        panel_->move(left, top);
    }

    ChartWindow& chartWindow_;
    ChartKind kind_;
    AircraftData aircraft_;
    ChartPointer pointer_;
    QPointer<EvaluationPanel> panel_;
};

}  // namespace

void attachevaluationpanel(ChartWindow& chartWindow, ChartKind kind, const AircraftData& aircraft) {
    // Nothing keeps the pointer: the chart window owns the opener as its parent.
    new PanelOpener(chartWindow, kind, aircraft);
}

EvaluationPanel* openevaluationpanel(ChartWindow& chartWindow, const QString& first,
                                     const QString& thickness) {
    // The opener has no meta-object of its own: it is found by its name.
    auto* opener = static_cast<PanelOpener*>(chartWindow.findChild<QObject*>(
        QStringLiteral("evaluationPanelOpener"), Qt::FindDirectChildrenOnly));
    if (opener == nullptr) return nullptr;
    opener->openWith(first, thickness);
    // The panel is a child of the chart window, created by the opener, so it is found by its type.
    return chartWindow.findChild<EvaluationPanel*>();
}

}  // namespace pavechart

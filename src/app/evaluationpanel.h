#pragma once

#include <QWidget>
#include <optional>

#include "aircraft/aircraftdata.h"
#include "charts/chartcatalogue.h"
#include "evaluation/readingpath.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QTableWidget;

namespace pavechart {

struct ChartReadingOverlay;

// The Evaluate panel of a chart: the pavement's two values (S and t, or K
// and h), and on Evaluate the exact reading of the chart for them: per
// weight the required strength and overload ratio (or the slab stress) and
// the design thicknesses, the allowable weights and, for the rigid chart,
// the origin check in words when the origin understates the stress. The
// pavement evaluated is read on the chart for the weight of the row chosen
// in the table (the maximum weight until another is chosen), and that
// reading is drawn over the chart while the panel is open. It keeps its own
// copy of the aircraft record the chart was drawn from.
class EvaluationPanel : public QWidget {
    Q_OBJECT
public:
    EvaluationPanel(ChartKind kind, const AircraftData& aircraft, QWidget* parent = nullptr);

    // Evaluates the values in the two boxes; a bad value is named in the
    // result line instead.
    void evaluate();

    // The reading of the pavement last evaluated for the chosen weight, on
    // both devices; none while the panel is hidden, before an evaluation,
    // after a bad value or when the chart cannot be read.
    std::optional<ChartReadingOverlay> drawnReading() const;
    // The load level (1..5) of the row chosen in the table.
    int chosenLevel() const;

    QLineEdit* firstBox() const { return first_; }  // S (kN) or K (MPa/m)
    QLineEdit* thicknessBox() const { return thickness_; }
    QTableWidget* table() const { return table_; }
    QLabel* allowable() const { return allowable_; }
    QLabel* origin() const { return origin_; }
    QLabel* problem() const { return problem_; }
    QCheckBox* includeReading() const { return includeReading_; }
    QLabel* readingNote() const { return readingNote_; }

signals:
    // The reading to draw over the chart has changed: another pavement,
    // weight or tick, or the panel shown or hidden.
    void readingChanged();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void showFlexible(double strength, double thickness);
    void showRigid(double modulus, double thickness);
    // Says in the note where the reading lies, and has it drawn anew.
    void updateReading();

    // The pavement last evaluated: S or K, and t or h.
    struct Pavement {
        double first;
        double thickness;
    };

    ChartKind kind_;
    AircraftData aircraft_;
    std::optional<ChartReader> reader_;  // none when the chart cannot be worked out
    std::optional<Pavement> pavement_;
    bool filling_ = false;  // the table is being filled: no reading yet
    QLineEdit* first_ = nullptr;
    QLineEdit* thickness_ = nullptr;
    QTableWidget* table_ = nullptr;
    QLabel* allowable_ = nullptr;
    QLabel* origin_ = nullptr;
    QLabel* problem_ = nullptr;
    QCheckBox* includeReading_ = nullptr;
    QLabel* readingNote_ = nullptr;
};

class ChartWindow;

// Lets a click on `chartWindow` open the chart's Evaluate panel, a tool
// window beside it that closes with it (a second click brings it back to
// the front). A click on the plot also puts the pavement under the pointer
// into the panel and evaluates it; moving over the plot shows the scales'
// values there in the window's status line. The panel's reading is drawn
// over the chart. The panel keeps a copy of `aircraft`, the record the
// chart was drawn from.
void attachevaluationpanel(ChartWindow& chartWindow, ChartKind kind, const AircraftData& aircraft);

// Opens the Evaluate panel of a chart window made by attachevaluationpanel on
// the pavement of the two values (S or K, t or h, as typed into its boxes)
// and evaluates it, so that its reading is drawn. The panel, or null when the
// window has none.
EvaluationPanel* openevaluationpanel(ChartWindow& chartWindow, const QString& first,
                                     const QString& thickness);

}  // namespace pavechart

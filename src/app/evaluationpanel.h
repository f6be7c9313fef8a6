#pragma once

#include <QWidget>

#include "aircraft/aircraftdata.h"
#include "charts/chartcatalogue.h"

class QLabel;
class QLineEdit;
class QTableWidget;

namespace pavechart {

// The Evaluate panel of a chart: the pavement's two values (S and t, or K
// and h), and on Evaluate the exact reading of the chart for them: per
// weight the required strength and overload ratio (or the slab stress) and
// the design thicknesses, the allowable weights and, for the rigid chart,
// the origin check in words when the origin understates the stress. It keeps
// its own copy of the aircraft record the chart was drawn from.
class EvaluationPanel : public QWidget {
    Q_OBJECT
public:
    EvaluationPanel(ChartKind kind, const AircraftData& aircraft, QWidget* parent = nullptr);

    // Evaluates the values in the two boxes; a bad value is named in the
    // result line instead.
    void evaluate();

    QLineEdit* firstBox() const { return first_; }  // S (kN) or K (MPa/m)
    QLineEdit* thicknessBox() const { return thickness_; }
    QTableWidget* table() const { return table_; }
    QLabel* allowable() const { return allowable_; }
    QLabel* origin() const { return origin_; }
    QLabel* problem() const { return problem_; }

private:
    void showFlexible(double strength, double thickness);
    void showRigid(double modulus, double thickness);

    ChartKind kind_;
    AircraftData aircraft_;
    QLineEdit* first_ = nullptr;
    QLineEdit* thickness_ = nullptr;
    QTableWidget* table_ = nullptr;
    QLabel* allowable_ = nullptr;
    QLabel* origin_ = nullptr;
    QLabel* problem_ = nullptr;
};

class ChartWindow;

// Lets a click on `chartWindow` open the chart's Evaluate panel, a tool
// window beside it that closes with it (a second click brings it back to
// the front). A click on the plot also puts the pavement under the pointer
// into the panel and evaluates it; moving over the plot shows the scales'
// values there in the window's status line. The panel keeps a copy of
// `aircraft`, the record the chart was drawn from.
void attachevaluationpanel(ChartWindow& chartWindow, ChartKind kind, const AircraftData& aircraft);

}  // namespace pavechart

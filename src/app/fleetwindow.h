#pragma once

// The Fleet Evaluation window: pavements, fleet and the table of one on the other.

#include <QMainWindow>
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "app/fleetcomputation.h"
#include "charts/qt/fleetreport.h"
#include "fleet/fleettable.h"

class QAction;
class QLabel;
class QPushButton;
class QTableWidget;
class QTableWidgetItem;
class QUndoStack;

namespace pavechart {

class MessageBoxes;

// An aircraft of the window's fleet and where it came from.
struct FleetMember {
    FleetAircraft aircraft;
    QString origin;  // "library", "file" or "input window"
    QString file;    // its file; empty for the input window's aircraft
};

// The aerodrome's pavements (added, edited and removed in place, opened from
// and saved to a pavements file, with a modified mark and undo), the fleet
// (library aircraft, aircraft files and the input window's aircraft, each
// with an operating weight: its maximum unless one is typed) and the table
// of the fleet on the pavements, worked out on another thread as either
// changes: per cell the overload ratio coloured by its band, the allowable
// weights and notes in its tooltip, the governing aircraft of each pavement
// in the last row. A double click on a cell opens that aircraft's chart with
// the Evaluate panel on that pavement. Export: the table as CSV and the
// report as PDF, or printed through the print dialog.
class FleetWindow : public QMainWindow {
    Q_OBJECT
public:
    // What the window asks of the application.
    struct Hooks {
        // A library aircraft's file, or nothing.
        std::function<std::optional<QString>(QWidget*)> chooseFromLibrary;
        // The input window's aircraft as it stands.
        std::function<FleetAircraft()> inputAircraft;
        // Draws `boxes`' chart with the Evaluate panel on a pavement (S or K,
        // t or h, as typed).
        std::function<void(ChartKind, const InputTexts& boxes, const QString& first,
                           const QString& thickness)>
            openChart;
        // The report's "program version" line.
        QString version;
    };

    // `messages` must outlive the window.
    FleetWindow(MessageBoxes& messages, Hooks hooks, QWidget* parent = nullptr);
    ~FleetWindow() override;

    // The pavements file's actions. Open and New ask about unsaved changes.
    void newPavements();
    void openPavements();
    bool openPavementsPath(const QString& path);
    bool savePavements();
    bool savePavementsAs();
    // True when the pavements may be discarded (nothing unsaved, saved now or
    // discarded); false when the user cancelled or the save failed.
    bool mayDiscardChanges();

    void addPavement(const PavementRecord& pavement);
    void removeSelectedPavement();
    void addAircraftFile(const QString& path);
    void addFromLibrary();
    void addAircraftFile();
    void addInputAircraft();
    void removeSelectedAircraft();
    // Sets the operating weight of aircraft `index`; empty text: its maximum.
    void setOperatingWeight(std::size_t index, const QString& text);

    void exportCsv();
    void exportReport();
    void printReport();

    // Opens the chart of the table's cell (row = aircraft, column = pavement).
    void openCellChart(int row, int column);

    const std::vector<PavementRecord>& pavements() const { return pavements_; }
    const std::vector<FleetMember>& fleet() const { return fleet_; }
    // The last table worked out, or null before the first.
    const FleetTable* table() const { return table_.get(); }
    // The table of the pavements and fleet as they are now is still being
    // worked out (its ratios; the classification may follow).
    bool computing() const { return pending_; }
    // The classification cells are still being rated.
    bool classifying() const;
    QString path() const { return path_; }

    QTableWidget* pavementsTable() const { return pavementsTable_; }
    QTableWidget* fleetTable() const { return fleetTable_; }
    QTableWidget* resultsTable() const { return resultsTable_; }
    QLabel* problemLine() const { return problem_; }
    QUndoStack* undoStack() const { return undo_; }

signals:
    // A table has been worked out and shown.
    void tableShown();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    friend class PavementsChange;
    void createMenus();
    void createWidgets();
    void setPavements(std::vector<PavementRecord> pavements);
    void changePavements(std::vector<PavementRecord> pavements, const QString& what);
    void pavementEdited(QTableWidgetItem* item);
    void fleetEdited(QTableWidgetItem* item);
    void fillPavements();
    void fillFleet();
    void recompute();
    void showTable(const std::shared_ptr<const FleetTable>& table);
    void showClassified(const std::shared_ptr<const FleetTable>& table);
    std::vector<FleetAircraft> fleetAircraft() const;
    void setPath(const QString& path);
    void updateTitle();
    FleetReportInfo reportInfo() const;

    MessageBoxes& messages_;
    Hooks hooks_;
    std::vector<PavementRecord> pavements_;
    std::vector<FleetMember> fleet_;
    std::shared_ptr<const FleetTable> table_;
    QString path_;
    bool filling_ = false;
    bool pending_ = false;
    QUndoStack* undo_ = nullptr;
    FleetComputation* computation_ = nullptr;
    QTableWidget* pavementsTable_ = nullptr;
    QTableWidget* fleetTable_ = nullptr;
    QTableWidget* resultsTable_ = nullptr;
    QLabel* problem_ = nullptr;
    QLabel* status_ = nullptr;
};

}  // namespace pavechart

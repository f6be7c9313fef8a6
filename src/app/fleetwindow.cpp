/*
 * Main window for evaluating a fleet of aircraft on a set of pavements. Two editable tables,
 * pavements and fleet, feed a FleetComputation, whose tables come back twice (plain, then
 * classified) and are drawn into a read-only results table. Pavement edits are validated and then
 * pushed onto an undo stack as whole before-and-after lists. The stack's clean state drives the
 * title's modified mark and the prompt before discarding. Fleet edits change fleet_ directly and
 * recompute with no undo. The filling_ flag keeps refills of a table from being taken as user
 * edits. Double-clicking a cell opens that aircraft's chart through the hooks.
 */
#include "app/fleetwindow.h"

#include <QAction>
#include <QCloseEvent>
#include <QDate>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QMenuBar>
#include <QPrinter>
#include <QPushButton>
#include <QSplitter>
#include <QStatusBar>
#include <QTableWidget>
#include <QUndoStack>
#include <QVBoxLayout>
#include <cmath>
#include <utility>

#include "aircraft/inputboxes.h"
#include "app/messageboxes.h"
#include "charts/qt/fleetreport.h"
#include "charts/qt/fleettext.h"
#include "files/aircraftfile.h"
#include "files/fleetaircraftfile.h"
#include "files/fleetcsv.h"
#include "files/outputfile.h"
#include "files/pavementsfile.h"

namespace pavechart {

namespace {

const QString kTitle = QStringLiteral("Fleet Evaluation");
const QString kPavementsFilter = QStringLiteral("Pavements files (*.json);;All files (*)");

// The order matches the pavement headers in createWidgets and the texts array in fillPavements;
// the last enumerator is the column count.
enum PavementColumn { kName, kKind, kFirst, kThickness, kPcr, kNotes, kPavementColumns };
// The order matches the fleet headers in createWidgets.
enum FleetColumn { kAircraft, kWeight, kOrigin, kSource, kFleetColumns };

// Gives a number in the form the input boxes hold it, used both for cells and for the figures
// passed to the chart hook.
QString numberText(double value) {
    return QString::fromStdString(files::boxTextOfNumber(value));
}

// A number as typed into a cell, in the C locale; nothing when it is none.
std::optional<double> typedNumber(const QString& text) {
    // The C locale means "1.5" is read and "1,5" is refused whatever the user's locale. Blanks
    // around the number are trimmed, so " 80 " gives 80. Infinities and NaN are refused, as is
    // empty text.
    bool ok = false;
    const double value = QLocale::c().toDouble(text.trimmed(), &ok);
    if (!ok || !std::isfinite(value)) return std::nullopt;
    return value;
}

// Single-row selection lets currentRow name the one row that the remove buttons delete. The table
// gets its parent when section() puts it in a layout.
QTableWidget* makeTable(const char* name, const QStringList& headers) {
    auto* table = new QTableWidget(0, static_cast<int>(headers.size()));
    table->setObjectName(QLatin1String(name));
    table->setHorizontalHeaderLabels(headers);
    table->horizontalHeader()->setStretchLastSection(true);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    return table;
}

}  // namespace

// One edit of the pavements, undone and redone as a whole.
class PavementsChange : public QUndoCommand {
public:
    // Holds full copies of the list before and after the change, so undo and redo restore it
    // exactly, and each of them goes through setPavements, which refills the table and recomputes.
    PavementsChange(FleetWindow& window, std::vector<PavementRecord> before,
                    std::vector<PavementRecord> after, const QString& text)
        : QUndoCommand(text),
          window_(window),
          before_(std::move(before)),
          after_(std::move(after)) {}

    void undo() override { window_.setPavements(before_); }
    void redo() override { window_.setPavements(after_); }

private:
    FleetWindow& window_;
    std::vector<PavementRecord> before_;
    std::vector<PavementRecord> after_;
};

FleetWindow::FleetWindow(MessageBoxes& messages, Hooks hooks, QWidget* parent)
    : QMainWindow(parent), messages_(messages), hooks_(std::move(hooks)) {
    setObjectName(QStringLiteral("fleetWindow"));
    undo_ = new QUndoStack(this);
    // The undo stack and the computation must exist before createMenus, which builds the undo and
    // redo actions from undo_. createWidgets and the handlers use the computation.
    computation_ = new FleetComputation(this);
    connect(computation_, &FleetComputation::finished, this, &FleetWindow::showTable);
    connect(computation_, &FleetComputation::classified, this, &FleetWindow::showClassified);
    // Keeps the title's modified mark right when undo or redo returns to, or leaves, the saved
    // state.
    connect(undo_, &QUndoStack::cleanChanged, this, [this] { updateTitle(); });
    createMenus();
    createWidgets();
    updateTitle();
    resize(1100, 760);
}

FleetWindow::~FleetWindow() = default;

void FleetWindow::createMenus() {
    // Keeps the menu bar inside this window rather than in a platform-wide bar.
    menuBar()->setNativeMenuBar(false);
    // Wires a menu action to a member slot that takes no arguments and returns nothing. The
    // window-wide shortcut context makes its keys act only while this window is active.
    const auto action = [this](QMenu* menu, const char* name, const QString& text,
                               const QKeySequence& keys, void (FleetWindow::*slot)()) {
        QAction* made = menu->addAction(text);
        made->setObjectName(QLatin1String(name));
        made->setShortcut(keys);
        made->setShortcutContext(Qt::WindowShortcut);
        connect(made, &QAction::triggered, this, slot);
        return made;
    };
    QMenu* file = menuBar()->addMenu(tr("&File"));
    action(file, "actionNewPavements", tr("&New Pavements"), QKeySequence::New,
           &FleetWindow::newPavements);
    action(file, "actionOpenPavements", tr("&Open Pavements..."), QKeySequence::Open,
           &FleetWindow::openPavements);
    // Save and Save As return bool, so they are connected through lambdas rather than through the
    // action helper, which takes void slots.
    QAction* save = file->addAction(tr("&Save Pavements"));
    save->setObjectName(QStringLiteral("actionSavePavements"));
    save->setShortcut(QKeySequence::Save);
    connect(save, &QAction::triggered, this, [this] { savePavements(); });
    QAction* saveAs = file->addAction(tr("Save Pavements &As..."));
    saveAs->setObjectName(QStringLiteral("actionSavePavementsAs"));
    saveAs->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    connect(saveAs, &QAction::triggered, this, [this] { savePavementsAs(); });
    file->addSeparator();
    action(file, "actionExportCsv", tr("Export Table as &CSV..."), QKeySequence(),
           &FleetWindow::exportCsv);
    action(file, "actionExportReport", tr("Export &Report as PDF..."), QKeySequence(),
           &FleetWindow::exportReport);
    action(file, "actionPrintReport", tr("&Print Report..."), QKeySequence::Print,
           &FleetWindow::printReport);
    file->addSeparator();
    QAction* close = file->addAction(tr("&Close"));
    close->setObjectName(QStringLiteral("actionCloseFleet"));
    close->setShortcut(QKeySequence::Close);
    // Closing goes through closeEvent, so unsaved pavements are asked about here too.
    connect(close, &QAction::triggered, this, &QWidget::close);

    QMenu* edit = menuBar()->addMenu(tr("&Edit"));
    // The stack enables these actions itself and adds the top command's text to each of them, such
    // as "Add Pavement 3".
    QAction* undo = undo_->createUndoAction(this, tr("&Undo"));
    undo->setObjectName(QStringLiteral("actionUndo"));
    undo->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    QAction* redo = undo_->createRedoAction(this, tr("&Redo"));
    redo->setObjectName(QStringLiteral("actionRedo"));
    redo->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z));
    edit->addAction(undo);
    edit->addAction(redo);
}

void FleetWindow::createWidgets() {
    const auto button = [this](QLayout* layout, const char* name, const QString& text) {
        auto* made = new QPushButton(text, this);
        made->setObjectName(QLatin1String(name));
        layout->addWidget(made);
        return made;
    };

    pavementsTable_ =
        makeTable("pavementsTable", {tr("Pavement"), tr("Kind"), tr("S (kN) or K (MPa/m)"),
                                     tr("t or h (mm)"), tr("Published code"), tr("Notes")});
    // itemChanged also fires for every setItem during a refill; pavementEdited ignores those while
    // filling_ is set.
    connect(pavementsTable_, &QTableWidget::itemChanged, this, &FleetWindow::pavementEdited);
    auto* pavementButtons = new QHBoxLayout;
    connect(button(pavementButtons, "addFlexibleButton", tr("Add Flexible")), &QPushButton::clicked,
            this, [this] {
                // The name is left empty for addPavement to fill with an unused one.
                addPavement({{}, ChartKind::Flexible, 80, 900, {}, {}});
            });
    connect(button(pavementButtons, "addRigidButton", tr("Add Rigid")), &QPushButton::clicked, this,
            [this] {
                addPavement({{}, ChartKind::Rigid, 75, 350, {}, {}});
            });
    connect(button(pavementButtons, "removePavementButton", tr("Remove Pavement")),
            &QPushButton::clicked, this, &FleetWindow::removeSelectedPavement);
    pavementButtons->addStretch();

    fleetTable_ = makeTable(
        "fleetTable", {tr("Aircraft"), tr("Operating weight (kN)"), tr("From"), tr("Source")});
    connect(fleetTable_, &QTableWidget::itemChanged, this, &FleetWindow::fleetEdited);
    // A source may run to a paragraph: one line of it, the rest in the tooltip.
    fleetTable_->setWordWrap(false);
    fleetTable_->setColumnWidth(kAircraft, 160);
    fleetTable_->setColumnWidth(kWeight, 150);
    pavementsTable_->setColumnWidth(kName, 130);
    pavementsTable_->setColumnWidth(kFirst, 140);
    auto* fleetButtons = new QHBoxLayout;
    connect(button(fleetButtons, "addLibraryButton", tr("Add from Library...")),
            &QPushButton::clicked, this, &FleetWindow::addFromLibrary);
    connect(button(fleetButtons, "addFileButton", tr("Add File...")), &QPushButton::clicked, this,
            qOverload<>(&FleetWindow::addAircraftFile));
    connect(button(fleetButtons, "addInputButton", tr("Add Input Window Aircraft")),
            &QPushButton::clicked, this, &FleetWindow::addInputAircraft);
    connect(button(fleetButtons, "removeAircraftButton", tr("Remove Aircraft")),
            &QPushButton::clicked, this, &FleetWindow::removeSelectedAircraft);
    fleetButtons->addStretch();

    // Read-only and rebuilt as a whole by showTable each time a table arrives.
    resultsTable_ = new QTableWidget(0, 0, this);
    resultsTable_->setObjectName(QStringLiteral("resultsTable"));
    resultsTable_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    resultsTable_->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    // The extra "Governing aircraft" row can be double-clicked too; openCellChart rejects it by
    // its row bound.
    connect(resultsTable_, &QTableWidget::cellDoubleClicked, this, &FleetWindow::openCellChart);

    const auto section = [this](const QString& title, QWidget* table, QLayout* buttons) {
        auto* box = new QWidget(this);
        auto* layout = new QVBoxLayout(box);
        layout->setContentsMargins(4, 4, 4, 4);
        auto* label = new QLabel(QStringLiteral("<b>%1</b>").arg(title), box);
        layout->addWidget(label);
        layout->addWidget(table);
        if (buttons != nullptr) layout->addLayout(buttons);
        return box;
    };
    auto* top = new QSplitter(Qt::Horizontal, this);
    top->addWidget(section(tr("Pavements"), pavementsTable_, pavementButtons));
    top->addWidget(section(tr("Fleet"), fleetTable_, fleetButtons));
    auto* all = new QSplitter(Qt::Vertical, this);
    all->addWidget(top);
    all->addWidget(section(tr("Overload ratio at the operating weight (double-click a cell for "
                              "its chart)"),
                           resultsTable_, nullptr));
    // Gives the results pane twice the share of any change in height.
    all->setStretchFactor(1, 2);

    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    layout->addWidget(all);
    // Shows the last rejected edit; an accepted pavement change or weight edit clears it.
    problem_ = new QLabel(central);
    problem_->setObjectName(QStringLiteral("problemLine"));
    problem_->setStyleSheet(QStringLiteral("color: #b00020"));
    problem_->setWordWrap(true);
    layout->addWidget(problem_);
    setCentralWidget(central);
    status_ = new QLabel(this);
    status_->setObjectName(QStringLiteral("computingLine"));
    statusBar()->addWidget(status_, 1);
}

// --- pavements -----------------------------------------------------------

void FleetWindow::setPavements(std::vector<PavementRecord> pavements) {
    // The only place pavements_ is assigned. It does not touch the undo stack, so both undo
    // commands and file loading can use it.
    pavements_ = std::move(pavements);
    fillPavements();
    recompute();
}

void FleetWindow::changePavements(std::vector<PavementRecord> pavements, const QString& what) {
    // A rejected list never reaches the stack. The refill puts the previous value back into the
    // cell the user typed in.
    const QString problem = files::pavementsProblem(pavements);
    if (!problem.isEmpty()) {
        problem_->setText(problem);
        fillPavements();  // the cell shows the value kept
        return;
    }
    problem_->clear();
    // QUndoStack::push runs the command's redo at once, so pushing is what applies the new list.
    undo_->push(new PavementsChange(*this, pavements_, std::move(pavements), what));
}

void FleetWindow::fillPavements() {
    // Every cell is recreated, and each setItem emits itemChanged, which the flag tells
    // pavementEdited to ignore.
    filling_ = true;
    pavementsTable_->setRowCount(static_cast<int>(pavements_.size()));
    for (int r = 0; r < static_cast<int>(pavements_.size()); ++r) {
        const PavementRecord& p = pavements_[static_cast<std::size_t>(r)];
        const QString texts[kPavementColumns] = {
            QString::fromStdString(p.name),
            p.kind == ChartKind::Flexible ? QStringLiteral("flexible") : QStringLiteral("rigid"),
            numberText(p.strengthOrModulus),
            numberText(p.thickness),
            QString::fromStdString(p.pcr),
            QString::fromStdString(p.notes)};
        for (int c = 0; c < kPavementColumns; ++c)
            pavementsTable_->setItem(r, c, new QTableWidgetItem(texts[c]));
        pavementsTable_->item(r, kKind)->setToolTip(tr("flexible or rigid"));
    }
    filling_ = false;
}

void FleetWindow::pavementEdited(QTableWidgetItem* item) {
    if (filling_) return;
    const auto row = static_cast<std::size_t>(item->row());
    if (row >= pavements_.size()) return;
    // The whole list is copied and one field changed, so the undo command can restore the exact
    // previous list.
    std::vector<PavementRecord> changed = pavements_;
    PavementRecord& p = changed[row];
    const QString text = item->text();
    switch (item->column()) {
        case kName:
            p.name = text.trimmed().toStdString();
            break;
        case kKind: {
            // Any text starting with f or r after trimming is accepted, so "Rig" gives rigid.
            // Anything else is reported and the cell is reset.
            const QString kind = text.trimmed().toLower();
            if (kind.startsWith(QLatin1Char('f'))) {
                p.kind = ChartKind::Flexible;
            } else if (kind.startsWith(QLatin1Char('r'))) {
                p.kind = ChartKind::Rigid;
            } else {
                problem_->setText(tr("%1: the kind is \"flexible\" or \"rigid\", not \"%2\"")
                                      .arg(QString::fromStdString(p.name), text));
                fillPavements();
                return;
            }
            break;
        }
        case kFirst:
        case kThickness: {
            const std::optional<double> value = typedNumber(text);
            if (!value) {
                problem_->setText(
                    tr("%1: \"%2\" is not a number").arg(QString::fromStdString(p.name), text));
                fillPavements();
                return;
            }
            (item->column() == kFirst ? p.strengthOrModulus : p.thickness) = *value;
            break;
        }
        case kPcr:
            p.pcr = text.trimmed().toStdString();
            break;
        case kNotes:
            // Notes are kept as typed, unlike the name and the code, which are trimmed.
            p.notes = text.toStdString();
            break;
        default:
            return;
    }
    // Avoids an empty undo step: retyping "80" as "80.0" reads as the same value and leaves the
    // list equal.
    if (changed == pavements_) return;
    changePavements(std::move(changed), tr("Edit %1").arg(QString::fromStdString(p.name)));
}

void FleetWindow::addPavement(const PavementRecord& pavement) {
    std::vector<PavementRecord> changed = pavements_;
    PavementRecord added = pavement;
    // A fresh pavement gets a name no other has, to be typed over.
    for (int n = static_cast<int>(changed.size()) + 1; added.name.empty(); ++n) {
        const std::string name = "Pavement " + std::to_string(n);
        bool taken = false;
        for (const PavementRecord& p : changed)
            taken = taken || p.name == name;
        if (!taken) added.name = name;
    }
    changed.push_back(added);
    changePavements(std::move(changed), tr("Add %1").arg(QString::fromStdString(added.name)));
}

void FleetWindow::removeSelectedPavement() {
    // currentRow is -1 when nothing is selected, which the bound check turns into doing nothing.
    const int row = pavementsTable_->currentRow();
    if (row < 0 || row >= static_cast<int>(pavements_.size())) return;
    std::vector<PavementRecord> changed = pavements_;
    const QString name = QString::fromStdString(changed[static_cast<std::size_t>(row)].name);
    changed.erase(changed.begin() + row);
    // A removal goes through the same validation as any other change.
    changePavements(std::move(changed), tr("Remove %1").arg(name));
}

void FleetWindow::newPavements() {
    if (!mayDiscardChanges()) return;
    setPath(QString());
    // Clearing the stack also leaves it clean, so the empty list counts as saved and undo cannot
    // reach the old file's edits.
    undo_->clear();
    setPavements({});
}

void FleetWindow::openPavements() {
    if (!mayDiscardChanges()) return;
    const std::optional<QString> path = messages_.openFileName(
        this, tr("Open Pavements"), QFileInfo(path_).path(), kPavementsFilter);
    if (path) openPavementsPath(*path);
}

bool FleetWindow::openPavementsPath(const QString& path) {
    std::vector<PavementRecord> read;
    // The file is read into a local first, so a failed read leaves the current list, path and undo
    // history as they were.
    try {
        read = files::readPavementsFile(path);
    } catch (const files::FileError& error) {
        messages_.warning(this, tr("Open Pavements"), error.line());
        return false;
    }
    // The stack is cleared before setPavements, so loading is no undo step and the loaded list
    // counts as saved.
    undo_->clear();
    setPath(path);
    setPavements(std::move(read));
    return true;
}

bool FleetWindow::savePavements() {
    if (path_.isEmpty()) return savePavementsAs();
    // An empty text from writeOutputFile means the write succeeded.
    const QString problem = files::writeOutputFile(path_, files::pavementsFileBytes(pavements_));
    if (!problem.isEmpty()) {
        messages_.error(
            this, tr("Save Pavements"),
            tr("The pavements could not be saved; the file is as it was.\n\n%1").arg(problem));
        return false;
    }
    // Marking the stack clean emits cleanChanged, which clears the modified mark in the title.
    undo_->setClean();
    return true;
}

bool FleetWindow::savePavementsAs() {
    const QString suggested = path_.isEmpty() ? QStringLiteral("pavements.json") : path_;
    const std::optional<FileChoice> choice =
        messages_.saveFileName(this, tr("Save Pavements As"), suggested, kPavementsFilter);
    if (!choice) return false;
    const QString previous = path_;
    // savePavements writes to path_, so the chosen path is set first. On failure the previous path
    // and title are restored.
    setPath(choice->path);
    if (!savePavements()) {
        setPath(previous);
        return false;
    }
    return true;
}

bool FleetWindow::mayDiscardChanges() {
    if (undo_->isClean()) return true;
    // Choosing Save returns the save's own result, so a failed or cancelled save keeps the
    // pavements and the window open.
    switch (messages_.unsavedChanges(this, kTitle,
                                     tr("The pavements have changes that are not saved."))) {
        case UnsavedAnswer::Save:
            return savePavements();
        case UnsavedAnswer::Discard:
            return true;
        case UnsavedAnswer::Cancel:
            break;
    }
    return false;
}

void FleetWindow::setPath(const QString& path) {
    path_ = path;
    updateTitle();
}

void FleetWindow::updateTitle() {
    const QString file = path_.isEmpty() ? tr("new pavements") : QFileInfo(path_).fileName();
    // Qt replaces "[*]" with its modified mark while the window is marked modified.
    setWindowTitle(QStringLiteral("%1 - %2[*]").arg(file, kTitle));
    setWindowModified(!undo_->isClean());
}

void FleetWindow::closeEvent(QCloseEvent* event) {
    if (mayDiscardChanges()) {
        event->accept();
    } else {
        event->ignore();
    }
}

// --- fleet ---------------------------------------------------------------

void FleetWindow::addAircraftFile(const QString& path) {
    // The read and the tire check both come before the push, so a FileError from either leaves the
    // fleet unchanged.
    try {
        const files::AircraftFile file = files::readAircraftFile(path);
        files::checkTireCount(file, path);
        fleet_.push_back({files::fleetAircraftOf(file), tr("file"), path});
    } catch (const files::FileError& error) {
        messages_.warning(this, tr("Add Aircraft"), error.line());
        return;
    }
    fillFleet();
    recompute();
}

void FleetWindow::addFromLibrary() {
    // The hooks are optional; an empty one makes this button do nothing.
    if (!hooks_.chooseFromLibrary) return;
    const std::optional<QString> path = hooks_.chooseFromLibrary(this);
    if (!path) return;
    addAircraftFile(*path);
    // addAircraftFile reports no success, so success is judged by the last member being the chosen
    // file. The origin is only a label that fleetAircraft() does not pass on, so changing it needs
    // no recompute.
    if (!fleet_.empty() && fleet_.back().file == *path) fleet_.back().origin = tr("library");
    fillFleet();
}

void FleetWindow::addAircraftFile() {
    const std::optional<QString> path =
        messages_.openFileName(this, tr("Add Aircraft"), QString(),
                               QStringLiteral("Aircraft files (*.json);;All files (*)"));
    if (path) addAircraftFile(*path);
}

void FleetWindow::addInputAircraft() {
    if (!hooks_.inputAircraft) return;
    // An aircraft from the input window has no file; the report lists its origin instead.
    fleet_.push_back({hooks_.inputAircraft(), tr("input window"), QString()});
    fillFleet();
    recompute();
}

void FleetWindow::removeSelectedAircraft() {
    const int row = fleetTable_->currentRow();
    if (row < 0 || row >= static_cast<int>(fleet_.size())) return;
    fleet_.erase(fleet_.begin() + row);
    fillFleet();
    recompute();
}

void FleetWindow::setOperatingWeight(std::size_t index, const QString& text) {
    if (index >= fleet_.size()) return;
    FleetAircraft& aircraft = fleet_[index].aircraft;
    // Empty text clears the operating weight, which the weight cell's tooltip shows as the
    // aircraft's maximum weight.
    if (text.trimmed().isEmpty()) {
        aircraft.operatingWeight.reset();
    } else {
        const std::optional<double> weight = typedNumber(text);
        // operatingweightproblem returns an empty text for an acceptable weight. A rejected entry
        // is reported, and the refill restores the weight kept.
        const std::string problem =
            weight ? operatingweightproblem(*weight) : "the operating weight must be a number";
        if (!problem.empty()) {
            problem_->setText(QStringLiteral("%1: %2").arg(QString::fromStdString(aircraft.name),
                                                           QString::fromStdString(problem)));
            fillFleet();
            return;
        }
        aircraft.operatingWeight = weight;
    }
    problem_->clear();
    fillFleet();
    recompute();
}

void FleetWindow::fleetEdited(QTableWidgetItem* item) {
    // The weight column is the only editable one; fillFleet makes the other cells fixed.
    if (filling_ || item->column() != kWeight) return;
    setOperatingWeight(static_cast<std::size_t>(item->row()), item->text());
}

void FleetWindow::fillFleet() {
    filling_ = true;
    fleetTable_->setRowCount(static_cast<int>(fleet_.size()));
    for (int r = 0; r < static_cast<int>(fleet_.size()); ++r) {
        const FleetMember& m = fleet_[static_cast<std::size_t>(r)];
        const auto fixed = [](const QString& text) {
            auto* item = new QTableWidgetItem(text);
            item->setFlags(item->flags() & ~Qt::ItemIsEditable);
            return item;
        };
        fleetTable_->setItem(r, kAircraft, fixed(QString::fromStdString(m.aircraft.name)));
        auto* weight = new QTableWidgetItem(
            m.aircraft.operatingWeight ? numberText(*m.aircraft.operatingWeight) : QString());
        weight->setToolTip(tr("Empty: the aircraft's maximum weight"));
        fleetTable_->setItem(r, kWeight, weight);
        fleetTable_->setItem(r, kOrigin, fixed(m.origin));
        auto* source = fixed(QString::fromStdString(m.aircraft.source));
        // The tooltip shows the file path, when there is one, above the full source text.
        source->setToolTip(m.file.isEmpty() ? source->text()
                                            : m.file + QLatin1Char('\n') + source->text());
        fleetTable_->setItem(r, kSource, source);
    }
    filling_ = false;
}

// Only the aircraft data is handed to the computation; origin and file stay in the window.
std::vector<FleetAircraft> FleetWindow::fleetAircraft() const {
    std::vector<FleetAircraft> aircraft;
    for (const FleetMember& m : fleet_)
        aircraft.push_back(m.aircraft);
    return aircraft;
}

// --- the table -----------------------------------------------------------

bool FleetWindow::classifying() const {
    // True from a request until its classified table has been delivered, and while a newer request
    // waits.
    return computation_->busy();
}

void FleetWindow::recompute() {
    // pending_ stays set until showTable receives a table.
    pending_ = true;
    status_->setText(tr("Working out the table..."));
    computation_->request(fleetAircraft(), pavements_);
}

void FleetWindow::showClassified(const std::shared_ptr<const FleetTable>& table) {
    showTable(table);
    // Sets the status again without the rating note that showTable adds while the computation is
    // still busy.
    status_->setText(
        tr("%1 aircraft on %2 pavements").arg(table->aircraft.size()).arg(table->pavements.size()));
}

void FleetWindow::showTable(const std::shared_ptr<const FleetTable>& table) {
    pending_ = false;
    table_ = table;
    // coded is set when any pavement has a published code. The rating note is added only then, and
    // only while the computation is still classifying.
    bool coded = false;
    for (const PavementRecord& p : table->pavements)
        coded = coded || !p.pcr.empty();
    status_->setText(
        tr("%1 aircraft on %2 pavements").arg(table->aircraft.size()).arg(table->pavements.size()) +
        (coded && computation_->busy() ? tr("; rating the aircraft against the published codes...")
                                       : QString()));
    const int rows = static_cast<int>(table->aircraft.size());
    const int columns = static_cast<int>(table->pavements.size());
    // Clearing removes the old items and headers. One extra row is made for the governing
    // aircraft.
    resultsTable_->clear();
    resultsTable_->setRowCount(rows + 1);
    resultsTable_->setColumnCount(columns);
    for (int c = 0; c < columns; ++c) {
        const PavementRecord& p = table->pavements[static_cast<std::size_t>(c)];
        auto* header = new QTableWidgetItem(QString::fromStdString(p.name) + QLatin1Char('\n') +
                                            fleetPavementValues(p));
        resultsTable_->setHorizontalHeaderItem(c, header);
    }
    for (int r = 0; r < rows; ++r) {
        const FleetRow& row = table->aircraft[static_cast<std::size_t>(r)];
        // A row with a problem shows a dash instead of its weight; otherwise one decimal is shown,
        // so 1234.56 gives "1234.6 kN".
        const QString weight = row.problem.empty()
                                   ? QStringLiteral("%1 kN").arg(row.weight, 0, 'f', 1)
                                   : QStringLiteral("—");
        resultsTable_->setVerticalHeaderItem(
            r,
            new QTableWidgetItem(QString::fromStdString(row.name) + QStringLiteral(", ") + weight));
        for (int c = 0; c < columns; ++c) {
            const auto a = static_cast<std::size_t>(r);
            const auto p = static_cast<std::size_t>(c);
            const FleetCell& cell = table->cell(a, p);
            QString text = fleetRatioText(cell);
            if (fleetCellFlagged(*table, a, p)) text += QStringLiteral(" *");
            auto* item = new QTableWidgetItem(text);
            item->setTextAlignment(Qt::AlignCenter);
            item->setBackground(fleetBandColour(cell.band));
            item->setForeground(Qt::black);
            item->setToolTip(fleetCellDescription(*table, a, p));
            // governing[p] holds the index of the governing aircraft, if any, so only that
            // aircraft's cell in the column is bold.
            if (table->governing[p] == a) {
                QFont bold = item->font();
                bold.setBold(true);
                item->setFont(bold);
            }
            resultsTable_->setItem(r, c, item);
        }
    }
    resultsTable_->setVerticalHeaderItem(rows, new QTableWidgetItem(tr("Governing aircraft")));
    for (int c = 0; c < columns; ++c) {
        // A column with no governing aircraft shows a dash.
        const auto& g = table->governing[static_cast<std::size_t>(c)];
        auto* item = new QTableWidgetItem(g ? QString::fromStdString(table->aircraft[*g].name)
                                            : QStringLiteral("—"));
        item->setTextAlignment(Qt::AlignCenter);
        resultsTable_->setItem(rows, c, item);
    }
    resultsTable_->resizeColumnsToContents();
    resultsTable_->resizeRowsToContents();
    // Emitted after every table, plain or classified.
    emit tableShown();
}

void FleetWindow::openCellChart(int row, int column) {
    // table_ stays empty until the first table arrives.
    if (!table_ || !hooks_.openChart) return;
    if (row < 0 || column < 0 || row >= static_cast<int>(table_->aircraft.size()) ||
        column >= static_cast<int>(table_->pavements.size())) {
        return;
    }
    // The table is the fleet as it was worked out; the aircraft is found by
    // its place, which only a newer table can have changed.
    if (table_->aircraft.size() != fleet_.size()) return;
    const FleetAircraft& aircraft = fleet_[static_cast<std::size_t>(row)].aircraft;
    const PavementRecord& p = table_->pavements[static_cast<std::size_t>(column)];
    // A copy of the aircraft's box texts, so the fleet itself keeps its maximum weight.
    InputTexts boxes = aircraft.texts;
    // The chart of the operating weight, whose Evaluate panel gives the cell's figures.
    if (aircraft.operatingWeight) {
        boxes[inputbox::kMaxWeight] = files::boxTextOfNumber(*aircraft.operatingWeight);
    }
    // The chart opens with the pavement's kind and its two values as box texts.
    hooks_.openChart(p.kind, boxes, numberText(p.strengthOrModulus), numberText(p.thickness));
}

// --- exports -------------------------------------------------------------

void FleetWindow::exportCsv() {
    // There is nothing to export before the first table arrives.
    if (!table_) return;
    const QByteArray bytes = files::fleetCsv(*table_);
    const std::optional<FileChoice> choice =
        messages_.saveFileName(this, tr("Export Table as CSV"), QStringLiteral("fleet-table.csv"),
                               QStringLiteral("CSV files (*.csv)"));
    if (!choice) return;
    const QString problem = files::writeOutputFile(choice->path, bytes);
    if (!problem.isEmpty()) {
        messages_.error(this, tr("Export Table as CSV"),
                        tr("The table could not be saved.\n\n%1").arg(problem));
    }
}

FleetReportInfo FleetWindow::reportInfo() const {
    FleetReportInfo info;
    // The title uses the file name without its last suffix, so "airport.fleet.json" gives
    // "airport.fleet".
    info.title = path_.isEmpty()
                     ? tr("Fleet evaluation")
                     : tr("Fleet evaluation: %1").arg(QFileInfo(path_).completeBaseName());
    info.date = QDate::currentDate().toString(Qt::ISODate);
    info.version = hooks_.version;
    // Each aircraft is listed by its file name, or by its origin when it has no file, in the order
    // of the current fleet.
    for (const FleetMember& m : fleet_)
        info.aircraftFiles << (m.file.isEmpty() ? m.origin : QFileInfo(m.file).fileName());
    return info;
}

void FleetWindow::exportReport() {
    if (!table_) return;
    const std::optional<FileChoice> choice =
        messages_.saveFileName(this, tr("Export Report as PDF"), QStringLiteral("fleet-report.pdf"),
                               QStringLiteral("PDF on A4 (*.pdf);;PDF on US Letter (*.pdf)"));
    if (!choice) return;
    // The page size follows the filter chosen, since both filters share the same suffix.
    const PageSize page =
        choice->filter.contains(QLatin1String("Letter")) ? PageSize::Letter : PageSize::A4;
    QByteArray bytes;
    try {
        bytes = fleetReportPdf(*table_, reportInfo(), page);
    } catch (const std::exception& failure) {
        messages_.error(
            this, tr("Export Report as PDF"),
            tr("The report could not be made: %1").arg(QString::fromUtf8(failure.what())));
        return;
    }
    const QString problem = files::writeOutputFile(choice->path, bytes);
    if (!problem.isEmpty()) {
        messages_.error(this, tr("Export Report as PDF"),
                        tr("The report could not be saved.\n\n%1").arg(problem));
    }
}

void FleetWindow::printReport() {
    if (!table_) return;
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(reportInfo().title);
    // Nothing is printed when the dialog is cancelled.
    if (!messages_.printDialog(this, printer)) return;
    try {
        drawFleetReport(printer, *table_, reportInfo());
    } catch (const std::exception& failure) {
        messages_.error(
            this, tr("Print Report"),
            tr("The report could not be printed: %1").arg(QString::fromUtf8(failure.what())));
    }
}

}  // namespace pavechart

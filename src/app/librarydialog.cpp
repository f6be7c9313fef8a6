/*
 * Builds the Open from Library dialog. Each library entry becomes one read-only row in a standard
 * item model, and the entry's file path is stored under a custom role on its name cell. A
 * sort-filter proxy matches the filter text, ignoring case, against every column, and the table
 * shows the proxy's rows. chosenPath reads the selected row's name cell back through the proxy,
 * and updateOpenButton enables Open only while a row is selected. chooseFromLibrary finds and
 * reads the library, warning and returning nothing when either step fails, then runs the dialog
 * modally.
 */
#include "app/librarydialog.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>
#include <array>
#include <charconv>

#include "app/messageboxes.h"

namespace pavechart {

namespace {

// The order matches the header labels and the cells appended for each row; kColumnCount sizes the
// model.
enum Column { kName, kGear, kWeight, kPressure, kSource, kColumnCount };

// The path of an entry's file, kept with its name cell.
constexpr int kPathRole = Qt::UserRole + 1;

// std::to_chars with no format writes the shortest text that reads back as the same double,
// independent of locale; for example, 1.5 gives "1.5" and 200 gives "200".
QString number(double value) {
    std::array<char, 32> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    // The text is not null-terminated, so its length is taken from result.ptr.
    return QString::fromLatin1(buffer.data(), result.ptr - buffer.data());
}

// The tooltip repeats the text because the table does not wrap, so a long source is cut off in its
// cell.
QStandardItem* cell(const QString& text, Qt::Alignment alignment = Qt::AlignLeft) {
    auto* item = new QStandardItem(text);
    item->setEditable(false);
    item->setTextAlignment(alignment | Qt::AlignVCenter);
    item->setToolTip(text);
    return item;
}

}  // namespace

LibraryDialog::LibraryDialog(const files::AircraftLibrary& library, QWidget* parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("libraryDialog"));
    setWindowTitle(tr("Open from Library"));

    auto* warning = new QLabel(
        tr("<b>Check every figure against the manufacturer's current document before design "
           "use.</b> The library's figures are public data gathered for convenience; the source "
           "of each is given."),
        this);
    warning->setObjectName(QStringLiteral("libraryWarning"));
    warning->setWordWrap(true);

    filter_ = new QLineEdit(this);
    filter_->setObjectName(QStringLiteral("libraryFilter"));
    filter_->setPlaceholderText(tr("Filter: name, gear, source..."));
    filter_->setClearButtonEnabled(true);

    model_ = new QStandardItemModel(0, kColumnCount, this);
    model_->setHorizontalHeaderLabels({tr("Name"), tr("Gear"), tr("Maximum weight (kN)"),
                                       tr("Tire pressure (MPa)"), tr("Source")});
    for (const files::LibraryEntry& entry : library.entries) {
        QList<QStandardItem*> row{
            cell(entry.name), cell(entry.gear), cell(number(entry.maxWeightKn), Qt::AlignRight),
            cell(number(entry.tirePressureMpa), Qt::AlignRight), cell(entry.source)};
        // The path sits on the name cell because chosenPath asks the selection for the rows of
        // column kName.
        row[kName]->setData(entry.path, kPathRole);
        // When an entry has notes, they replace the name's tooltip.
        if (!entry.notes.isEmpty()) row[kName]->setToolTip(entry.notes);
        model_->appendRow(row);
    }
    filtered_ = new QSortFilterProxyModel(this);
    filtered_->setSourceModel(model_);
    // A key column of -1 makes a row match when any of its columns contains the text.
    filtered_->setFilterKeyColumn(-1);
    filtered_->setFilterCaseSensitivity(Qt::CaseInsensitive);

    table_ = new QTableView(this);
    table_->setObjectName(QStringLiteral("libraryTable"));
    table_->setModel(filtered_);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->verticalHeader()->hide();
    table_->horizontalHeader()->setStretchLastSection(true);
    table_->setWordWrap(false);
    // Columns are fitted to their contents first, and then the Source column is fixed at 360
    // pixels so long sources do not widen the dialog.
    table_->resizeColumnsToContents();
    table_->setColumnWidth(kSource, 360);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Open | QDialogButtonBox::Cancel, this);
    open_ = buttons->button(QDialogButtonBox::Open);
    open_->setObjectName(QStringLiteral("libraryOpen"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(table_, &QTableView::doubleClicked, this, [this] {
        // A double click accepts only while a row is selected, just as the Open button does.
        if (chosenPath()) accept();
    });
    connect(table_->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &LibraryDialog::updateOpenButton);
    // The filter keeps the choice while it still shows, else takes the first row.
    connect(filter_, &QLineEdit::textChanged, this, [this](const QString& text) {
        filtered_->setFilterFixedString(text);
        // If the filter hides the selected row, the first visible row is chosen instead; when no
        // row is left, Open becomes disabled.
        if (!chosenPath() && filtered_->rowCount() > 0) table_->selectRow(0);
        updateOpenButton();
    });

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(warning);
    layout->addWidget(filter_);
    layout->addWidget(table_);
    // Files that could not be read are only counted in the label, and their errors appear one per
    // line in its tooltip.
    if (!library.problems.empty()) {
        QStringList lines;
        for (const files::AircraftFileError& problem : library.problems)
            lines << problem.line();
        auto* unread = new QLabel(tr("%n file(s) of the library could not be read.", nullptr,
                                     static_cast<int>(library.problems.size())),
                                  this);
        unread->setToolTip(lines.join(QLatin1Char('\n')));
        layout->addWidget(unread);
    }
    layout->addWidget(buttons);
    if (filtered_->rowCount() > 0) table_->selectRow(0);
    updateOpenButton();
    filter_->setFocus();
    resize(980, 460);
}

std::optional<QString> LibraryDialog::chosenPath() const {
    // Single selection means this list holds at most one index, the name cell of the chosen row.
    const QModelIndexList rows = table_->selectionModel()->selectedRows(kName);
    if (rows.isEmpty()) return std::nullopt;
    return rows.constFirst().data(kPathRole).toString();
}

void LibraryDialog::updateOpenButton() {
    open_->setEnabled(chosenPath().has_value());
}

std::optional<QString> chooseFromLibrary(QWidget* parent, MessageBoxes& messages) {
    const QString title = LibraryDialog::tr("Open from Library");
    const QString directory = files::aircraftLibraryDirectory();
    // An empty directory means no library was found either where the program is installed or
    // through the variable.
    if (directory.isEmpty()) {
        messages.warning(parent, title,
                         LibraryDialog::tr("The aircraft library was not found: PaveChart looks "
                                           "for it where it is installed, or in the folder that "
                                           "the variable %1 names.")
                             .arg(QLatin1String(files::kLibraryVariable)));
        return std::nullopt;
    }
    files::AircraftLibrary library;
    try {
        library = files::readAircraftLibrary(directory);
    } catch (const files::AircraftFileError& error) {
        messages.warning(parent, title, error.line());
        return std::nullopt;
    }
    LibraryDialog dialog(library, parent);
    // chosenPath is read while the dialog still exists; a cancelled or closed dialog yields
    // nothing.
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return dialog.chosenPath();
}

}  // namespace pavechart

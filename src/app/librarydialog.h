#pragma once

#include <QDialog>
#include <optional>

#include "files/aircraftlibrary.h"

class QLineEdit;
class QSortFilterProxyModel;
class QStandardItemModel;
class QTableView;
class QPushButton;

namespace pavechart {

class MessageBoxes;

// Open from Library: the library's aircraft in a table (name, gear, maximum
// weight, tire pressure, source) under a filter box that keeps the rows with
// the typed text in any column. Open (or a double click) accepts the chosen
// row. The dialog states that the figures must be checked against the
// manufacturer's current document before they are used for design.
class LibraryDialog : public QDialog {
    Q_OBJECT
public:
    LibraryDialog(const files::AircraftLibrary& library, QWidget* parent = nullptr);

    // The file of the row chosen now, or nothing.
    std::optional<QString> chosenPath() const;

    QLineEdit* filterBox() const { return filter_; }
    QTableView* table() const { return table_; }
    QPushButton* openButton() const { return open_; }

private:
    void updateOpenButton();

    QStandardItemModel* model_ = nullptr;
    QSortFilterProxyModel* filtered_ = nullptr;
    QLineEdit* filter_ = nullptr;
    QTableView* table_ = nullptr;
    QPushButton* open_ = nullptr;
};

// Reads the installed library and lets the user choose one of its aircraft:
// its file's path, or nothing when cancelled or when there is no library
// (which a warning through `messages` says).
std::optional<QString> chooseFromLibrary(QWidget* parent, MessageBoxes& messages);

}  // namespace pavechart

#include "app/qtmessageboxes.h"

#include <QDir>
#include <QFileDialog>
#include <QMessageBox>
#include <QStandardPaths>

namespace pavechart {

namespace {

QMessageBox::StandardButton ask(QMessageBox::Icon icon, QWidget* parent, const QString& title,
                                const QString& text, QMessageBox::StandardButtons buttons,
                                QMessageBox::StandardButton defaultButton) {
    QMessageBox box(icon, title, text, buttons, parent);
    box.setDefaultButton(defaultButton);
    const auto answer = static_cast<QMessageBox::StandardButton>(box.exec());
    // The window the box was shown for takes the keyboard again, also where
    // no window manager would hand it back.
    if (parent != nullptr && parent->window()->isVisible()) parent->window()->activateWindow();
    return answer;
}

}  // namespace

void QtMessageBoxes::warning(QWidget* parent, const QString& title, const QString& text) {
    ask(QMessageBox::Warning, parent, title, text, QMessageBox::Ok, QMessageBox::Ok);
}

bool QtMessageBoxes::confirm(QWidget* parent, const QString& title, const QString& text) {
    // Closing the box by its frame or with Escape answers Cancel.
    return ask(QMessageBox::NoIcon, parent, title, text, QMessageBox::Ok | QMessageBox::Cancel,
               QMessageBox::Ok) != QMessageBox::Cancel;
}

void QtMessageBoxes::error(QWidget* parent, const QString& title, const QString& text) {
    ask(QMessageBox::NoIcon, parent, title, text, QMessageBox::Ok, QMessageBox::Ok);
}

std::optional<QString> QtMessageBoxes::offerPdf(QWidget* parent, const QString& title,
                                                const QString& reason,
                                                const QString& suggestedName) {
    const auto answer = ask(QMessageBox::Information, parent, title,
                            reason + QObject::tr("\n\nSave the page as a PDF file instead?"),
                            QMessageBox::Save | QMessageBox::Cancel, QMessageBox::Save);
    if (answer != QMessageBox::Save) return std::nullopt;

    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty()) folder = QDir::homePath();
    QFileDialog dialog(parent, QObject::tr("Save Chart as PDF"), folder,
                       QObject::tr("PDF files (*.pdf)"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(QStringLiteral("pdf"));
    dialog.selectFile(suggestedName);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return dialog.selectedFiles().constFirst();
}

}  // namespace pavechart

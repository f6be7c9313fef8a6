// PaveChart: airfield pavement design and evaluation charts for one aircraft,
// on the screen and on the printer. `pavechart [AIRCRAFT.json]` opens the
// aircraft file given, if any.

#include <QApplication>
#include <QMessageBox>
#include <QSettings>
#include <optional>

#include "app/appfonts.h"
#include "app/appshell.h"
#include "app/printerprovider.h"
#include "app/qtmessageboxes.h"
#include "charts/qt/chartfont.h"
#include "charts/qt/qttextmetrics.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("PaveChart"));
    QApplication::setApplicationName(QStringLiteral("PaveChart"));
    QApplication::setApplicationVersion(QStringLiteral(PAVECHART_VERSION));
    QApplication::setQuitOnLastWindowClosed(true);

    // Every chart measures its texts with the input window's font; without
    // it no chart could be placed right, so the program does not start.
    std::optional<pavechart::QtTextMetrics> metrics;
    try {
        metrics.emplace();
        QApplication::setFont(pavechart::inputWindowFont());
    } catch (const pavechart::ChartFontMissing& missing) {
        QMessageBox::critical(
            nullptr, QStringLiteral("PaveChart"),
            QStringLiteral("PaveChart cannot start: %1.").arg(QString::fromUtf8(missing.what())));
        return 1;
    }

    pavechart::QtMessageBoxes messages;
    pavechart::SystemPrinters printers;
    QSettings settings;
    pavechart::AppShell shell(messages, printers, *metrics, settings,
                              [] { QCoreApplication::quit(); });
    shell.start();
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() > 1) shell.openAtStart(arguments.at(1));
    return QApplication::exec();
}

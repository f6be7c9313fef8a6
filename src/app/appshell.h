#pragma once

#include <QObject>
#include <QPointer>
#include <functional>
#include <memory>

class QSettings;

namespace pavechart {

class AboutWindow;
class AircraftDocument;
class ChartCommands;
class ChartWindow;
class FleetWindow;
class ClassificationWindow;
class InputWindow;
class MessageBoxes;
class PrinterProvider;
class RecentFiles;
class TextMetrics;

// The application: the input window with its six buttons wired to the chart
// commands, About and Exit, the About window and the classification ratings
// window. There is at most one of
// each window. Exit destroys the About window, the chart window and the input
// window, in that order, and ends the program through `quit`. A window closed
// by its frame closes alone; the program ends when the last one is closed
// (QApplication::quitOnLastWindowClosed). Exit, by the button or the File
// menu, first asks about changes not saved, and Cancel keeps everything open.
class AppShell : public QObject {
    Q_OBJECT
public:
    // None of the references is owned; all must outlive the shell.
    // `settings` keeps the recent files between runs.
    AppShell(MessageBoxes& messages, PrinterProvider& printers, const TextMetrics& metrics,
             QSettings& settings, std::function<void()> quit);
    ~AppShell() override;

    // Shows the input window maximised, with the focus in Text1.
    void start();
    // Opens the aircraft file given on the command line.
    void openAtStart(const QString& path);

    // Click of cmdAbout: the About window, made if there is none, 10000 x 7000
    // twips outside at 1000, 1000 on the screen, shown and brought to the front.
    void about();
    // Click of cmdClose in the About window: hides it, then destroys it.
    void closeAbout();
    // Click of cmdExit.
    void exit();
    // File > Fleet Evaluation...: the fleet window, made if there is none,
    // shown and brought to the front.
    void fleet();

    // Aircraft > Classification Rating...: the ratings window of the input
    // window's aircraft, made if there is none, shown and brought to the front.
    void classificationRating();

    // The windows as they are now; null for one that does not exist.
    InputWindow* inputWindow() const;
    AboutWindow* aboutWindow() const;
    ChartWindow* chartWindow() const;
    FleetWindow* fleetWindow() const;
    ClassificationWindow* classificationWindow() const;
    ChartCommands* commands() const { return commands_.get(); }
    AircraftDocument* document() const { return document_.get(); }

private:
    std::function<void()> quit_;
    QPointer<InputWindow> input_;
    std::unique_ptr<ChartCommands> commands_;
    std::unique_ptr<RecentFiles> recent_;
    std::unique_ptr<AircraftDocument> document_;
    QPointer<AboutWindow> about_;
    QPointer<FleetWindow> fleet_;
    MessageBoxes& messages_;
    QPointer<ClassificationWindow> classification_;
};

}  // namespace pavechart

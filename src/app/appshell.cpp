#include "app/appshell.h"

#include <QAction>
#include <QCoreApplication>
#include <QPushButton>
#include <QScreen>

#include "aircraft/inputboxes.h"
#include "app/aboutwindow.h"
#include "app/aircraftdocument.h"
#include "app/chartcommands.h"
#include "app/chartwindow.h"
#include "app/classificationwindow.h"
#include "app/fleetwindow.h"
#include "app/inputbox.h"
#include "app/inputwindow.h"
#include "app/librarydialog.h"
#include "app/recentfiles.h"
#include "app/twips.h"

namespace pavechart {

namespace {

// The About window's outer rectangle on the screen, twips.
constexpr double kAboutLeft = 1000;
constexpr double kAboutTop = 1000;
constexpr double kAboutWidth = 10000;
constexpr double kAboutHeight = 7000;

}  // namespace

AppShell::AppShell(MessageBoxes& messages, PrinterProvider& printers, const TextMetrics& metrics,
                   QSettings& settings, std::function<void()> quit)
    : quit_(std::move(quit)), input_(new InputWindow(messages)), messages_(messages) {
    commands_ = std::make_unique<ChartCommands>(*input_, messages, printers, metrics);
    recent_ = std::make_unique<RecentFiles>(settings);
    document_ = std::make_unique<AircraftDocument>(
        *input_, messages, *recent_,
        [&messages](QWidget* parent) { return chooseFromLibrary(parent, messages); });
    connect(input_->flexChartButton(), &QPushButton::clicked, commands_.get(),
            &ChartCommands::flexibleOnScreen);
    connect(input_->rigidChartButton(), &QPushButton::clicked, commands_.get(),
            &ChartCommands::rigidOnScreen);
    connect(input_->printFlexChartButton(), &QPushButton::clicked, commands_.get(),
            &ChartCommands::printFlexible);
    connect(input_->printRigidChartButton(), &QPushButton::clicked, commands_.get(),
            &ChartCommands::printRigid);
    connect(input_->aboutButton(), &QPushButton::clicked, this, &AppShell::about);
    // Exit destroys the window whose button was clicked: it runs once the
    // click has been delivered.
    connect(input_->exitButton(), &QPushButton::clicked, this, &AppShell::exit,
            Qt::QueuedConnection);
    connect(input_->exitAction(), &QAction::triggered, this, &AppShell::exit, Qt::QueuedConnection);
    connect(input_->fleetAction(), &QAction::triggered, this, &AppShell::fleet);
    connect(input_->classificationAction(), &QAction::triggered, this,
            &AppShell::classificationRating);
}

AppShell::~AppShell() {
    delete fleet_;
    delete about_;
    delete classification_;
    document_.reset();
    commands_.reset();
    delete input_;
}

InputWindow* AppShell::inputWindow() const {
    return input_;
}

AboutWindow* AppShell::aboutWindow() const {
    return about_;
}

ClassificationWindow* AppShell::classificationWindow() const {
    return classification_;
}

ChartWindow* AppShell::chartWindow() const {
    return commands_->chartWindow();
}

FleetWindow* AppShell::fleetWindow() const {
    return fleet_;
}

void AppShell::fleet() {
    if (fleet_ == nullptr) {
        FleetWindow::Hooks hooks;
        hooks.chooseFromLibrary = [this](QWidget* parent) {
            return chooseFromLibrary(parent, messages_);
        };
        hooks.inputAircraft = [this] {
            const InputTexts texts = input_->texts();
            FleetAircraft aircraft{
                texts[inputbox::kName], input_->source().toStdString(), texts, {}, std::nullopt};
            return aircraft;
        };
        hooks.openChart = [this](ChartKind kind, const InputTexts& boxes, const QString& first,
                                 const QString& thickness) {
            commands_->onScreenWithPavement(kind, boxes, first, thickness);
        };
        hooks.version = QCoreApplication::applicationVersion();
        fleet_ = new FleetWindow(messages_, std::move(hooks));
        // Closed by its frame (after the question about its pavements), it is gone.
        fleet_->setAttribute(Qt::WA_DeleteOnClose);
    }
    fleet_->show();
    fleet_->raise();
    fleet_->activateWindow();
}

void AppShell::start() {
    // Maximising is the window manager's work; without one the window would
    // keep its designed size, smaller than its controls reach. Covering the
    // screen's free area first gives the same window either way.
    if (const QScreen* screen = input_->screen()) input_->setGeometry(screen->availableGeometry());
    input_->showMaximized();
    input_->activateWindow();
    input_->box(1)->setFocus(Qt::OtherFocusReason);
}

void AppShell::openAtStart(const QString& path) {
    document_->openPath(path);
}

void AppShell::about() {
    if (about_ == nullptr) {
        about_ = new AboutWindow();
        // Closed by its frame, the window is gone; the next About makes it anew.
        about_->setAttribute(Qt::WA_DeleteOnClose);
        connect(about_, &AboutWindow::closeRequested, this, &AppShell::closeAbout,
                Qt::QueuedConnection);
    }
    const QRect outer = twipsRect(kAboutLeft, kAboutTop, kAboutWidth, kAboutHeight, *about_);
    keepOuterGeometry(*about_, outer);
    about_->show();
    // The outside is what is designed, also once the window system has
    // reported the frame, which may come only after the window is shown.
    keepOuterGeometry(*about_, outer);
    about_->raise();
    about_->activateWindow();
}

void AppShell::closeAbout() {
    if (about_ == nullptr) return;
    about_->hide();
    delete about_;
}

void AppShell::classificationRating() {
    if (input_ == nullptr) return;
    if (classification_ == nullptr) {
        classification_ = new ClassificationWindow(*input_);
        classification_->setAttribute(Qt::WA_DeleteOnClose);
    }
    classification_->show();
    classification_->raise();
    classification_->activateWindow();
}

void AppShell::exit() {
    if (input_ != nullptr && !document_->mayDiscardChanges()) return;
    if (fleet_ != nullptr && !fleet_->mayDiscardChanges()) return;
    delete fleet_;
    delete about_;
    delete classification_;
    commands_->destroyChartWindow();
    delete input_;
    quit_();
}

}  // namespace pavechart

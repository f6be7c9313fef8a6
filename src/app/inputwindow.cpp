#include "app/inputwindow.h"

#include <QAction>
#include <QApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPalette>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QUndoCommand>
#include <QUndoStack>
#include <functional>
#include <utility>

#include "aircraft/getinputs.h"
#include "aircraft/inputboxes.h"
#include "aircraft/maingeartrack.h"
#include "app/appfonts.h"
#include "app/inputbox.h"
#include "app/messageboxes.h"
#include "app/numberreading.h"
#include "app/tirecount.h"
#include "app/twips.h"

namespace pavechart {

namespace {

// Designed client area of the window, twips: the size it takes when it is
// not maximised. The controls reach beyond it, so it opens maximised.
constexpr double kDesignWidth = 6984;
constexpr double kDesignHeight = 6396;

// Aircraft data boxes Text1 to Text6 and the coordinate boxes, twips.
constexpr double kDataBoxLeft = 3360;
constexpr double kDataBoxTop = 480;
constexpr double kDataRowPitch = 480;
constexpr double kDataBoxWidth = 3255;
constexpr double kBoxHeight = 285;
constexpr double kCoordinateBoxWidth = 615;
constexpr double kCoordinateBoxPitch = 720;
constexpr double kCoordinateFirstLeft = 840;
constexpr int kTiresPerGrid = 10;
// x and y rows of the upper (tires 1 to 10) and lower (11 to 20) grids.
constexpr double kUpperXTop = 5280;
constexpr double kUpperYTop = 5640;
constexpr double kLowerXTop = 6600;
constexpr double kLowerYTop = 6960;

struct LabelDesign {
    int number;
    const char* caption;
    double left;
    double top;
    double width;
    double height;
    bool bold;
};

// Labels, twips. All but Label8 (the instructions) are bold.
constexpr LabelDesign kLabels[] = {
    {1, "Aircraft Name/Designation:", 240, 480, 2535, 255, true},
    {2, "Maximum Operating Weight (kN):", 240, 960, 3015, 255, true},
    {3, "Minimum Operating Weight (kN):", 240, 1440, 3015, 255, true},
    {4, "Percent Weight on Main Gear:", 240, 1920, 2655, 255, true},
    {5, "Tire Pressure (MPa):", 240, 2400, 2655, 255, true},
    {6, "Number of Tires in Main Gear:", 240, 2880, 2775, 255, true},
    {7, "Tire Coordinates:", 240, 3840, 2175, 255, true},
    {8,
     "Enter x, y coordinates of gear tire centres in cm with x axis in the same direction as "
     "the gear rolling axis.  The flexible chart ignores the origin; the rigid chart takes "
     "the slab stress under it.",
     240, 4200, 7335, 495, false},
    {9, "Tire:", 360, 4920, 495, 255, true},
    {10, "X:", 480, 5400, 255, 255, true},
    {11, "Y:", 480, 5760, 255, 255, true},
    {12, "1", 1080, 4920, 135, 255, true},
    {13, "2", 1800, 4920, 135, 255, true},
    {14, "3", 2520, 4920, 255, 255, true},
    {15, "4", 3240, 4920, 255, 255, true},
    {16, "5", 3960, 4920, 255, 255, true},
    {17, "6", 4680, 4920, 255, 255, true},
    {18, "7", 5400, 4920, 255, 255, true},
    {19, "8", 6120, 4920, 255, 255, true},
    {20, "9", 6840, 4920, 135, 255, true},
    {21, "10", 7440, 4920, 255, 255, true},
    {22, "11", 960, 6240, 255, 255, true},
    {23, "12", 1680, 6240, 255, 255, true},
    {24, "13", 2400, 6240, 255, 255, true},
    {25, "14", 3120, 6240, 255, 255, true},
    {26, "15", 3840, 6240, 255, 255, true},
    {27, "16", 4560, 6240, 255, 255, true},
    {28, "17", 5280, 6240, 255, 255, true},
    {29, "18", 6000, 6240, 255, 255, true},
    {30, "19", 6720, 6240, 255, 255, true},
    {31, "20", 7440, 6240, 255, 255, true},
    {32, "X:", 480, 6720, 255, 255, true},
    {33, "Y:", 480, 7080, 255, 255, true},
};

// Command buttons: all at the same left, one under the other, twips.
constexpr double kButtonLeft = 8880;
constexpr double kButtonWidth = 2055;
constexpr double kButtonHeight = 495;

// The aircraft's source and notes, below the lower tire grid, twips.
constexpr double kSourceTop = 7560;
constexpr double kNotesTop = 8280;
constexpr double kExtraLabelLeft = 240;
constexpr double kExtraLabelWidth = 975;
constexpr double kExtraBoxLeft = 1320;
constexpr double kExtraBoxWidth = 9615;
constexpr double kSourceHeight = 615;
constexpr double kNotesHeight = 855;

const QString kCountTitle = QStringLiteral("Incorrect Number of Tires");
const QString kCountMissing =
    QStringLiteral("You must enter the number of tires in the gear (1 to 20).");
const QString kCountOutOfRange = QStringLiteral("The number of tires must be between 1 and 20");

// The system colours of a box in use and out of use.
QColor windowBackgroundColour() {
    return QApplication::palette().color(QPalette::Active, QPalette::Base);
}
QColor greyTextColour() {
    return QApplication::palette().color(QPalette::Disabled, QPalette::Text);
}
// The text of a box the number rule reads only in part.
const QColor kPartialReadingColour(192, 0, 0);

// The single local file a drag carries, or an empty string.
QString droppedFile(const QMimeData* mime) {
    if (mime == nullptr || !mime->hasUrls() || mime->urls().size() != 1) return QString();
    const QUrl url = mime->urls().constFirst();
    return url.isLocalFile() ? url.toLocalFile() : QString();
}

}  // namespace

InputWindow::InputWindow(MessageBoxes& messages, QWidget* parent)
    : QWidget(parent), messages_(messages) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("PaveChart"));
    setFont(inputWindowFont());
    setAcceptDrops(true);
    history_ = new QUndoStack(this);
    createMenus();
    resize(twipsToPixelsX(kDesignWidth, *this),
           twipsToPixelsY(kDesignHeight, *this) + menuBar_->height());
    createLabels();
    createBoxes();
    createButtons();
    createSourceAndNotes();
    setTabOrder();
    recorded_ = state();
    // The first box of the focus order has the focus when the window opens.
    box(inputbox::kName)->setFocus(Qt::OtherFocusReason);
}

InputWindow::~InputWindow() {
    // The boxes are destroyed with the window; losing their focus then is no
    // move within the window, and must not check the tire count.
    for (int n = 1; n <= kInputBoxCount; ++n)
        disconnect(box(n), nullptr, this, nullptr);
}

void InputWindow::createMenus() {
    menuBar_ = new QMenuBar(this);
    menuBar_->setObjectName(QStringLiteral("menuBar"));
    // Part of the window everywhere, so the layout below it is the same on
    // every desktop.
    menuBar_->setNativeMenuBar(false);

    const auto action = [this](QMenu* menu, const char* name, const QString& text,
                               const QKeySequence& keys) {
        QAction* made = menu->addAction(text);
        made->setObjectName(QString::fromUtf8(name));
        made->setShortcut(keys);
        // The boxes would take these keys for their own editing otherwise.
        made->setShortcutContext(Qt::WindowShortcut);
        return made;
    };
    QMenu* file = menuBar_->addMenu(tr("&File"));
    newAction_ = action(file, "actionNew", tr("&New"), QKeySequence::New);
    openAction_ = action(file, "actionOpen", tr("&Open..."), QKeySequence::Open);
    openLibraryAction_ =
        action(file, "actionOpenLibrary", tr("Open from &Library..."), QKeySequence());
    file->addSeparator();
    saveAction_ = action(file, "actionSave", tr("&Save"), QKeySequence::Save);
    saveAsAction_ = action(file, "actionSaveAs", tr("Save &As..."),
                           QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    file->addSeparator();
    recentMenu_ = file->addMenu(tr("&Recent Files"));
    recentMenu_->setObjectName(QStringLiteral("menuRecent"));
    file->addSeparator();
    fleetAction_ =
        action(file, "actionFleetEvaluation", tr("&Fleet Evaluation..."), QKeySequence());
    file->addSeparator();
    exitAction_ = action(file, "actionExit", tr("E&xit"), QKeySequence(Qt::CTRL | Qt::Key_Q));

    QMenu* edit = menuBar_->addMenu(tr("&Edit"));
    undoAction_ = history_->createUndoAction(this, tr("&Undo"));
    undoAction_->setObjectName(QStringLiteral("actionUndo"));
    undoAction_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    redoAction_ = history_->createRedoAction(this, tr("&Redo"));
    redoAction_->setObjectName(QStringLiteral("actionRedo"));
    redoAction_->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z));
    edit->addAction(undoAction_);
    edit->addAction(redoAction_);

    QMenu* aircraftMenu = menuBar_->addMenu(tr("&Aircraft"));
    classificationAction_ = action(aircraftMenu, "actionClassificationRating",
                                   tr("&Classification Rating..."), QKeySequence());
    menuBar_->setGeometry(0, 0, width(), menuBar_->sizeHint().height());

    connect(history_, &QUndoStack::cleanChanged, this,
            [this](bool clean) { setWindowModified(!clean); });
}

void InputWindow::createSourceAndNotes() {
    const auto make = [this](const char* name, const QString& caption, double top, double height,
                             QLabel*& label, QPlainTextEdit*& text) {
        label = new QLabel(caption, this);
        label->setObjectName(QStringLiteral("Label%1").arg(QString::fromUtf8(name)));
        label->setFont(boldLabelFont());
        label->setGeometry(place(kExtraLabelLeft, top, kExtraLabelWidth, kBoxHeight));
        text = new QPlainTextEdit(this);
        text->setObjectName(QString::fromUtf8(name));
        text->setReadOnly(true);
        // Read, not typed in: Tab and Enter keep to the boxes.
        text->setFocusPolicy(Qt::ClickFocus);
        text->setGeometry(place(kExtraBoxLeft, top, kExtraBoxWidth, height));
    };
    make("Source", tr("Source:"), kSourceTop, kSourceHeight, sourceLabel_, sourceText_);
    make("Notes", tr("Notes:"), kNotesTop, kNotesHeight, notesLabel_, notesText_);
    setSourceAndNotes(QString(), QString());
}

namespace {

// One change of the main gear track, on the boxes' undo history.
class TrackChange : public QUndoCommand {
public:
    TrackChange(QString before, QString after, std::function<void(const QString&)> apply)
        : QUndoCommand(QObject::tr("Main Gear Track")),
          before_(std::move(before)),
          after_(std::move(after)),
          apply_(std::move(apply)) {}
    void undo() override { apply_(before_); }
    void redo() override { apply_(after_); }

private:
    QString before_;
    QString after_;
    std::function<void(const QString&)> apply_;
};

}  // namespace

void InputWindow::setTrackAndBodyGears(const QString& track, bool bodyGears) {
    track_ = track;
    bodyGears_ = bodyGears;
    emit trackChanged();
}

void InputWindow::editTrack(const QString& track) {
    if (track == track_) return;
    history_->push(new TrackChange(track_, track, [this](const QString& text) {
        track_ = text;
        emit trackChanged();
    }));
}

AircraftData InputWindow::classifiedAircraft() const {
    AircraftData aircraft;
    getinputs(aircraft, texts());
    readMainGearTrack(aircraft, track_.toStdString());
    return aircraft;
}

void InputWindow::setSourceAndNotes(const QString& source, const QString& notes) {
    source_ = source;
    notes_ = notes;
    sourceText_->setPlainText(source);
    notesText_->setPlainText(notes);
    // An aircraft typed in has neither: the window then looks as designed.
    const bool shown = !source.isEmpty() || !notes.isEmpty();
    for (QWidget* widget : {static_cast<QWidget*>(sourceLabel_), static_cast<QWidget*>(sourceText_),
                            static_cast<QWidget*>(notesLabel_), static_cast<QWidget*>(notesText_)})
        widget->setVisible(shown);
}

QRect InputWindow::place(double left, double top, double width, double height) const {
    return twipsRect(left, top, width, height, *this).translated(0, menuBar_->height());
}

void InputWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    menuBar_->resize(width(), menuBar_->height());
}

void InputWindow::dragEnterEvent(QDragEnterEvent* event) {
    if (!droppedFile(event->mimeData()).isEmpty()) event->acceptProposedAction();
}

void InputWindow::dropEvent(QDropEvent* event) {
    const QString path = droppedFile(event->mimeData());
    if (path.isEmpty()) return;
    event->acceptProposedAction();
    emit fileDropped(path);
}

BoxesState InputWindow::state() const {
    BoxesState now;
    now.texts = texts();
    for (int tire = 2; tire <= kMaxTires; ++tire)
        now.inUse[tire] = !box(inputbox::tireX(tire))->isReadOnly();
    return now;
}

void InputWindow::restore(const BoxesState& wanted) {
    for (int tire = 2; tire <= kMaxTires; ++tire) {
        setInUse(*box(inputbox::tireX(tire)), wanted.inUse[tire]);
        setInUse(*box(inputbox::tireY(tire)), wanted.inUse[tire]);
    }
    for (int n = 1; n <= kInputBoxCount; ++n) {
        const QString text = QString::fromStdString(wanted.texts[n]);
        // A box left as it is keeps its caret and selection.
        if (box(n)->text() != text) box(n)->setText(text);
    }
    recorded_ = wanted;
    ++visit_;
}

void InputWindow::recordChange(int number) {
    BoxesState now = state();
    if (now == recorded_) return;
    history_->push(new BoxesChange(number, visit_, recorded_, now,
                                   [this](const BoxesState& s) { restore(s); }));
    recorded_ = std::move(now);
}

void InputWindow::setTexts(const InputTexts& newTexts) {
    BoxesState loaded;
    loaded.texts = newTexts;
    const QString count = QString::fromStdString(newTexts[6]);
    for (int tire = 2; tire <= kMaxTires; ++tire) {
        loaded.inUse[tire] = tireInUse(tire, count) || !newTexts[inputbox::tireX(tire)].empty() ||
                             !newTexts[inputbox::tireY(tire)].empty();
    }
    restore(loaded);
    history_->clear();
}

InputTexts InputWindow::texts() const {
    InputTexts texts;
    for (int n = 1; n <= kInputBoxCount; ++n)
        texts[n] = box(n)->text().toStdString();
    return texts;
}

void InputWindow::createBoxes() {
    for (int n = 1; n <= kInputBoxCount; ++n) {
        auto* input = new InputBox(n, this);
        boxes_[n] = input;
        if (n < inputbox::tireX(1)) {
            input->setGeometry(place(kDataBoxLeft, kDataBoxTop + kDataRowPitch * (n - 1),
                                     kDataBoxWidth, kBoxHeight));
        } else {
            const int tire = (n - inputbox::tireX(1)) / 2 + 1;
            const bool upper = tire <= kTiresPerGrid;
            const int column = (tire - 1) % kTiresPerGrid;
            const bool isX = n == inputbox::tireX(tire);
            const double top =
                upper ? (isX ? kUpperXTop : kUpperYTop) : (isX ? kLowerXTop : kLowerYTop);
            input->setGeometry(place(kCoordinateFirstLeft + kCoordinateBoxPitch * column, top,
                                     kCoordinateBoxWidth, kBoxHeight));
        }
        // Every box starts empty, editable, a tab stop, on the window colour.
        setInUse(*input, true);
        connect(input, &InputBox::enterPressed, this, &InputWindow::onEnter);
        connect(input, &InputBox::focusLeft, this, &InputWindow::onFocusLeft);
        connect(input, &QLineEdit::textEdited, this, [this, n] { recordChange(n); });
        // The name is text by nature, and no longer than an aircraft file
        // takes; every other box is a number.
        if (n == inputbox::kName) input->setMaxLength(inputbox::kMaxNameCharacters);
        if (n > 1) {
            connect(input, &QLineEdit::textChanged, this,
                    [this, input] { markPartialReading(*input); });
        }
    }
}

void InputWindow::createLabels() {
    for (const LabelDesign& design : kLabels) {
        auto* label = new QLabel(QString::fromUtf8(design.caption), this);
        label->setObjectName(QStringLiteral("Label%1").arg(design.number));
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        label->setWordWrap(!design.bold);
        if (design.bold) label->setFont(boldLabelFont());
        label->setGeometry(place(design.left, design.top, design.width, design.height));
    }
}

void InputWindow::createButtons() {
    const auto make = [this](const char* name, const char* caption, double top) {
        auto* button = new QPushButton(QString::fromUtf8(caption), this);
        button->setObjectName(QString::fromUtf8(name));
        // Enter on a focused button presses it, as Space does.
        button->setAutoDefault(true);
        button->setGeometry(place(kButtonLeft, top, kButtonWidth, kButtonHeight));
        button->installEventFilter(this);
        return button;
    };
    cmdFlexCht_ = make("cmdFlexCht", "Flexible Design Chart", 3120);
    cmdRigidCht_ = make("cmdRigidCht", "Rigid Design Chart", 3840);
    cmdPrintFlexCht_ = make("cmdPrintFlexCht", "Print Flexible Design Chart", 4560);
    cmdPrintRigidCht_ = make("cmdPrintRigidCht", "Print Rigid Design Chart", 5280);
    cmdExit_ = make("cmdExit", "Exit", 6000);
    cmdAbout_ = make("cmdAbout", "About", 6720);
}

void InputWindow::setTabOrder() {
    QWidget* previous = box(inputbox::kName);
    const auto chain = [&previous](QWidget* next) {
        QWidget::setTabOrder(previous, next);
        previous = next;
    };
    for (int n = 2; n <= kInputBoxCount; ++n)
        chain(box(n));
    chain(cmdFlexCht_);
    chain(cmdPrintFlexCht_);
    chain(cmdRigidCht_);
    chain(cmdPrintRigidCht_);
    chain(cmdExit_);
    chain(cmdAbout_);
}

void InputWindow::onEnter(int number) {
    box(enterTarget(number, box(inputbox::kTireCount)->text()))->setFocus(Qt::OtherFocusReason);
}

void InputWindow::onFocusLeft(int number) {
    if (number == 6) checkTireCount();
    // The next typing, in this box or another, is a new undo step.
    ++visit_;
}

bool InputWindow::eventFilter(QObject* watched, QEvent* event) {
    // Pressing a button first moves the focus to it. When that runs the count
    // check and the count is refused, the focus is back on Text6 and the
    // message box has taken the rest of the click: the press must not leave
    // the button held down, nor click it.
    if (event->type() == QEvent::MouseButtonPress && watched == refusedFocusTaker_) {
        refusedFocusTaker_ = nullptr;
        return true;
    }
    // A count refused while Exit or About took the focus still guards the
    // chart buttons: pressing one reports it, and the press goes no further.
    const bool chartButton = watched == cmdFlexCht_ || watched == cmdRigidCht_ ||
                             watched == cmdPrintFlexCht_ || watched == cmdPrintRigidCht_;
    if (countPending_ && chartButton) {
        const auto* key =
            event->type() == QEvent::KeyPress ? static_cast<QKeyEvent*>(event) : nullptr;
        const bool pressed =
            event->type() == QEvent::MouseButtonPress ||
            (key != nullptr && (key->key() == Qt::Key_Space || key->key() == Qt::Key_Return ||
                                key->key() == Qt::Key_Enter || key->key() == Qt::Key_Select));
        if (pressed) {
            countPending_ = false;
            if (refuseCount(nullptr)) return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

bool InputWindow::refuseCount(QWidget* focusTaker) {
    InputBox& countBox = *box(inputbox::kTireCount);
    const CountProblem problem = countProblem(countBox.text());
    if (problem == CountProblem::None) return false;
    refusedFocusTaker_ = focusTaker;
    messages_.warning(this, kCountTitle,
                      problem == CountProblem::Missing ? kCountMissing : kCountOutOfRange);
    countBox.setFocus(Qt::OtherFocusReason);
    // The message box may still be the active window, in which case the box
    // only becomes the focus to be: select its text now, not on a focus event
    // that then never comes.
    countBox.selectWholeText();
    return true;
}

void InputWindow::checkTireCount() {
    if (checking_) return;
    checking_ = true;
    // Text6 is losing the focus to this widget.
    QWidget* const focusTaker = QApplication::focusWidget();
    refusedFocusTaker_ = nullptr;
    // Exit and About do not depend on the aircraft: they are not held up by
    // the count, which is reported when a chart is asked for.
    countPending_ = focusTaker == cmdExit_ || focusTaker == cmdAbout_;
    if (!countPending_) refuseCount(focusTaker);
    // Whether or not the count was accepted, the coordinate boxes follow it.
    const QString count = box(inputbox::kTireCount)->text();
    for (int tire = 2; tire <= kMaxTires; ++tire) {
        const bool inUse = tireInUse(tire, count);
        setInUse(*box(inputbox::tireX(tire)), inUse);
        setInUse(*box(inputbox::tireY(tire)), inUse);
    }
    // Coordinates the count emptied come back with one Undo of the count.
    recordChange(inputbox::kTireCount);
    checking_ = false;
}

void InputWindow::setInUse(InputBox& input, bool inUse) {
    QPalette palette = input.palette();
    palette.setColor(QPalette::Base, inUse ? windowBackgroundColour() : greyTextColour());
    input.setPalette(palette);
    input.setReadOnly(!inUse);
    // Out of use, a box is skipped by Tab but can still take focus by the
    // mouse or by Enter.
    input.setFocusPolicy(inUse ? Qt::StrongFocus : Qt::ClickFocus);
    if (!inUse) input.clear();
}

void InputWindow::markPartialReading(InputBox& input) {
    const std::optional<QString> note = partialReadingNote(input.text());
    QPalette palette = input.palette();
    palette.setColor(QPalette::Text,
                     note ? kPartialReadingColour : QApplication::palette().color(QPalette::Text));
    input.setPalette(palette);
    input.setToolTip(note.value_or(QString()));
}

}  // namespace pavechart

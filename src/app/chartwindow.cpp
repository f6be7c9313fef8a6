#include "app/chartwindow.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPolygonF>
#include <QScreen>
#include <QWindow>
#include <QtMath>
#include <algorithm>
#include <utility>

#include "app/twips.h"
#include "charts/chartwindowdesign.h"
#include "charts/qt/paintersurface.h"
#include "charts/qt/windowsurface.h"

namespace pavechart {

ChartWindow::ChartWindow()
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("frmflexchart"));
    setWindowTitle(QStringLiteral("PaveChart - Design Chart"));
    // The whole client area is painted: no background to clear first.
    setAttribute(Qt::WA_OpaquePaintEvent);

    menuBar_ = new QMenuBar(this);
    menuBar_->setNativeMenuBar(false);
    QMenu* file = menuBar_->addMenu(tr("&File"));
    saveAsAction_ = file->addAction(tr("&Save Chart As..."));
    saveAsAction_->setObjectName(QStringLiteral("actionSaveChartAs"));
    saveAsAction_->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    printAction_ = file->addAction(tr("&Print..."));
    printAction_->setObjectName(QStringLiteral("actionPrint"));
    printAction_->setShortcut(QKeySequence::Print);
    file->addSeparator();
    QAction* close = file->addAction(tr("&Close"), this, &QWidget::close);
    close->setShortcut(QKeySequence::Close);
    QMenu* edit = menuBar_->addMenu(tr("&Edit"));
    copyAction_ = edit->addAction(tr("&Copy"));
    copyAction_->setObjectName(QStringLiteral("actionCopy"));
    copyAction_->setShortcut(QKeySequence::Copy);
    for (QAction* action : {saveAsAction_, printAction_, copyAction_})
        action->setEnabled(false);
    menuBar_->setGeometry(0, 0, width(), menuBar_->sizeHint().height());
    statusLine_ = new QLabel(this);
    statusLine_->setObjectName(QStringLiteral("statusLine"));
    statusLine_->setAutoFillBackground(true);
    statusLine_->setContentsMargins(fontMetrics().averageCharWidth(), 0, 0, 0);
    // One height whatever it shows, so that the chart does not move as the
    // pointer does.
    statusLine_->setFixedHeight(qCeil(1.4 * fontMetrics().lineSpacing()));
    applyDesignedSize();
}

void ChartWindow::setChart(ChartKind kind, const InputTexts& texts) {
    kind_ = kind;
    texts_ = texts;
    for (QAction* action : {saveAsAction_, printAction_, copyAction_})
        action->setEnabled(true);
}

QRect ChartWindow::chartArea() const {
    return rect().adjusted(0, menuBar_->height(), 0, -statusHeight() - qCeil(noticeHeight()));
}

int ChartWindow::statusHeight() const {
    return statusLine_->height();
}

void ChartWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    menuBar_->resize(width(), menuBar_->height());
    statusLine_->setGeometry(0, height() - statusHeight(), width(), statusHeight());
}

namespace {

// Just right of the input window's buttons, twips from the screen's left.
constexpr double kBesideInputControls = 11100;

}  // namespace

void ChartWindow::applyDesignedSize() {
    const QRect frame = frameGeometry();
    // The menu bar comes on top of the designed window, the status line below it.
    QSizeF size(twipsToPixelsX(kChartWindowWidth, *this),
                twipsToPixelsY(kChartWindowHeight, *this) + menuBar_->height() + statusHeight());
    QPoint topLeft = frame.topLeft();
    // At a large display scale the designed window is taller than the
    // screen: it is made to fit, in proportion, as the chart scales with it.
    if (const QScreen* shown = screen()) {
        const QRect room = shown->availableGeometry();
        const double fit =
            std::min({1.0, room.width() / size.width(), room.height() / size.height()});
        size *= fit;
        topLeft.setX(std::clamp(topLeft.x(), room.left(),
                                std::max(room.left(), room.right() + 1 - int(size.width()))));
        topLeft.setY(std::clamp(topLeft.y(), room.top(),
                                std::max(room.top(), room.bottom() + 1 - int(size.height()))));
    }
    setOuterGeometry(*this, QRect(topLeft, size.toSize()));
}

void ChartWindow::showFor(QWidget* owner, const std::optional<QRect>& kept) {
    if (owner != nullptr && owner_ == nullptr) {
        owner_ = owner->window();
        owner_->installEventFilter(this);
    }
    followOwner();
    if (kept) {
        setGeometry(*kept);
        show();
    } else {
        if (owner != nullptr && owner->screen() != nullptr) {
            const QRect screen = owner->screen()->availableGeometry();
            const int left = screen.left() + twipsToPixelsX(kBesideInputControls, *owner);
            if (left + frameGeometry().width() <= screen.right() + 1) move(left, screen.top());
        }
        show();
        // The frame is known once the window is shown: the designed size is its outside.
        applyDesignedSize();
    }
    raise();
    activateWindow();
}

void ChartWindow::setPicture(const QPicture& picture) {
    picture_ = picture;
    update();
}

void ChartWindow::setNotice(const QString& notice) {
    notice_ = notice;
    update();
}

void ChartWindow::setReading(std::optional<ChartReadingOverlay> reading) {
    reading_ = std::move(reading);
    update();
}

SurfaceDrawing ChartWindow::outputOverlay(Device device) const {
    if (!reading_ || !reading_->inOutputs) return {};
    const ReadingPath path = device == Device::Screen ? reading_->screen : reading_->paper;
    return [path](DrawingSurface& surface) { drawreading(surface, path); };
}

double ChartWindow::noticeHeight() const {
    // Room for the notice wrapped on up to three lines.
    return notice_.isEmpty() ? 0 : 3.4 * fontMetrics().lineSpacing();
}

void ChartWindow::followOwner() {
    // A window transient for the input window is kept in front of it by the
    // window manager, also when the input window is clicked. While the input
    // window is closed the chart window stands alone: the program runs on
    // until the chart window is closed too.
    QWindow* parent = owner_ != nullptr && owner_->isVisible() ? owner_->windowHandle() : nullptr;
    winId();
    windowHandle()->setTransientParent(parent);
}

bool ChartWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == owner_ && (event->type() == QEvent::Hide || event->type() == QEvent::Show)) {
        followOwner();
    }
    return QWidget::eventFilter(watched, event);
}

QRectF ChartWindow::chartRect() const {
    const QRectF area = kChartClientArea;
    // One scale for both directions: text and the gear plan's circles keep
    // their shape whatever the window's proportions.
    const QRect client = chartArea();
    const double scale = std::min(client.width() / area.width(), client.height() / area.height());
    const QSizeF size(area.width() * scale, area.height() * scale);
    return QRectF(QPointF(client.left() + (client.width() - size.width()) / 2,
                          client.top() + (client.height() - size.height()) / 2),
                  size);
}

QPointF ChartWindow::twipsAt(const QPointF& pixel) const {
    // paintEvent draws the picture at the target's top left, scaled by the
    // target's width over the designed area's.
    const QRectF target = chartRect();
    const QRectF area = kChartClientArea;
    return QPointF((pixel.x() - target.left()) * area.width() / target.width(),
                   (pixel.y() - target.top()) * area.height() / target.height());
}

void ChartWindow::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    if (picture_.isNull()) return;
    const QRectF target = chartRect();
    if (!notice_.isEmpty()) {
        const double margin = fontMetrics().averageCharWidth();
        painter.setPen(Qt::darkRed);
        painter.drawText(QRectF(margin, height() - statusHeight() - noticeHeight(),
                                width() - 2 * margin, noticeHeight()),
                         Qt::AlignCenter | Qt::TextWordWrap, notice_);
    }
    const QRectF area = kChartClientArea;
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing |
                           QPainter::SmoothPixmapTransform);
    painter.translate(target.topLeft());
    painter.scale(target.width() / area.width(), target.height() / area.height());
    // Lines that run past the designed area end at its edge, as they would at
    // the edge of a window of the designed size.
    painter.setClipRect(area);
    painter.drawPicture(0, 0, picture_);
    if (reading_) {
        // Two pixels of the window whatever its size, over the chart.
        QPen pen(toQColor(kReadingColour), kReadingPenWidth);
        pen.setCosmetic(true);
        painter.setPen(pen);
        painter.setBrush(Qt::NoBrush);
        for (const std::vector<DevicePoint>& line : reading_->screen.lines) {
            QPolygonF polyline;
            for (const DevicePoint& p : line)
                polyline << QPointF(p.x, p.y);
            painter.drawPolyline(polyline);
        }
    }
}

}  // namespace pavechart

/*
 * Converts twip layouts to pixels by the device's logical resolution, and places top-level windows
 * by their outer rectangle. setOuterGeometry subtracts the frame the window system reports from
 * the wanted outer size. keepOuterGeometry attaches one event-filter object per window, which is
 * found again by its object name. That object repeats the placement whenever the measured frame
 * changes.
 */
#include "app/twips.h"

#include <QEvent>
#include <QMargins>
#include <QPaintDevice>
#include <QWidget>
#include <QtMath>

namespace pavechart {

int twipsToPixelsX(double twips, const QPaintDevice& device) {
    // Example: 1440 twips at 96 logical dpi gives 96 pixels, and 100 twips gives 6.67, which
    // rounds to 7.
    return qRound(twips * device.logicalDpiX() / kTwipsPerInch);
}

int twipsToPixelsY(double twips, const QPaintDevice& device) {
    return qRound(twips * device.logicalDpiY() / kTwipsPerInch);
}

QRect twipsRect(double left, double top, double width, double height, const QPaintDevice& device) {
    return QRect(twipsToPixelsX(left, device), twipsToPixelsY(top, device),
                 twipsToPixelsX(width, device), twipsToPixelsY(height, device));
}

namespace {

QMargins frameMargins(const QWidget& window) {
    const QRect frame = window.frameGeometry();
    const QRect client = window.geometry();
    // Each margin is how far the frame reaches beyond the client area on that side; a window with
    // no frame yet gives four zeros.
    return QMargins(client.left() - frame.left(), client.top() - frame.top(),
                    frame.right() - client.right(), frame.bottom() - client.bottom());
}

// Watches one window for a change of its frame (see keepOuterGeometry).
class OuterGeometryKeeper : public QObject {
public:
    OuterGeometryKeeper(QWidget& window, const QRect& outer)
        : QObject(&window), window_(window), outer_(outer), margins_(frameMargins(window)) {
        setObjectName(QStringLiteral("outerGeometryKeeper"));
        window.installEventFilter(this);
    }

    void keep(const QRect& outer) {
        outer_ = outer;
        // The margins are measured again at each placement, so later events compare against the
        // frame that placement used.
        margins_ = frameMargins(window_);
        setOuterGeometry(window_, outer_);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const QEvent::Type type = event->type();
        if (watched == &window_ &&
            (type == QEvent::Move || type == QEvent::Resize || type == QEvent::Show)) {
            const QMargins now = frameMargins(window_);
            // A user's move or resize leaves the margins as they were; only a frame of a new size
            // places the window again.
            if (now != margins_) keep(outer_);
        }
        // Returning false lets the window handle every event as usual.
        return false;
    }

private:
    QWidget& window_;
    QRect outer_;
    QMargins margins_;
};

}  // namespace

void keepOuterGeometry(QWidget& window, const QRect& outer) {
    // The keeper is looked up by its object name among direct children, so repeated calls reuse
    // one filter and only change its rectangle.
    auto* keeper = static_cast<OuterGeometryKeeper*>(window.findChild<QObject*>(
        QStringLiteral("outerGeometryKeeper"), Qt::FindDirectChildrenOnly));
    if (keeper == nullptr) keeper = new OuterGeometryKeeper(window, outer);
    keeper->keep(outer);
}

void setOuterGeometry(QWidget& window, const QRect& outer) {
    const QRect frame = window.frameGeometry();
    const QRect client = window.geometry();
    const int extraWidth = frame.width() - client.width();
    const int extraHeight = frame.height() - client.height();
    // move() places the frame's top-left corner; resize() sets the client size.
    window.move(outer.topLeft());
    // Example: an outer rectangle of 800 by 600, with a 2-pixel border and a 30-pixel title bar,
    // gives a client of 796 by 568.
    window.resize(outer.width() - extraWidth, outer.height() - extraHeight);
}

}  // namespace pavechart

/*
 * Builds the About window from fixed labels and a Close button, each placed by twipsRect in twips
 * relative to the window. makeLabel gives every label a LabelN object name, top-left alignment and
 * word wrap. A click on Close is only forwarded as closeRequested, so closing is left to whoever
 * listens.
 */
#include "app/aboutwindow.h"

#include <QLabel>
#include <QPushButton>

#include "app/appfonts.h"
#include "app/twips.h"

namespace pavechart {

namespace {

QLabel* makeLabel(QWidget* parent, int number, const QString& text, const QRect& geometry) {
    auto* label = new QLabel(text, parent);
    // The numbers passed in are kept as given, so the object names are Label1, Label14, Label2 and
    // Label19 rather than a sequence.
    label->setObjectName(QStringLiteral("Label%1").arg(number));
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setWordWrap(true);
    label->setGeometry(geometry);
    return label;
}

}  // namespace

AboutWindow::AboutWindow()
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(QStringLiteral("About PaveChart"));
    setFont(inputWindowFont());

    QLabel* title = makeLabel(
        this, 1, QStringLiteral("PaveChart - Airfield Pavement Design and Evaluation Charts"),
        twipsRect(1320, 240, 7455, 495, *this));
    // The title overrides the window font set above; the other labels inherit that window font.
    title->setFont(aboutTitleFont());

    makeLabel(this, 14, QStringLiteral("Release date: December 2026"),
              twipsRect(1320, 720, 2895, 255, *this));

    makeLabel(this, 2,
              QStringLiteral(
                  "PaveChart draws flexible and rigid airfield pavement design and evaluation "
                  "charts for one aircraft at a time, on the screen and on the printer, from the "
                  "aircraft's operating weights, the share of its weight on the main gear, its "
                  "tire pressure and the layout of the tires of one main gear. The charts are an "
                  "aid to the engineer's judgement, not a substitute for it. The software is "
                  "provided as it is, without warranty of any kind, express or implied, including "
                  "fitness for a particular purpose; its authors accept no liability for any loss "
                  "or damage arising from its use or from the use of its charts. It may be copied "
                  "and redistributed freely, unchanged and free of charge. For help on operating "
                  "the program, see the README file that comes with it."),
              twipsRect(1320, 1080, 6972, 2892, *this));

    // Label19 is created with no text, so it holds its place and its name.
    makeLabel(this, 19, QString(), twipsRect(1320, 6120, 1815, 255, *this));

    cmdClose_ = new QPushButton(QStringLiteral("Close"), this);
    cmdClose_->setObjectName(QStringLiteral("cmdClose"));
    // With auto-default on, Enter activates Close while the button has focus.
    cmdClose_->setAutoDefault(true);
    cmdClose_->setGeometry(twipsRect(6720, 5760, 1215, 495, *this));
    connect(cmdClose_, &QPushButton::clicked, this, &AboutWindow::closeRequested);
}

}  // namespace pavechart

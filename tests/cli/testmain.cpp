// The CLI tests need a QGuiApplication: QProcess and the file classes, and the
// charts' font and the SVG and PNG readers of the drawing tests. No display:
// the offscreen platform.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QGuiApplication>
#include <QtGlobal>

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("offscreen"));
    }
    QGuiApplication app(argc, argv);
    return RUN_ALL_TESTS();
}

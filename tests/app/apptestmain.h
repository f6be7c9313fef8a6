#pragma once

#include <QApplication>
#include <QLocale>
#include <QWidget>
#include <QtTest>

#include "app/appfonts.h"

namespace pavechart {

// False when PAVECHART_TEST_DPI asks for a screen resolution the test did not get.
inline bool screenAsAskedFor() {
    if (!qEnvironmentVariableIsSet("PAVECHART_TEST_DPI")) return true;
    const int wanted = qEnvironmentVariableIntValue("PAVECHART_TEST_DPI");
    const QWidget probe;
    if (probe.logicalDpiX() == wanted && probe.logicalDpiY() == wanted) return true;
    qCritical("the screen has %d x %d logical dots per inch, not the %d asked for",
              probe.logicalDpiX(), probe.logicalDpiY(), wanted);
    return false;
}

}  // namespace pavechart

// One main for every window test: the offscreen platform (no display needed),
// the C locale, the application's name and its font, as the program sets them.
#define PAVECHART_APP_TEST_MAIN(TestClass)                             \
    int main(int argc, char* argv[]) {                                 \
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))            \
            qputenv("QT_QPA_PLATFORM", "offscreen");                   \
        QApplication application(argc, argv);                          \
        QApplication::setApplicationName(QStringLiteral("PaveChart")); \
        QLocale::setDefault(QLocale::c());                             \
        QApplication::setFont(pavechart::inputWindowFont());           \
        if (!pavechart::screenAsAskedFor()) return 1;                  \
        TestClass test;                                                \
        QTEST_SET_MAIN_SOURCE_PATH                                     \
        return QTest::qExec(&test, argc, argv);                        \
    }

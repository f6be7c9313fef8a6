#include "renderprocess.h"

#include <gtest/gtest.h>
#include <pty.h>
#include <unistd.h>

#include <QProcess>
#include <thread>

#include "common/filesizelimit.h"

namespace pavechart::cli::testing {

Outcome render(const QStringList& arguments, StandardOutput out, long long fileSizeLimit) {
    QProcess process;
    int terminal = -1;
    int controller = -1;
    if (out == StandardOutput::Terminal) {
        if (openpty(&controller, &terminal, nullptr, nullptr, nullptr) != 0) {
            ADD_FAILURE() << "no pseudo-terminal";
            return {};
        }
    }
    // After QProcess has set up its pipes: standard output becomes the
    // terminal, and the limit holds for the tool alone.
    process.setChildProcessModifier([terminal, fileSizeLimit] {
        if (terminal >= 0) ::dup2(terminal, STDOUT_FILENO);
        if (fileSizeLimit >= 0)
            pavechart::testing::limitFileSize(static_cast<rlim_t>(fileSizeLimit));
    });
    process.start(QStringLiteral(PAVECHART_RENDER), arguments);
    EXPECT_TRUE(process.waitForStarted(-1));
    std::thread drain;
    if (terminal >= 0) {
        // Only the tool holds the terminal now: once it exits, reading ends.
        // Until then what it writes is read away, so a full terminal buffer
        // never blocks it.
        ::close(terminal);
        drain = std::thread([controller] {
            char buffer[4096];
            while (::read(controller, buffer, sizeof buffer) > 0) {
            }
        });
    }
    EXPECT_TRUE(process.waitForFinished(-1));
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
    if (drain.joinable()) {
        drain.join();
        ::close(controller);
    }
    return Outcome{process.exitCode(), process.readAllStandardOutput(),
                   process.readAllStandardError()};
}

QString data(const char* name) {
    return QStringLiteral(CLI_TEST_DATA "/") + QString::fromLatin1(name);
}

void expectOneLine(const QByteArray& err) {
    EXPECT_TRUE(err.startsWith("pavechart-render: ")) << err.toStdString();
    EXPECT_TRUE(err.endsWith('\n')) << err.toStdString();
    EXPECT_EQ(err.count('\n'), 1) << err.toStdString();
}

}  // namespace pavechart::cli::testing

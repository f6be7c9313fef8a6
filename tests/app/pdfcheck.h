#pragma once

#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

namespace pavechart {

// What poppler's tools read from a PDF file: its page count (-1 when the file
// is not a readable PDF) and its text. The project's setup installs them.
inline QString runPoppler(const QString& tool, const QStringList& arguments, bool* ok) {
    QProcess process;
    process.start(tool, arguments);
    *ok = process.waitForFinished(60000) && process.exitStatus() == QProcess::NormalExit &&
          process.exitCode() == 0;
    return QString::fromUtf8(process.readAllStandardOutput());
}

inline int pdfPageCount(const QString& path) {
    bool ok = false;
    const QString info = runPoppler(QStringLiteral("pdfinfo"), {path}, &ok);
    const QRegularExpressionMatch match =
        QRegularExpression(QStringLiteral("^Pages:\\s+(\\d+)"), QRegularExpression::MultilineOption)
            .match(info);
    return ok && match.hasMatch() ? match.captured(1).toInt() : -1;
}

inline QString pdfText(const QString& path) {
    bool ok = false;
    const QString text = runPoppler(QStringLiteral("pdftotext"),
                                    {QStringLiteral("-raw"), path, QStringLiteral("-")}, &ok);
    return ok ? text : QString();
}

}  // namespace pavechart

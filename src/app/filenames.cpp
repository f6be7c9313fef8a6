#include "app/filenames.h"

namespace pavechart {

namespace {

// Well below the 255 bytes of common file systems, also in UTF-8.
constexpr qsizetype kMaxBaseLength = 80;

bool keeps(QChar c) {
    if (c.isLetterOrNumber()) return true;
    return c == QLatin1Char(' ') || c == QLatin1Char('-') || c == QLatin1Char('_') ||
           c == QLatin1Char('.') || c == QLatin1Char('(') || c == QLatin1Char(')') ||
           c == QLatin1Char(',') || c == QLatin1Char('+');
}

}  // namespace

QString fileNameFor(const QString& aircraftName, const QString& what, const QString& suffix) {
    QString base;
    for (const QChar c : aircraftName.simplified())
        base += keeps(c) ? c : QLatin1Char('-');
    // No hidden file, no "." or ".." and no name ending in a dot.
    while (base.startsWith(QLatin1Char('.')) || base.startsWith(QLatin1Char(' ')))
        base.remove(0, 1);
    base.truncate(kMaxBaseLength);
    while (base.endsWith(QLatin1Char('.')) || base.endsWith(QLatin1Char(' ')))
        base.chop(1);
    if (base.isEmpty()) base = QStringLiteral("aircraft");
    if (!what.isEmpty()) base += QLatin1Char(' ') + what;
    return base + QLatin1Char('.') + suffix;
}

}  // namespace pavechart

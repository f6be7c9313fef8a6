/*
 * Tells the user when a box's text is read only in part. A text that matches a whole decimal
 * number once blanks, tabs and line feeds are removed needs no note. Any other text is converted
 * by numberFromText, and the note quotes the value obtained in its shortest form; a RunTimeFailure
 * from the conversion gives the note that no chart can be drawn.
 */
#include "app/numberreading.h"

#include <QRegularExpression>
#include <array>
#include <charconv>

#include "numeric/failure.h"
#include "numeric/numbertext.h"

namespace pavechart {

namespace {

// A text the rule reads to its end, once blanks, tabs and line feeds are gone.
bool readWhole(QString text) {
    // Only these three characters are removed, so "1 2.5" reads whole as 12.5, while a carriage
    // return or other whitespace stays and makes the text partial.
    text.remove(QRegularExpression(QStringLiteral("[ \t\n]")));
    // The anchored pattern must match the entire text: ".5", "3." and "-2e4" match, but "1,5" and
    // "12mm" do not.
    static const QRegularExpression number(QRegularExpression::anchoredPattern(
        QStringLiteral(R"([+-]?(\d+(\.\d*)?|\.\d+)([eE][+-]?\d+)?)")));
    return number.match(text).hasMatch();
}

QString shortest(double value) {
    std::array<char, 32> buffer{};
    // to_chars without a format writes the shortest text that reads back to the same double, so
    // 0.1 gives "0.1"; 32 characters hold any double.
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    return QString::fromLatin1(buffer.data(), result.ptr - buffer.data());
}

}  // namespace

std::optional<QString> partialReadingNote(const QString& text) {
    if (text.isEmpty() || readWhole(text)) return std::nullopt;
    double value = 0;
    try {
        value = numberFromText(text.toStdString());
    } catch (const RunTimeFailure&) {
        return QStringLiteral("Read as a number too large to chart: no chart can be drawn.");
    }
    return QStringLiteral(
               "Read as %1: only the number at the start of the box counts. The decimal point "
               "is \".\", a comma ends the number, and units or letters are not read.")
        .arg(shortest(value));
}

}  // namespace pavechart

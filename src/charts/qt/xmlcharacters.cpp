/*
 * Makes a string fit for an XML document in two passes. The first replaces each UTF-16 unit XML
 * does not allow, including a surrogate outside a valid pair, with U+FFFD. The second replaces
 * each numeric character reference, decimal or hexadecimal, that names a refused or out-of-range
 * code point. References to allowed characters stay as text.
 */
#include "charts/qt/xmlcharacters.h"

#include <QRegularExpression>

namespace pavechart {
namespace {

// U+FFFD, the Unicode replacement character, put in place of each refused character or reference.
constexpr char32_t kReplacement = 0xFFFD;

bool allowedInXml(char32_t c) {
    // The characters XML 1.0 allows: 0x1B and 0xFFFE are refused, 0x41 and 0x10000 pass.
    return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) ||
           (c >= 0xE000 && c <= 0xFFFD) || (c >= 0x10000 && c <= 0x10FFFF);
}

// A character reference (&#1; or &#x1B;) to a character XML does not allow.
bool refersToRefused(const QRegularExpressionMatch& m) {
    bool ok = false;
    // Group 1 holds hex digits, group 2 decimal; a number too big for toULongLong leaves ok false
    // and counts as refused.
    const qulonglong code = m.captured(1).isEmpty() ? m.captured(2).toULongLong(&ok, 10)
                                                    : m.captured(1).toULongLong(&ok, 16);
    return !ok || code > 0x10FFFF || !allowedInXml(static_cast<char32_t>(code));
}

}  // namespace

QString withOnlyXmlCharacters(const QString& document) {
    QString raw;
    raw.reserve(document.size());
    for (qsizetype i = 0; i < document.size(); ++i) {
        const QChar c = document.at(i);
        // A valid pair is copied whole: its code point lies in 0x10000 to 0x10FFFF, which is all
        // allowed.
        if (c.isHighSurrogate() && i + 1 < document.size() && document.at(i + 1).isLowSurrogate()) {
            raw += c;
            raw += document.at(++i);
        } else if (c.isSurrogate() || !allowedInXml(c.unicode())) {
            // c.unicode() is one UTF-16 unit, so only the ranges up to 0xFFFF can apply here.
            raw += QChar(static_cast<char16_t>(kReplacement));
        } else {
            raw += c;
        }
    }
    static const QRegularExpression reference(QStringLiteral("&#(?:[xX]([0-9A-Fa-f]+)|([0-9]+));"));
    QString result;
    qsizetype last = 0;
    for (QRegularExpressionMatchIterator it = reference.globalMatch(raw); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        if (!refersToRefused(m)) continue;
        // Text between refused references is copied as it is: "a&#1;b" gives "a", U+FFFD, "b".
        result += QStringView(raw).mid(last, m.capturedStart(0) - last);
        result += QChar(static_cast<char16_t>(kReplacement));
        last = m.capturedEnd(0);
    }
    // The text after the last replaced reference.
    result += QStringView(raw).mid(last);
    return result;
}

}  // namespace pavechart

/*
 * Maps file-name bytes to a QString and back without loss. pathFromNative decodes valid UTF-8
 * sequences and maps every other byte b to the lone surrogate U+DC00 + b. nativePath encodes the
 * text as UTF-8 again and turns those surrogates back into single bytes. utf8Length decides which
 * bytes belong to a valid sequence.
 */
#include "files/nativepath.h"

namespace pavechart::files {
namespace {

constexpr char16_t kEscapeBase = 0xDC00;

// The length of the valid UTF-8 sequence at `i`, or 0.
qsizetype utf8Length(const QByteArray& bytes, qsizetype i) {
    const auto byte = [&bytes](qsizetype k) { return static_cast<unsigned char>(bytes.at(k)); };
    const unsigned char lead = byte(i);
    qsizetype length = 0;
    char32_t code = 0;
    if (lead < 0x80) return 1;
    // 0xC0 and 0xC1 are excluded because they can only begin overlong two-byte forms, and 0xF5 and
    // above would exceed U+10FFFF.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        code = lead & 0x1FU;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        code = lead & 0x0FU;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        code = lead & 0x07U;
    } else {
        return 0;
    }
    if (i + length > bytes.size()) return 0;
    for (qsizetype k = 1; k < length; ++k) {
        if ((byte(i + k) & 0xC0U) != 0x80U) return 0;
        code = (code << 6U) | (byte(i + k) & 0x3FU);
    }
    // Overlong forms, surrogates and code points beyond Unicode are not UTF-8.
    const char32_t least = length == 2 ? 0x80 : length == 3 ? 0x800 : 0x10000;
    // E0 80 80 decodes to 0, below 0x800, and gives 0; ED A0 80 decodes to 0xD800, a surrogate,
    // and also gives 0.
    if (code < least || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return 0;
    return length;
}

}  // namespace

QString pathFromNative(const QByteArray& bytes) {
    QString path;
    path.reserve(bytes.size());
    for (qsizetype i = 0; i < bytes.size();) {
        const qsizetype length = utf8Length(bytes, i);
        if (length == 0) {
            // ASCII bytes are always valid, so an escaped byte is 0x80 or above and lands in
            // U+DC80 to U+DCFF.
            path +=
                QChar(static_cast<char16_t>(kEscapeBase + static_cast<unsigned char>(bytes.at(i))));
            ++i;
        } else {
            path += QString::fromUtf8(bytes.constData() + i, length);
            i += length;
        }
    }
    return path;
}

QByteArray nativePath(const QString& path) {
    QByteArray bytes;
    bytes.reserve(path.size());
    qsizetype from = 0;  // start of the run not yet converted
    for (qsizetype i = 0; i < path.size(); ++i) {
        const QChar c = path.at(i);
        // A low surrogate that follows a high one is half of a real pair, not an escape.
        const bool escaped = c.isLowSurrogate() && c.unicode() >= kEscapeBase + 0x80 &&
                             c.unicode() <= kEscapeBase + 0xFF &&
                             (i == 0 || !path.at(i - 1).isHighSurrogate());
        if (!escaped) continue;
        // Unescaped text is converted in runs, so real surrogate pairs are encoded together as one
        // character.
        bytes += QStringView(path).mid(from, i - from).toUtf8();
        bytes += static_cast<char>(c.unicode() - kEscapeBase);
        from = i + 1;
    }
    bytes += QStringView(path).mid(from).toUtf8();
    return bytes;
}

}  // namespace pavechart::files

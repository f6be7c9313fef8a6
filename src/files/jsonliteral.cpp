#include "files/jsonliteral.h"

#include <QString>

namespace pavechart::files {

QByteArray jsonQuoted(const std::string& text) {
    QByteArray out("\"");
    for (const char c : QString::fromStdString(text).toUtf8()) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (byte < 0x20) {
            out += QByteArray("\\u00") + QByteArray::number(byte, 16).rightJustified(2, '0');
        } else {
            out += c;
        }
    }
    return out + '"';
}

}  // namespace pavechart::files

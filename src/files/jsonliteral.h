#pragma once

// JSON literals for the files PaveChart writes by hand, key by key.

#include <QByteArray>
#include <string>

namespace pavechart::files {

// A JSON string literal of the UTF-8 `text`. Multi-byte characters pass as
// they are (none of their bytes is below 0x80); invalid bytes become U+FFFD;
// control characters are escaped.
QByteArray jsonQuoted(const std::string& text);

}  // namespace pavechart::files

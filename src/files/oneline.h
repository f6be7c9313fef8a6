#pragma once

#include <QString>

namespace pavechart::files {

// `text` with control characters and line separators escaped (\n, \u001b),
// so that a message quoting a file name or a key stays on one line.
QString oneLine(const QString& text);

}  // namespace pavechart::files

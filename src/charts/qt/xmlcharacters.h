#pragma once

// Keeping an exported XML document (the SVG of a chart) to the characters XML allows.

#include <QString>

namespace pavechart {

// `document` with every character XML 1.0 does not allow (control characters
// other than tab and line ends, U+FFFE, U+FFFF, a lone surrogate), raw or as
// a character reference, replaced by U+FFFD: whatever an aircraft's name
// holds, an XML reader accepts the file. Everything else is left as it is.
QString withOnlyXmlCharacters(const QString& document);

}  // namespace pavechart

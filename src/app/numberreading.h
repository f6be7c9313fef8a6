#pragma once

#include <QString>
#include <optional>

namespace pavechart {

// What a box's text is read as when the text-to-number rule reads only part
// of it (a comma, a unit, letters after the number, or no number at all): a
// sentence for the box's tooltip. Nothing when the text is read whole, blanks
// aside, or is empty (an empty box reads 0 by design).
std::optional<QString> partialReadingNote(const QString& text);

}  // namespace pavechart

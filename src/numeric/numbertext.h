#pragma once

#include <string_view>

namespace pavechart {

// The text-to-number rule of the input boxes: the longest leading part of the
// text that forms a number (optional sign, digits with at most one ".", an
// optional exponent of E or e, optional sign and digits). Blanks, tabs and line
// feeds anywhere in the text are ignored; "." is the decimal point in every
// locale and a comma ends the number; an empty or non-numeric text reads 0.
// It never reads past the text. A number too large for a double throws the
// overflow RunTimeFailure of the command that reads it; one too small reads 0.
double numberFromText(std::string_view text);

}  // namespace pavechart

#pragma once

#include <QString>

namespace pavechart {

// A plain file name made from an aircraft's name and what the file holds
// ("B-737 rigid chart.pdf"): characters that would make it a path, hide it
// or trouble a file system become "-", blanks are kept, and it is cut to a
// length every file system takes. An empty name gives "aircraft".
QString fileNameFor(const QString& aircraftName, const QString& what, const QString& suffix);

}  // namespace pavechart

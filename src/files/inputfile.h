#pragma once

// Reading the whole of a small input file the engineer names, refusing what is not one.

#include <QByteArray>
#include <QString>

namespace pavechart::files {

// The contents of the regular file at `path`, at most `maxBytes` of them.
// Throws FileError for the field "(file)" when it cannot be read, is a
// directory, a FIFO (refused without waiting for a writer), a socket or a
// device, or is larger; `kind` names what was expected ("aircraft file").
QByteArray readInputFile(const QString& path, qint64 maxBytes, const QString& kind);

}  // namespace pavechart::files

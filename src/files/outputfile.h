#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// Writing an output file (a chart, a display list, an aircraft file) without
// damaging anything the user did not ask to replace.
//
// - A regular file, or a path that does not exist yet, is replaced only once
//   the new contents are complete: they go to a temporary file beside it that
//   is then renamed over it, so a failed write leaves the old file as it was.
// - Anything else that already exists is never renamed over: a character
//   device (/dev/null, a terminal) is written in place; a FIFO is written in
//   place when a reader has it open and refused otherwise (waiting for one
//   could wait forever); a directory, a block device or a socket is refused.
// - A path that names one of `protectedInputs` (the same file by another
//   name, through a symbolic or hard link, included) is refused: the output
//   would destroy the file it was made from.
namespace pavechart::files {

// Why `path` cannot take an output, as "PATH: cannot be written: ..." on one
// line, or an empty string when it can. Checks what can be known before
// writing: the kind of file and whether it is one of `protectedInputs`.
QString outputFileProblem(const QString& path, const QStringList& protectedInputs = {});

// Writes `bytes` to `path` by the rules above. Returns an empty string when
// everything was written, else the one-line reason ("PATH: cannot be
// written ..."), in which case a regular file at `path` is left as it was.
QString writeOutputFile(const QString& path, const QByteArray& bytes,
                        const QStringList& protectedInputs = {});

}  // namespace pavechart::files

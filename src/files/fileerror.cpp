/*
 * Keeps the file, the field and the problem of an unusable file apart and joins them as "file:
 * field: problem". what() gets the raw text and line() gets the oneLine-escaped text.
 */
#include "files/fileerror.h"

#include <utility>

#include "files/oneline.h"

namespace pavechart::files {

FileError::FileError(QString file, QString field, QString problem)
    : std::runtime_error(
          (file + QStringLiteral(": ") + field + QStringLiteral(": ") + problem).toStdString()),
      file_(std::move(file)),
      field_(std::move(field)),
      problem_(std::move(problem)) {}

QString FileError::line() const {
    return oneLine(file_) + QStringLiteral(": ") + oneLine(field_) + QStringLiteral(": ") +
           oneLine(problem_);
}

}  // namespace pavechart::files

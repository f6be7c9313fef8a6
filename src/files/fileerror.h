#pragma once

// A file of the engineer's that cannot be used, named down to its field.

#include <QString>
#include <stdexcept>

namespace pavechart::files {

// The file, the field ("tires_cm[3][0]", "(document)" for the whole file,
// "(file)" for the file itself) and what was wrong and expected there.
class FileError : public std::runtime_error {
public:
    FileError(QString file, QString field, QString problem);

    const QString& file() const noexcept { return file_; }
    const QString& field() const noexcept { return field_; }
    const QString& problem() const noexcept { return problem_; }

    // "FILE: FIELD: PROBLEM" on one line: control characters and line
    // separators from the file name or the file's keys are escaped.
    QString line() const;

private:
    QString file_;
    QString field_;
    QString problem_;
};

}  // namespace pavechart::files

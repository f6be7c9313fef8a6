#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// Running the real pavechart-render binary in the end-to-end tests.
namespace pavechart::cli::testing {

struct Outcome {
    int exitCode = -1;
    QByteArray out;  // standard output (empty when it went to a terminal)
    QByteArray err;
};

enum class StandardOutput { Pipe, Terminal };

// Runs the tool to its end. With StandardOutput::Terminal its standard output
// is a pseudo-terminal, as in an interactive shell; what it writes there is
// not captured. A `fileSizeLimit` of 0 or more makes every write of the tool
// beyond that many bytes fail, as on a full disk.
Outcome render(const QStringList& arguments, StandardOutput out = StandardOutput::Pipe,
               long long fileSizeLimit = -1);

// A file of tests/cli/data.
QString data(const char* name);

// The error output is one line: the tool's name, then what it is about.
void expectOneLine(const QByteArray& err);

}  // namespace pavechart::cli::testing

// pavechart-render writing onto a disk that fills part way: every output
// format, file or library listing, ends with exit status 2 and one line
// naming the cause, and the file it was to replace keeps its old contents.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <ostream>
#include <string>

#include "common/tablerows.h"
#include "files/aircraftlibrary.h"
#include "renderprocess.h"

namespace {

using pavechart::cli::testing::data;
using pavechart::cli::testing::expectOneLine;
using pavechart::cli::testing::Outcome;
using pavechart::cli::testing::render;

// Reads a whole file. A file that cannot be opened, such as one the run deleted, gives an empty
// array, so comparing it with non-empty old contents also catches a deletion.
QByteArray contentsOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// One row of the table below: a case name and a command line that uses AIRCRAFT and PAVEMENTS as
// placeholders.
struct Output {
    std::string name;
    QStringList arguments;  // before -o OUT; AIRCRAFT and PAVEMENTS: test files
};

// Lets gtest print a row by its name alone rather than as raw bytes.
void PrintTo(const Output& row, std::ostream* os) {
    *os << row.name;
}

class OutputsOntoAFillingDisk : public ::testing::TestWithParam<Output> {};

TEST_P(OutputsOntoAFillingDisk, FailAndLeaveTheOldFile) {
    // The listing reads the library that ships; the tool inherits this.
    qputenv(pavechart::files::kLibraryVariable, PAVECHART_SHIPPED_LIBRARY);
    QTemporaryDir dir;
    QStringList arguments = GetParam().arguments;
    // The placeholders are replaced with test data paths in every argument. The library rows
    // contain neither, so they pass through unchanged.
    arguments.replaceInStrings(QStringLiteral("AIRCRAFT"), data("two-tires.json"));
    arguments.replaceInStrings(QStringLiteral("PAVEMENTS"), data("few-pavements.json"));

    // The whole output, to know where to cut it: half way.
    const QString whole = dir.filePath(QStringLiteral("whole"));
    // A copy is extended, so arguments stays free of -o for the second run.
    const Outcome full = render(QStringList(arguments) << "-o" << whole);
    ASSERT_EQ(full.exitCode, 0) << full.err.toStdString();
    const qint64 size = QFile(whole).size();
    // The size must be above one byte so that half of it is at least one. For a 9000-byte chart
    // the limit becomes 4500, which falls inside the output.
    ASSERT_GT(size, 1);

    const QString out = dir.filePath(QStringLiteral("out"));
    const QByteArray old("the engineer's old file\n");
    {
        // The inner scope closes the file, so its bytes are on disk before the tool runs.
        QFile file(out);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(old), old.size());
    }
    // The same command again, now limited to half the bytes of the full output.
    const Outcome cut = render(QStringList(arguments) << "-o" << out, {}, size / 2);

    EXPECT_EQ(cut.exitCode, 2);
    EXPECT_TRUE(cut.out.isEmpty());
    expectOneLine(cut.err);
    // The error line is the path, then "cannot be written", then the system's reason.
    EXPECT_TRUE(cut.err.contains(out.toUtf8() + ": cannot be written: File too large"))
        << cut.err.toStdString();
    EXPECT_EQ(contentsOf(out), old);
    // Nothing half-written is left beside it either.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
              (QStringList{QStringLiteral("out"), QStringLiteral("whole")}));
}

// Each row runs FailAndLeaveTheOldFile once, covering every drawing, evaluation and fleet format
// and both listings of the library.
INSTANTIATE_TEST_SUITE_P(
    Formats, OutputsOntoAFillingDisk,
    ::testing::Values(
        Output{"json", {"AIRCRAFT"}},
        Output{"ops", {"--format", "ops", "--chart", "flexible", "AIRCRAFT"}},
        Output{"ops_rigid_paper",
               {"--format", "ops", "--chart", "rigid", "--device", "paper", "AIRCRAFT"}},
        Output{"evaluation",
               {"--chart", "flexible", "--format", "evaluation", "--strength", "150", "--thickness",
                "500", "AIRCRAFT"}},
        Output{"svg", {"--format", "svg", "--chart", "rigid", "AIRCRAFT"}},
        Output{"pdf", {"--format", "pdf", "--chart", "flexible", "AIRCRAFT"}},
        Output{"png", {"--format", "png", "--chart", "rigid", "AIRCRAFT"}},
        Output{"small_png", {"--format", "png", "--chart", "flexible", "--dpi", "10", "AIRCRAFT"}},
        Output{"library", {"--library"}}, Output{"library_json", {"--library", "--format", "json"}},
        Output{"acr", {"--format", "acr", "AIRCRAFT"}},
        Output{"fleet_json", {"--pavements", "PAVEMENTS", "AIRCRAFT"}},
        Output{"fleet_csv", {"--pavements", "PAVEMENTS", "--format", "csv", "AIRCRAFT"}},
        Output{"fleet_pdf", {"--pavements", "PAVEMENTS", "--format", "pdf", "AIRCRAFT"}}),
    pavechart::testing::CaseName());

TEST(Render, ADeviceThatRefusesTheWriteEndsWithStatusTwo) {
    // /dev/full opens normally but fails every write with ENOSPC. Where it does not exist, the
    // test is skipped.
    if (!QFile::exists(QStringLiteral("/dev/full"))) GTEST_SKIP() << "no /dev/full";
    const Outcome run = render({"-o", "/dev/full", data("two-tires.json")});
    EXPECT_EQ(run.exitCode, 2);
    expectOneLine(run.err);
    EXPECT_TRUE(run.err.contains("/dev/full: cannot be written: No space left on device"))
        << run.err.toStdString();
}

}  // namespace

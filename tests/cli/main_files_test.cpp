// pavechart-render on inputs and outputs that are not what they seem: the
// aircraft file as the output, links to it, FIFOs, devices, directories, and
// aircraft files that JSON alone would let through.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <ostream>
#include <string>
#include <thread>

#include "renderprocess.h"

namespace {

using pavechart::cli::testing::data;
using pavechart::cli::testing::expectOneLine;
using pavechart::cli::testing::Outcome;
using pavechart::cli::testing::render;

// Returns an empty array both when the file cannot be opened and when it is empty, so callers that
// need content assert that it is non-empty.
QByteArray contentsOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The kind of what is at `path` (S_IFREG, S_IFIFO, ...), links not followed;
// 0 when nothing is there.
mode_t kindOf(const QString& path) {
    struct stat s {};
    // Uses lstat rather than stat, so a symbolic link reports S_IFLNK and not the kind of its
    // target; masking with S_IFMT drops the permission bits so that two results compare by kind
    // alone.
    return ::lstat(QFile::encodeName(path).constData(), &s) == 0 ? (s.st_mode & S_IFMT) : 0;
}

// Returns false if anything already exists at path, since mkfifo does not replace an existing
// name.
bool makeFifo(const QString& path) {
    return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
}

// A character device node of the null device, made in the test's own
// directory: only with the right to make device nodes.
bool makeNullDevice(const QString& path) {
    return ::mknod(QFile::encodeName(path).constData(), S_IFCHR | 0600, makedev(1, 3)) == 0;
}

// A temporary directory holding a copy of a good aircraft file.
class Sandbox {
public:
    // The copy's result is not checked here; tests that need the file check that its contents are
    // non-empty.
    Sandbox() { QFile::copy(data("two-tires.json"), aircraft); }

    QString path(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }

    QTemporaryDir dir;
    // Declared after dir so it is initialised after it: members are built in declaration order,
    // and filePath needs the temporary directory to exist already.
    const QString aircraft = dir.filePath(QStringLiteral("aircraft.json"));
};

// Each enumerator names what the -o path is made into before the run, and every one of them must
// be refused.
enum class Target { Input, SymlinkToInput, HardLinkToInput, Directory, FifoWithoutReader };

// One row of the parameter table: label becomes the test name, and options are extra flags placed
// before -o.
struct RefusedOutput {
    const char* label;
    Target target;
    QStringList options;
};

// gtest calls this to print a row in failure output, so only the label is shown instead of raw
// bytes.
void PrintTo(const RefusedOutput& row, std::ostream* os) {
    *os << row.label;
}

class RefusedOutputs : public ::testing::TestWithParam<RefusedOutput> {};

TEST_P(RefusedOutputs, LeaveTheInputAndTheTargetAsTheyWere) {
    Sandbox box;
    // Kept so the test can show after the run that the input was neither truncated nor rewritten.
    const QByteArray aircraft = contentsOf(box.aircraft);
    ASSERT_FALSE(aircraft.isEmpty());
    // Starts as a fresh name in the sandbox; only the Input case points it at the aircraft file
    // itself.
    QString out = box.path("out");
    switch (GetParam().target) {
        case Target::Input:
            out = box.aircraft;
            break;
        case Target::SymlinkToInput:
            ASSERT_TRUE(QFile::link(box.aircraft, out));
            break;
        case Target::HardLinkToInput:
            // A hard link shares the inode, so writing to out would change aircraft.json even
            // though the names differ; link(2) is called directly to make it.
            ASSERT_EQ(::link(QFile::encodeName(box.aircraft).constData(),
                             QFile::encodeName(out).constData()),
                      0);
            break;
        case Target::Directory:
            ASSERT_TRUE(QDir().mkdir(out));
            break;
        case Target::FifoWithoutReader:
            // With no reader on the FIFO, an open for writing either blocks or fails, so the run
            // ends only if the tool refuses the path without waiting.
            ASSERT_TRUE(makeFifo(out));
            break;
    }
    // Taken after setup and compared at the end. It is S_IFREG for the Input and hard-link cases
    // and S_IFLNK for the symbolic link, so a tool that replaced or removed the path fails the
    // last check.
    const mode_t kind = kindOf(out);

    QStringList arguments = GetParam().options;
    // Options come first, then -o and the output, and the input comes last, in every row.
    arguments << QStringLiteral("-o") << out << box.aircraft;
    const Outcome run = render(arguments);
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_TRUE(run.out.isEmpty());
    expectOneLine(run.err);
    // The single error line must name the refused output path exactly as it was given.
    EXPECT_TRUE(run.err.contains(out.toUtf8())) << run.err.toStdString();
    EXPECT_EQ(contentsOf(box.aircraft), aircraft);
    EXPECT_EQ(kindOf(out), kind);
}

// The lambda turns each label into the test name, so labels must be unique and valid identifiers.
INSTANTIATE_TEST_SUITE_P(
    Targets, RefusedOutputs,
    ::testing::Values(RefusedOutput{"TheInputItself", Target::Input, {}},
                      RefusedOutput{
                          "TheInputAsPdf", Target::Input, {"--chart", "rigid", "--format", "pdf"}},
                      RefusedOutput{"ASymbolicLinkToTheInput", Target::SymlinkToInput, {}},
                      RefusedOutput{"AHardLinkToTheInput",
                                    Target::HardLinkToInput,
                                    {"--format", "ops", "--chart", "flexible"}},
                      RefusedOutput{"ADirectory", Target::Directory, {}},
                      RefusedOutput{"AFifoNobodyReads", Target::FifoWithoutReader, {}}),
    [](const auto& row) { return std::string(row.param.label); });

// A device given as the output must be opened and written, not removed and recreated as a regular
// file.
TEST(Render, ADeviceIsWrittenInPlaceNeverReplaced) {
    Sandbox box;
    const QString device = box.path("null");
    // Making a character device needs privilege, so unprivileged runs skip this test instead of
    // failing it.
    if (!makeNullDevice(device)) GTEST_SKIP() << "no right to make a device node";
    const Outcome run = render({"-o", device, box.aircraft});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_TRUE(run.err.isEmpty()) << run.err.toStdString();
    // The path is still a character device after the run, so the tool wrote through it.
    EXPECT_EQ(kindOf(device), static_cast<mode_t>(S_IFCHR));
}

TEST(Render, AFifoWithAReaderGetsTheWholeOutput) {
    Sandbox box;
    const QString fifo = box.path("fifo");
    ASSERT_TRUE(makeFifo(fifo));
    // The test holds both ends: its writing end keeps the reader from seeing
    // the end of the stream before the tool has opened the FIFO.
    const int reader = ::open(QFile::encodeName(fifo).constData(), O_RDONLY | O_NONBLOCK);
    // O_NONBLOCK lets the read-only open return at once although no writer exists yet; a blocking
    // open would wait for one forever.
    ASSERT_GE(reader, 0);
    // Does not block, because the read end above is already open.
    const int writer = ::open(QFile::encodeName(fifo).constData(), O_WRONLY);
    ASSERT_GE(writer, 0);
    ::fcntl(reader, F_SETFL, ::fcntl(reader, F_GETFL) & ~O_NONBLOCK);
    QByteArray received;
    // Reads until read returns 0 (end of stream) or an error. End of stream comes only after every
    // writer has closed, the test's own writer included.
    std::thread drain([&] {
        char buffer[4096];
        for (ssize_t n; (n = ::read(reader, buffer, sizeof buffer)) > 0;)
            received.append(buffer, n);
    });
    const QStringList options{"--format", "ops", "--chart", "rigid"};
    // The tool writes into the FIFO while the drain thread empties it, so output larger than the
    // FIFO's buffer cannot stall the tool.
    const Outcome run = render(options + QStringList{"-o", fifo, box.aircraft});
    ::close(writer);
    // Joined only after the test's writer is closed. Joining first would wait forever, because
    // that open end keeps the stream from ending.
    drain.join();
    ::close(reader);
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_TRUE(run.err.isEmpty()) << run.err.toStdString();
    // The bytes that came through the FIFO must equal what the same options print to standard
    // output.
    EXPECT_EQ(received, render(options + QStringList{box.aircraft}).out);
    EXPECT_EQ(kindOf(fifo), static_cast<mode_t>(S_IFIFO));
}

enum class Source { Fifo, Device };

class SpecialInputs : public ::testing::TestWithParam<Source> {};

// The FIFO has no writer, so a tool that opened it to read would wait for one; the run ends only
// if the path is refused without waiting.
TEST_P(SpecialInputs, AreRefusedAtOnceOnOneLine) {
    Sandbox box;
    const QString input = box.path("input");
    if (GetParam() == Source::Fifo) {
        ASSERT_TRUE(makeFifo(input));
    } else if (!makeNullDevice(input)) {
        GTEST_SKIP() << "no right to make a device node";
    }
    const Outcome run = render({input});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_TRUE(run.out.isEmpty());
    expectOneLine(run.err);
    // The field part of the message is "(file)" because the fault lies in the path, not in JSON
    // content.
    EXPECT_TRUE(run.err.contains(": (file): ")) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains("not a regular file")) << run.err.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Kinds, SpecialInputs, ::testing::Values(Source::Fifo, Source::Device),
                         [](const auto& row) {
                             return std::string(row.param == Source::Fifo ? "Fifo" : "Device");
                         });

// Aircraft files refused for what they hold, with the field and the reason.
struct RefusedContents {
    const char* label;
    std::string json;
    const char* field;
    const char* reason;
};

// Builds a complete aircraft JSON with count spliced in raw, so it can be a number, a quoted
// string, or extra text such as "2, \"tire_count\": 4" that repeats the key. The default tires
// give two pairs, which the rows about pair counts rely on.
std::string twoTires(const std::string& count, const std::string& tires = "[[0, 0], [0, 100]]",
                     const std::string& name = "\"A\"") {
    return "{\"name\": " + name +
           ", \"max_weight_kn\": 400, \"min_weight_kn\": 350, \"main_gear_percent\": 95, "
           "\"tire_pressure_mpa\": 1.2, \"tire_count\": " +
           count + ", \"tires_cm\": " + tires + "}";
}

// The typed form holds six entries (name, 400, 350, 95, 1.2 and the count), and then n runs from 7
// to 46 adding 40 "0" strings, for 46 in all. The count sits at boxes[5], which the message calls
// Text6.
std::string typedWithCount(const std::string& count) {
    std::string json = "{\"boxes\": [\"A\", \"400\", \"350\", \"95\", \"1.2\", \"" + count + "\"";
    for (int n = 7; n <= 46; ++n)
        json += ", \"0\"";
    return json + "]}";
}

// Shared by every row whose count is a number outside 1 to 20 or cannot be read as one.
constexpr const char* kOutOfRange = "The number of tires must be between 1 and 20";

void PrintTo(const RefusedContents& row, std::ostream* os) {
    *os << row.label;
}

class RefusedAircraftContents : public ::testing::TestWithParam<RefusedContents> {};

TEST_P(RefusedAircraftContents, NameTheFieldAndTheReason) {
    Sandbox box;
    const QString path = box.path("aircraft-in.json");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The JSON is written as raw bytes, so a NUL or a tab inside a string literal reaches the tool
    // unescaped.
    file.write(QByteArray::fromStdString(GetParam().json));
    file.close();
    const Outcome run = render({path});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_TRUE(run.out.isEmpty());
    expectOneLine(run.err);
    // The field is matched between ": " separators, so tire_count cannot also be found inside a
    // longer field name.
    EXPECT_TRUE(run.err.contains(": " + QByteArray(GetParam().field) + ": "))
        << run.err.toStdString();
    EXPECT_TRUE(run.err.contains(GetParam().reason)) << run.err.toStdString();
}

// In RawNulInName the explicit length 5 keeps the NUL byte (quote, A, NUL, B, quote); the const
// char* constructor would stop at the NUL. In CountTooLargeToRead, 1e400 lies beyond the range of
// a double and must still be refused as out of range.
INSTANTIATE_TEST_SUITE_P(
    Files, RefusedAircraftContents,
    ::testing::Values(
        RefusedContents{"DuplicateKey", twoTires("2, \"tire_count\": 4"), "tire_count",
                        "more than once"},
        RefusedContents{"RawNulInName",
                        twoTires("2", "[[0, 0], [0, 100]]", std::string("\"A\0B\"", 5)), "name",
                        "control character"},
        RefusedContents{"RawTabInCoordinate", twoTires("2", "[[0, 0], [0, \"1\t0\"]]"),
                        "tires_cm[1][1]", "control character"},
        RefusedContents{"CountEmpty", twoTires("\"\""), "tire_count",
                        "You must enter the number of tires in the gear (1 to 20)."},
        RefusedContents{"CountZero", twoTires("0"), "tire_count", kOutOfRange},
        RefusedContents{"CountTwentyOne", twoTires("21"), "tire_count", kOutOfRange},
        RefusedContents{"CountNegative", twoTires("-2"), "tire_count", kOutOfRange},
        RefusedContents{"CountNotANumber", twoTires("\"two\""), "tire_count", kOutOfRange},
        RefusedContents{"CountTooLargeToRead", twoTires("\"1e400\""), "tire_count", kOutOfRange},
        RefusedContents{"CountAboveThePairs", twoTires("3"), "tire_count", "2 [x, y] pairs"},
        RefusedContents{"FractionAboveThePairs", twoTires("2.5"), "tire_count", "2 [x, y] pairs"},
        RefusedContents{"TypedCountZero", typedWithCount("0"), "boxes[5] (Text6)", kOutOfRange}),
    [](const auto& row) { return std::string(row.param.label); });

TEST(Render, OneCauseGivesOneLine) {
    // The aircraft record overflows; both charts fail by the same cause.
    Sandbox box;
    const QString path = box.path("heavy.json");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    QByteArray json = contentsOf(box.aircraft);
    json.replace("\"max_weight_kn\": 400", "\"max_weight_kn\": 1e308");
    file.write(json);
    file.close();
    const Outcome run = render({path});
    // The status is 1, not 2: the file is accepted, and the failure comes during computation.
    EXPECT_EQ(run.exitCode, 1);
    expectOneLine(run.err);
}

TEST(Render, AFifoWhoseReaderQuitsEarlyGetsOneLine) {
    Sandbox box;
    const QString fifo = box.path("fifo");
    ASSERT_TRUE(makeFifo(fifo));
    // Both ends stay out of the tool, or it would read its own output.
    const int reader =
        ::open(QFile::encodeName(fifo).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    ASSERT_GE(reader, 0);
    // O_CLOEXEC on both ends keeps them out of the tool's process, so the quitter thread holds the
    // only read end.
    const int writer = ::open(QFile::encodeName(fifo).constData(), O_WRONLY | O_CLOEXEC);
    ASSERT_GE(writer, 0);
    ::fcntl(reader, F_SETFL, ::fcntl(reader, F_GETFL) & ~O_NONBLOCK);
    // The reader takes the first bytes and goes: the rest of a display list
    // longer than the FIFO holds has nowhere to go.
    std::thread quitter([reader] {
        // Takes at most 16 bytes and then closes the only read end, so the tool's later writes
        // find no reader and fail.
        char buffer[16];
        EXPECT_GT(::read(reader, buffer, sizeof buffer), 0);
        ::close(reader);
    });
    const QStringList options{"--format", "ops", "--chart", "rigid", "--device", "paper"};
    const Outcome run = render(options + QStringList{"-o", fifo, box.aircraft});
    // Joined before the writer is closed, so the read end is gone while the tool is still writing.
    quitter.join();
    ::close(writer);
    // Checked after the run: the same options written to standard output give more than 131072
    // bytes, far more than the 16 bytes the quitter took.
    ASSERT_GT(render(options + QStringList{box.aircraft}).out.size(), 128 * 1024);
    EXPECT_EQ(run.exitCode, 2);
    expectOneLine(run.err);
    // The tool must report the cut-off write on one line with status 2.
    EXPECT_TRUE(run.err.contains("stopped before the end")) << run.err.toStdString();
}

// Runs the tool through the shell, which passes arguments as the bytes
// printf makes of them: names that are not UTF-8 reach it unchanged.
Outcome renderInShell(const QString& directory, const QString& script) {
    QProcess shell;
    shell.setWorkingDirectory(directory);
    // With sh -c, the word after the script becomes $0, so the script runs the tool as "$0".
    shell.start(QStringLiteral("/bin/sh"),
                {QStringLiteral("-c"), script, QStringLiteral(PAVECHART_RENDER)});
    // A timeout of -1 waits without a time limit.
    EXPECT_TRUE(shell.waitForFinished(-1));
    return Outcome{shell.exitCode(), shell.readAllStandardOutput(), shell.readAllStandardError()};
}

bool existsByBytes(const QString& directory, const QByteArray& name) {
    struct stat s {};
    // The name is joined as bytes and passed straight to stat, so no conversion through QString
    // can alter a name that is not UTF-8.
    return ::stat((QFile::encodeName(directory) + '/' + name).constData(), &s) == 0;
}

TEST(Render, NamesThatAreNotUtf8KeepTheirBytes) {
    Sandbox box;
    // A lone 0xff byte is never valid UTF-8, so this name cannot pass unchanged through a decoded
    // string.
    const QByteArray input("air\xff.json");
    ASSERT_TRUE(QFile::copy(box.aircraft, box.path("plain.json")));
    // Renaming with raw bytes gives the file a name that QString could not express.
    ASSERT_EQ(::rename(QFile::encodeName(box.path("plain.json")).constData(),
                       (QFile::encodeName(box.dir.path()) + '/' + input).constData()),
              0);
    const Outcome run = renderInShell(
        box.dir.path(), QStringLiteral(R"sh(exec "$0" -o "$(printf 'out\377x.json')" )sh"
                                       R"sh("$(printf 'air\377.json')")sh"));
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    // The output name must keep the 0xff byte exactly as it was given.
    EXPECT_TRUE(existsByBytes(box.dir.path(), "out\xffx.json"));
    // The same name with that byte replaced by a three-byte sequence must not exist, so the tool
    // did not rewrite the name through a lossy decode.
    EXPECT_FALSE(existsByBytes(box.dir.path(), "out\xef\xbf\xbdx.json"));
}

// What goes to standard output fails as any output does: --help and
// --version onto a full disk end with status 2 and one line.
TEST(Render, HelpAndVersionOntoAFullOutputFail) {
    // Without /dev/full there is no way to make a write that fails for lack of space.
    if (!QFile::exists(QStringLiteral("/dev/full"))) GTEST_SKIP() << "no /dev/full";
    for (const char* option : {"--help", "--version"}) {
        QProcess process;
        // Every write to /dev/full fails with ENOSPC, so whatever the option prints cannot be
        // written.
        process.setStandardOutputFile(QStringLiteral("/dev/full"));
        process.start(QStringLiteral(PAVECHART_RENDER), {QString::fromLatin1(option)});
        ASSERT_TRUE(process.waitForFinished(-1));
        EXPECT_EQ(process.exitCode(), 2) << option;
        const QByteArray err = process.readAllStandardError();
        expectOneLine(err);
        EXPECT_TRUE(err.contains("standard output: cannot be written: No space left on device"))
            << err.toStdString();
    }
}

}  // namespace

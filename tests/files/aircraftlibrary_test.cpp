// The aircraft library: where it is found, how a gear is described, and a
// directory of aircraft files read into a sorted listing.
#include "files/aircraftlibrary.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <string>
#include <utility>
#include <vector>

#include "common/tablerows.h"

namespace {

using namespace pavechart::files;

// ASSERT_TRUE in a void helper returns from this helper on failure, not from the calling test.
void writeFile(const QString& path, const char* contents) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write(contents);
}

TEST(LibraryDirectory, FirstOfOverrideInstalledAndSourceTree) {
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    const QDir dir(root.path());
    ASSERT_TRUE(dir.mkpath(QStringLiteral("usr/bin")));
    ASSERT_TRUE(dir.mkpath(QStringLiteral("usr/share/pavechart/aircraft")));
    ASSERT_TRUE(dir.mkpath(QStringLiteral("src/data/aircraft")));
    ASSERT_TRUE(dir.mkpath(QStringLiteral("build/bin")));
    const QString relative = QStringLiteral("../share/pavechart/aircraft");
    const QString installed = dir.filePath(QStringLiteral("usr/share/pavechart/aircraft"));
    const QString sourceTree = dir.filePath(QStringLiteral("src/data/aircraft"));
    const QString missing = dir.filePath(QStringLiteral("nowhere"));
    const QString installedBin = dir.filePath(QStringLiteral("usr/bin"));
    const QString buildBin = dir.filePath(QStringLiteral("build/bin"));

    struct Case {
        const char* what;
        QString override, executableDir, sourceTree, expected;
    };
    // The cases fix the order of choice. An override is used first, even when it does not exist.
    // Next comes relative joined to the program's directory, if that path exists, then the source
    // tree, if it exists, and otherwise an empty string. For example, usr/bin plus
    // ../share/pavechart/aircraft is the installed directory. build/bin plus the same path finds
    // nothing and falls through to the source tree.
    const std::vector<Case> cases{
        {"override first", sourceTree, installedBin, sourceTree, sourceTree},
        {"override kept when missing", missing, installedBin, sourceTree, missing},
        {"installed beside the program", {}, installedBin, sourceTree, installed},
        {"source tree from a build", {}, buildBin, sourceTree, sourceTree},
        {"source tree gone", {}, buildBin, missing, {}},
        {"no program directory", {}, {}, sourceTree, sourceTree},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(chooseLibraryDirectory(c.override, c.executableDir, relative, c.sourceTree),
                  c.expected)
            << c.what;
    }
}

TEST(GearDescription, NamedPlansAndOthers) {
    using Tires = std::vector<std::pair<double, double>>;
    struct Case {
        Tires tires;
        const char* expected;
    };
    // Tires sharing one x and spread across y give dual or triple. Tires spread along x give
    // tandem, and full grids combine the two, as in three rows of two for triple dual tandem. Four
    // in a column, a missing or doubled tire, or a staggered row give only the count.
    const std::vector<Case> cases{
        {{{0, 0}}, "single wheel"},
        {{{0, 0}, {0, 92.7}}, "dual, 2 tires"},
        {{{0, 0}, {152.4, 0}}, "single tandem, 2 tires"},
        {{{0, 0}, {0, 86.4}, {114.3, 0}, {114.3, 86.4}}, "dual tandem, 4 tires"},
        {{{0, 0}, {0, 139.7}, {144.8, 0}, {144.8, 139.7}, {289.6, 0}, {289.6, 139.7}},
         "triple dual tandem, 6 tires"},
        {{{0, 0}, {0, 50}, {0, 100}}, "triple, 3 tires"},
        // Not a full grid: a tire missing, two on one spot, a staggered row.
        {{{0, 0}, {0, 100}, {150, 0}}, "3 tires"},
        {{{0, 0}, {0, 0}}, "2 tires"},
        {{{0, 0}, {0, 100}, {150, 10}, {150, 110}}, "4 tires"},
        {{{0, 0}, {0, 50}, {0, 100}, {0, 150}}, "4 tires"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(gearDescription(c.tires).toStdString(), c.expected) << c.expected;
    }
}

TEST(AircraftLibraryReading, SortedEntriesAndTheFilesThatFail) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // The directory holds two names that differ only in case, a tire count that is no whole
    // number, a broken file, a text file and a directory named like a JSON file.
    writeFile(dir.filePath(QStringLiteral("z.json")),
              R"({"name": "alpha", "max_weight_kn": "1,5", "min_weight_kn": 1,
                  "main_gear_percent": 47, "tire_pressure_mpa": 1.38, "tire_count": 2,
                  "tires_cm": [[0, 0], [0, 90]], "source": "a manual", "notes": "n"})");
    writeFile(dir.filePath(QStringLiteral("a.json")),
              R"({"name": "Beta", "max_weight_kn": 800, "min_weight_kn": 400,
                  "main_gear_percent": 47, "tire_pressure_mpa": 1.2, "tire_count": 1,
                  "tires_cm": [[0, 0]]})");
    // A tire count beyond the tires listed reads their empty boxes as 0.
    writeFile(dir.filePath(QStringLiteral("m.json")),
              R"({"name": "ALPHA", "max_weight_kn": 1, "min_weight_kn": 1,
                  "main_gear_percent": 1, "tire_pressure_mpa": 1, "tire_count": "2.5",
                  "tires_cm": [[0, 0]]})");
    writeFile(dir.filePath(QStringLiteral("broken.json")), R"({"name": "x"})");
    writeFile(dir.filePath(QStringLiteral("readme.txt")), "not an aircraft");
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("sub.json")));

    // readme.txt and the sub.json directory yield neither entries nor problems, as the counts
    // below show. broken.json fails without stopping the good files from being listed.
    const AircraftLibrary library = readAircraftLibrary(dir.path());

    EXPECT_EQ(library.directory, QDir(dir.path()).absolutePath());
    // "alpha" and "ALPHA" tie as names, so m.json comes before z.json by path, and "Beta" follows
    // both.
    std::vector<std::string> order;
    for (const LibraryEntry& e : library.entries)
        order.push_back(QFileInfo(e.path).fileName().toStdString());
    // By name whatever the case, then by path.
    EXPECT_EQ(order, (std::vector<std::string>{"m.json", "z.json", "a.json"}));

    const LibraryEntry& alpha = library.entries[1];
    EXPECT_EQ(alpha.path, QDir(dir.path()).absoluteFilePath(QStringLiteral("z.json")));
    EXPECT_EQ(alpha.name, QStringLiteral("alpha"));
    EXPECT_EQ(alpha.maxWeightKn, 1.0);  // "1,5" reads 1, as typed into the box
    EXPECT_EQ(alpha.tirePressureMpa, 1.38);
    EXPECT_EQ(alpha.tireCount, 2);
    // Two tires at the same x, 90 apart in y, make a dual gear.
    EXPECT_EQ(alpha.gear, QStringLiteral("dual, 2 tires"));
    EXPECT_EQ(alpha.source, QStringLiteral("a manual"));
    EXPECT_EQ(alpha.notes, QStringLiteral("n"));

    EXPECT_EQ(library.entries[2].gear, QStringLiteral("single wheel"));
    EXPECT_EQ(library.entries[2].source, QString());
    // A count that is no whole number of tires describes no gear.
    EXPECT_EQ(library.entries[0].tireCount, 0);
    EXPECT_EQ(library.entries[0].gear, QString());

    // Only broken.json is reported, and its file name appears in the one-line message.
    ASSERT_EQ(library.problems.size(), 1u);
    EXPECT_TRUE(library.problems[0].line().contains(QStringLiteral("broken.json")))
        << library.problems[0].line().toStdString();
}

// A library file that cannot be listed is named with what in it is wrong, in
// words that point at the fault: the figure, the key, the encoding.
struct UnlistedFile {
    // field is the error.field() expected, and problemSays is a piece the problem text must
    // contain.
    std::string name;
    QByteArray contents;
    QString field;
    QString problemSays;
};

class UnlistedLibraryFiles : public ::testing::TestWithParam<UnlistedFile> {};

TEST_P(UnlistedLibraryFiles, SayWhatIsWrong) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QFile file(dir.filePath(QStringLiteral("aircraft.json")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(GetParam().contents);
    file.close();

    const AircraftLibrary library = readAircraftLibrary(dir.path());

    // Each case's file is alone in its directory, so nothing may be listed and exactly one problem
    // must be found.
    EXPECT_TRUE(library.entries.empty());
    ASSERT_EQ(library.problems.size(), 1U);
    const AircraftFileError& problem = library.problems[0];
    EXPECT_EQ(problem.field(), GetParam().field) << problem.what();
    EXPECT_TRUE(problem.problem().contains(GetParam().problemSays)) << problem.what();
}

// Writes each byte of text as a two-byte unit in the chosen byte order, after the byte-order mark
// for that order when mark is set. For ASCII text such as kTwoTires, the result is that text in
// UTF-16.
QByteArray utf16(const char* text, bool littleEndian, bool mark) {
    QByteArray bytes;
    if (mark) bytes += littleEndian ? "\xFF\xFE" : "\xFE\xFF";
    for (const char* c = text; *c != '\0'; ++c) {
        const QByteArray unit = littleEndian ? QByteArray(1, *c) + '\0' : '\0' + QByteArray(1, *c);
        bytes += unit;
    }
    return bytes;
}

// The second tire's y, "1e999", is a valid JSON string but too large for a double, so the file is
// refused only when that string is read as a number.
const char* const kTwoTires =
    R"({"name": "A", "max_weight_kn": 800, "min_weight_kn": 400, "main_gear_percent": 47,
        "tire_pressure_mpa": 1.2, "tire_count": 2, "tires_cm": [[0, 0], [0, "1e999"]]})";

// A quoted figure beyond a double is named by its field and quoted in the problem, in either form
// of file. An empty key is shown as "" (the empty key). UTF-16 input is named as such, with or
// without a mark and in either byte order.
INSTANTIATE_TEST_SUITE_P(
    Files, UnlistedLibraryFiles,
    ::testing::Values(
        UnlistedFile{"WeightBeyondADouble",
                     R"({"name": "A", "max_weight_kn": "1e999", "min_weight_kn": 1,
                         "main_gear_percent": 1, "tire_pressure_mpa": 1, "tire_count": 1,
                         "tires_cm": [[0, 0]]})",
                     "max_weight_kn", "the figure \"1e999\" cannot be read as a number"},
        UnlistedFile{"CoordinateBeyondADouble", kTwoTires, "tires_cm[1][1] (y of tire 2)",
                     "\"1e999\""},
        UnlistedFile{"TypedPressureBeyondADouble",
                     R"({"boxes": ["A", "1", "1", "1", "-1e999", "1", "0", "0", "", "", "", "",
                         "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "",
                         "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", ""]})",
                     "boxes[4] (Text5)", "\"-1e999\""},
        UnlistedFile{"EmptyKey", R"({"": 1})", "\"\" (the empty key)", "unknown key"},
        UnlistedFile{"EmptyKeyTwice", R"({"boxes": [], "": 1, "": 2})", "\"\" (the empty key)",
                     "more than once"},
        UnlistedFile{"Utf16LittleEndianWithMark", utf16(kTwoTires, true, true), "(document)",
                     "UTF-16"},
        UnlistedFile{"Utf16BigEndianWithoutMark", utf16(kTwoTires, false, false), "(document)",
                     "UTF-16"},
        UnlistedFile{"Utf16LittleEndianWithoutMark", utf16(kTwoTires, true, false), "(document)",
                     "UTF-16"}),
    pavechart::testing::CaseName());

// A missing path, a regular file and an empty path each throw AircraftFileError, with file() equal
// to the path given, even the empty one.
TEST(AircraftLibraryReading, DirectoryThatCannotBeListed) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString file = dir.filePath(QStringLiteral("plain.json"));
    writeFile(file, "{}");
    for (const QString& path : {dir.filePath(QStringLiteral("missing")), file, QString()}) {
        try {
            readAircraftLibrary(path);
            ADD_FAILURE() << "no error for " << path.toStdString();
        } catch (const AircraftFileError& error) {
            EXPECT_EQ(error.file(), path);
        }
    }
}

}  // namespace

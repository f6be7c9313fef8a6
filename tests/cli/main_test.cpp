// pavechart-render end to end: the real binary on real files.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <bit>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "aircraft/getinputs.h"
#include "aircraft/loadlevels.h"
#include "charts/flexible/flexchartcalc.h"
#include "files/aircraftfile.h"
#include "renderprocess.h"

namespace {

using namespace pavechart;
using pavechart::cli::testing::data;
using pavechart::cli::testing::expectOneLine;
using pavechart::cli::testing::Outcome;
using pavechart::cli::testing::render;
using pavechart::files::readAircraftFile;

// Compares exact bit patterns, so values that == treats as equal, such as 0.0 and -0.0, are told
// apart, and any difference in the last bit is caught.
std::uint64_t bits(double value) {
    return std::bit_cast<std::uint64_t>(value);
}

// On a parse error the failure is recorded and doc.object() returns an empty object, so later key
// checks fail instead of crashing.
QJsonObject parsed(const QByteArray& json) {
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(json, &error);
    EXPECT_EQ(error.error, QJsonParseError::NoError) << error.errorString().toStdString();
    return doc.object();
}

// Comparing as a set makes the order of keys in the JSON irrelevant.
QSet<QString> keysOf(const QJsonObject& o) {
    const QStringList keys = o.keys();
    return QSet<QString>(keys.begin(), keys.end());
}

QSet<QString> setOf(const std::vector<const char*>& keys) {
    QSet<QString> set;
    for (const char* k : keys)
        set.insert(QString::fromLatin1(k));
    return set;
}

std::vector<double> reals(const QJsonValue& array) {
    std::vector<double> out;
    for (const QJsonValue& v : array.toArray())
        out.push_back(v.toDouble());
    return out;
}

// The same two-tire aircraft written three ways: numbers, strings as typed
// (" 3 50" reads 350, "95 %" reads 95, "2,0" reads 2) and the 46 box texts.
class GoodAircraftFiles : public ::testing::TestWithParam<const char*> {};

TEST_P(GoodAircraftFiles, GiveTheChartDataOfTheRecord) {
    // Each file runs with no options, so all three top-level parts are printed.
    const Outcome run = render({data(GetParam())});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_TRUE(run.err.isEmpty()) << run.err.toStdString();
    const QJsonObject top = parsed(run.out);
    EXPECT_EQ(keysOf(top), setOf({"aircraft", "flexible", "rigid"}));

    // 400 and 350 kN: step 12.5, so levels round to 10 kN (387.5 -> 388 -> 380;
    // 362.5 -> 362 -> 360); each of 2 tires carries W x 10 x 95 / 2 N.
    const QJsonObject a = top.value("aircraft").toObject();
    // The literal is split after \x99 because a hex escape would otherwise swallow the following
    // e, which is a hex digit.
    EXPECT_EQ(a.value("name").toString(), QString::fromUtf8("Two tires \xc3\xa0 l\xe2\x80\x99"
                                                            "essai"));
    EXPECT_EQ(a.value("main_gear_percent").toDouble(), 95);
    EXPECT_EQ(a.value("num_tires").toDouble(), 2);
    EXPECT_EQ(a.value("tire_pressure_mpa").toDouble(), 1.2);
    // Five levels: the two limits and three between them.
    EXPECT_EQ(reals(a.value("weight_kn")), (std::vector<double>{400, 380, 370, 360, 350}));
    // For example, 370 kN gives 370 x 10 x 95 / 2 = 175750 N, and 350 kN gives 166250 N.
    EXPECT_EQ(reals(a.value("tire_load_n")),
              (std::vector<double>{190000, 180500, 175750, 171000, 166250}));
    const QJsonArray tires = a.value("tires_mm").toArray();
    ASSERT_EQ(tires.size(), 2);
    EXPECT_EQ(reals(tires.at(0)), (std::vector<double>{0, 0}));
    // tires_cm [0, 100] comes back in millimetres, so 100 cm becomes 1000 mm.
    EXPECT_EQ(reals(tires.at(1)), (std::vector<double>{0, 1000}));
    // The distance between the two tires, from (0, 0) to (0, 1000).
    EXPECT_EQ(a.value("max_tire_distance_mm").toDouble(), 1000);
    // Tires 1000 mm apart in y: 1000 - 0.8298 x sqrt(190000 / 1.2), about 669.8 mm.
    const std::vector<double> spacing = reals(a.value("clear_spacing_mm"));
    ASSERT_EQ(spacing.size(), 5u);
    // Only the first level is checked, within 0.05 mm of the value worked out by hand.
    EXPECT_NEAR(spacing[0], 669.8, 0.05);

    EXPECT_FALSE(top.value("flexible").toObject().contains("error"));
    EXPECT_FALSE(top.value("rigid").toObject().contains("error"));
}

INSTANTIATE_TEST_SUITE_P(Files, GoodAircraftFiles,
                         ::testing::Values("two-tires.json", "two-tires-strings.json",
                                           "two-tires-typed.json"));

TEST(Render, EveryFormOfTheSameAircraftGivesTheSameOutput) {
    const QByteArray described = render({data("two-tires.json")}).out;
    // The plain numeric file gives the reference bytes; they must not be empty, or two empty
    // outputs would match.
    ASSERT_FALSE(described.isEmpty());
    EXPECT_EQ(render({data("two-tires-strings.json")}).out, described);
    EXPECT_EQ(render({data("two-tires-typed.json")}).out, described);
}

TEST(Render, RealsReadBackAsExactlyTheDoublesComputed) {
    // The same computation in this process gives the doubles the printed
    // decimals must stand for, to the last bit.
    const QString path = QStringLiteral(PAVECHART_EXAMPLES "/twin-tandem.json");
    // Each decimal the tool prints is read back into a double and compared bit for bit.
    const QJsonObject top = parsed(render({path}).out);
    AircraftData aircraft;
    // The file's texts go through getinputs, loadlevels and flexchartcalc in this order, and the
    // results serve as the reference doubles.
    getinputs(aircraft, readAircraftFile(path).texts);
    loadlevels(aircraft);
    const FlexChartData flex = flexchartcalc(aircraft);

    const QJsonObject a = top.value("aircraft").toObject();
    const std::vector<double> spacing = reals(a.value("clear_spacing_mm"));
    const std::vector<double> load = reals(a.value("tire_load_n"));
    ASSERT_EQ(spacing.size(), 5u);
    ASSERT_EQ(load.size(), 5u);
    // The struct arrays are indexed from 1 and the JSON arrays from 0, hence i - 1 on the JSON
    // side.
    for (int i = 1; i <= 5; ++i) {
        EXPECT_EQ(bits(spacing[i - 1]), bits(aircraft.ClearSpacing[i])) << i;
        EXPECT_EQ(bits(load[i - 1]), bits(aircraft.TireLoad[i])) << i;
    }
    EXPECT_EQ(bits(a.value("max_tire_distance_mm").toDouble()), bits(aircraft.MaxTireDistance));
    const QJsonObject f = top.value("flexible").toObject();
    EXPECT_EQ(bits(f.value("s0").toDouble()), bits(flex.S0));
    EXPECT_EQ(bits(f.value("sx").toDouble()), bits(flex.Sx));
    EXPECT_EQ(bits(f.value("tneed").toDouble()), bits(flex.tneed));
    const std::vector<double> scan = reals(f.value("scan").toObject().value("s"));
    // The printed scan must hold one value per entry of flex.TS, flex.u of them.
    ASSERT_EQ(scan.size(), static_cast<std::size_t>(flex.u));
    for (int i = 1; i <= flex.u; ++i)
        EXPECT_EQ(bits(scan[i - 1]), bits(flex.TS[i])) << i;
}

TEST(Render, ExampleAircraftChartWithoutFailure) {
    const QDir examples(QStringLiteral(PAVECHART_EXAMPLES));
    const QStringList files = examples.entryList({QStringLiteral("*.json")}, QDir::Files);
    // Guards against an empty directory, where the loop would pass without running anything.
    ASSERT_FALSE(files.isEmpty());
    for (const QString& file : files) {
        const Outcome run = render({examples.filePath(file)});
        EXPECT_EQ(run.exitCode, 0) << file.toStdString() << ": " << run.err.toStdString();
        EXPECT_TRUE(run.err.isEmpty()) << file.toStdString();
        EXPECT_EQ(keysOf(parsed(run.out)), setOf({"aircraft", "flexible", "rigid"}));
    }
}

// value is the --chart argument, and keys are the top-level keys expected for it; aircraft appears
// in every row.
struct ChartOption {
    const char* value;
    std::vector<const char*> keys;
};

class ChartOptions : public ::testing::TestWithParam<ChartOption> {};

TEST_P(ChartOptions, SelectTheCharts) {
    const Outcome run = render({"--chart", GetParam().value, data("two-tires.json")});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(keysOf(parsed(run.out)), setOf(GetParam().keys));
}

INSTANTIATE_TEST_SUITE_P(Values, ChartOptions,
                         ::testing::Values(ChartOption{"both", {"aircraft", "flexible", "rigid"}},
                                           ChartOption{"flexible", {"aircraft", "flexible"}},
                                           ChartOption{"rigid", {"aircraft", "rigid"}}));

// A file from the test data and the field its one-line message must name.
struct BadFile {
    const char* file;
    const char* field;  // as the message names it
};

class RefusedAircraftFiles : public ::testing::TestWithParam<BadFile> {};

TEST_P(RefusedAircraftFiles, AreRefusedOnOneLineWithNothingOnStandardOutput) {
    const QString path = data(GetParam().file);
    const Outcome run = render({path});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_TRUE(run.out.isEmpty()) << run.out.toStdString();
    expectOneLine(run.err);
    const QString message = QString::fromUtf8(run.err);
    // The message must name the path as given and contain the word expected.
    EXPECT_TRUE(message.contains(path)) << run.err.toStdString();
    EXPECT_TRUE(message.contains(QStringLiteral(": ") + QString::fromUtf8(GetParam().field) +
                                 QStringLiteral(": ")))
        << run.err.toStdString();
    EXPECT_TRUE(message.contains(QStringLiteral("expected"))) << run.err.toStdString();
}

// The control-key row holds backslashes in C++, so the expected text shows the key's control
// characters as escape sequences, not raw. Unreadable paths are named as (file), and JSON that
// does not parse or is not an object as (document).
INSTANTIATE_TEST_SUITE_P(
    Files, RefusedAircraftFiles,
    ::testing::Values(
        BadFile{"malformed.json", "(document)"}, BadFile{"top-level-array.json", "(document)"},
        BadFile{"missing-key.json", "tire_count"}, BadFile{"unknown-key.json", "wingspan_m"},
        BadFile{"control-key.json", "bad\\nkey\\u001b[31m"},
        BadFile{"wrong-type-pressure.json", "tire_pressure_mpa"},
        BadFile{"wrong-type-name.json", "name"}, BadFile{"wrong-type-tires.json", "tires_cm"},
        BadFile{"bad-pair.json", "tires_cm[1] (tire 2)"},
        BadFile{"null-coordinate.json", "tires_cm[1][1] (y of tire 2)"},
        BadFile{"too-many-tires.json", "tires_cm"}, BadFile{"both-forms.json", "boxes"},
        BadFile{"boxes-45.json", "boxes"}, BadFile{"boxes-47.json", "boxes"},
        BadFile{"boxes-number.json", "boxes[3] (Text4)"}, BadFile{"no-such-file.json", "(file)"}));

TEST(Render, ADirectoryIsRefusedAsAnAircraftFile) {
    // The test data directory itself is given as the aircraft file.
    const Outcome run = render({QStringLiteral(CLI_TEST_DATA)});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_TRUE(run.out.isEmpty());
    expectOneLine(run.err);
    EXPECT_TRUE(run.err.contains("(file)"));
}

TEST(Render, AFileThatFailsToReadIsRefused) {
    // Reading a process's memory from address 0 fails even with every right.
    const Outcome run = render({QStringLiteral("/proc/self/mem")});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_TRUE(run.out.isEmpty());
    expectOneLine(run.err);
    EXPECT_TRUE(run.err.contains("(file)"));
}

TEST(Render, AFileWithoutReadPermissionIsRefused) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("locked.json"));
    ASSERT_TRUE(QFile::copy(data("two-tires.json"), path));
    // An empty permission set lets no one read, write or execute the file.
    ASSERT_TRUE(QFile::setPermissions(path, QFileDevice::Permissions()));
    QFile probe(path);
    // If this process can still open the file, its rights override permissions, so the test is
    // skipped.
    if (probe.open(QIODevice::ReadOnly)) GTEST_SKIP() << "running with rights that read anything";
    const Outcome run = render({path});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_TRUE(run.out.isEmpty());
    expectOneLine(run.err);
    EXPECT_TRUE(run.err.contains("(file)"));
}

// A failing file, the parts that become error objects, the parts that must still compute, and the
// kind each error names.
struct FailingChart {
    const char* file;
    std::vector<const char*> failed;  // parts replaced by their error object
    std::vector<const char*> computed;
    const char* kind;
};

class FailingCharts : public ::testing::TestWithParam<FailingChart> {};

TEST_P(FailingCharts, GiveErrorObjectsAndExitStatusOne) {
    const Outcome run = render({data(GetParam().file)});
    // Status 1: charts failed during computation, but the JSON is still printed.
    EXPECT_EQ(run.exitCode, 1);
    const QJsonObject top = parsed(run.out);
    for (const char* key : GetParam().failed) {
        const QJsonObject part = top.value(key).toObject();
        // A failed part holds only the error key and nothing computed.
        ASSERT_EQ(keysOf(part), setOf({"error"})) << key;
        const QJsonObject error = part.value("error").toObject();
        EXPECT_EQ(error.value("message").toString(),
                  QStringLiteral("Invalid Data - Please Check Input Data"));
        EXPECT_EQ(error.value("kind").toString(), QString::fromLatin1(GetParam().kind)) << key;
        EXPECT_FALSE(error.value("detail").toString().isEmpty());
        const QString k = QString::fromLatin1(key);
        // Titles are checked only for flexible and rigid; the aircraft error is not checked for
        // one.
        if (k == QLatin1String("flexible")) {
            EXPECT_EQ(error.value("title").toString(), QStringLiteral("Flexible Design Chart"));
        } else if (k == QLatin1String("rigid")) {
            EXPECT_EQ(error.value("title").toString(), QStringLiteral("Rigid Design Chart"));
        }
    }
    for (const char* key : GetParam().computed) {
        EXPECT_TRUE(top.contains(key)) << key;
        EXPECT_FALSE(top.value(key).toObject().contains("error")) << key;
    }
    // One line per cause on standard error, naming the file: charts that
    // fail because the record failed are not reported again.
    expectOneLine(run.err);
    EXPECT_TRUE(run.err.contains(data(GetParam().file).toUtf8()));
}

// zero-pressure makes the record fail, so all three parts carry errors; heavy-single-wheel fails
// the flexible chart alone.
INSTANTIATE_TEST_SUITE_P(Files, FailingCharts,
                         ::testing::Values(FailingChart{"zero-pressure.json",
                                                        {"aircraft", "flexible", "rigid"},
                                                        {},
                                                        "division by zero"},
                                           FailingChart{"heavy-single-wheel.json",
                                                        {"flexible"},
                                                        {"aircraft", "rigid"},
                                                        "division by zero"}));

TEST(Render, AChartThatIsNotRequestedCannotFail) {
    // heavy-single-wheel fails only the flexible chart, so asking for rigid alone gives status 0
    // and no error line.
    const Outcome run = render({"--chart", "rigid", data("heavy-single-wheel.json")});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_TRUE(run.err.isEmpty());
    EXPECT_EQ(keysOf(parsed(run.out)), setOf({"aircraft", "rigid"}));
}

TEST(Render, OutputOptionWritesTheFileAndNothingOnStandardOutput) {
    QTemporaryDir dir;
    // The second file exits with 1, so the output file must be written even when a chart fails;
    // out is reused and the second pass overwrites it.
    for (const char* file : {"two-tires.json", "heavy-single-wheel.json"}) {
        const QString out = dir.filePath(QStringLiteral("out.json"));
        const Outcome toStdout = render({data(file)});
        const Outcome toFile = render({"-o", out, data(file)});
        EXPECT_EQ(toFile.exitCode, toStdout.exitCode) << file;
        EXPECT_TRUE(toFile.out.isEmpty()) << file;
        QFile written(out);
        ASSERT_TRUE(written.open(QIODevice::ReadOnly)) << file;
        // The file must be byte-equal to what standard output received.
        EXPECT_EQ(written.readAll(), toStdout.out) << file;
    }
}

TEST(Render, AnOutputThatCannotBeWrittenIsReported) {
    QTemporaryDir dir;
    // The parent directory does not exist, so the output cannot be opened.
    const QString out = dir.filePath(QStringLiteral("no-such-directory/out.json"));
    const Outcome run = render({"--output", out, data("two-tires.json")});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_TRUE(run.out.isEmpty());
    expectOneLine(run.err);
    EXPECT_TRUE(run.err.contains(out.toUtf8()));
}

TEST(Render, AnOutputIsNotTouchedWhenTheAircraftFileIsRefused) {
    QTemporaryDir dir;
    const QString out = dir.filePath(QStringLiteral("out.json"));
    const Outcome run = render({"-o", out, data("malformed.json")});
    EXPECT_EQ(run.exitCode, 2);
    // The refusal comes before the output is created, so no empty or partial file is left.
    EXPECT_FALSE(QFile::exists(out));
}

class BadCommandLines : public ::testing::TestWithParam<QStringList> {};

TEST_P(BadCommandLines, AreRefusedOnOneLine) {
    QStringList arguments = GetParam();
    // Each GOOD is replaced with the path of a good aircraft file, so each row is refused only for
    // its arguments.
    arguments.replaceInStrings(QStringLiteral("GOOD"), data("two-tires.json"));
    const Outcome run = render(arguments);
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_TRUE(run.out.isEmpty()) << run.out.toStdString();
    expectOneLine(run.err);
}

// The rows cover no input, two inputs, an unknown chart, missing option values, an empty output
// name in both spellings, and options given twice.
INSTANTIATE_TEST_SUITE_P(
    Arguments, BadCommandLines,
    ::testing::Values(QStringList{}, QStringList{"GOOD", "GOOD"},
                      QStringList{"--chart", "flex", "GOOD"}, QStringList{"--chart"},
                      QStringList{"--colour", "GOOD"}, QStringList{"-o"},
                      QStringList{"-o", "", "GOOD"}, QStringList{"--output=", "GOOD"},
                      QStringList{"--format", "ops", "--chart", "flexible", "--chart", "rigid",
                                  "GOOD"},
                      QStringList{"-o", "a.json", "--output", "b.json", "GOOD"},
                      QStringList{"--library", "--library"}));

// A value given twice is not taken as the last one: the option is named.
TEST(Render, AnOptionGivenTwiceIsNamed) {
    // lines[i] pairs with named[i], so each message must name the repeated option and the count 2.
    const QStringList lines[] = {
        {"--format", "ops", "--chart", "flexible", "--chart", "rigid", "GOOD"},
        {"-o", "a.json", "--output", "b.json", "GOOD"},
        {"--library", "--library"},
        {"--format", "acr", "--weight", "1", "--weight", "2", "GOOD"}};
    const char* const named[] = {"--chart given 2 times", "--output given 2 times",
                                 "--library given 2 times", "--weight given 2 times"};
    for (std::size_t i = 0; i < std::size(lines); ++i) {
        QStringList arguments = lines[i];
        arguments.replaceInStrings(QStringLiteral("GOOD"), data("two-tires.json"));
        const Outcome run = render(arguments);
        EXPECT_EQ(run.exitCode, 2) << named[i];
        // Here the text of the line is checked, not only how many lines there are.
        EXPECT_TRUE(run.err.contains(named[i])) << run.err.toStdString();
    }
}

}  // namespace

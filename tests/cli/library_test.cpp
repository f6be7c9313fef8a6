// The aircraft library that ships with the program, and pavechart-render
// --library listing it: every aircraft of it charts, and the real binary
// lists a library, charts an entry by its listed path and refuses what does
// not go with --library.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <string>
#include <utility>

#include "charts/qt/qttextmetrics.h"
#include "cli/chartdata.h"
#include "cli/chartdrawing.h"
#include "files/aircraftfile.h"
#include "files/aircraftlibrary.h"
#include "renderprocess.h"

namespace {

using namespace pavechart;
using pavechart::cli::testing::expectOneLine;
using pavechart::cli::testing::Outcome;
using pavechart::cli::testing::render;

// The shipped library directory, read in this process and given to the tool through
// LibraryVariable.
const QString kShipped = QStringLiteral(PAVECHART_SHIPPED_LIBRARY);

// PAVECHART_LIBRARY for the tool started while it lives.
class LibraryVariable {
public:
    // Records the old value and whether the variable was set at all, because qgetenv gives an
    // empty array both for an unset variable and for one set to empty.
    explicit LibraryVariable(const QString& directory)
        : saved_(qgetenv(files::kLibraryVariable)),
          wasSet_(qEnvironmentVariableIsSet(files::kLibraryVariable)) {
        qputenv(files::kLibraryVariable, directory.toUtf8());
    }
    // Restores the variable to its earlier value, or unsets it if it was not set before, so later
    // tests see the earlier environment.
    ~LibraryVariable() {
        if (wasSet_) {
            qputenv(files::kLibraryVariable, saved_);
        } else {
            qunsetenv(files::kLibraryVariable);
        }
    }
    // Copying is deleted, so the destructor's restore runs exactly once per construction.
    LibraryVariable(const LibraryVariable&) = delete;
    LibraryVariable& operator=(const LibraryVariable&) = delete;

private:
    QByteArray saved_;
    bool wasSet_;
};

// Checks the library in this process, without the binary: every entry must read without problems
// and give both chart data and both drawings.
TEST(ShippedLibrary, EveryAircraftReadsWithItsSourceAndDrawsBothCharts) {
    const QtTextMetrics metrics;
    const files::AircraftLibrary library = files::readAircraftLibrary(kShipped);
    // Each reading problem is recorded as a failure, but the entries that did read are still
    // checked.
    for (const files::AircraftFileError& problem : library.problems)
        ADD_FAILURE() << problem.line().toStdString();
    // Stops the loop below from passing over nothing.
    ASSERT_FALSE(library.entries.empty());
    for (const files::LibraryEntry& entry : library.entries) {
        SCOPED_TRACE(entry.path.toStdString());
        EXPECT_FALSE(entry.source.isEmpty());
        EXPECT_FALSE(entry.gear.isEmpty());
        EXPECT_GT(entry.maxWeightKn, 0);
        const files::AircraftFile file = files::readAircraftFile(entry.path);
        // The flexible ratings count both main gears of every library aircraft.
        EXPECT_GT(std::stod(file.track), 0);
        const InputTexts texts = file.texts;
        // A default request: every failure of the chart data is reported with its key.
        for (const cli::ChartFailure& f : cli::chartData(texts, cli::ChartRequest{}).failures)
            ADD_FAILURE() << f.key.toStdString() << ": " << f.detail.toStdString();
        // Drawing checks more than the data: the axis ranges must fit the charts.
        for (const ChartKind chart : {ChartKind::Flexible, ChartKind::Rigid}) {
            for (const Device device : {Device::Screen, Device::Paper}) {
                const cli::DrawingResult drawn = cli::drawingOps(chart, device, texts, metrics);
                if (drawn.failure) ADD_FAILURE() << drawn.failure->detail.toStdString();
            }
        }
    }
}

TEST(LibraryCommand, ListsTheLibraryAndChartsAnEntryByItsPath) {
    const LibraryVariable variable(kShipped);
    const files::AircraftLibrary library = files::readAircraftLibrary(kShipped);

    // The listing prints one tab-separated line per entry, in the order readAircraftLibrary gives.
    const Outcome lines = render({QStringLiteral("--library")});
    EXPECT_EQ(lines.exitCode, 0) << lines.err.toStdString();
    EXPECT_TRUE(lines.err.isEmpty()) << lines.err.toStdString();
    const QList<QByteArray> rows = lines.out.split('\n');
    // The final newline leaves an empty part after the last line, so ten entries split into eleven
    // parts.
    ASSERT_EQ(rows.size(), static_cast<qsizetype>(library.entries.size()) + 1);
    EXPECT_TRUE(rows.last().isEmpty());
    for (std::size_t i = 0; i < library.entries.size(); ++i) {
        const files::LibraryEntry& e = library.entries[i];
        // Each line holds the path, name, gear, maximum weight in kN and tire pressure in MPa,
        // with numbers formatted by boxTextOfNumber.
        const QString expected =
            QStringList{e.path, e.name, e.gear,
                        QString::fromStdString(files::boxTextOfNumber(e.maxWeightKn)) +
                            QStringLiteral(" kN"),
                        QString::fromStdString(files::boxTextOfNumber(e.tirePressureMpa)) +
                            QStringLiteral(" MPa")}
                .join(QLatin1Char('\t'));
        EXPECT_EQ(QString::fromUtf8(rows[static_cast<qsizetype>(i)]), expected);
    }

    // The path on the first listed line is fed back as an aircraft file, which shows that a listed
    // path can be charted as given.
    const QString path = QString::fromUtf8(rows.first().split('\t').first());
    const Outcome chart = render({QStringLiteral("--format"), QStringLiteral("svg"),
                                  QStringLiteral("--chart"), QStringLiteral("rigid"), path});
    EXPECT_EQ(chart.exitCode, 0) << chart.err.toStdString();
    EXPECT_TRUE(chart.out.contains("<svg"));

    const Outcome json =
        render({QStringLiteral("--library"), QStringLiteral("--format"), QStringLiteral("json")});
    EXPECT_EQ(json.exitCode, 0) << json.err.toStdString();
    const QJsonObject root = QJsonDocument::fromJson(json.out).object();
    // The JSON listing names the library directory as an absolute path.
    EXPECT_EQ(root.value(QStringLiteral("directory")).toString(), QDir(kShipped).absolutePath());
    const QJsonArray aircraft = root.value(QStringLiteral("aircraft")).toArray();
    ASSERT_EQ(aircraft.size(), static_cast<qsizetype>(library.entries.size()));
    for (qsizetype i = 0; i < aircraft.size(); ++i) {
        const QJsonObject a = aircraft[i].toObject();
        const files::LibraryEntry& e = library.entries[static_cast<std::size_t>(i)];
        EXPECT_EQ(a.value(QStringLiteral("path")).toString(), e.path);
        EXPECT_EQ(a.value(QStringLiteral("source")).toString(), e.source);
        EXPECT_EQ(a.value(QStringLiteral("notes")).toString(), e.notes);
        EXPECT_EQ(a.value(QStringLiteral("tire_count")).toInt(), e.tireCount);
        EXPECT_EQ(a.value(QStringLiteral("max_weight_kn")).toDouble(), e.maxWeightKn);
    }
}

TEST(LibraryCommand, UnreadableFilesAndDirectoriesFailTheRun) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ASSERT_TRUE(QFile::copy(QDir(kShipped).filePath(QStringLiteral("c-130h.json")),
                            dir.filePath(QStringLiteral("good.json"))));
    // The newline in this file name must not split the error line; the check below expects it
    // written as a backslash and n.
    QFile broken(dir.filePath(QStringLiteral("bad\nname.json")));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("{\"name\": 1}");
    broken.close();
    {
        const LibraryVariable variable(dir.path());
        const Outcome out = render({QStringLiteral("--library")});
        EXPECT_EQ(out.exitCode, 2);
        // The aircraft that can be read are still listed.
        EXPECT_TRUE(out.out.contains("good.json\tC-130H\t")) << out.out.toStdString();
        EXPECT_EQ(out.out.count('\n'), 1);
        expectOneLine(out.err);
        EXPECT_TRUE(out.err.contains("bad\\nname.json")) << out.err.toStdString();
    }
    {
        // The listing never replaces an aircraft file of the library it lists.
        const LibraryVariable variable(dir.path());
        const QString good = dir.filePath(QStringLiteral("good.json"));
        QFile before(good);
        ASSERT_TRUE(before.open(QIODevice::ReadOnly));
        const QByteArray contents = before.readAll();
        before.close();
        // -o aims the listing at an aircraft file of the library being listed; the run fails and
        // the file keeps its bytes.
        const Outcome out = render({QStringLiteral("--library"), QStringLiteral("-o"), good});
        EXPECT_EQ(out.exitCode, 2);
        QFile after(good);
        ASSERT_TRUE(after.open(QIODevice::ReadOnly));
        EXPECT_EQ(after.readAll(), contents);
    }
    {
        // A library directory that does not exist lists nothing and fails with a line naming it.
        const LibraryVariable variable(dir.filePath(QStringLiteral("missing")));
        const Outcome out = render({QStringLiteral("--library")});
        EXPECT_EQ(out.exitCode, 2);
        EXPECT_TRUE(out.out.isEmpty());
        expectOneLine(out.err);
        EXPECT_TRUE(out.err.contains("missing")) << out.err.toStdString();
    }
}

// Every aircraft's ratings in the listing's order; one that cannot be rated
// is named on standard error and fails the run after the others.
TEST(LibraryCommand, RatesEveryAircraftOfTheLibrary) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // Copies of two shipped files make a small library whose order and contents are known.
    for (const char* name : {"c-130h.json", "b737-800.json"}) {
        ASSERT_TRUE(QFile::copy(QDir(kShipped).filePath(QLatin1String(name)),
                                dir.filePath(QLatin1String(name))));
    }
    const LibraryVariable variable(dir.path());
    const Outcome good =
        render({QStringLiteral("--library"), QStringLiteral("--format"), QStringLiteral("acr")});
    EXPECT_EQ(good.exitCode, 0) << good.err.toStdString();
    const QJsonArray aircraft =
        QJsonDocument::fromJson(good.out).object().value(QStringLiteral("aircraft")).toArray();
    ASSERT_EQ(aircraft.size(), 2);
    // b737-800.json comes first in the listing here, so its aircraft is rated first.
    EXPECT_EQ(aircraft[0].toObject().value(QStringLiteral("aircraft")).toString(), "B737-800");
    EXPECT_EQ(aircraft[1].toObject().value(QStringLiteral("aircraft")).toString(), "C-130H");
    // The C-130H yields two ratings, and its path is reported as the full path within the library.
    EXPECT_EQ(aircraft[1].toObject().value(QStringLiteral("ratings")).toArray().size(), 2);
    EXPECT_EQ(aircraft[1].toObject().value(QStringLiteral("path")).toString(),
              dir.filePath(QStringLiteral("c-130h.json")));

    QFile unratable(dir.filePath(QStringLiteral("no-pressure.json")));
    ASSERT_TRUE(unratable.open(QIODevice::WriteOnly));
    // A tire pressure of zero makes this aircraft unratable while its file still reads.
    unratable.write(R"({"name": "Flat", "max_weight_kn": 400, "min_weight_kn": 300,
        "main_gear_percent": 95, "tire_pressure_mpa": 0, "tire_count": 1, "tires_cm": [[0, 0]]})");
    unratable.close();
    const Outcome bad =
        render({QStringLiteral("--library"), QStringLiteral("--format"), QStringLiteral("acr")});
    EXPECT_EQ(bad.exitCode, 2);
    expectOneLine(bad.err);
    EXPECT_TRUE(bad.err.contains("no-pressure.json")) << bad.err.toStdString();
    // The two ratable aircraft are still written out before the run fails.
    EXPECT_EQ(QJsonDocument::fromJson(bad.out)
                  .object()
                  .value(QStringLiteral("aircraft"))
                  .toArray()
                  .size(),
              2);
}

TEST(LibraryCommand, RefusesWhatDoesNotGoWithIt) {
    const LibraryVariable variable(kShipped);
    const QString file = QDir(kShipped).filePath(QStringLiteral("c-130h.json"));
    // Each command line mixes --library with a file or an option that does not go with it, among
    // them the acr format with --weight or --pcr.
    const QList<QStringList> refused{
        {QStringLiteral("--library"), file},
        {QStringLiteral("--library"), QStringLiteral("--format"), QStringLiteral("png")},
        {QStringLiteral("--library"), QStringLiteral("--chart"), QStringLiteral("rigid")},
        {QStringLiteral("--library"), QStringLiteral("--device"), QStringLiteral("paper")},
        {QStringLiteral("--library"), QStringLiteral("--dpi"), QStringLiteral("100")},
        {QStringLiteral("--library"), QStringLiteral("--thickness"), QStringLiteral("300")},
        {QStringLiteral("--library"), QStringLiteral("--format"), QStringLiteral("evaluation")},
        {QStringLiteral("--library"), QStringLiteral("--format"), QStringLiteral("acr"),
         QStringLiteral("--weight"), QStringLiteral("700")},
        {QStringLiteral("--library"), QStringLiteral("--format"), QStringLiteral("acr"),
         QStringLiteral("--pcr"), QStringLiteral("PCR 550/F/B/X/T")},
    };
    // The trace names the command line of any failing case.
    for (const QStringList& arguments : refused) {
        SCOPED_TRACE(arguments.join(QLatin1Char(' ')).toStdString());
        const Outcome out = render(arguments);
        EXPECT_EQ(out.exitCode, 2);
        EXPECT_TRUE(out.out.isEmpty());
        expectOneLine(out.err);
    }
}

}  // namespace

// The fleet table of the twelve library aircraft on the ten pavements of the
// example aerodrome, without classification ratings (the codes taken off):
// pavechart-render --pavements --with-library from its start to its JSON on
// standard output, beside the table alone in this process, its floor.
#include <benchmark/benchmark.h>

#include <QByteArray>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <vector>

#include "files/aircraftfile.h"
#include "files/aircraftlibrary.h"
#include "files/fleetaircraftfile.h"
#include "files/outputfile.h"
#include "files/pavementsfile.h"
#include "fleet/fleettable.h"

namespace pavechart {
namespace {

// The aircraft library directory, read directly by the table-alone run and handed to the child
// process through its environment variable.
const QString kLibrary = QStringLiteral(PAVECHART_SOURCE_DIR "/data/aircraft");

// Both runs take the same ten records with pcr cleared, so the command line and the in-process
// table evaluate identical input.
std::vector<PavementRecord> tenPavementsWithoutCodes() {
    std::vector<PavementRecord> pavements = files::readPavementsFile(
        QStringLiteral(PAVECHART_SOURCE_DIR "/examples/pavements/aerodrome.json"));
    for (PavementRecord& p : pavements)
        p.pcr.clear();
    return pavements;
}

void libraryOnTenFromTheCommandLine(benchmark::State& state) {
    QTemporaryDir dir;
    const QString pavements = dir.filePath(QStringLiteral("ten.json"));
    // The file is written once, before timing; a non-empty result from the writer counts as
    // failure and skips the run before any iteration.
    if (!files::writeOutputFile(pavements, files::pavementsFileBytes(tenPavementsWithoutCodes()))
             .isEmpty()) {
        state.SkipWithError("the pavements file cannot be written");
        return;
    }
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QLatin1String(files::kLibraryVariable), kLibrary);
    // Each iteration starts a fresh process, so the time includes its startup, reading the library
    // and pavements, and writing the JSON.
    for (auto _ : state) {
        QProcess process;
        process.setProcessEnvironment(environment);
        process.start(QStringLiteral(PAVECHART_RENDER),
                      {QStringLiteral("--pavements"), pavements, QStringLiteral("--with-library")});
        // A run taking over 60 seconds or exiting non-zero ends the benchmark with an error.
        if (!process.waitForFinished(60000) || process.exitCode() != 0) {
            state.SkipWithError("pavechart-render failed");
            return;
        }
        benchmark::DoNotOptimize(process.readAllStandardOutput());
    }
}
// Real time is needed because the work runs in the child process, not in this one.
BENCHMARK(libraryOnTenFromTheCommandLine)
    ->Name("fleet/library-on-ten")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

void libraryOnTenTableAlone(benchmark::State& state) {
    const std::vector<PavementRecord> pavements = tenPavementsWithoutCodes();
    std::vector<FleetAircraft> fleet;
    // The library is read and converted once, outside the loop, so only evaluatefleet is timed.
    for (const files::LibraryEntry& entry : files::readAircraftLibrary(kLibrary).entries)
        fleet.push_back(files::fleetAircraftOf(files::readAircraftFile(entry.path)));
    for (auto _ : state)
        benchmark::DoNotOptimize(evaluatefleet(fleet, pavements));
}
BENCHMARK(libraryOnTenTableAlone)
    ->Name("fleet/library-on-ten/table-alone")
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace pavechart

#pragma once

#include <QString>
#include <vector>

#include "files/aircraftfile.h"

// The aircraft library: a directory of aircraft files of real aircraft that
// ships with PaveChart, each with where its figures come from.
namespace pavechart::files {

// Environment variable naming the library directory, ahead of any other.
inline constexpr const char* kLibraryVariable = "PAVECHART_LIBRARY";

// The library directory to use: `override` when it is not empty (whether or
// not it exists, so that a wrong setting is reported, not passed over); else
// the installed library at `installedRelative` from `executableDir` when it
// is a directory; else `sourceTreeDir` when it is a directory; else empty.
QString chooseLibraryDirectory(const QString& override, const QString& executableDir,
                               const QString& installedRelative, const QString& sourceTreeDir);

// The library directory of this program: the choice above with the value of
// PAVECHART_LIBRARY, the running executable's directory, the installed
// layout's relative path and the source tree it was built from. Needs a
// QCoreApplication. Empty when there is none.
QString aircraftLibraryDirectory();

// One aircraft of the library, as listed: the figures are the boxes' texts
// read by the input boxes' text-to-number rule.
struct LibraryEntry {
    QString path;  // absolute path of the aircraft file
    QString name;
    int tireCount = 0;  // 0 when the file's count is not a whole 1 to 20
    QString gear;       // "dual tandem, 4 tires"; "3 tires" for an irregular plan
    double maxWeightKn = 0;
    double tirePressureMpa = 0;
    QString source;
    QString notes;
};

// The library's aircraft sorted by name (then path), and the files of the
// directory that could not be read, each with its one-line reason.
struct AircraftLibrary {
    QString directory;
    std::vector<LibraryEntry> entries;
    std::vector<AircraftFileError> problems;
};

// Reads every *.json file of `directory` (not its subdirectories). Throws
// AircraftFileError when the directory itself cannot be listed.
AircraftLibrary readAircraftLibrary(const QString& directory);

// The entry an aircraft file stands for; `path` names it. Throws
// AircraftFileError when a figure is out of a double's range.
LibraryEntry libraryEntry(const AircraftFile& file, const QString& path);

// What the tire plan of the first `count` tires is called: "single wheel";
// "single", "dual" or "triple" for one row across the direction of travel;
// "single tandem", "dual tandem" for two rows; "triple dual tandem" for three
// rows of two; each followed by the tire count. Any other plan is only its
// count ("3 tires"). Coordinates are in the boxes' units, read as numbers.
QString gearDescription(const std::vector<std::pair<double, double>>& tires);

}  // namespace pavechart::files

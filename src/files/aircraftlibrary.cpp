/*
 * Finds the aircraft library directory and turns each aircraft file in it into a list entry.
 * readAircraftLibrary reads every *.json file through readAircraftFile and hands the result to
 * libraryEntry. A file that throws AircraftFileError is kept as a problem, and the next file is
 * read. libraryEntry reads the figures with the boxes' text-to-number rule and names the file's
 * own field when a figure cannot be read. gearDescription names the tire plan from the distinct
 * coordinates, and the entries are sorted by name regardless of case.
 */
#include "files/aircraftlibrary.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <cmath>
#include <set>
#include <utility>

#include "aircraft/inputboxes.h"
#include "numeric/failure.h"
#include "numeric/numbertext.h"

namespace pavechart::files {
namespace {

bool isDirectory(const QString& path) {
    return !path.isEmpty() && QFileInfo(path).isDir();
}

QString fromUtf8(const std::string& text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Where the file gives the text of `box`, in the file's own form.
QString figureField(const AircraftFile& file, int box) {
    // In the typed form, box N is element N-1 of "boxes", so box 5 is named "boxes[4] (Text5)".
    if (file.typed) return QStringLiteral("boxes[%1] (Text%2)").arg(box - 1).arg(box);
    if (box == inputbox::kMaxWeight) return QStringLiteral("max_weight_kn");
    if (box == inputbox::kPressure) return QStringLiteral("tire_pressure_mpa");
    if (box == inputbox::kTireCount) return QStringLiteral("tire_count");
    // Tire k fills Text(2k+5) and Text(2k+6). Integer division sends both boxes of a pair to the
    // same tire: box 10 gives (10-7)/2+1 = 2, and since tireX(2) is 9, box 10 becomes
    // "tires_cm[1][1] (y of tire 2)".
    const int tire = (box - inputbox::tireX(1)) / 2 + 1;
    const bool x = box == inputbox::tireX(tire);
    return QStringLiteral("tires_cm[%1][%2] (%3 of tire %4)")
        .arg(tire - 1)
        .arg(x ? 0 : 1)
        .arg(x ? QStringLiteral("x") : QStringLiteral("y"))
        .arg(tire);
}

// The number of a box, or the error that names the figure that has none.
double boxNumber(const AircraftFile& file, const QString& path, int box) {
    // A RunTimeFailure from the text-to-number rule is rethrown as an AircraftFileError naming the
    // field. That way a bad figure makes its file a listed problem rather than ending the whole
    // library read.
    try {
        return numberFromText(file.texts[box]);
    } catch (const RunTimeFailure& failure) {
        throw AircraftFileError(
            path, figureField(file, box),
            QStringLiteral("the figure \"%1\" cannot be read as a number (%2); expected a "
                           "number within a double's range")
                .arg(fromUtf8(file.texts[box]), QLatin1String(failureKindName(failure.kind()))));
    }
}

// Words for a count of tires side by side, or of rows of them.
const char* acrossWord(std::size_t columns) {
    // There is no word for more than three columns, and nullptr makes gearDescription fall back to
    // the bare tire count.
    switch (columns) {
        case 1:
            return "single";
        case 2:
            return "dual";
        case 3:
            return "triple";
        default:
            return nullptr;
    }
}

QString tiresCount(std::size_t count) {
    return count == 1 ? QStringLiteral("1 tire") : QStringLiteral("%1 tires").arg(count);
}

}  // namespace

QString chooseLibraryDirectory(const QString& override, const QString& executableDir,
                               const QString& installedRelative, const QString& sourceTreeDir) {
    if (!override.isEmpty()) return override;
    if (!executableDir.isEmpty() && !installedRelative.isEmpty()) {
        // The relative path is joined to the executable's directory and cleaned, so "../share/lib"
        // from "/opt/p/bin" becomes "/opt/p/share/lib".
        const QString installed =
            QDir::cleanPath(QDir(executableDir).absoluteFilePath(installedRelative));
        if (isDirectory(installed)) return installed;
    }
    if (isDirectory(sourceTreeDir)) return QDir::cleanPath(sourceTreeDir);
    return {};
}

QString aircraftLibraryDirectory() {
    return chooseLibraryDirectory(
        qEnvironmentVariable(kLibraryVariable), QCoreApplication::applicationDirPath(),
        QStringLiteral(PAVECHART_INSTALLED_LIBRARY), QStringLiteral(PAVECHART_SOURCE_LIBRARY));
}

QString gearDescription(const std::vector<std::pair<double, double>>& tires) {
    const std::size_t count = tires.size();
    // A lone tire skips the grid test and gets its own name instead of "single, 1 tire".
    if (count == 1) return QStringLiteral("single wheel");
    std::set<double> rows;     // positions along the direction of travel
    std::set<double> columns;  // positions across it
    for (const auto& [x, y] : tires) {
        rows.insert(x);
        columns.insert(y);
    }
    // Duplicate tires could match the grid count without filling the grid. For example, (0,0),
    // (0,0), (1,1), (1,1) give 2 rows times 2 columns = 4 but only two distinct tires.
    std::set<std::pair<double, double>> distinct(tires.begin(), tires.end());
    const char* across = acrossWord(columns.size());
    // Only a full grid of distinct tires has a name: rows times columns.
    if (across == nullptr || distinct.size() != count || rows.size() * columns.size() != count) {
        return tiresCount(count);
    }
    QString name;
    // For example, x of 0 and 140 with y of 0 and 80 gives 2 rows of 2 columns: "dual tandem, 4
    // tires".
    if (rows.size() == 1) {
        name = QLatin1String(across);
    } else if (rows.size() == 2) {
        name = QStringLiteral("%1 tandem").arg(QLatin1String(across));
    } else if (rows.size() == 3 && columns.size() == 2) {
        name = QStringLiteral("triple dual tandem");
    } else {
        return tiresCount(count);
    }
    return name + QStringLiteral(", ") + tiresCount(count);
}

LibraryEntry libraryEntry(const AircraftFile& file, const QString& path) {
    LibraryEntry entry;
    entry.path = path;
    entry.name = fromUtf8(file.name());
    entry.source = fromUtf8(file.source);
    entry.notes = fromUtf8(file.notes);
    entry.maxWeightKn = boxNumber(file, path, inputbox::kMaxWeight);
    entry.tirePressureMpa = boxNumber(file, path, inputbox::kPressure);
    const double count = boxNumber(file, path, inputbox::kTireCount);
    // A count that is not a whole number from 1 to kMaxTires leaves tireCount at 0 and gear empty,
    // and no tire boxes are read. Such a file is still listed rather than refused.
    if (count >= 1 && count <= kMaxTires && std::floor(count) == count) {
        entry.tireCount = static_cast<int>(count);
        std::vector<std::pair<double, double>> tires;
        // Only the first tireCount tires are read, and each of their boxes must read as a number
        // or the entry fails naming that box.
        for (int k = 1; k <= entry.tireCount; ++k) {
            tires.emplace_back(boxNumber(file, path, inputbox::tireX(k)),
                               boxNumber(file, path, inputbox::tireY(k)));
        }
        entry.gear = gearDescription(tires);
    }
    return entry;
}

AircraftLibrary readAircraftLibrary(const QString& directory) {
    const QDir dir(directory);
    // An empty path is refused outright because a QDir made from an empty string refers to the
    // current directory.
    if (directory.isEmpty() || !dir.exists() || !dir.isReadable()) {
        throw AircraftFileError(directory, QStringLiteral("(library)"),
                                QStringLiteral("is not a readable directory"));
    }
    AircraftLibrary library;
    library.directory = dir.absolutePath();
    const QFileInfoList files =
        dir.entryInfoList({QStringLiteral("*.json")}, QDir::Files, QDir::Name);
    for (const QFileInfo& info : files) {
        const QString path = info.absoluteFilePath();
        try {
            // Both reading and entry-making throw AircraftFileError. A file with an unreadable
            // figure is therefore kept as a problem just like one that will not parse.
            library.entries.push_back(libraryEntry(readAircraftFile(path), path));
        } catch (const AircraftFileError& error) {
            library.problems.push_back(error);
        }
    }
    std::sort(library.entries.begin(), library.entries.end(),
              [](const LibraryEntry& a, const LibraryEntry& b) {
                  // The path breaks ties between names that differ only in case or are equal, so
                  // the order does not depend on the listing.
                  const int byName = a.name.compare(b.name, Qt::CaseInsensitive);
                  return byName != 0 ? byName < 0 : a.path < b.path;
              });
    return library;
}

}  // namespace pavechart::files

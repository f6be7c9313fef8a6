#pragma once

// Pavements files: the pavements of an aerodrome, read and written whole.

#include <QByteArray>
#include <QString>
#include <vector>

#include "files/fileerror.h"
#include "fleet/pavementrecord.h"

// One JSON object, {"pavements": [...]}, each pavement an object:
//   "name"           a string, not empty, each name once in the file
//   "kind"           "flexible" or "rigid"
//   "strength_kn"    flexible: subgrade bearing strength S, kN (a number)
//   "modulus_mpa_m"  rigid: bearing modulus K, MPa/m (a number)
//   "thickness_mm"   equivalent granular thickness t or slab thickness h, mm
//   "pcr", "notes"   optional strings: the published code, what to keep in mind
// Read as strictly as aircraft files: an unknown key, a key given twice, a
// raw control character in a string, a value of the wrong type or outside
// what the charts can rate is refused, naming the field ("pavements[2].name").
namespace pavechart::files {

// A pavements file is a few kilobytes; the cap keeps a wrong path from
// filling memory.
inline constexpr qint64 kMaxPavementsFileBytes = 4 * 1024 * 1024;

class PavementsFileError : public FileError {
public:
    using FileError::FileError;
};

// Reads the file at `path` (a regular file of at most kMaxPavementsFileBytes).
// Throws PavementsFileError.
std::vector<PavementRecord> readPavementsFile(const QString& path);

// Parses the contents of a pavements file; `file` only names it in errors.
// Throws PavementsFileError.
std::vector<PavementRecord> parsePavementsFile(const QByteArray& contents, const QString& file);

// The file of `pavements`, which reads back as the same records: numbers in
// their shortest round-trip form, strings as UTF-8. The pavements must pass
// pavementsProblem.
QByteArray pavementsFileBytes(const std::vector<PavementRecord>& pavements);

// The first reason `pavements` cannot be saved as a file that reads back (an
// empty or repeated name, a value the charts cannot rate), as
// "pavements[2].name: ..." , or an empty text.
QString pavementsProblem(const std::vector<PavementRecord>& pavements);

}  // namespace pavechart::files

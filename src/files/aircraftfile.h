#pragma once

#include <QByteArray>
#include <QString>
#include <string>

#include "aircraft/aircraftdata.h"
#include "files/fileerror.h"
#include "files/oneline.h"

// Aircraft files, the one format of pavechart-render and the input window:
// one JSON object in either of two forms.
//
// Described form, every key required and no other key allowed:
//   "name"               string, the text of Text1
//   "max_weight_kn"      Text2    number or string
//   "min_weight_kn"      Text3    number or string
//   "main_gear_percent"  Text4    number or string
//   "tire_pressure_mpa"  Text5    number or string
//   "tire_count"         Text6    number or string
//   "tires_cm"           at most 20 [x, y] pairs of numbers or strings, tire k
//                        into Text(2k+5) and Text(2k+6); boxes of tires not
//                        listed stay empty, as on a fresh input window.
//   "source", "notes"    optional strings: where the figures come from and
//                        what to keep in mind; they fill no box.
//   "main_gear_track_cm" optional number or string: the distance between the
//                        centre lines of the left and right main gears, the
//                        text of the window's track box.
//   "body_gears"         optional boolean: the aircraft also has body (centre)
//                        gears, which the typed gear does not include.
// A string is put into its box exactly as written, so the record reads it by
// the text-to-number rule as if it had been typed. A number is put in its
// shortest round-trip decimal form, so the record holds exactly that number.
//
// Typed form: "boxes", an array of exactly 46 strings, the texts of Text1 to
// Text46, and no other key.
//
// Stricter than JSON readers are: a key given twice in one object and a raw
// control character inside a string are refused, naming the field. Text
// values (the name, source, notes and box texts) hold no control character
// but tabs and line ends, raw or escaped, nor U+FFFE or U+FFFF; a name has at
// most inputbox::kMaxNameCharacters characters. A file in UTF-16 or UTF-32 is
// refused as such.
namespace pavechart::files {

// Largest aircraft file read, in bytes. An aircraft is a few hundred bytes;
// the cap keeps a wrong path (a device, a huge log) from filling memory.
inline constexpr qint64 kMaxAircraftFileBytes = 1024 * 1024;

// An aircraft file that cannot be used: the file, the field ("tires_cm[3][0]",
// "(document)" for the whole file) and what was wrong and expected there.
class AircraftFileError : public FileError {
public:
    using FileError::FileError;
};

// The input boxes an aircraft file stands for.
struct AircraftFile {
    InputTexts texts;    // Text1 .. Text46, UTF-8
    std::string source;  // UTF-8, empty when the file gives none
    std::string notes;
    std::string track;       // main gear track text (cm), empty when the file gives none
    bool bodyGears = false;  // the aircraft has body gears the typed gear leaves out
    bool typed = false;      // read from the typed form ("boxes")
    int tiresListed = 0;     // described form: the [x, y] pairs in tires_cm

    const std::string& name() const { return texts[1]; }
};

// Reads the file at `path` (at most kMaxAircraftFileBytes). Throws
// AircraftFileError when it cannot be read, is not a regular file (a FIFO is
// refused without waiting for a writer) or is not a valid aircraft file.
AircraftFile readAircraftFile(const QString& path);

// Refuses a tire count the input window would refuse, with the window's own
// reason, and (described form) a count that needs more tires than tires_cm
// lists, whose missing tires would silently stand at the origin. The charts
// need this; opening a file to edit it does not. Throws AircraftFileError
// naming tire_count (or boxes[5] in the typed form).
void checkTireCount(const AircraftFile& aircraft, const QString& file);

// Parses the contents of an aircraft file; `file` only names it in errors.
// Throws AircraftFileError.
AircraftFile parseAircraftFile(const QByteArray& contents, const QString& file);

// The text a box gets for a number: its shortest decimal form that reads back
// as exactly the same double ("1700", "0.1", "1e+21").
std::string boxTextOfNumber(double value);

// The described form of `file`, which reads back as the same 46 texts, source
// and notes, character for character: a box whose text is a number in the
// form boxTextOfNumber gives is written as that number, any other text (empty,
// "1,5", "12 kN") as a string. Tires are listed up to the last one with a
// non-empty box. Texts are UTF-8; bytes that are not are written as U+FFFD.
QByteArray aircraftFileBytes(const AircraftFile& file);

}  // namespace pavechart::files

// The described form, written key by key in the order the input window shows
// the boxes, so that a saved aircraft reads like the form it came from.
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QString>
#include <string>

#include "aircraft/inputboxes.h"
#include "files/aircraftfile.h"
#include "files/jsonliteral.h"

namespace pavechart::files {
namespace {

// Whether the reader turns the JSON number `text` back into exactly `text`.
// Asking the JSON reader itself settles every corner ("-0", "1e400", "01",
// " 1") the way the file will be read.
bool isPlainNumber(const std::string& text) {
    if (text.empty()) return false;
    QJsonParseError error{};
    const QJsonDocument doc =
        QJsonDocument::fromJson("[" + QByteArray::fromStdString(text) + "]", &error);
    if (error.error != QJsonParseError::NoError || !doc.isArray()) return false;
    const QJsonArray array = doc.array();
    return array.size() == 1 && array.at(0).isDouble() &&
           boxTextOfNumber(array.at(0).toDouble()) == text;
}

QByteArray boxValue(const std::string& text) {
    return isPlainNumber(text) ? QByteArray::fromStdString(text) : jsonQuoted(text);
}

}  // namespace

QByteArray aircraftFileBytes(const AircraftFile& file) {
    const InputTexts& t = file.texts;
    QByteArray out = "{\n";
    out += "    \"name\": " + jsonQuoted(t[inputbox::kName]) + ",\n";
    out += "    \"max_weight_kn\": " + boxValue(t[inputbox::kMaxWeight]) + ",\n";
    out += "    \"min_weight_kn\": " + boxValue(t[inputbox::kMinWeight]) + ",\n";
    out += "    \"main_gear_percent\": " + boxValue(t[inputbox::kPercent]) + ",\n";
    out += "    \"tire_pressure_mpa\": " + boxValue(t[inputbox::kPressure]) + ",\n";
    out += "    \"tire_count\": " + boxValue(t[inputbox::kTireCount]) + ",\n";
    // Boxes of tires not listed read back empty, so the list ends at the
    // last tire with anything typed in it.
    int listed = kMaxTires;
    while (listed > 0 && t[inputbox::tireX(listed)].empty() && t[inputbox::tireY(listed)].empty())
        --listed;
    out += "    \"tires_cm\": [";
    for (int k = 1; k <= listed; ++k) {
        out += (k > 1 ? ", [" : "[") + boxValue(t[inputbox::tireX(k)]) + ", " +
               boxValue(t[inputbox::tireY(k)]) + "]";
    }
    out += "]";
    if (!file.source.empty()) out += ",\n    \"source\": " + jsonQuoted(file.source);
    if (!file.notes.empty()) out += ",\n    \"notes\": " + jsonQuoted(file.notes);
    if (!file.track.empty()) out += ",\n    \"main_gear_track_cm\": " + boxValue(file.track);
    if (file.bodyGears) out += ",\n    \"body_gears\": true";
    return out + "\n}\n";
}

}  // namespace pavechart::files

/*
 * Reads an aircraft description from JSON bytes into the texts of the input boxes. Two forms are
 * accepted: "boxes", an array holding every box's text in order, or named keys for the name, the
 * numeric boxes and the tire positions, plus optional source, notes, track and body-gear keys.
 * Parser keeps only the file name. Any problem throws AircraftFileError naming the file, the field
 * and what was expected. Parsing checks the text encoding first, then the JSON syntax, the
 * top-level object and jsonStrictnessProblem, and only then picks the form. checkTireCount is a
 * separate check of the parsed result against the tires listed.
 */
#include "files/aircraftfile.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QJsonValue>
#include <QStringList>
#include <array>
#include <charconv>
#include <cmath>
#include <optional>
#include <system_error>
#include <utility>

#include "aircraft/inputboxes.h"
#include "aircraft/tirecount.h"
#include "files/inputfile.h"
#include "files/jsonstrictness.h"

namespace pavechart::files {
namespace {

// The field named by errors about the file as a whole rather than one key.
const QString kDocument = QStringLiteral("(document)");

// Ties a described key to the box its value fills and to the words used in its errors.
struct NumberKey {
    const char* key;
    int box;
    const char* meaning;
};

// The numeric boxes of the described form, in box order.
constexpr std::array<NumberKey, 5> kNumberKeys{{
    {"max_weight_kn", inputbox::kMaxWeight, "maximum operating weight, kN"},
    {"min_weight_kn", inputbox::kMinWeight, "minimum operating weight, kN"},
    {"main_gear_percent", inputbox::kPercent, "percentage of the weight on the main gear"},
    {"tire_pressure_mpa", inputbox::kPressure, "tire pressure, MPa"},
    {"tire_count", inputbox::kTireCount, "number of tires of the main gear"},
}};

constexpr const char* kNameKey = "name";
constexpr const char* kTiresKey = "tires_cm";
constexpr const char* kBoxesKey = "boxes";
// Optional strings of the described form that fill no box.
constexpr const char* kSourceKey = "source";
constexpr const char* kNotesKey = "notes";
// Optional keys of the described form for the classification ratings.
constexpr const char* kTrackKey = "main_gear_track_cm";
constexpr const char* kBodyGearsKey = "body_gears";

// Only the keys of the described form count here. "boxes" is not among them, so it can be told
// apart when the two forms are mixed.
bool isDescribedKey(const QString& key) {
    if (key == QLatin1String(kNameKey) || key == QLatin1String(kTiresKey) ||
        key == QLatin1String(kSourceKey) || key == QLatin1String(kNotesKey) ||
        key == QLatin1String(kTrackKey) || key == QLatin1String(kBodyGearsKey)) {
        return true;
    }
    for (const NumberKey& k : kNumberKeys) {
        if (key == QLatin1String(k.key)) return true;
    }
    return false;
}

// Example of the result: "name, max_weight_kn, …, tires_cm and optionally source, notes,
// main_gear_track_cm, body_gears".
QString describedKeyList() {
    QStringList keys{QLatin1String(kNameKey)};
    for (const NumberKey& k : kNumberKeys)
        keys << QLatin1String(k.key);
    keys << QLatin1String(kTiresKey);
    return keys.join(QStringLiteral(", ")) +
           QStringLiteral(" and optionally %1, %2, %3, %4")
               .arg(QLatin1String(kSourceKey), QLatin1String(kNotesKey), QLatin1String(kTrackKey),
                    QLatin1String(kBodyGearsKey));
}

// The first character of `text` that no text value may hold: a control
// character other than the tab and the line ends, or U+FFFE and U+FFFF, which
// are no characters at all. None has a place in a name or a note, and an XML
// document (an SVG of the chart) cannot hold them.
std::optional<char32_t> refusedCharacter(const QString& text) {
    for (const char32_t c : text.toUcs4()) {
        // Covers the C0 range below U+0020, apart from tab, line feed and carriage return, and the
        // DEL and C1 range U+007F to U+009F.
        const bool control =
            (c < 0x20 && c != U'\t' && c != U'\n' && c != U'\r') || (c >= 0x7f && c <= 0x9f);
        if (control || c == 0xfffe || c == 0xffff) return c;
    }
    return std::nullopt;
}

// "UTF-16" or "UTF-32" when `contents` is written in one of them, by its byte
// order mark or by the zero bytes beside the first character (JSON begins
// with an ASCII character); else empty.
QString wideEncoding(const QByteArray& contents) {
    const auto starts = [&contents](const char* mark, qsizetype size) {
        return contents.startsWith(QByteArray(mark, size));
    };
    // The four-byte marks are tested first because the UTF-32 little-endian mark begins with the
    // UTF-16 little-endian one.
    if (starts("\xFF\xFE\0\0", 4) || starts("\0\0\xFE\xFF", 4)) return QStringLiteral("UTF-32");
    if (starts("\xFF\xFE", 2) || starts("\xFE\xFF", 2)) return QStringLiteral("UTF-16");
    if (contents.size() >= 4) {
        const auto zero = [&contents](qsizetype i) { return contents.at(i) == '\0'; };
        // An ASCII first character reads as X 0 0 0 in UTF-32 little-endian and as 0 0 0 X in
        // big-endian.
        if ((!zero(0) && zero(1) && zero(2) && zero(3)) || (zero(0) && zero(1) && zero(2))) {
            return QStringLiteral("UTF-32");
        }
        // In UTF-16 exactly one of the first two bytes of an ASCII character is zero.
        if (zero(0) != zero(1)) return QStringLiteral("UTF-16");
    }
    return {};
}

// A key as an error names it: the empty key is named as such.
QString keyField(const QString& key) {
    return key.isEmpty() ? QStringLiteral("\"\" (the empty key)") : key;
}

class Parser {
public:
    explicit Parser(QString file) : file_(std::move(file)) {}

    // Marked noreturn so that value functions such as boxText can end in an error without a return
    // statement.
    [[noreturn]] void error(const QString& field, const QString& problem) const {
        throw AircraftFileError(file_, field, problem);
    }

    // A string value as it is kept, once it holds nothing a text may not hold.
    std::string text(const QJsonValue& v, const QString& field) const {
        const QString value = v.toString();
        if (const std::optional<char32_t> c = refusedCharacter(value)) {
            error(field,
                  QStringLiteral("holds the control character U+%1 (raw or escaped); expected "
                                 "text without control characters (tabs and line ends allowed)")
                      .arg(QString::number(*c, 16).toUpper().rightJustified(4, QLatin1Char('0'))));
        }
        return value.toStdString();
    }

    // The aircraft's name, within what a chart header measures.
    std::string name(const QJsonValue& v, const QString& field) const {
        std::string kept = text(v, field);
        // Counts code points, not UTF-16 units or bytes, so a character outside the basic plane
        // counts as one.
        const qsizetype characters = v.toString().toUcs4().size();
        if (characters > inputbox::kMaxNameCharacters) {
            error(field, QStringLiteral("%1 characters long; expected a name of at most %2 "
                                        "characters, the most a chart header can show")
                             .arg(characters)
                             .arg(inputbox::kMaxNameCharacters));
        }
        return kept;
    }

    // A number or a string as the text of a box.
    std::string boxText(const QJsonValue& v, const QString& field, const QString& meaning) const {
        if (v.isString()) return text(v, field);
        if (v.isDouble()) {
            // A number is turned into text rather than stored as a double. Every box therefore
            // holds text, whichever JSON type the file used.
            const double d = v.toDouble();
            // The JSON reader refuses numbers outside the double range; this
            // keeps an infinity from ever becoming the text "inf" (which reads 0).
            if (!std::isfinite(d)) error(field, QStringLiteral("expected a finite number"));
            return boxTextOfNumber(d);
        }
        error(field, QStringLiteral("expected a number or a string (%1), got %2")
                         .arg(meaning, jsonTypeName(v)));
    }

    std::string optionalString(const QJsonObject& object, const QString& key) const {
        // An absent key and an empty string both give the empty string.
        if (!object.contains(key)) return {};
        const QJsonValue v = object.value(key);
        if (!v.isString())
            error(key, QStringLiteral("expected a string, got %1").arg(jsonTypeName(v)));
        return text(v, key);
    }

    AircraftFile typed(const QJsonObject& object) const {
        const QString boxesKey = QLatin1String(kBoxesKey);
        // Any key besides "boxes" is refused. A key of the described form gets its own message
        // about mixing the two forms.
        for (auto it = object.begin(); it != object.end(); ++it) {
            if (it.key() == boxesKey) continue;
            if (isDescribedKey(it.key())) {
                error(boxesKey, QStringLiteral("expected either \"boxes\" alone or the described "
                                               "keys without it, not both forms at once (found "
                                               "\"%1\" too)")
                                    .arg(it.key()));
            }
            error(keyField(it.key()),
                  QStringLiteral("unknown key; expected \"boxes\" alone (46 strings)"));
        }
        const QJsonValue boxes = object.value(boxesKey);
        if (!boxes.isArray()) {
            error(boxesKey, QStringLiteral("expected an array of exactly %1 strings, got %2")
                                .arg(kInputBoxCount)
                                .arg(jsonTypeName(boxes)));
        }
        const QJsonArray array = boxes.toArray();
        // Exactly one entry per box is required. A shorter array would leave boxes unset, and a
        // longer one would hold texts for no box.
        if (array.size() != kInputBoxCount) {
            error(boxesKey,
                  QStringLiteral("expected exactly %1 strings (Text1 to Text46), got %2 entries")
                      .arg(kInputBoxCount)
                      .arg(array.size()));
        }
        AircraftFile result;
        // Array entry n-1 fills texts[n], since the boxes are numbered from 1.
        for (int n = 1; n <= kInputBoxCount; ++n) {
            const QJsonValue v = array.at(n - 1);
            if (!v.isString()) {
                error(QStringLiteral("boxes[%1] (Text%2)").arg(n - 1).arg(n),
                      QStringLiteral("expected a string, got %1").arg(jsonTypeName(v)));
            }
            const QString field = QStringLiteral("boxes[%1] (Text%2)").arg(n - 1).arg(n);
            // Only the name box gets the length limit. Every other box gets just the character
            // check.
            result.texts[n] = n == inputbox::kName ? name(v, field) : text(v, field);
        }
        result.typed = true;
        return result;
    }

    AircraftFile described(const QJsonObject& object) const {
        for (auto it = object.begin(); it != object.end(); ++it) {
            if (!isDescribedKey(it.key())) {
                error(keyField(it.key()),
                      QStringLiteral("unknown key; expected only %1 (or \"boxes\" alone)")
                          .arg(describedKeyList()));
            }
        }
        const QString nameKey = QLatin1String(kNameKey);
        const QString tiresKey = QLatin1String(kTiresKey);
        // Returns the value only when the key is present. A missing key throws with `what` as the
        // expected content.
        auto required = [&](const QString& key, const QString& what) {
            if (!object.contains(key)) error(key, QStringLiteral("missing; expected %1").arg(what));
            return object.value(key);
        };

        AircraftFile result;
        const QJsonValue name = required(nameKey, QStringLiteral("the aircraft name as a string"));
        if (!name.isString()) {
            error(nameKey, QStringLiteral("expected a string, got %1").arg(jsonTypeName(name)));
        }
        result.texts[inputbox::kName] = this->name(name, nameKey);

        // The numeric boxes may be given as numbers or strings. What they mean is checked later,
        // except for the tire count in checkTireCount.
        for (const NumberKey& k : kNumberKeys) {
            const QString key = QLatin1String(k.key);
            const QString meaning = QLatin1String(k.meaning);
            const QJsonValue v =
                required(key, QStringLiteral("a number or a string (%1)").arg(meaning));
            result.texts[k.box] = boxText(v, key, meaning);
        }

        const QJsonValue tires = required(
            tiresKey, QStringLiteral("an array of at most %1 [x, y] pairs in cm").arg(kMaxTires));
        if (!tires.isArray()) {
            error(tiresKey, QStringLiteral("expected an array of at most %1 [x, y] pairs, got %2")
                                .arg(kMaxTires)
                                .arg(jsonTypeName(tires)));
        }
        const QJsonArray pairs = tires.toArray();
        // Fewer pairs than the maximum are accepted here. checkTireCount compares the count with
        // the tire-count box.
        if (pairs.size() > kMaxTires) {
            error(tiresKey, QStringLiteral("expected at most %1 [x, y] pairs, got %2")
                                .arg(kMaxTires)
                                .arg(pairs.size()));
        }
        for (int k = 1; k <= static_cast<int>(pairs.size()); ++k) {
            const QJsonValue pair = pairs.at(k - 1);
            const QString field = QStringLiteral("%1[%2]").arg(tiresKey).arg(k - 1);
            // Each entry must be a two-element array. Its parts are then checked by boxText as
            // numbers or strings.
            if (!pair.isArray() || pair.toArray().size() != 2) {
                error(QStringLiteral("%1 (tire %2)").arg(field).arg(k),
                      QStringLiteral("expected an [x, y] pair, got %1").arg(jsonTypeName(pair)));
            }
            const QJsonArray xy = pair.toArray();
            result.texts[inputbox::tireX(k)] =
                boxText(xy.at(0), QStringLiteral("%1[0] (x of tire %2)").arg(field).arg(k),
                        QStringLiteral("cm"));
            result.texts[inputbox::tireY(k)] =
                boxText(xy.at(1), QStringLiteral("%1[1] (y of tire %2)").arg(field).arg(k),
                        QStringLiteral("cm"));
        }
        // Kept for checkTireCount, because only the described form can list fewer tires than the
        // boxes hold.
        result.tiresListed = static_cast<int>(pairs.size());
        result.source = optionalString(object, QLatin1String(kSourceKey));
        result.notes = optionalString(object, QLatin1String(kNotesKey));
        const QString trackKey = QLatin1String(kTrackKey);
        // Left at its default when the key is absent. The same holds for body_gears below.
        if (object.contains(trackKey)) {
            result.track =
                boxText(object.value(trackKey), trackKey, QStringLiteral("main gear track, cm"));
        }
        const QString bodyKey = QLatin1String(kBodyGearsKey);
        if (object.contains(bodyKey)) {
            const QJsonValue v = object.value(bodyKey);
            if (!v.isBool())
                error(bodyKey,
                      QStringLiteral("expected true or false, got %1").arg(jsonTypeName(v)));
            result.bodyGears = v.toBool();
        }
        return result;
    }

    AircraftFile parse(const QByteArray& contents) const {
        // Tested before the JSON reader, which expects UTF-8, so wide text is reported by its
        // encoding rather than as malformed JSON.
        if (const QString encoding = wideEncoding(contents); !encoding.isEmpty()) {
            error(kDocument, QStringLiteral("the file is %1 text; expected UTF-8 (save it again "
                                            "as UTF-8)")
                                 .arg(encoding));
        }
        QJsonParseError parseError{};
        const QJsonDocument doc = QJsonDocument::fromJson(contents, &parseError);
        if (parseError.error != QJsonParseError::NoError) {
            error(kDocument,
                  QStringLiteral("malformed JSON at byte %1 (%2); expected one JSON object")
                      .arg(parseError.offset)
                      .arg(parseError.errorString()));
        }
        if (!doc.isObject()) {
            error(kDocument,
                  QStringLiteral("expected one JSON object, got %1")
                      .arg(doc.isArray() ? QStringLiteral("an array") : QStringLiteral("nothing")));
        }
        // Runs on the raw bytes after a successful parse, so only well-formed objects reach it.
        if (const auto problem = jsonStrictnessProblem(contents)) {
            error(problem->field, problem->problem);
        }
        const QJsonObject object = doc.object();
        // Any "boxes" key selects the typed form. typed() then refuses every other key, described
        // or not.
        if (object.contains(QLatin1String(kBoxesKey))) return typed(object);
        return described(object);
    }

private:
    QString file_;
};

}  // namespace

// to_chars without a format gives the shortest text that reads back as the same double. Example:
// 0.1 becomes "0.1", not "0.10000000000000001".
std::string boxTextOfNumber(double value) {
    // Shortest round-trip form; 32 characters hold any double.
    std::array<char, 32> buffer{};
    const auto [end, ec] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    if (ec != std::errc()) {
        throw std::logic_error("boxTextOfNumber: buffer too small");
    }
    return std::string(buffer.data(), end);
}

AircraftFile parseAircraftFile(const QByteArray& contents, const QString& file) {
    return Parser(file).parse(contents);
}

AircraftFile readAircraftFile(const QString& path) {
    QByteArray contents;
    try {
        // readInputFile reads the file with a limit of kMaxAircraftFileBytes. Its FileError is
        // rethrown as AircraftFileError with the same file, field and problem, so callers catch
        // one error type.
        contents = readInputFile(path, kMaxAircraftFileBytes, QStringLiteral("aircraft file"));
    } catch (const FileError& error) {
        throw AircraftFileError(error.file(), error.field(), error.problem());
    }
    return Parser(path).parse(contents);
}

void checkTireCount(const AircraftFile& aircraft, const QString& file) {
    // The error names the field in the form the file used. kNumberKeys[4] is tire_count.
    const QString field =
        aircraft.typed ? QStringLiteral("boxes[5] (Text6)") : QLatin1String(kNumberKeys[4].key);
    const std::string& text = aircraft.texts[inputbox::kTireCount];
    const CountProblem problem = countProblem(text);
    if (problem != CountProblem::None) {
        throw AircraftFileError(
            file, field,
            QStringLiteral("%1 (the file gives \"%2\")")
                .arg(QLatin1String(countProblemMessage(problem)), QString::fromStdString(text)));
    }
    const int tires = tiresOfCount(countFromText(text));
    // Only the described form can fall short, because the typed form holds every box. Example: a
    // count charting 4 tires with 2 pairs listed is refused.
    if (!aircraft.typed && tires > aircraft.tiresListed) {
        throw AircraftFileError(
            file, field,
            QStringLiteral("%1 tires to chart, but tires_cm gives %2 [x, y] pairs; expected a "
                           "pair for every tire")
                .arg(tires)
                .arg(aircraft.tiresListed));
    }
}

}  // namespace pavechart::files

#pragma once

#include <QByteArray>
#include <QJsonValue>
#include <QString>
#include <optional>

namespace pavechart::files {

// What the JSON reader lets through but an aircraft file must not hold: a key
// given twice in one object (the reader would keep the last in silence) and a
// raw control character inside a string (JSON wants them escaped; a raw one
// is a sign of a damaged or binary file).
struct JsonStrictnessProblem {
    QString field;    // "tires_cm[2][0]", "name"; a key's own path for a key
    QString problem;  // what was wrong and what was expected
};

// The first such problem of `json`, a document the JSON reader has accepted,
// or nothing. Fields are named from the top object down: keys of objects, then
// "[i]" for array entries, as "tires_cm[1][0]".
std::optional<JsonStrictnessProblem> jsonStrictnessProblem(const QByteArray& json);

// What a value is, for "expected ..., got a string": "null", "a number",
// "an array of 3", "an object".
QString jsonTypeName(const QJsonValue& value);

}  // namespace pavechart::files

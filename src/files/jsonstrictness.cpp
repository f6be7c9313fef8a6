/*
 * Scans the raw bytes of a document that QJsonDocument has already accepted and reports the first
 * key repeated within one object, or the first string holding a raw control character.
 * Scanner::run keeps a stack of Level entries, one for each open object or array, so that every
 * value can be named by its path. Only brackets, commas and strings change that state. Colons,
 * blanks, numbers and literals are stepped over, because the reader has already checked the
 * syntax. string() decodes each string and, when it is a key, records it in the top Level.
 * jsonTypeName names a value's type for error messages.
 */
#include "files/jsonstrictness.h"

#include <QJsonArray>
#include <QSet>
#include <vector>

namespace pavechart::files {
namespace {

// One open object or array, with the path of the value it is.
struct Level {
    bool object = false;
    QString path;
    QSet<QString> keys;  // objects: the keys seen so far
    QString key;         // objects: the key of the value that comes next
    int index = 0;       // arrays: the index of the value that comes next
    // True at the start of an object and after each comma in it, and cleared once a key has been
    // read, so the next string in that object is the key's value.
    bool expectKey = false;
};

// Names the value that comes next in `level`. An array with path "tires_cm" at index 2 gives
// "tires_cm[2]". A top object (empty path) whose key is "name" gives "name", and a nested one
// gives "tires.name".
QString childPath(const Level& level) {
    if (!level.object) return QStringLiteral("%1[%2]").arg(level.path).arg(level.index);
    // Named, the empty key shows where a bare one would show nothing.
    const QString key = level.key.isEmpty() ? QStringLiteral("\"\" (the empty key)") : level.key;
    if (level.path.isEmpty()) return key;
    return level.path + QLatin1Char('.') + key;
}

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

class Scanner {
public:
    explicit Scanner(const QByteArray& json) : json_(json) {}

    std::optional<JsonStrictnessProblem> run() {
        while (pos_ < json_.size()) {
            const char c = json_.at(pos_);
            if (c == '{' || c == '[') {
                Level level;
                level.object = c == '{';
                level.expectKey = level.object;
                // The new container's own path is the child path of the enclosing level, taken
                // before the push. The outermost container gets an empty path.
                level.path = levels_.empty() ? QString() : childPath(levels_.back());
                levels_.push_back(std::move(level));
                ++pos_;
            } else if (c == '}' || c == ']') {
                if (!levels_.empty()) levels_.pop_back();
                ++pos_;
            } else if (c == ',') {
                if (!levels_.empty()) {
                    Level& level = levels_.back();
                    level.expectKey = level.object;
                    // Counted for objects too, where it is never read; arrays use it in childPath.
                    ++level.index;
                }
                ++pos_;
            } else if (c == '"') {
                // string() leaves pos_ past the closing quote, and the first problem it finds ends
                // the scan.
                if (auto problem = string(); problem) return problem;
            } else {
                ++pos_;  // blanks, ':', and the characters of numbers and literals
            }
        }
        return std::nullopt;
    }

private:
    // Reads the string that starts at pos_: a key (checked against the keys
    // of its object) or a value.
    std::optional<JsonStrictnessProblem> string() {
        const bool isKey = !levels_.empty() && levels_.back().expectKey;
        QString path;
        // A value's path is fixed before the string is read, while a key's path needs the key text
        // and is set after it.
        if (!levels_.empty() && !isKey) path = childPath(levels_.back());
        ++pos_;  // the opening quote
        QString text;
        QByteArray raw;  // UTF-8 bytes not yet decoded
        bool control = false;
        unsigned controlCode = 0;
        // An escaped quote never stops this loop, because each escape advances pos_ past both the
        // backslash and the character after it.
        while (pos_ < json_.size() && json_.at(pos_) != '"') {
            const char c = json_.at(pos_);
            // Only the first control character is kept for the message.
            if (static_cast<unsigned char>(c) < 0x20 && !control) {
                control = true;
                controlCode = static_cast<unsigned char>(c);
            }
            if (c != '\\') {
                raw += c;
                ++pos_;
                continue;
            }
            // Plain bytes are gathered and decoded in runs between escapes, so a multi-byte UTF-8
            // character is never split across two decodes.
            text += QString::fromUtf8(raw);
            raw.clear();
            // A backslash at the very end of the data reads as '\0'.
            const char e = pos_ + 1 < json_.size() ? json_.at(pos_ + 1) : '\0';
            pos_ += 2;
            switch (e) {
                case 'b':
                    text += QChar(u'\b');
                    break;
                case 'f':
                    text += QChar(u'\f');
                    break;
                case 'n':
                    text += QChar(u'\n');
                    break;
                case 'r':
                    text += QChar(u'\r');
                    break;
                case 't':
                    text += QChar(u'\t');
                    break;
                case 'u': {
                    int code = 0;
                    for (int i = 0; i < 4 && pos_ < json_.size(); ++i, ++pos_) {
                        code = code * 16 + qMax(0, hexDigit(json_.at(pos_)));
                    }
                    text += QChar(static_cast<char16_t>(code));
                    break;
                }
                default:
                    text += QLatin1Char(e);
                    break;  // '"', '\\', '/'
            }
        }
        text += QString::fromUtf8(raw);
        ++pos_;  // the closing quote
        if (isKey) {
            Level& level = levels_.back();
            level.key = text;
            level.expectKey = false;
            path = childPath(level);
            if (level.keys.contains(text)) {
                return JsonStrictnessProblem{
                    path, QStringLiteral("given more than once; expected each key once")};
            }
            level.keys.insert(text);
        }
        // Checked after the duplicate test, so a key that is both repeated and holds a control
        // character is reported as repeated.
        if (control) {
            return JsonStrictnessProblem{
                path.isEmpty() ? QStringLiteral("(document)") : path,
                QStringLiteral("a raw control character (U+%1) inside a string; expected it "
                               "written as an escape such as \\u%1")
                    .arg(controlCode, 4, 16, QLatin1Char('0'))};
        }
        return std::nullopt;
    }

    // Only a reference, so the bytes must outlive the Scanner. jsonStrictnessProblem creates the
    // Scanner and runs it in one expression.
    const QByteArray& json_;
    qsizetype pos_ = 0;
    std::vector<Level> levels_;
};

}  // namespace

QString jsonTypeName(const QJsonValue& v) {
    switch (v.type()) {
        case QJsonValue::Null:
            return QStringLiteral("null");
        case QJsonValue::Bool:
            return QStringLiteral("a boolean");
        case QJsonValue::Double:
            return QStringLiteral("a number");
        case QJsonValue::String:
            return QStringLiteral("a string");
        case QJsonValue::Array:
            return QStringLiteral("an array of %1").arg(v.toArray().size());
        case QJsonValue::Object:
            return QStringLiteral("an object");
        case QJsonValue::Undefined:
            break;
    }
    // Undefined, and any type not listed, falls through to "nothing".
    return QStringLiteral("nothing");
}

std::optional<JsonStrictnessProblem> jsonStrictnessProblem(const QByteArray& json) {
    return Scanner(json).run();
}

}  // namespace pavechart::files

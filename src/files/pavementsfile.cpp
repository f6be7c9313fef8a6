/*
 * Reads a pavements JSON file into PavementRecord values, or throws PavementsFileError naming the
 * file, the field path and the problem. Parser::parse checks in a fixed order: syntax through
 * QJsonDocument, then duplicate keys and raw control characters, then the top-level keys, then
 * each entry's shape in pavement(), and last the rules across records in recordsProblem. Each
 * check throws at the first fault it finds, so a message reports exactly one. readPavementsFile
 * reads the bytes through readInputFile and rethrows its FileError as a PavementsFileError.
 * pavementsProblem applies the same record rules to records already in memory and returns a
 * message instead of throwing.
 */
#include "files/pavementsfile.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QJsonValue>
#include <QSet>
#include <cmath>
#include <optional>
#include <stdexcept>
#include <utility>

#include "classification/pcrcode.h"
#include "evaluation/pavementrange.h"
#include "files/inputfile.h"
#include "files/jsonstrictness.h"

namespace pavechart::files {
namespace {

constexpr const char* kPavementsKey = "pavements";
// The field name used when the fault lies with the whole document.
const QString kDocument = QStringLiteral("(document)");

// A pavement's problem with one of its fields.
struct FieldProblem {
    QString key;  // within the pavement
    QString problem;
};

// Index 2 and key "name" give "pavements[2].name".
QString pavementField(qsizetype index, const QString& key) {
    return QStringLiteral("%1[%2].%3").arg(QLatin1String(kPavementsKey)).arg(index).arg(key);
}

// Whether the charts can rate the pavement's values: the field at fault, or
// nothing.
std::optional<FieldProblem> valueProblem(const PavementRecord& p) {
    const bool flexible = p.kind == ChartKind::Flexible;
    const std::optional<PavementProblem> problem =
        flexible ? flexiblePavementProblem(p.strengthOrModulus, p.thickness)
                 : rigidPavementProblem(p.strengthOrModulus, p.thickness);
    if (!problem) return std::nullopt;
    // Any fault other than thickness is put on the strength or modulus key, whichever this kind of
    // pavement takes.
    if (problem->value == PavementValue::Thickness) {
        return FieldProblem{QStringLiteral("thickness_mm"),
                            QString::fromStdString(problem->sentence)};
    }
    return FieldProblem{flexible ? QStringLiteral("strength_kn") : QStringLiteral("modulus_mpa_m"),
                        QString::fromStdString(problem->sentence)};
}

// A published code that cannot be read, or that is for the other kind of
// pavement.
std::optional<FieldProblem> codeProblem(const PavementRecord& p) {
    // An empty code means none was given, whether the key was absent or held "".
    if (p.pcr.empty()) return std::nullopt;
    const QString key = QStringLiteral("pcr");
    PcrCode code;
    try {
        code = parsePcrCode(p.pcr);
    } catch (const std::invalid_argument& unread) {
        return FieldProblem{key, QString::fromUtf8(unread.what()) +
                                     QStringLiteral("; expected a code such as PCR 550/F/B/X/T")};
    }
    const bool flexible = p.kind == ChartKind::Flexible;
    // A flexible pavement whose code parses as rigid gets "the code is for a rigid (R) pavement,
    // but this one is flexible".
    if ((code.pavement == PavementType::Flexible) != flexible) {
        return FieldProblem{
            key, QStringLiteral("the code is for a %1 pavement, but this one is %2")
                     .arg(flexible ? QStringLiteral("rigid (R)") : QStringLiteral("flexible (F)"),
                          flexible ? QStringLiteral("flexible") : QStringLiteral("rigid"))};
    }
    return std::nullopt;
}

// The first pavement that cannot be kept as it is: an empty or repeated
// name, or a value the charts cannot rate; `key` is its whole field.
std::optional<FieldProblem> recordsProblem(const std::vector<PavementRecord>& pavements) {
    QSet<QString> names;
    for (std::size_t i = 0; i < pavements.size(); ++i) {
        const PavementRecord& p = pavements[i];
        const auto index = static_cast<qsizetype>(i);
        const QString name = QString::fromStdString(p.name);
        // Whitespace alone counts as empty. The duplicate test uses the untrimmed name, so "A" and
        // "A " are distinct.
        if (name.trimmed().isEmpty()) {
            return FieldProblem{pavementField(index, QStringLiteral("name")),
                                QStringLiteral("empty; expected the pavement's name")};
        }
        if (names.contains(name)) {
            return FieldProblem{pavementField(index, QStringLiteral("name")),
                                QStringLiteral("\"%1\" names an earlier pavement too; expected "
                                               "each name once")
                                    .arg(name)};
        }
        names.insert(name);
        // For each pavement the name is checked first, then the values, then the code; the first
        // pavement with any fault is the one reported.
        if (auto problem = valueProblem(p)) {
            // The key within the pavement is widened to the full path, as
            // "pavements[1].thickness_mm".
            problem->key = pavementField(index, problem->key);
            return problem;
        }
        if (auto problem = codeProblem(p)) {
            problem->key = pavementField(index, problem->key);
            return problem;
        }
    }
    return std::nullopt;
}

class Parser {
public:
    explicit Parser(QString file) : file_(std::move(file)) {}

    // Always throws, so each call works as a guard and the lines after it assume the check passed.
    [[noreturn]] void error(const QString& field, const QString& problem) const {
        throw PavementsFileError(file_, field, problem);
    }

    std::vector<PavementRecord> parse(const QByteArray& contents) const {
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
        // Run after the reader has accepted the bytes, which the scanner relies on. It also runs
        // before any value is read, so a repeated key is reported rather than only the last copy
        // being kept.
        if (const auto problem = jsonStrictnessProblem(contents)) {
            error(problem->field, problem->problem);
        }
        const QJsonObject object = doc.object();
        const QString pavementsKey = QLatin1String(kPavementsKey);
        // Unknown keys are checked before the missing key, so {"pavement": []} is reported as an
        // unknown "pavement".
        for (auto it = object.begin(); it != object.end(); ++it) {
            if (it.key() != pavementsKey) {
                error(it.key(), QStringLiteral("unknown key; expected \"pavements\" alone"));
            }
        }
        if (!object.contains(pavementsKey)) {
            error(pavementsKey, QStringLiteral("missing; expected an array of pavements"));
        }
        const QJsonValue list = object.value(pavementsKey);
        if (!list.isArray()) {
            error(pavementsKey,
                  QStringLiteral("expected an array of pavements, got %1").arg(jsonTypeName(list)));
        }
        std::vector<PavementRecord> pavements;
        const QJsonArray array = list.toArray();
        for (qsizetype i = 0; i < array.size(); ++i)
            pavements.push_back(pavement(array.at(i), i));
        // The rules across records run only once every entry has its expected shape.
        if (const auto problem = recordsProblem(pavements)) error(problem->key, problem->problem);
        return pavements;
    }

private:
    PavementRecord pavement(const QJsonValue& value, qsizetype index) const {
        const QString here = QStringLiteral("%1[%2]").arg(QLatin1String(kPavementsKey)).arg(index);
        if (!value.isObject()) {
            error(here,
                  QStringLiteral("expected a pavement object, got %1").arg(jsonTypeName(value)));
        }
        const QJsonObject o = value.toObject();
        const auto field = [&](const char* key) {
            return pavementField(index, QLatin1String(key));
        };
        // Throws on a missing key. A key that is present but holds null passes here and fails the
        // type check afterwards, reported as "got null".
        const auto required = [&](const char* key, const QString& what) {
            if (!o.contains(QLatin1String(key))) {
                error(field(key), QStringLiteral("missing; expected %1").arg(what));
            }
            return o.value(QLatin1String(key));
        };
        const auto string = [&](const char* key, const QJsonValue& v) {
            if (!v.isString()) {
                error(field(key), QStringLiteral("expected a string, got %1").arg(jsonTypeName(v)));
            }
            return v.toString();
        };

        PavementRecord p;
        // The name and kind are read before the key loop, because the kind decides which value key
        // is allowed.
        p.name =
            string("name", required("name", QStringLiteral("the pavement's name"))).toStdString();
        const QString kind =
            string("kind", required("kind", QStringLiteral("\"flexible\" or \"rigid\"")));
        if (kind == QLatin1String("flexible")) {
            p.kind = ChartKind::Flexible;
        } else if (kind == QLatin1String("rigid")) {
            p.kind = ChartKind::Rigid;
        } else {
            error(field("kind"),
                  QStringLiteral("expected \"flexible\" or \"rigid\", got \"%1\"").arg(kind));
        }
        const bool flexible = p.kind == ChartKind::Flexible;
        // firstKey is the value key for this kind. otherKey belongs to the other kind and gets its
        // own message, so a rigid pavement given strength_kn is told it takes modulus_mpa_m.
        const char* firstKey = flexible ? "strength_kn" : "modulus_mpa_m";
        const char* otherKey = flexible ? "modulus_mpa_m" : "strength_kn";
        for (auto it = o.begin(); it != o.end(); ++it) {
            const QString key = it.key();
            if (key == QLatin1String(otherKey)) {
                error(pavementField(index, key),
                      QStringLiteral("does not apply to a %1 pavement, which takes %2")
                          .arg(kind, QLatin1String(firstKey)));
            }
            if (key != QLatin1String("name") && key != QLatin1String("kind") &&
                key != QLatin1String(firstKey) && key != QLatin1String("thickness_mm") &&
                key != QLatin1String("pcr") && key != QLatin1String("notes")) {
                error(pavementField(index, key),
                      QStringLiteral("unknown key; expected name, kind, %1, thickness_mm and "
                                     "optionally pcr, notes")
                          .arg(QLatin1String(firstKey)));
            }
        }
        // A quoted number such as "300" is a string and is rejected here.
        const auto number = [&](const char* key, const QString& what) {
            const QJsonValue v = required(key, what);
            if (!v.isDouble()) {
                error(field(key),
                      QStringLiteral("expected a number (%1), got %2").arg(what, jsonTypeName(v)));
            }
            return v.toDouble();
        };
        // Ranges are not checked here; recordsProblem applies them through valueProblem once the
        // whole list has been read.
        p.strengthOrModulus =
            number(firstKey, flexible ? QStringLiteral("subgrade bearing strength S, kN")
                                      : QStringLiteral("bearing modulus K, MPa/m"));
        p.thickness =
            number("thickness_mm", flexible ? QStringLiteral("equivalent granular thickness, mm")
                                            : QStringLiteral("slab thickness, mm"));
        // pcr and notes are optional, but when present they must be strings.
        if (o.contains(QLatin1String("pcr")))
            p.pcr = string("pcr", o.value(QLatin1String("pcr"))).toStdString();
        if (o.contains(QLatin1String("notes"))) {
            p.notes = string("notes", o.value(QLatin1String("notes"))).toStdString();
        }
        return p;
    }

    // The file name carried in every error thrown.
    QString file_;
};

}  // namespace

// `file` only labels the errors; the data comes from `contents`.
std::vector<PavementRecord> parsePavementsFile(const QByteArray& contents, const QString& file) {
    return Parser(file).parse(contents);
}

std::vector<PavementRecord> readPavementsFile(const QString& path) {
    QByteArray contents;
    try {
        contents = readInputFile(path, kMaxPavementsFileBytes, QStringLiteral("pavements file"));
    } catch (const FileError& error) {
        // Rethrown with the same file, field and problem, so callers need to catch only
        // PavementsFileError.
        throw PavementsFileError(error.file(), error.field(), error.problem());
    }
    return parsePavementsFile(contents, path);
}

QString pavementsProblem(const std::vector<PavementRecord>& pavements) {
    const auto problem = recordsProblem(pavements);
    // Gives, for example, "pavements[0].name: empty; expected the pavement's name", or an empty
    // string when every record passes.
    return problem ? problem->key + QStringLiteral(": ") + problem->problem : QString();
}

}  // namespace pavechart::files

// Fuzz target: an arbitrary pavement on an arbitrary aircraft through the
// evaluation and its JSON, as `--format evaluation` gives them. The pavement's
// texts are read as the command line reads them; a refused pavement must be
// refused in one line, and only a pavement inside the charts' ranges may be
// evaluated. An evaluated one must give JSON whose every number is finite and
// whose every text is one line, and that reads back as written (numbers as
// the same doubles). Any other way out (a non-finite value reaching the JSON,
// another exception, a crash, a sanitizer report, a hang) is a fault and
// aborts.
//
// Input: the chart ('R' or 'r' for the rigid one, any other byte for the
// flexible one), S or K as text, the byte 0x1f, t or h as text, the byte
// 0x1e, then the 46 box texts as for chartcalc_fuzz (separated by 0x1f).
#include <QByteArray>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QJsonValue>
#include <QString>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string_view>

#include "cli/chartdata.h"
#include "cli/evaluationjson.h"
#include "evaluation/pavementrange.h"
#include "inputtexts.h"

namespace {

using namespace pavechart;

void requireOneLine(const QString& text) {
    for (const QChar c : text) {
        if (c.unicode() < 0x20 || c.category() == QChar::Other_Control ||
            c.category() == QChar::Separator_Line || c.category() == QChar::Separator_Paragraph) {
            std::abort();
        }
    }
}

void requirePresentable(const QJsonValue& value) {
    switch (value.type()) {
        case QJsonValue::Double:
            if (!std::isfinite(value.toDouble())) std::abort();
            break;
        case QJsonValue::String:
            requireOneLine(value.toString());
            break;
        case QJsonValue::Array:
            for (const QJsonValue& item : value.toArray())
                requirePresentable(item);
            break;
        case QJsonValue::Object: {
            const QJsonObject object = value.toObject();
            for (auto it = object.begin(); it != object.end(); ++it)
                requirePresentable(it.value());
            break;
        }
        case QJsonValue::Undefined:
            std::abort();
        default:
            break;
    }
}

// The same JSON as read back: numbers compare as doubles, since a whole
// number written from a double beyond 2^53 reads back as a 64-bit integer
// that may differ from the double's exact value.
bool sameJson(const QJsonValue& a, const QJsonValue& b) {
    if (a.isDouble() && b.isDouble()) return a.toDouble() == b.toDouble();
    if (a.type() != b.type()) return false;
    if (a.isArray()) {
        const QJsonArray x = a.toArray();
        const QJsonArray y = b.toArray();
        if (x.size() != y.size()) return false;
        for (qsizetype i = 0; i < x.size(); ++i) {
            if (!sameJson(x.at(i), y.at(i))) return false;
        }
        return true;
    }
    if (a.isObject()) {
        const QJsonObject x = a.toObject();
        const QJsonObject y = b.toObject();
        if (x.keys() != y.keys()) return false;
        for (auto it = x.begin(); it != x.end(); ++it) {
            if (!sameJson(it.value(), y.value(it.key()))) return false;
        }
        return true;
    }
    return a == b;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view input(reinterpret_cast<const char*>(data), size);
    if (input.empty()) return 0;
    const bool rigid = input.front() == 'R' || input.front() == 'r';
    input.remove_prefix(1);
    const std::size_t pavementEnd = input.find('\x1e');
    const std::string_view pavement = input.substr(0, pavementEnd);
    const std::string_view boxes =
        pavementEnd == input.npos ? std::string_view() : input.substr(pavementEnd + 1);
    const std::size_t valueEnd = pavement.find('\x1f');
    const QString first =
        QString::fromUtf8(pavement.substr(0, valueEnd).data(),
                          static_cast<qsizetype>(pavement.substr(0, valueEnd).size()));
    const std::string_view thicknessText =
        valueEnd == pavement.npos ? std::string_view() : pavement.substr(valueEnd + 1);
    const QString thickness =
        QString::fromUtf8(thicknessText.data(), static_cast<qsizetype>(thicknessText.size()));

    const ChartKind chart = rigid ? ChartKind::Rigid : ChartKind::Flexible;
    cli::PavementOptions options;
    (rigid ? options.modulus : options.strength) = &first;
    options.thickness = &thickness;
    cli::PavementValues values;
    const QString refusal = cli::readPavementOptions(chart, options, values);
    if (!refusal.isEmpty()) {
        requireOneLine(refusal);
        return 0;
    }
    const std::optional<PavementProblem> problem =
        rigid ? rigidPavementProblem(values.strengthOrModulus, values.thickness)
              : flexiblePavementProblem(values.strengthOrModulus, values.thickness);
    if (problem) std::abort();  // evaluated outside the charts' ranges

    const InputTexts texts =
        fuzz::splitTexts(reinterpret_cast<const std::uint8_t*>(boxes.data()), boxes.size());
    cli::EvaluationResult result;
    try {
        result = cli::evaluationJson(texts, chart, values);
    } catch (const cli::NonFiniteValue&) {
        std::abort();  // a number that is not finite presented as an answer
    }
    requirePresentable(result.data);
    const QByteArray bytes = QJsonDocument(result.data).toJson(QJsonDocument::Indented);
    QJsonParseError error;
    const QJsonDocument again = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError || !sameJson(again.object(), result.data)) {
        std::abort();
    }
    return 0;
}

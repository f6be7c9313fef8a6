/*
 * Writes evaluation answers into JSON objects, each as a finite number or as null with its reason
 * filed under a parallel key; putAnswer does the work for both the single and the keyed form.
 */
#include "cli/answerjson.h"

#include <QJsonValue>
#include <QString>
#include <cstddef>

#include "cli/chartdata.h"

namespace pavechart::cli {
namespace {

// Puts `answer` at `key` of `into`: its value, or null and the reason at
// `reasonKey` of `reasons`.
void putAnswer(QJsonObject& into, const QString& key, const Answer& answer, QJsonObject& reasons,
               const QString& reasonKey, const char* what) {
    if (answer.has()) {
        into.insert(key, finiteReal(*answer.value, what));
    } else {
        into.insert(key, QJsonValue::Null);
        reasons.insert(reasonKey, QString::fromStdString(answer.reason));
    }
}

}  // namespace

void putScalar(QJsonObject& o, const char* key, const Answer& answer) {
    QJsonObject reasons;
    const QString name = QLatin1String(key);
    putAnswer(o, name, answer, reasons, name, key);
    // The reason moves from the scratch object to a sibling key, so a missing answer x gives x:
    // null and x_reason.
    if (!reasons.isEmpty()) o.insert(name + QLatin1String("_reason"), reasons.value(name));
}

void putKeyed(QJsonObject& o, const char* key, const std::array<Answer, 4>& answers,
              const std::array<const char*, 4>& names) {
    QJsonObject values;
    QJsonObject reasons;
    for (std::size_t i = 0; i < answers.size(); ++i) {
        const QString name = QLatin1String(names[i]);
        putAnswer(values, name, answers[i], reasons, name, key);
    }
    o.insert(QLatin1String(key), values);
    // Missing answers share one reasons object: with the third name absent, key holds null at that
    // name and key_reasons holds only that name.
    if (!reasons.isEmpty()) o.insert(QLatin1String(key) + QLatin1String("_reasons"), reasons);
}

}  // namespace pavechart::cli

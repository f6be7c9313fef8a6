#pragma once

// Answers of an evaluation as JSON: the value, or null with the reason beside it.

#include <QJsonObject>
#include <array>

#include "evaluation/answer.h"

namespace pavechart::cli {

// Puts `answer` at `key` of `o`: its value, or null with "<key>_reason"
// beside it. Throws NonFiniteValue (a fault of the program).
void putScalar(QJsonObject& o, const char* key, const Answer& answer);

// Answers keyed by ratio or strength `names` in an object at `key`, with
// "<key>_reasons" (keyed the same way) when any is missing.
void putKeyed(QJsonObject& o, const char* key, const std::array<Answer, 4>& answers,
              const std::array<const char*, 4>& names);

}  // namespace pavechart::cli

// Pavements files written key by key in the order the file describes them,
// one pavement to a line, so that a saved file reads like a table.
#include <QByteArray>

#include "files/aircraftfile.h"
#include "files/jsonliteral.h"
#include "files/pavementsfile.h"

namespace pavechart::files {

QByteArray pavementsFileBytes(const std::vector<PavementRecord>& pavements) {
    QByteArray out = "{\n    \"pavements\": [";
    bool first = true;
    for (const PavementRecord& p : pavements) {
        const bool flexible = p.kind == ChartKind::Flexible;
        out += first ? "\n        {" : ",\n        {";
        first = false;
        out += "\"name\": " + jsonQuoted(p.name);
        out += flexible ? ", \"kind\": \"flexible\", \"strength_kn\": "
                        : ", \"kind\": \"rigid\", \"modulus_mpa_m\": ";
        out += QByteArray::fromStdString(boxTextOfNumber(p.strengthOrModulus));
        out += ", \"thickness_mm\": " + QByteArray::fromStdString(boxTextOfNumber(p.thickness));
        if (!p.pcr.empty()) out += ", \"pcr\": " + jsonQuoted(p.pcr);
        if (!p.notes.empty()) out += ", \"notes\": " + jsonQuoted(p.notes);
        out += "}";
    }
    out += pavements.empty() ? "]\n}\n" : "\n    ]\n}\n";
    return out;
}

}  // namespace pavechart::files

// Fuzz target: arbitrary bytes as an aircraft file of pavechart-render. The
// parser must either give the 46 box texts or an AircraftFileError whose
// message is one printable line; a file it accepts must give chart data
// (or chart failures) without any other exception, crash or sanitizer report.
#include <QByteArray>
#include <QJsonDocument>
#include <QString>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "cli/chartdata.h"
#include "files/aircraftfile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace pavechart::cli;
    using namespace pavechart::files;
    const QByteArray contents =
        QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    try {
        const AircraftFile file = parseAircraftFile(contents, QStringLiteral("fuzz.json"));
        const ChartDataResult result = chartData(file.texts, ChartRequest{});
        if (QJsonDocument(result.data).toJson().isEmpty()) std::abort();
    } catch (const AircraftFileError& error) {
        for (const QChar c : error.line()) {
            if (c.unicode() < 0x20 || c.category() == QChar::Other_Control ||
                c.category() == QChar::Separator_Line ||
                c.category() == QChar::Separator_Paragraph) {
                std::abort();
            }
        }
    }
    return 0;
}

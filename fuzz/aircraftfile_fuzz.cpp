// Fuzz target: arbitrary bytes as an aircraft file. The parser must either give
// the 46 box texts or an AircraftFileError whose message is one printable line.
// A file it accepts must
// - be written back by the writer into a file that reads as the same texts,
//   source and notes, character for character;
// - pass or fail the tire-count check with such an error;
// - give chart data (or chart failures) without any other exception, crash or
//   sanitizer report, whatever the tire-count check said: the charts must
//   survive counts the tool refuses too.
#include <QByteArray>
#include <QJsonDocument>
#include <QString>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "cli/chartdata.h"
#include "files/aircraftfile.h"

namespace {

using namespace pavechart::files;

void requireOneLine(const AircraftFileError& error) {
    for (const QChar c : error.line()) {
        if (c.unicode() < 0x20 || c.category() == QChar::Other_Control ||
            c.category() == QChar::Separator_Line || c.category() == QChar::Separator_Paragraph) {
            std::abort();
        }
    }
}

// Texts that are not UTF-8 are written as U+FFFD, so only valid ones must
// come back unchanged; the reader only ever gives valid ones.
void requireRoundTrip(const AircraftFile& file) {
    const AircraftFile again = parseAircraftFile(aircraftFileBytes(file), QStringLiteral("w.json"));
    if (again.texts != file.texts || again.source != file.source || again.notes != file.notes) {
        std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray contents =
        QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const QString name = QStringLiteral("fuzz.json");
    AircraftFile file;
    try {
        file = parseAircraftFile(contents, name);
    } catch (const AircraftFileError& error) {
        requireOneLine(error);
        return 0;
    }
    try {
        requireRoundTrip(file);
    } catch (const AircraftFileError&) {
        std::abort();  // a written file that does not read back
    }
    try {
        checkTireCount(file, name);
    } catch (const AircraftFileError& error) {
        requireOneLine(error);
    }
    const auto result = pavechart::cli::chartData(file.texts, pavechart::cli::ChartRequest{});
    if (QJsonDocument(result.data).toJson().isEmpty()) std::abort();
    return 0;
}

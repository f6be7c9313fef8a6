// Fuzz target: 46 arbitrary box texts, as a record may hold them whatever any
// file allows, through the writers of the files made from an aircraft:
// - the aircraft file: written, it reads back as the same texts, or is refused
//   with one of the text refusals (a control character, a name too long);
// - the chart data of pavechart-render: valid JSON;
// - the SVG of one chart on one device (chosen by the input's last byte): a
//   document an XML reader accepts to its end, whatever the name holds.
// A chart may fail (RunTimeFailure); any other way out aborts.
//
// Texts are measured with fixed metrics, as in drawchart_fuzz; the SVG is
// drawn with the charts' font on the offscreen platform.
//
// Input: as chartcalc_fuzz (inputtexts.h).
#include <QByteArray>
#include <QGuiApplication>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QString>
#include <QXmlStreamReader>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "charts/qt/chartexport.h"
#include "charts/textmetrics.h"
#include "cli/chartdata.h"
#include "files/aircraftfile.h"
#include "fixedmetrics.h"
#include "inputtexts.h"
#include "numeric/failure.h"

namespace {

using namespace pavechart;

using fuzz::FixedMetrics;

void requireAircraftFileReadsBack(const InputTexts& texts) {
    files::AircraftFile file;
    file.texts = texts;
    file.typed = true;
    try {
        const files::AircraftFile again =
            files::parseAircraftFile(files::aircraftFileBytes(file), QStringLiteral("w.json"));
        // Texts that are not UTF-8 are written as U+FFFD: compare what the
        // writer was able to say.
        for (int n = 1; n <= kInputBoxCount; ++n) {
            const QString wrote =
                QString::fromUtf8(texts[n].data(), static_cast<qsizetype>(texts[n].size()));
            if (QString::fromStdString(again.texts[n]) != wrote) std::abort();
        }
    } catch (const files::AircraftFileError& error) {
        if (!error.problem().contains(QLatin1String("control character")) &&
            !error.problem().contains(QLatin1String("characters long"))) {
            std::abort();
        }
    }
}

void requireChartDataIsJson(const InputTexts& texts) {
    const cli::ChartDataResult result = cli::chartData(texts, cli::ChartRequest{});
    QJsonParseError error{};
    QJsonDocument::fromJson(QJsonDocument(result.data).toJson(), &error);
    if (error.error != QJsonParseError::NoError) std::abort();
}

void requireSvgIsXml(const InputTexts& texts, std::uint8_t choice) {
    ExportRequest request;
    request.chart = (choice & 1U) != 0 ? ChartKind::Rigid : ChartKind::Flexible;
    request.device = (choice & 2U) != 0 ? Device::Paper : Device::Screen;
    request.format = ExportFormat::Svg;
    const FixedMetrics metrics;
    QByteArray svg;
    try {
        svg = exportChart(request, texts, metrics);
    } catch (const RunTimeFailure&) {
        return;
    }
    QXmlStreamReader xml(svg);
    while (!xml.atEnd())
        xml.readNext();
    if (xml.hasError()) std::abort();
}

}  // namespace

// The font configuration library keeps its caches to the end of the process
// on purpose; they are not this program's leaks.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n";
}

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication application(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const InputTexts texts = fuzz::splitTexts(data, size);
    requireAircraftFileReadsBack(texts);
    requireChartDataIsJson(texts);
    requireSvgIsXml(texts, size == 0 ? 0 : data[size - 1]);
    return 0;
}

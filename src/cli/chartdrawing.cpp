/*
 * Writes chart drawings for the command line. drawingOps replays a chart command onto a recording
 * surface and writes each recorded operation as one JSON line, while drawingFile returns the bytes
 * of the exported file. The JSON is built by hand through OpLine, number and string, so keys stay
 * in the order added and reals take their shortest round-trip form. A RunTimeFailure ends the
 * drawing but keeps what was recorded before it, and its error object follows the operations.
 */
#include "cli/chartdrawing.h"

#include <QJsonObject>
#include <QLocale>
#include <QString>
#include <cmath>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>

#include "charts/recordingsurface.h"
#include "numeric/failure.h"

namespace pavechart::cli {
namespace {

// A JSON number in its shortest form that reads back as the same double,
// as the chart data prints its reals.
QByteArray number(double value, const char* key) {
    if (!std::isfinite(value)) {
        throw NonFiniteValue(std::string("display list: non-finite value for ") + key);
    }
    // The 'g' format with QLocale::FloatingPointShortest gives the fewest digits that read back as
    // the same double, so 0.1 is written as 0.1.
    return QByteArray::number(value, 'g', QLocale::FloatingPointShortest);
}

// A JSON string of UTF-8 text. Invalid sequences become U+FFFD, so the list
// is always valid UTF-8; control characters are escaped.
QByteArray string(std::string_view text) {
    // Decoding to QString and encoding back replaces each invalid byte sequence with U+FFFD before
    // any escaping is done.
    const QByteArray utf8 =
        QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())).toUtf8();
    QByteArray out;
    out.reserve(utf8.size() + 2);
    out.append('"');
    for (const char c : utf8) {
        const auto byte = static_cast<unsigned char>(c);
        // Only the quote and the backslash get a backslash of their own; bytes of 0x80 and above,
        // which are parts of multibyte characters, are copied as they are.
        if (c == '"' || c == '\\') {
            out.append('\\').append(c);
        } else if (byte < 0x20) {
            static constexpr char kHex[] = "0123456789abcdef";
            out.append("\\u00").append(kHex[byte >> 4]).append(kHex[byte & 0xF]);
        } else {
            out.append(c);
        }
    }
    out.append('"');
    return out;
}

// Builds one {"op": ..., key: value, ...} line, keys in the order added.
class OpLine {
public:
    // The op name opens the line, so it always comes first; each later call adds one key after a
    // comma.
    explicit OpLine(std::string_view name) : line_("{\"op\": " + string(name)) {}

    OpLine& real(const char* key, double value) { return raw(key, number(value, key)); }
    OpLine& whole(const char* key, long long value) { return raw(key, QByteArray::number(value)); }
    OpLine& text(const char* key, std::string_view value) { return raw(key, string(value)); }
    OpLine& flag(const char* key, bool value) { return raw(key, value ? "true" : "false"); }
    OpLine& point(const char* key, double x, double y) {
        return raw(key, '[' + number(x, key) + ", " + number(y, key) + ']');
    }
    QByteArray done() { return line_ + '}'; }

private:
    // Keys are written without escaping, which the literal keys used here never need.
    OpLine& raw(const char* key, const QByteArray& value) {
        line_.append(", \"").append(key).append("\": ").append(value);
        return *this;
    }

    QByteArray line_;
};

OpLine& positions(OpLine& line, const SurfaceOp& op) {
    return line.point("from", op.beforeX, op.beforeY).point("to", op.afterX, op.afterY);
}

// The chart data's error object on one line, its keys in reading order.
QByteArray errorLine(const QJsonObject& error) {
    // QJsonObject iterates its keys in sorted order, so this fixed list restores reading order; a
    // missing title is skipped.
    QByteArray out = "{";
    for (const char* key : {"message", "title", "kind", "detail"}) {
        if (!error.contains(QLatin1String(key))) continue;
        // A comma goes before every entry but the first, which is recognised by the buffer holding
        // only its opening brace.
        if (out.size() > 1) out.append(", ");
        out.append(string(key))
            .append(": ")
            .append(string(error.value(QLatin1String(key)).toString().toStdString()));
    }
    return out + '}';
}

ChartFailure failureOf(const RunTimeFailure& failure, ChartKind chart) {
    return ChartFailure{QLatin1String(chartKey(chart)), QLatin1String(chartTitle(chart)),
                        failure.kind(), QString::fromStdString(failure.detail())};
}

}  // namespace

const char* chartKey(ChartKind chart) {
    return chart == ChartKind::Flexible ? "flexible" : "rigid";
}

const char* deviceName(Device device) {
    return device == Device::Screen ? "screen" : "paper";
}

QByteArray opJson(const SurfaceOp& op) {
    OpLine line(opName(op.kind));
    switch (op.kind) {
        case SurfaceOpKind::MoveTo:
            // MoveTo and LineTo add the current position before and after the move; PrintText and
            // PrintNumber add it too, after their text.
            positions(line.real("x", op.x).real("y", op.y), op);
            break;
        case SurfaceOpKind::Line:
            line.real("x1", op.x1).real("y1", op.y1).real("x2", op.x2).real("y2", op.y2);
            line.whole("colour", op.colour);
            break;
        case SurfaceOpKind::LineTo:
            positions(line.real("x", op.x).real("y", op.y).whole("colour", op.colour), op);
            break;
        case SurfaceOpKind::Box:
            line.real("x", op.x).real("y", op.y).real("w", op.w).real("h", op.h);
            break;
        case SurfaceOpKind::FillBox:
            line.real("x", op.x).real("y", op.y).real("w", op.w).real("h", op.h);
            line.whole("colour", op.colour);
            break;
        case SurfaceOpKind::Ellipse:
            line.real("x", op.x).real("y", op.y).real("r", op.r).real("aspect", op.aspect);
            break;
        case SurfaceOpKind::PrintText:
            positions(line.text("text", op.text).flag("endline", op.endline), op);
            break;
        case SurfaceOpKind::PrintNumber:
            line.real("value", op.value).text("text", op.text).flag("endline", op.endline);
            positions(line, op);
            break;
        case SurfaceOpKind::SetDrawWidth:
            line.whole("width", op.width);
            break;
        case SurfaceOpKind::SetDrawStyle:
            line.whole("style", static_cast<int>(op.style));
            break;
        case SurfaceOpKind::SetFontSize:
            line.real("size", op.size);
            break;
        case SurfaceOpKind::SetBackground:
            line.whole("colour", op.colour);
            break;
        // These kinds carry no arguments, so their line holds the name alone.
        case SurfaceOpKind::Reset:
        case SurfaceOpKind::SetPersistent:
        case SurfaceOpKind::Show:
        case SurfaceOpKind::SetMillimetres:
        case SurfaceOpKind::EndDoc:
            break;
    }
    return line.done();
}

DrawingResult drawingOps(ChartKind chart, Device device, const InputTexts& texts,
                         const TextMetrics& metrics) {
    RecordingSurface surface(metrics);
    // Each drawing gets a fresh record, so nothing from an earlier chart carries over.
    AircraftData aircraft;
    DrawingResult result;
    QByteArray error;
    try {
        // The screen command begins by making the chart window afresh.
        if (device == Device::Screen) surface.reset();
        drawChart(surface, chart, device, aircraft, texts);
    } catch (const RunTimeFailure& failure) {
        result.failure = failureOf(failure, chart);
        error = errorLine(errorJson(failure, chartTitle(chart)));
    }

    QByteArray& out = result.bytes;
    // The buffer is sized at about 100 bytes per operation plus the frame, to avoid growing it
    // again and again.
    out.reserve(static_cast<qsizetype>(surface.ops().size()) * 100 + 200);
    out.append("{\n  \"chart\": ").append(string(chartKey(chart)));
    out.append(",\n  \"device\": ").append(string(deviceName(device)));
    out.append(",\n  \"units\": ").append(device == Device::Screen ? "\"twips\"" : "\"mm\"");
    out.append(",\n  \"ops\": [");
    bool first = true;
    for (const SurfaceOp& op : surface.ops()) {
        out.append(first ? "\n    " : ",\n    ").append(opJson(op));
        first = false;
    }
    // With no operations the array closes on the same line as [], otherwise on a line of its own.
    out.append(first ? "]" : "\n  ]");
    if (!error.isEmpty()) out.append(",\n  \"error\": ").append(error);
    out.append("\n}\n");
    return result;
}

DrawingResult drawingFile(const ExportRequest& request, const InputTexts& texts,
                          const TextMetrics& metrics) {
    DrawingResult result;
    try {
        result.bytes = exportChart(request, texts, metrics);
    } catch (const RunTimeFailure& failure) {
        // A failed export leaves no bytes, only the failure.
        result.bytes.clear();
        result.failure = failureOf(failure, request.chart);
    }
    return result;
}

}  // namespace pavechart::cli

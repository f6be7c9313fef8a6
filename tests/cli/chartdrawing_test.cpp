/*
 * Checks how chart drawing operations are written as JSON text. Each operation kind becomes a
 * single line that carries only its own arguments, with its keys in a fixed order. Reals must read
 * back as the same double, and texts must survive escaping. Non-finite values and a kind with no
 * name are expected to throw. kindNamed finds a SurfaceOpKind by matching opName over the enum
 * values, opNamed and withField build operations from it, and parsedLine parses a line back while
 * flagging any JSON error. The last test runs drawingOps on both devices and counts how often the
 * aircraft's name appears among the drawn texts.
 */
#include "cli/chartdrawing.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QString>
#include <QStringList>
#include <limits>
#include <ostream>
#include <stdexcept>
#include <string>
#include <string_view>

#include "aircraft/aircraftdata.h"
#include "aircraft/aircrafttexts.h"
#include "charts/fixedtextmetrics.h"

namespace pavechart::cli {
namespace {

// A parse error is recorded as a non-fatal failure that quotes the offending line, and the test
// goes on with whatever object the document holds.
QJsonObject parsedLine(const QByteArray& line) {
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(line, &error);
    EXPECT_EQ(error.error, QJsonParseError::NoError)
        << error.errorString().toStdString() << ": " << line.toStdString();
    return doc.object();
}

// The operation chart code calls `name`.
SurfaceOpKind kindNamed(std::string_view name) {
    // Walks the integer values from zero through EndDoc, so only kinds in that contiguous range
    // can be found. A name that matches none of them throws instead of yielding a default kind.
    for (int k = 0; k <= static_cast<int>(SurfaceOpKind::EndDoc); ++k) {
        const auto kind = static_cast<SurfaceOpKind>(k);
        if (opName(kind) == name) return kind;
    }
    throw std::invalid_argument("no operation " + std::string(name));
}

// Each field gets a value distinct from the others, so the expected lines in OpLines show exactly
// which fields each kind writes.
SurfaceOp opNamed(const char* name) {
    SurfaceOp op;
    op.kind = kindNamed(name);
    // Every field set, so that a field an operation does not take would show.
    op.x = 1.5;
    op.y = -2.25;
    op.x1 = 3;
    op.y1 = 4;
    op.x2 = 5;
    op.y2 = 6;
    op.w = 7;
    op.h = 8;
    op.r = 150;
    op.aspect = 0.5;
    op.colour = kGrey;
    op.width = 2;
    op.style = PenStyle::Dot;
    op.size = 6;
    op.text = " 1.50 ";
    op.value = 1.5;
    op.endline = true;
    // The before and after coordinates appear as the "from" and "to" pairs in the moveto, lineto
    // and text lines.
    op.beforeX = 0.1;
    // 1e21 is large enough that its expected text takes exponent form, "1e+21", while 0.1 has no
    // exact binary form and so tests round-trip precision.
    op.beforeY = 1e21;
    op.afterX = 0;
    op.afterY = 374.0625;
    return op;
}

// Lines are compared as exact text, so both the key order and the number formatting in the
// expected string matter.
struct OpCase {
    const char* name;
    const char* json;  // the one line expected, its keys in this order
};

// Lets gtest show a row by its operation name alone in failure messages.
void PrintTo(const OpCase& row, std::ostream* os) {
    *os << row.name;
}

class OpLines : public ::testing::TestWithParam<OpCase> {};

// Compares the whole line byte for byte and checks that it holds no newline, so each operation
// stays on one line. It then parses the line back to confirm the op name and that the "from" reals
// return as the very doubles written.
TEST_P(OpLines, CarryTheOperationsArgumentsAndNothingElse) {
    const QByteArray line = opJson(opNamed(GetParam().name));
    EXPECT_EQ(line.toStdString(), GetParam().json);
    EXPECT_FALSE(line.contains('\n'));
    // Each real reads back as exactly the double recorded.
    const QJsonObject parsed = parsedLine(line);
    EXPECT_EQ(parsed.value("op").toString(), QLatin1String(GetParam().name));
    if (parsed.contains("from")) {
        EXPECT_EQ(parsed.value("from").toArray().at(0).toDouble(), 0.1);
        EXPECT_EQ(parsed.value("from").toArray().at(1).toDouble(), 1e21);
    }
}

// Each test's name is taken from its row's operation name, so a failure names the operation
// directly.
INSTANTIATE_TEST_SUITE_P(
    Operations, OpLines,
    ::testing::Values(
        OpCase{
            "moveto",
            R"({"op": "moveto", "x": 1.5, "y": -2.25, "from": [0.1, 1e+21], "to": [0, 374.0625]})"},
        OpCase{"line", R"({"op": "line", "x1": 3, "y1": 4, "x2": 5, "y2": 6, "colour": 8421504})"},
        OpCase{"lineto", R"({"op": "lineto", "x": 1.5, "y": -2.25, "colour": 8421504, )"
                         R"("from": [0.1, 1e+21], "to": [0, 374.0625]})"},
        OpCase{"box", R"({"op": "box", "x": 1.5, "y": -2.25, "w": 7, "h": 8})"},
        OpCase{"fillbox",
               R"({"op": "fillbox", "x": 1.5, "y": -2.25, "w": 7, "h": 8, "colour": 8421504})"},
        OpCase{"ellipse", R"({"op": "ellipse", "x": 1.5, "y": -2.25, "r": 150, "aspect": 0.5})"},
        OpCase{"printtext", R"({"op": "printtext", "text": " 1.50 ", "endline": true, )"
                            R"("from": [0.1, 1e+21], "to": [0, 374.0625]})"},
        OpCase{"printnumber", R"({"op": "printnumber", "value": 1.5, "text": " 1.50 ", )"
                              R"("endline": true, "from": [0.1, 1e+21], "to": [0, 374.0625]})"},
        OpCase{"setdrawwidth", R"({"op": "setdrawwidth", "width": 2})"},
        OpCase{"setdrawstyle", R"({"op": "setdrawstyle", "style": 2})"},
        OpCase{"setfontsize", R"({"op": "setfontsize", "size": 6})"},
        OpCase{"setbackground", R"({"op": "setbackground", "colour": 8421504})"},
        OpCase{"reset", R"({"op": "reset"})"},
        OpCase{"setpersistent", R"({"op": "setpersistent"})"}, OpCase{"show", R"({"op": "show"})"},
        OpCase{"setmillimetres", R"({"op": "setmillimetres"})"},
        OpCase{"enddoc", R"({"op": "enddoc"})"}),
    [](const ::testing::TestParamInfo<OpCase>& row) { return std::string(row.param.name); });

// Uses setfontsize to carry one real at a time. The values include decimals with no short exact
// binary form, a negative value near the bottom of the normal range, the smallest subnormal and
// the largest double. Each must parse back equal to the value written.
TEST(OpLine, RealsKeepEveryBitOfTheirDouble) {
    for (const double v : {0.1, 1.0 / 3, 5175.0 / 16, -1e-300, 4.9406564584124654e-324,
                           std::numeric_limits<double>::max()}) {
        SurfaceOp op;
        op.kind = SurfaceOpKind::SetFontSize;
        op.size = v;
        EXPECT_EQ(parsedLine(opJson(op)).value("size").toDouble(), v) << v;
    }
}

// recorded is the byte string as it is stored in the operation, and read is the QString a JSON
// parser should yield once opJson has escaped it.
struct TextCase {
    const char* label;
    std::string recorded;
    QString read;  // what a JSON reader gets back
};

void PrintTo(const TextCase& row, std::ostream* os) {
    *os << row.label;
}

class OpTexts : public ::testing::TestWithParam<TextCase> {};

// Sets only kind and text. The line must hold no raw newline even when the text contains one, and
// parsing must restore the expected string.
TEST_P(OpTexts, ReadBackAsTheTextDrawn) {
    SurfaceOp op;
    op.kind = SurfaceOpKind::PrintText;
    op.text = GetParam().recorded;
    const QByteArray line = opJson(op);
    EXPECT_FALSE(line.contains('\n'));
    EXPECT_EQ(parsedLine(line).value("text").toString(), GetParam().read);
}

// The rows cover multi-byte UTF-8, quote and backslash escapes, control characters, an embedded
// NUL, a line separator character, and a byte that is not valid UTF-8, which must read back as
// U+FFFD. The literals are split so that each hex escape ends before the next letter. The explicit
// lengths keep every byte, including the NUL, in the std::string.
INSTANTIATE_TEST_SUITE_P(
    Texts, OpTexts,
    ::testing::Values(TextCase{"Accents",
                               "Chauss\xC3\xA9"
                               "e l\xE2\x80\x99"
                               "essai",
                               QString::fromUtf8("Chauss\xC3\xA9"
                                                 "e l\xE2\x80\x99"
                                                 "essai")},
                      TextCase{"QuotesAndBackslash", R"(say "A\B")",
                               QStringLiteral(R"(say "A\B")")},
                      TextCase{"ControlCharacters",
                               std::string("a\nb\tc\x01"
                                           "d\x1f",
                                           8),
                               QStringLiteral("a\nb\tc\x01"
                                              "d\x1f")},
                      TextCase{"NulInside", std::string("a\0b", 3),
                               QString(QStringLiteral("a")) + QChar(0) + QStringLiteral("b")},
                      TextCase{"LineSeparator",
                               "a\xE2\x80\xA8"
                               "b",
                               QString::fromUtf8("a\xE2\x80\xA8"
                                                 "b")},
                      TextCase{"InvalidUtf8",
                               "a\xFF"
                               "b",
                               QString(QStringLiteral("a")) + QChar(0xFFFD) + QStringLiteral("b")}),
    [](const ::testing::TestParamInfo<TextCase>& row) { return std::string(row.param.label); });

struct BadOp {
    const char* label;
    SurfaceOp op;
};

void PrintTo(const BadOp& row, std::ostream* os) {
    *os << row.label;
}

// Starts from a default operation of the named kind and sets one double field through a member
// pointer, so each row isolates a single non-finite value.
SurfaceOp withField(const char* name, double SurfaceOp::*field, double value) {
    SurfaceOp op;
    op.kind = kindNamed(name);
    op.*field = value;
    return op;
}

class NonFiniteOps : public ::testing::TestWithParam<BadOp> {};

// JSON has no form for NaN or infinity, so opJson is expected to throw NonFiniteValue rather than
// write such a line.
TEST_P(NonFiniteOps, AreRefusedAsAFaultOfTheProgram) {
    EXPECT_THROW(opJson(GetParam().op), NonFiniteValue);
}

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// The rows reach the "from" and "to" pairs through beforeY and afterX, and cover NaN and both
// signs of infinity across several kinds.
INSTANTIATE_TEST_SUITE_P(
    Fields, NonFiniteOps,
    ::testing::Values(BadOp{"MovetoX", withField("moveto", &SurfaceOp::x, kNaN)},
                      BadOp{"LineY2", withField("line", &SurfaceOp::y2, -kInf)},
                      BadOp{"EllipseAspect", withField("ellipse", &SurfaceOp::aspect, kInf)},
                      BadOp{"PrinttextFrom", withField("printtext", &SurfaceOp::beforeY, kNaN)},
                      BadOp{"PrintnumberTo", withField("printnumber", &SurfaceOp::afterX, kInf)},
                      BadOp{"PrintnumberValue", withField("printnumber", &SurfaceOp::value, kNaN)},
                      BadOp{"FontSize", withField("setfontsize", &SurfaceOp::size, kInf)}),
    [](const ::testing::TestParamInfo<BadOp>& row) { return std::string(row.param.label); });

// Casts a bare integer to SurfaceOpKind without naming an enumerator, and expects opJson to throw
// std::logic_error for it.
TEST(OpLine, AnUnknownOperationIsAFaultOfTheProgram) {
    SurfaceOp op;
    op.kind = static_cast<SurfaceOpKind>(17);
    EXPECT_THROW(opJson(op), std::logic_error);
}

// The aircraft's name is drawn into the header as typed, whatever it holds.
TEST(DrawingOps, KeepTheAircraftsNameAsDrawn) {
    // The name mixes a quote, a backslash, a tab, a newline and a non-ASCII byte sequence, each of
    // which must pass through the JSON escaping unchanged.
    const std::string name = "Quote \" back \\ tab \t \n \xC3\xA9";
    // Only the name is under test here; the other inputs just give drawingOps a complete aircraft
    // to draw.
    const InputTexts texts =
        testing::aircraftTexts(name, "400", "350", "95", "1.2", "2", {{"0", "0"}, {"0", "100"}});
    const FixedTextMetrics metrics;
    // Both devices are drawn, and each must give a document that parses with no reported failure.
    for (const Device device : {Device::Screen, Device::Paper}) {
        const DrawingResult result = drawingOps(ChartKind::Rigid, device, texts, metrics);
        EXPECT_FALSE(result.failure.has_value());
        QJsonParseError error{};
        const QJsonDocument doc = QJsonDocument::fromJson(result.bytes, &error);
        ASSERT_EQ(error.error, QJsonParseError::NoError) << error.errorString().toStdString();
        // Counts ops whose text equals the name exactly, so a result of one means the name was
        // drawn once and came through unaltered.
        int named = 0;
        for (const QJsonValue& op : doc.object().value("ops").toArray()) {
            if (op.toObject().value("text").toString() == QString::fromStdString(name)) ++named;
        }
        EXPECT_EQ(named, 1);
    }
}

}  // namespace
}  // namespace pavechart::cli

/*
 * Checks how aircraft files are read from JSON into the numbered box texts of an AircraftFile,
 * where texts is indexed from 1 to kInputBoxCount. In the described form each figure and each
 * tire's coordinates have a key, and the reader spreads them over the boxes in a fixed order; in
 * the typed form a "boxes" array lists every box text. describedWith and withExtra build each case
 * from one accepted record, so a refused case differs from it in one member and the error must
 * name that member. Further suites cover the text given to a JSON number, oneLine's escaping and
 * the checks readAircraftFile makes on the file itself.
 */
#include "files/aircraftfile.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <bit>
#include <cstdint>
#include <limits>
#include <string>

#include "aircraft/inputboxes.h"
#include "numeric/numbertext.h"

namespace pavechart::files {
namespace {

// Names the cases of a table after their label.
struct ByLabel {
    // Google Test calls this to name each row of a table, so each label must be unique within its
    // table and made only of letters, digits or underscores.
    template <typename T>
    std::string operator()(const ::testing::TestParamInfo<T>& row) const {
        return row.param.label;
    }
};

// Every case is read under the name test.json, which BadAircraftFiles expects back from
// error.file().
AircraftFile parse(const std::string& json) {
    return parseAircraftFile(QByteArray::fromStdString(json), QStringLiteral("test.json"));
}

// A described aircraft whose value of `key` is replaced by `value` (raw JSON).
std::string describedWith(const std::string& key, const std::string& value) {
    // The accepted base record, with one member per key in this order. A key that is not listed,
    // such as the empty one withExtra passes, returns the record unchanged.
    const std::pair<std::string, std::string> fields[] = {
        {"name", "\"A\""},
        {"max_weight_kn", "400"},
        {"min_weight_kn", "350"},
        {"main_gear_percent", "95"},
        {"tire_pressure_mpa", "1.2"},
        {"tire_count", "2"},
        {"tires_cm", "[[0, 0], [0, 100]]"},
    };
    std::string json = "{";
    for (const auto& [k, v] : fields) {
        // json is "{" alone, of size 1, only before the first member, so every later member gets a
        // separator.
        if (json.size() > 1) json += ", ";
        // The value goes in as raw JSON, so a string must bring its own quotes. A value such as 2,
        // "tire_count": 3 adds a second member, which is how the DuplicateKey case is built.
        json += "\"" + k + "\": " + (k == key ? value : v);
    }
    return json + "}";
}

// A described aircraft with one more member (raw JSON).
std::string withExtra(const std::string& member) {
    std::string json = describedWith("", "");
    // The base record ends in its closing brace. Dropping that one character puts the extra member
    // inside the object, and the brace is then added back.
    json.pop_back();
    return json + ", " + member + "}";
}

// Described values fill boxes 1 to 12 in order: name, maximum and minimum weight, percent,
// pressure, tire count, then x and y of each tire. Numbers and strings both become text, so 1700
// becomes "1700" and " Twin " keeps its blanks.
TEST(AircraftFile, DescribedFormFillsTheBoxesInTheirOrder) {
    const AircraftFile file =
        parse(R"({"name": " Twin ", "max_weight_kn": 1700, "min_weight_kn": "900", )"
              R"("main_gear_percent": 47.5, "tire_pressure_mpa": "1.38", "tire_count": 3, )"
              R"("tires_cm": [[0, "0"], [0.5, 140], ["147", -2]]})");
    const char* expected[] = {" Twin ", "1700", "900", "47.5", "1.38", "3",
                              "0",      "0",    "0.5", "140",  "147",  "-2"};
    for (int n = 1; n <= 12; ++n)
        EXPECT_EQ(file.texts[n], expected[n - 1]) << "Text" << n;
    // Only three tires are given, so every box after Text12 stays empty.
    for (int n = 13; n <= kInputBoxCount; ++n)
        EXPECT_EQ(file.texts[n], "") << "Text" << n;
    EXPECT_EQ(file.name(), " Twin ");
    EXPECT_EQ(file.source, "");
    EXPECT_EQ(file.notes, "");
}

// The extra members are checked against the base record's texts, so any box they filled would
// break the last check.
TEST(AircraftFile, SourceAndNotesAreKeptAndFillNoBox) {
    const AircraftFile file =
        parse(withExtra(R"("source": "Maker's planning document, 2.1", "notes": "")"));
    EXPECT_EQ(file.source, "Maker's planning document, 2.1");
    EXPECT_EQ(file.notes, "");
    EXPECT_EQ(file.texts, parse(describedWith("", "")).texts);
}

TEST(AircraftFile, TrackAndBodyGearsAreKeptAndFillNoBox) {
    const AircraftFile plain = parse(describedWith("", ""));
    EXPECT_EQ(plain.track, "");
    EXPECT_FALSE(plain.bodyGears);
    // A number given as the track becomes its text, "1097", and a string such as "10,97 m" is kept
    // as written without being read as a number. Without these members the track is empty and
    // bodyGears is false.
    const AircraftFile file = parse(withExtra(R"("main_gear_track_cm": 1097, "body_gears": true)"));
    EXPECT_EQ(file.track, "1097");
    EXPECT_TRUE(file.bodyGears);
    EXPECT_EQ(file.texts, plain.texts);
    EXPECT_EQ(parse(withExtra(R"("main_gear_track_cm": "10,97 m")")).track, "10,97 m");
}

TEST(AircraftFile, TypedFormKeepsEveryTextVerbatim) {
    std::string json = R"({"boxes": [)";
    for (int n = 1; n <= kInputBoxCount; ++n) {
        // For n = 3 this appends the JSON string " 3,5\t" with an escaped tab. It must read back
        // as a blank, then 3,5, then a real tab character.
        json += (n > 1 ? ", " : "") + std::string("\" ") + std::to_string(n) + ",5\\t\"";
    }
    const AircraftFile file = parse(json + "]}");
    for (int n = 1; n <= kInputBoxCount; ++n) {
        EXPECT_EQ(file.texts[n], " " + std::to_string(n) + ",5\t") << "Text" << n;
    }
}

TEST(AircraftFile, NamesKeepTheirNonAsciiCharactersAsUtf8) {
    const AircraftFile file = parse(describedWith("name", "\"Essai \\u00e0 l\\u2019aube\""));
    EXPECT_EQ(file.name(),
              "Essai \xc3\xa0 l\xe2\x80\x99"
              "aube");
}

// Strings go into their box exactly as written, to be read by the number rule.
class StringBoxTexts : public ::testing::TestWithParam<const char*> {};

TEST_P(StringBoxTexts, AreKeptAsWritten) {
    const std::string text = GetParam();
    std::string quoted = "\"";
    for (char c : text)
        quoted += c == '\t' ? std::string("\\t") : std::string(1, c);
    quoted += "\"";
    const AircraftFile file = parse(describedWith("tire_pressure_mpa", quoted));
    EXPECT_EQ(file.texts[inputbox::kPressure], text);
}

INSTANTIATE_TEST_SUITE_P(Texts, StringBoxTexts,
                         ::testing::Values("", " 1 2.5", "1,5", "abc", "1.2E0", "\t-3e", "0x10"));

// A number becomes the text that reads back as exactly the same double.
class NumberBoxTexts : public ::testing::TestWithParam<double> {};

TEST_P(NumberBoxTexts, ReadBackAsTheSameDouble) {
    const double value = GetParam();
    const std::string text = boxTextOfNumber(value);
    // Comparing bit patterns demands exactly the same double, with no tolerance, so a text that
    // rounds in either direction fails.
    EXPECT_EQ(std::bit_cast<std::uint64_t>(numberFromText(text)),
              std::bit_cast<std::uint64_t>(value))
        << text;
}

// The values reach both ends of the range, from the smallest subnormal 5e-324 to the largest
// finite double, and include decimals and a third that have no exact binary form.
INSTANTIATE_TEST_SUITE_P(Values, NumberBoxTexts,
                         ::testing::Values(0.1, 47.5, 1700.0, 1.0 / 3.0, 1e-7, 2.5e-300, 1e21,
                                           -123456.789, 5e-324, std::numeric_limits<double>::max(),
                                           9007199254740993.0));

struct ShortestCase {
    double value;
    const char* text;
};

class ShortestBoxTexts : public ::testing::TestWithParam<ShortestCase> {};

TEST_P(ShortestBoxTexts, UseNoMoreDigitsThanNeeded) {
    // The text must match exactly: whole values drop any fraction, 1.38 keeps just two decimals,
    // and 1e21 takes the exponent form "1e+21".
    EXPECT_EQ(boxTextOfNumber(GetParam().value), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Values, ShortestBoxTexts,
                         ::testing::Values(ShortestCase{1700.0, "1700"}, ShortestCase{0.1, "0.1"},
                                           ShortestCase{1.38, "1.38"}, ShortestCase{-2.0, "-2"},
                                           ShortestCase{1e21, "1e+21"}));

// One refused file. field is what error.field() must equal, written in the reader's notation of
// key, index, and the box or tire meant.
struct BadFile {
    const char* label;
    std::string json;
    const char* field;
};

class BadAircraftFiles : public ::testing::TestWithParam<BadFile> {};

// Every refused file must throw AircraftFileError. The problem must say what was expected, and
// line() must stay on one line even when the bad input holds a line feed.
TEST_P(BadAircraftFiles, NameTheFieldAndWhatWasExpected) {
    try {
        parse(GetParam().json);
        FAIL() << "accepted";
    } catch (const AircraftFileError& error) {
        EXPECT_EQ(error.file(), QStringLiteral("test.json"));
        EXPECT_EQ(error.field(), QString::fromUtf8(GetParam().field));
        EXPECT_TRUE(error.problem().contains(QStringLiteral("expected"))) << error.what();
        EXPECT_FALSE(error.line().contains(QLatin1Char('\n'))) << error.what();
    }
}

// Builds a typed file of count empty boxes, except the fourth, which is given raw as entry3
// because errors name it by its zero-based index 3. The table refuses 45 and 47 entries for their
// count, and refuses 46 only for a bad fourth entry.
std::string boxesOf(int count, const std::string& entry3 = "\"95\"") {
    std::string json = R"({"boxes": [)";
    for (int n = 1; n <= count; ++n)
        json += (n > 1 ? ", " : "") + (n == 4 ? entry3 : "\"\"");
    return json + "]}";
}

// Gives count copies of the pair [0, 0]. Twenty are accepted and twenty-one are refused.
std::string pairs(int count) {
    std::string json = "[";
    for (int k = 1; k <= count; ++k)
        json += (k > 1 ? ", " : "") + std::string("[0, 0]");
    return json + "]";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BadAircraftFiles,
    ::testing::Values(
        BadFile{"Truncated", R"({"name": "A", )", "(document)"}, BadFile{"Empty", "", "(document)"},
        BadFile{"TrailingGarbage", describedWith("", "") + " x", "(document)"},
        BadFile{"TopLevelArray", "[" + describedWith("", "") + "]", "(document)"},
        BadFile{"NoKeys", "{}", "name"},
        BadFile{"MissingTireCount",
                R"({"name": "A", "max_weight_kn": 1, "min_weight_kn": 1, )"
                R"("main_gear_percent": 1, "tire_pressure_mpa": 1, "tires_cm": []})",
                "tire_count"},
        BadFile{"MissingTires",
                R"({"name": "A", "max_weight_kn": 1, "min_weight_kn": 1, )"
                R"("main_gear_percent": 1, "tire_pressure_mpa": 1, "tire_count": 1})",
                "tires_cm"},
        BadFile{"UnknownKey", R"({"wingspan_m": 60})", "wingspan_m"},
        BadFile{"MisspeltKey", R"({"tire_count ": 2})", "tire_count "},
        BadFile{"BothForms", R"({"boxes": [], "name": "A"})", "boxes"},
        BadFile{"UnknownKeyBesideBoxes", R"({"boxes": [], "colour": "red"})", "colour"},
        BadFile{"BoxesNotArray", R"({"boxes": "A"})", "boxes"},
        BadFile{"BoxesTooFew", boxesOf(45), "boxes"}, BadFile{"BoxesTooMany", boxesOf(47), "boxes"},
        BadFile{"BoxNumber", boxesOf(46, "95"), "boxes[3] (Text4)"},
        BadFile{"BoxNull", boxesOf(46, "null"), "boxes[3] (Text4)"},
        BadFile{"NameNumber", describedWith("name", "42"), "name"},
        BadFile{"WeightBoolean", describedWith("max_weight_kn", "true"), "max_weight_kn"},
        BadFile{"WeightNull", describedWith("min_weight_kn", "null"), "min_weight_kn"},
        BadFile{"PercentArray", describedWith("main_gear_percent", "[95]"), "main_gear_percent"},
        BadFile{"PressureObject", describedWith("tire_pressure_mpa", "{}"), "tire_pressure_mpa"},
        BadFile{"TiresObject", describedWith("tires_cm", R"({"x": 0})"), "tires_cm"},
        BadFile{"TiresString", describedWith("tires_cm", R"("0 0")"), "tires_cm"},
        BadFile{"TwentyOneTires", describedWith("tires_cm", pairs(21)), "tires_cm"},
        BadFile{"PairOfThree", describedWith("tires_cm", "[[0, 0], [0, 1, 2]]"),
                "tires_cm[1] (tire 2)"},
        BadFile{"PairOfOne", describedWith("tires_cm", "[[0]]"), "tires_cm[0] (tire 1)"},
        BadFile{"PairNumber", describedWith("tires_cm", "[0, 0]"), "tires_cm[0] (tire 1)"},
        BadFile{"CoordinateNull", describedWith("tires_cm", "[[0, 0], [0, null]]"),
                "tires_cm[1][1] (y of tire 2)"},
        BadFile{"CoordinateArray", describedWith("tires_cm", "[[[0], 0]]"),
                "tires_cm[0][0] (x of tire 1)"},
        BadFile{"SourceNumber", withExtra(R"("source": 1)"), "source"},
        BadFile{"NotesArray", withExtra(R"("notes": ["a"])"), "notes"},
        BadFile{"TrackArray", withExtra(R"("main_gear_track_cm": [1097])"), "main_gear_track_cm"},
        BadFile{"BodyGearsString", withExtra(R"("body_gears": "yes")"), "body_gears"},
        BadFile{"TrackBesideBoxes", R"({"boxes": [], "main_gear_track_cm": 1})", "boxes"},
        BadFile{"SourceBesideBoxes", R"({"boxes": [], "source": "a"})", "boxes"},
        BadFile{"DuplicateKey", describedWith("tire_count", R"(2, "tire_count": 3)"), "tire_count"},
        BadFile{"DuplicateKeyWrittenWithAnEscape", withExtra(R"("n\u0061me": "B")"), "name"},
        BadFile{"DuplicateKeyInANestedObject", describedWith("tires_cm", R"([{"x": 0, "x": 1}])"),
                "tires_cm[0].x"},
        BadFile{"RawNulInName", describedWith("name", std::string("\"A\0B\"", 5)), "name"},
        BadFile{"RawLineFeedInABox", boxesOf(46, "\"9\n5\""), "boxes[3]"},
        BadFile{"RawControlInAKey", withExtra("\"bad\x01key\": 1"), "bad\x01key"},
        BadFile{"NumberOutOfRange", describedWith("max_weight_kn", "1e400"), "(document)"},
        BadFile{"EscapedControlInName", describedWith("name", R"("A\u0001B")"), "name"},
        BadFile{"EscapedNulInName", describedWith("name", R"("A\u0000")"), "name"},
        BadFile{"EscapeCharacterInSource", withExtra(R"("source": "x\u001b[31m")"), "source"},
        BadFile{"NonCharacterInNotes", withExtra(R"("notes": "a\uffff")"), "notes"},
        BadFile{"RawNonCharacterInName", describedWith("name", "\"A\xEF\xBF\xBE\""), "name"},
        BadFile{"DeleteInABoxString", describedWith("tire_pressure_mpa", R"("1\u007f")"),
                "tire_pressure_mpa"},
        BadFile{"C1ControlInATypedBox", boxesOf(46, R"("9\u00855")"), "boxes[3] (Text4)"},
        BadFile{"BellInACoordinate", describedWith("tires_cm", R"([[0, "0\u0007"], [0, 1]])"),
                "tires_cm[0][1] (y of tire 1)"},
        BadFile{
            "NameBeyondTheLimit",
            describedWith("name", "\"" + std::string(inputbox::kMaxNameCharacters + 1, 'N') + "\""),
            "name"}),
    ByLabel());

// What text values may hold: tabs and line ends, and a name as long as a
// chart header measures, counted in characters rather than bytes.
TEST(AircraftFile, TextsKeepTabsLineEndsAndTheLongestName) {
    // The name holds exactly kMaxNameCharacters characters of two bytes each. It is accepted only
    // because the limit counts characters, and its size in bytes is twice the limit.
    std::string longest = "\"";
    for (int i = 0; i < inputbox::kMaxNameCharacters; ++i)
        longest += "\xC3\xA9";  // é, two bytes
    longest += "\"";
    const AircraftFile file =
        parse(describedWith("name", longest).insert(1, R"("notes": "a\tb\r\nc", )"));
    EXPECT_EQ(file.name().size(), 2U * inputbox::kMaxNameCharacters);
    EXPECT_EQ(file.notes, "a\tb\r\nc");
}

TEST(AircraftFile, RefusedTextsSayWhatAndTheLimit) {
    // An accepted file yields an empty problem, which then fails the contains checks below.
    const auto problemOf = [](const std::string& json) {
        try {
            parse(json);
        } catch (const AircraftFileError& error) {
            return error.problem();
        }
        return QString();
    };
    const QString control = problemOf(describedWith("name", R"("A\u001bB")"));
    EXPECT_TRUE(control.contains(QStringLiteral("control character U+001B")))
        << control.toStdString();
    // The message gives both the length found and the limit, 1000 characters.
    const QString tooLong = problemOf(describedWith("name", "\"" + std::string(30000, 'W') + "\""));
    EXPECT_TRUE(tooLong.contains(QStringLiteral("30000 characters long"))) << tooLong.toStdString();
    EXPECT_TRUE(tooLong.contains(QStringLiteral("at most 1000 characters")))
        << tooLong.toStdString();
}

TEST(AircraftFile, TwentyTiresAreAccepted) {
    const AircraftFile file = parse(describedWith("tires_cm", pairs(20)));
    EXPECT_EQ(file.texts[inputbox::tireX(20)], "0");
    EXPECT_EQ(file.texts[inputbox::tireY(20)], "0");
}

struct OneLineCase {
    const char* label;
    QString text;
    QString expected;
};

class OneLineTexts : public ::testing::TestWithParam<OneLineCase> {};

TEST_P(OneLineTexts, EscapeWhatWouldBreakOrColourTheLine) {
    EXPECT_EQ(oneLine(GetParam().text), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, OneLineTexts,
    ::testing::Values(
        OneLineCase{"Plain", QStringLiteral("a.json"), QStringLiteral("a.json")},
        OneLineCase{"Accents", QString::fromUtf8("\xc3\xa9t\xc3\xa9"),
                    QString::fromUtf8("\xc3\xa9t\xc3\xa9")},
        OneLineCase{"LineFeed", QStringLiteral("a\nb"), QStringLiteral("a\\nb")},
        OneLineCase{"Return", QStringLiteral("a\rb"), QStringLiteral("a\\rb")},
        OneLineCase{"Escape", QStringLiteral("\x1b[31m"), QStringLiteral("\\u001b[31m")},
        OneLineCase{"Delete", QStringLiteral("\x7f"), QStringLiteral("\\u007f")},
        OneLineCase{"NextLine", QString(QChar(0x85)), QStringLiteral("\\u0085")},
        OneLineCase{"LineSeparator", QString(QChar(0x2028)), QStringLiteral("\\u2028")}),
    ByLabel());

class UnreadableFiles : public ::testing::Test {
protected:
    // QTemporaryDir makes a fresh directory for each test and removes it afterwards, so a path in
    // it exists only if the test creates it.
    QTemporaryDir dir;
};

TEST_F(UnreadableFiles, AMissingFileIsReported) {
    // Nothing is written at this name, so the file is missing. The error keeps the path exactly as
    // given and names "(file)" as the field.
    const QString path = dir.filePath(QStringLiteral("absent.json"));
    try {
        readAircraftFile(path);
        FAIL() << "accepted";
    } catch (const AircraftFileError& error) {
        EXPECT_EQ(error.file(), path);
        EXPECT_EQ(error.field(), QStringLiteral("(file)"));
    }
}

TEST_F(UnreadableFiles, ADirectoryIsReported) {
    try {
        readAircraftFile(dir.path());
        FAIL() << "accepted";
    } catch (const AircraftFileError& error) {
        EXPECT_EQ(error.field(), QStringLiteral("(file)"));
        EXPECT_TRUE(error.problem().contains(QStringLiteral("it is a directory"))) << error.what();
    }
}

TEST_F(UnreadableFiles, AFileOverTheSizeLimitIsReported) {
    // Valid JSON padded with blanks, so only its size can be refused.
    const QString path = dir.filePath(QStringLiteral("large.json"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    const QByteArray json = QByteArray::fromStdString(describedWith("", ""));
    file.write(json);
    // The file is json.size() + (kMaxAircraftFileBytes + 1 - json.size()) = kMaxAircraftFileBytes
    // + 1 bytes. Blanks are allowed after a JSON value, so only the size can be at fault.
    file.write(QByteArray(kMaxAircraftFileBytes + 1 - json.size(), ' '));
    file.close();
    try {
        readAircraftFile(path);
        FAIL() << "accepted";
    } catch (const AircraftFileError& error) {
        EXPECT_EQ(error.field(), QStringLiteral("(file)"));
    }
}

TEST_F(UnreadableFiles, AFileAtTheSizeLimitIsRead) {
    const QString path = dir.filePath(QStringLiteral("limit.json"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    const QByteArray json = QByteArray::fromStdString(describedWith("", ""));
    file.write(json);
    // Here the padding stops at exactly kMaxAircraftFileBytes bytes, and the file is read, so the
    // limit includes its bound.
    file.write(QByteArray(kMaxAircraftFileBytes - json.size(), ' '));
    file.close();
    EXPECT_EQ(readAircraftFile(path).name(), "A");
}

}  // namespace
}  // namespace pavechart::files

/*
 * Checks that writing an aircraft file loses nothing. readBack writes a file with
 * aircraftFileBytes and parses the bytes again, and expectSameFile compares every box text and the
 * four members that fill no box. The cases cover odd texts in each kind of box, the choice between
 * JSON numbers and strings, how many tires get listed, and every example file.
 */
#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>
#include <QStringList>
#include <string>

#include "aircraft/inputboxes.h"
#include "files/aircraftfile.h"

namespace pavechart::files {
namespace {

AircraftFile readBack(const AircraftFile& file) {
    return parseAircraftFile(aircraftFileBytes(file), QStringLiteral("written.json"));
}

// Compares box by box so that a failure names the box by its number.
void expectSameFile(const AircraftFile& read, const AircraftFile& written) {
    for (int n = 1; n <= kInputBoxCount; ++n)
        EXPECT_EQ(read.texts[n], written.texts[n]) << "Text" << n;
    EXPECT_EQ(read.source, written.source);
    EXPECT_EQ(read.notes, written.notes);
    EXPECT_EQ(read.track, written.track);
    EXPECT_EQ(read.bodyGears, written.bodyGears);
}

// Texts an engineer may leave in a box, and texts that look like numbers to
// one reader but not to another.
const std::string kOddTexts[] = {
    "",
    "1,42",
    "12 kN",
    "0",
    "1700",
    "0.1",
    "-2",
    "1e+21",
    "1E5",
    "-0",
    "01",
    " 1",
    "1 ",
    "1.",
    ".5",
    "1e400",
    "inf",
    "NaN",
    "-",
    "12345678901234567890",
    "\"quoted\" \\ back",
    "tab\there",
    "\xc3\xa9t\xc3\xa9 \xe2\x9c\x88 \xf0\x9d\x9b\xbc",
    std::string(200, 'W'),
};

class OddTexts : public ::testing::TestWithParam<std::string> {};

// Each text in every kind of box: the name, a number box, a tire box, and
// the texts that fill no box (the track, body gears or not, with them).
TEST_P(OddTexts, ReadBackCharacterForCharacter) {
    // By the order the reader fills, boxes 1, 2 and 6 are the name, the maximum weight and the
    // tire count. Boxes 7 and 12 are the first and last coordinates of three tires, and 45 and 46
    // are those of a twentieth tire.
    AircraftFile file;
    for (int n : {1, 2, 6, 7, 12, 45, 46})
        file.texts[n] = GetParam();
    file.source = GetParam();
    file.notes = GetParam() + "\n" + GetParam();
    file.track = GetParam();
    // bodyGears is true exactly for the non-empty texts, so the table writes and reads both
    // values.
    file.bodyGears = !GetParam().empty();
    expectSameFile(readBack(file), file);
}

INSTANTIATE_TEST_SUITE_P(Texts, OddTexts, ::testing::ValuesIn(kOddTexts));

// A number box holding a plain number is written as a JSON number. The name stays a string even
// when it reads "1700", and "900 kN" and "-0" are written as strings. Empty source and notes are
// left out.
TEST(AircraftFileWriter, WritesPlainNumbersAsNumbersAndTheRestAsStrings) {
    AircraftFile file;
    file.texts[inputbox::kName] = "1700";
    file.texts[inputbox::kMaxWeight] = "1700";
    file.texts[inputbox::kMinWeight] = "900 kN";
    file.texts[inputbox::kPercent] = "-0";
    file.texts[inputbox::kPressure] = "1.38";
    const QJsonObject object = QJsonDocument::fromJson(aircraftFileBytes(file)).object();
    EXPECT_TRUE(object.value(QStringLiteral("name")).isString());
    EXPECT_TRUE(object.value(QStringLiteral("max_weight_kn")).isDouble());
    EXPECT_TRUE(object.value(QStringLiteral("min_weight_kn")).isString());
    EXPECT_TRUE(object.value(QStringLiteral("main_gear_percent")).isString());
    EXPECT_TRUE(object.value(QStringLiteral("tire_pressure_mpa")).isDouble());
    EXPECT_FALSE(object.contains(QStringLiteral("source")));
    EXPECT_FALSE(object.contains(QStringLiteral("notes")));
}

TEST(AircraftFileWriter, ListsTiresUpToTheLastOneTypedIn) {
    AircraftFile file;
    file.texts[inputbox::tireX(2)] = "";
    file.texts[inputbox::tireY(3)] = "140";  // tires 1 and 2 stay listed, empty
    const QJsonObject object = QJsonDocument::fromJson(aircraftFileBytes(file)).object();
    // Tire 3 is the last one with a text, so three tires are listed. A blank file lists none. Both
    // read back the same.
    EXPECT_EQ(object.value(QStringLiteral("tires_cm")).toArray().size(), 3);
    expectSameFile(readBack(file), file);

    const AircraftFile blank;
    EXPECT_EQ(QJsonDocument::fromJson(aircraftFileBytes(blank))
                  .object()
                  .value(QStringLiteral("tires_cm"))
                  .toArray()
                  .size(),
              0);
    expectSameFile(readBack(blank), blank);
}

TEST(AircraftFileWriter, EveryExampleReadsBackTheSame) {
    // PAVECHART_EXAMPLES names the examples directory. The assertion stops the test from passing
    // with no file read, and SCOPED_TRACE names the file in any failure.
    const QDir examples(QStringLiteral(PAVECHART_EXAMPLES));
    const QStringList names = examples.entryList({QStringLiteral("*.json")}, QDir::Files);
    ASSERT_FALSE(names.isEmpty());
    for (const QString& name : names) {
        SCOPED_TRACE(name.toStdString());
        const AircraftFile file = readAircraftFile(examples.filePath(name));
        expectSameFile(readBack(file), file);
    }
}

}  // namespace
}  // namespace pavechart::files

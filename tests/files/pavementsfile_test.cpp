/*
 * Checks reading and writing pavements files: a JSON object whose "pavements" array holds flexible
 * records, which take strength_kn, and rigid records, which take modulus_mpa_m, alongside name,
 * thickness_mm, pcr and notes. parse reads bytes under the name p.json, and fileWith builds a
 * two-record file for each refusal to vary. A refused file must throw PavementsFileError, naming
 * the field by a path such as pavements[1].thickness_mm. Records written by pavementsFileBytes
 * must read back equal, and pavementsProblem names the field of any record that would not.
 */
#include "files/pavementsfile.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <string>
#include <vector>

#include "files/outputfile.h"

namespace pavechart::files {
namespace {

std::vector<PavementRecord> parse(const std::string& json) {
    return parsePavementsFile(QByteArray::fromStdString(json), QStringLiteral("p.json"));
}

// A file of one flexible and one rigid pavement with `member` (raw JSON)
// added to the pavement at `index`, or `replace` put in place of its values.
std::string fileWith(int index, const std::string& member) {
    // The member goes in before the closing brace, which is added only in the return, so it lands
    // inside the chosen record. An empty member leaves both records as they are.
    std::string flexible =
        R"({"name": "Runway 07-25", "kind": "flexible", "strength_kn": 80, "thickness_mm": 900)";
    std::string rigid =
        R"({"name": "Apron II", "kind": "rigid", "modulus_mpa_m": 75, "thickness_mm": 350)";
    (index == 0 ? flexible : rigid) += member.empty() ? "" : ", " + member;
    return R"({"pavements": [)" + flexible + "}, " + rigid + "}]}";
}

TEST(PavementsFile, ReadsBothKindsWithTheirCodeAndNotes) {
    const auto pavements = parse(fileWith(0, R"("pcr": "PCR 550/F/B/X/T", "notes": "grooved")"));
    ASSERT_EQ(pavements.size(), 2u);
    // Fields in order are name, kind, strength or modulus, thickness, code and notes. An absent
    // pcr or notes reads as empty, and an empty list reads as no records.
    EXPECT_EQ(pavements[0], (PavementRecord{"Runway 07-25", ChartKind::Flexible, 80, 900,
                                            "PCR 550/F/B/X/T", "grooved"}));
    EXPECT_EQ(pavements[1], (PavementRecord{"Apron II", ChartKind::Rigid, 75, 350, "", ""}));
    EXPECT_TRUE(parse(R"({"pavements": []})").empty());
}

// problemPart is a piece the problem text must contain.
struct BadFile {
    std::string label;
    std::string json;
    std::string field;
    std::string problemPart;
};

class PavementsFileRefuses : public ::testing::TestWithParam<BadFile> {};

TEST_P(PavementsFileRefuses, NamingTheField) {
    const BadFile& row = GetParam();
    try {
        parse(row.json);
        FAIL() << "accepted " << row.json;
    } catch (const PavementsFileError& error) {
        EXPECT_EQ(error.field().toStdString(), row.field);
        EXPECT_NE(error.problem().toStdString().find(row.problemPart), std::string::npos)
            << error.problem().toStdString();
        // The message line must not break, even for the ControlCharacter case, whose notes hold a
        // raw tab.
        EXPECT_EQ(error.line().count(QLatin1Char('\n')), 0);
    }
}

// Figures must be JSON numbers, so a quoted "75" is refused. Strength and thickness must be above
// 0 and inside the range of their chart, which refuses a slab of 0.35 mm and a strength of 1e-308
// kN. Names must not be blank, and a repeated name is charged to the later record. A key of the
// other kind is refused rather than ignored. A pcr code must parse and must match the record's
// kind.
INSTANTIATE_TEST_SUITE_P(
    Table, PavementsFileRefuses,
    ::testing::Values(
        BadFile{"NotJson", "{", "(document)", "malformed JSON"},
        BadFile{"Array", "[]", "(document)", "expected one JSON object"},
        BadFile{"NoList", "{}", "pavements", "missing"},
        BadFile{"ListNotArray", R"({"pavements": {}})", "pavements", "an object"},
        BadFile{"UnknownTopKey", R"({"pavements": [], "aircraft": []})", "aircraft", "unknown key"},
        BadFile{"EntryNotObject", R"({"pavements": [3]})", "pavements[0]", "a number"},
        BadFile{"UnknownKey", fileWith(1, R"("crack_index": 3)"), "pavements[1].crack_index",
                "unknown key"},
        BadFile{"OtherKindsValue", fileWith(0, R"("modulus_mpa_m": 75)"),
                "pavements[0].modulus_mpa_m", "does not apply to a flexible pavement"},
        BadFile{"DuplicateKey", fileWith(1, R"("thickness_mm": 300)"), "pavements[1].thickness_mm",
                "more than once"},
        BadFile{"ControlCharacter", fileWith(0, "\"notes\": \"a\tb\""), "pavements[0].notes",
                "control character"},
        BadFile{"NoKind", R"({"pavements": [{"name": "A", "strength_kn": 1, "thickness_mm": 1}]})",
                "pavements[0].kind", "missing"},
        BadFile{"BadKind", R"({"pavements": [{"name": "A", "kind": "gravel"}]})",
                "pavements[0].kind", "\"flexible\" or \"rigid\""},
        BadFile{"NumberAsString",
                R"({"pavements": [{"name": "A", "kind": "rigid", "modulus_mpa_m": "75", )"
                R"("thickness_mm": 300}]})",
                "pavements[0].modulus_mpa_m", "expected a number"},
        BadFile{"MissingThickness",
                R"({"pavements": [{"name": "A", "kind": "rigid", "modulus_mpa_m": 75}]})",
                "pavements[0].thickness_mm", "missing"},
        BadFile{"ZeroStrength",
                R"({"pavements": [{"name": "A", "kind": "flexible", "strength_kn": 0, )"
                R"("thickness_mm": 300}]})",
                "pavements[0].strength_kn", "above 0"},
        BadFile{"NegativeSlab",
                R"({"pavements": [{"name": "A", "kind": "rigid", "modulus_mpa_m": 75, )"
                R"("thickness_mm": -1}]})",
                "pavements[0].thickness_mm", "above 0"},
        BadFile{"SlabInMetres",
                R"({"pavements": [{"name": "A", "kind": "rigid", "modulus_mpa_m": 75, )"
                R"("thickness_mm": 0.35}]})",
                "pavements[0].thickness_mm", "outside the range the rigid chart covers"},
        BadFile{"StrengthOffTheScales",
                R"({"pavements": [{"name": "A", "kind": "flexible", "strength_kn": 1e-308, )"
                R"("thickness_mm": 300}]})",
                "pavements[0].strength_kn", "outside the range the flexible chart covers"},
        BadFile{"EmptyName",
                R"({"pavements": [{"name": " ", "kind": "rigid", "modulus_mpa_m": 75, )"
                R"("thickness_mm": 300}]})",
                "pavements[0].name", "empty"},
        BadFile{"NameTwice",
                R"({"pavements": [{"name": "A", "kind": "rigid", "modulus_mpa_m": 75, )"
                R"("thickness_mm": 300}, {"name": "A", "kind": "flexible", "strength_kn": 75, )"
                R"("thickness_mm": 300}]})",
                "pavements[1].name", "earlier pavement"},
        BadFile{"CodeUnreadable", fileWith(0, R"("pcr": "PCR 550/F/E/X/T")"), "pavements[0].pcr",
                "expected a code such as"},
        BadFile{"CodeOfTheOtherKind", fileWith(1, R"("pcr": "PCR 550/F/B/X/T")"),
                "pavements[1].pcr", "the code is for a flexible (F) pavement"},
        BadFile{"CodeNotString", fileWith(0, R"("pcr": 550)"), "pavements[0].pcr",
                "expected a string"}),
    [](const auto& row) { return row.param.label; });

// Quotes, line ends, tabs and doubles with long tails must all survive writing, so the equality
// holds only if each written number reads back as the very same double.
TEST(PavementsFile, WrittenFileReadsBackTheSameRecords) {
    const std::vector<PavementRecord> pavements{
        {"Runway \"07-25\"", ChartKind::Flexible, 80.123456789, 0, "PCR 550/F/B/X/T",
         "line one\nline two"},
        {"Apron Ⅱ", ChartKind::Rigid, 75.00000000000001, 1564.9999999999998, "", ""},
        {"Taxiway B", ChartKind::Flexible, 10.000000000000002, 333.3, "", "tab\there"},
    };
    // pavementsProblem is empty when every record would read back, so the round trip below starts
    // from records it accepts.
    ASSERT_TRUE(pavementsProblem(pavements).isEmpty());
    const QByteArray bytes = pavementsFileBytes(pavements);
    EXPECT_EQ(parsePavementsFile(bytes, QStringLiteral("saved.json")), pavements)
        << bytes.toStdString();
    EXPECT_TRUE(parsePavementsFile(pavementsFileBytes({}), QStringLiteral("empty.json")).empty());
}

// The problem begins with the field path and a colon. The duplicate name is charged to the second
// record, and once it is renamed, its rigid thickness of 0 is reported next.
TEST(PavementsFile, RecordsThatWouldNotReadBackAreNamed) {
    std::vector<PavementRecord> pavements{{"A", ChartKind::Rigid, 75, 300, "", ""},
                                          {"A", ChartKind::Rigid, 75, 300, "", ""}};
    EXPECT_TRUE(pavementsProblem(pavements).startsWith(QStringLiteral("pavements[1].name:")));
    pavements[1].name = "B";
    pavements[1].thickness = 0;
    EXPECT_TRUE(
        pavementsProblem(pavements).startsWith(QStringLiteral("pavements[1].thickness_mm:")))
        << pavementsProblem(pavements).toStdString();
}

TEST(PavementsFile, ReadsOnlyARegularFile) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("aerodrome.json"));
    const std::vector<PavementRecord> pavements{{"A", ChartKind::Rigid, 75, 300, "", ""}};
    // writeOutputFile returns an empty string on success.
    ASSERT_TRUE(writeOutputFile(path, pavementsFileBytes(pavements)).isEmpty());
    EXPECT_EQ(readPavementsFile(path), pavements);
    // The directory itself and a missing file both give the field "(file)", with a problem that
    // says a pavements file was expected.
    for (const QString& bad : {dir.path(), dir.filePath(QStringLiteral("missing.json"))}) {
        try {
            readPavementsFile(bad);
            FAIL() << "read " << bad.toStdString();
        } catch (const PavementsFileError& error) {
            EXPECT_EQ(error.field(), QStringLiteral("(file)"));
            EXPECT_TRUE(error.problem().contains(QStringLiteral("pavements file (JSON)")))
                << error.problem().toStdString();
        }
    }
}

}  // namespace
}  // namespace pavechart::files

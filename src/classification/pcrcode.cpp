/*
 * Reads and writes the published PCR code and tests a tire pressure against its category.
 * parsePcrCode trims the text, drops an optional "PCR" and splits on "/" into exactly five trimmed
 * parts. It hands these to ratingOf and letterOf and refuses a bad part with a message that quotes
 * it. pcrCodeText writes the same form back.
 */
#include "classification/pcrcode.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <stdexcept>
#include <vector>

namespace pavechart {
namespace {

std::string_view trimmed(std::string_view s) {
    // The cast keeps chars above 127 out of isspace's negative range, where behaviour is
    // undefined.
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front())))
        s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back())))
        s.remove_suffix(1);
    return s;
}

// The one letter of a part, upper case, or 0 when the part is not one letter.
char letterOf(std::string_view part) {
    // A 0 result matches no case and lies outside A..D and W..Z, so every caller refuses it.
    if (part.size() != 1 || !std::isalpha(static_cast<unsigned char>(part[0]))) return 0;
    return static_cast<char>(std::toupper(static_cast<unsigned char>(part[0])));
}

[[noreturn]] void refuse(const std::string& what, std::string_view part) {
    throw std::invalid_argument("PCR code: " + what + ", not \"" + std::string(part) + "\"");
}

double ratingOf(std::string_view part) {
    // Digits with at most one decimal point: no sign, no exponent.
    bool digit = false;
    int points = 0;
    // This first pass refuses signs, exponents, inner blanks and any other character before
    // from_chars sees the text.
    for (const char c : part) {
        if (std::isdigit(static_cast<unsigned char>(c))) {
            digit = true;
        } else if (c == '.') {
            ++points;
        } else {
            refuse("the rating must be a positive number", part);
        }
    }
    double value = 0;
    // No digit ("."), two points ("1.2.3"), an out-of-range number or zero ("0.0") is refused;
    // ".5" and "5." pass.
    if (!digit || points > 1 ||
        std::from_chars(part.data(), part.data() + part.size(), value).ec != std::errc{} ||
        !(value > 0) || !std::isfinite(value))
        refuse("the rating must be a positive number", part);
    return value;
}

}  // namespace

PcrCode parsePcrCode(std::string_view text) {
    std::string_view rest = trimmed(text);
    // The prefix is dropped, case-insensitively, with no separator needed, so "PCR550/F/B/X/T"
    // reads too; blanks after it go when the part is trimmed.
    if (rest.size() >= 3 && std::toupper(static_cast<unsigned char>(rest[0])) == 'P' &&
        std::toupper(static_cast<unsigned char>(rest[1])) == 'C' &&
        std::toupper(static_cast<unsigned char>(rest[2])) == 'R')
        rest.remove_prefix(3);
    std::vector<std::string_view> parts;
    for (;;) {
        const auto slash = rest.find('/');
        // The last part is substr(0, npos), the rest of the text. A trailing slash therefore
        // yields an empty sixth part, and the count check refuses it.
        parts.push_back(trimmed(rest.substr(0, slash)));
        if (slash == std::string_view::npos) break;
        rest.remove_prefix(slash + 1);
    }
    if (parts.size() != 5)
        throw std::invalid_argument(
            "PCR code: expected five parts as in PCR 550/F/B/X/T (rating, pavement type, "
            "subgrade, tire pressure, evaluation method), not \"" +
            std::string(trimmed(text)) + "\"");
    PcrCode code;
    code.pcr = ratingOf(parts[0]);
    switch (letterOf(parts[1])) {
        case 'F':
            code.pavement = PavementType::Flexible;
            break;
        case 'R':
            code.pavement = PavementType::Rigid;
            break;
        default:
            refuse("the pavement type must be F (flexible) or R (rigid)", parts[1]);
    }
    const char subgrade = letterOf(parts[2]);
    if (subgrade < 'A' || subgrade > 'D')
        refuse("the subgrade category must be A, B, C or D", parts[2]);
    // Letters A to D are cast to the enum as 0 to 3.
    code.subgrade = static_cast<SubgradeCategory>(subgrade - 'A');
    const char pressure = letterOf(parts[3]);
    if (pressure < 'W' || pressure > 'Z')
        refuse("the tire pressure category must be W, X, Y or Z", parts[3]);
    // W to Z map to 0 to 3, the declaration order of TirePressureCategory.
    code.pressure = static_cast<TirePressureCategory>(pressure - 'W');
    switch (letterOf(parts[4])) {
        case 'T':
            code.method = EvaluationMethod::Technical;
            break;
        case 'U':
            code.method = EvaluationMethod::Usage;
            break;
        default:
            refuse("the evaluation method must be T (technical) or U (using aircraft)", parts[4]);
    }
    return code;
}

std::string pcrCodeText(const PcrCode& code) {
    char number[32];
    // to_chars gives the shortest text that reads back to the same double: 550 writes "550", 550.5
    // writes "550.5".
    const auto end = std::to_chars(number, number + sizeof number, code.pcr).ptr;
    std::string text = "PCR " + std::string(number, end) + "/";
    text += code.pavement == PavementType::Flexible ? 'F' : 'R';
    text += '/';
    text += subgradeLetter(code.subgrade);
    text += '/';
    text += static_cast<char>('W' + static_cast<int>(code.pressure));
    text += '/';
    text += code.method == EvaluationMethod::Technical ? 'T' : 'U';
    return text;
}

bool tirePressureWithin(TirePressureCategory category, double pressureMpa) {
    switch (category) {
        case TirePressureCategory::W:
            return true;
        case TirePressureCategory::X:
            // The limits are inclusive: exactly 1.75 MPa is within X.
            return pressureMpa <= 1.75;
        case TirePressureCategory::Y:
            return pressureMpa <= 1.25;
        case TirePressureCategory::Z:
            return pressureMpa <= 0.50;
    }
    return false;
}

}  // namespace pavechart
